"""What the page's browser tests and its benchmark share: headless Chromium
with its driver, found on the PATH or named by MAGIC_ITEM_CHROMIUM and
MAGIC_ITEM_CHROMEDRIVER, and a watch on the page's tasks and draws. Each
imports it by its path, from this folder. Needs Debian's python3-selenium.
"""
import contextlib
import os
import shutil
import tempfile

from selenium import webdriver
from selenium.webdriver.chrome.service import Service

# The most entries that the history keeps: a campaign's.
HISTORY_LIMIT = 10_000


def find_tool(variable, names):
    named = os.environ.get(variable)
    if named:
        return named
    for name in names:
        found = shutil.which(name)
        if found:
            return found
    raise SystemExit(f"none of {', '.join(names)} is on the PATH; name it with {variable}")


def browser_options(profile):
    options = webdriver.ChromeOptions()
    options.binary_location = find_tool("MAGIC_ITEM_CHROMIUM", ["chromium", "chromium-browser", "google-chrome"])
    for argument in ["--headless", "--disable-gpu", "--disable-quic", "--no-first-run",
                     "--disable-background-networking", "--disable-component-update", "--disable-sync",
                     "--disable-dev-shm-usage", f"--user-data-dir={profile}", "--window-size=1280,900"]:
        options.add_argument(argument)
    # Chromium refuses to start its sandbox as root.
    if os.geteuid() == 0:
        options.add_argument("--no-sandbox")
    options.set_capability("goog:loggingPrefs", {"performance": "ALL", "browser": "ALL"})
    return options


@contextlib.contextmanager
def chromium():
    """Headless Chromium with a profile of its own, ended at the end."""
    with tempfile.TemporaryDirectory() as profile:
        driver = webdriver.Chrome(service=Service(find_tool("MAGIC_ITEM_CHROMEDRIVER", ["chromedriver"])),
                                  options=browser_options(profile))
        try:
            yield driver
        finally:
            driver.quit()


# A watch on the page, set up by running this script in it: the long tasks
# on the page's thread from then on (each a task of 50 ms or more), and
# promises that settle, with their time, once a check holds, so that a
# script in the page can act and wait with no call from the driver between.
PAGE_WATCH = """
    window.watch = { longTasks: [] };
    new PerformanceObserver((list) => {
      for (const task of list.getEntries()) watch.longTasks.push(Math.round(task.duration));
    }).observe({ type: 'longtask' });
    watch.until = (check) => new Promise((resolve) => {
      if (check()) { resolve(performance.now()); return; }
      const observer = new MutationObserver(() => {
        if (!check()) return;
        observer.disconnect();
        resolve(performance.now());
      });
      observer.observe(document.body, { subtree: true, childList: true, attributes: true, characterData: true });
    });
    // The shown item is this seed's of this letter.
    watch.shows = (seed, letter) => {
      const entry = document.getElementById('item')?.closest('[data-seed]');
      return Boolean(entry) && entry.dataset.seed === String(seed) && entry.dataset.letter === letter;
    };
    // Draws and waits until the item, its chance and the odds of its letter show.
    watch.draw = async (seed, letter, count = 1) => {
      document.getElementById('seed').value = String(seed);
      document.getElementById('count').value = String(count);
      const start = performance.now();
      document.querySelector(`#category-buttons button[data-letter="${letter}"]`).click();
      const item = await watch.until(() => watch.shows(seed, letter));
      const chance = await watch.until(() => watch.shows(seed, letter)
        && document.getElementById('chance').hasAttribute('data-count'));
      await watch.until(() => document.getElementById('odds-caption').textContent.startsWith(`${letter} `)
        && document.querySelector('#odds tbody tr[aria-current="true"]'));
      return { letter, item: item - start, chance: chance - start };
    };
    // Searches every category, or the letter given, and waits for the summary.
    watch.search = async (text, letters = '') => {
      const summary = document.getElementById('found-summary');
      document.getElementById('find').value = text;
      document.getElementById('find-letter').value = letters;
      const start = performance.now();
      document.querySelector('#find-form button[type="submit"]').click();
      const end = await watch.until(() => summary.hasAttribute('data-matches'));
      return { time: end - start, matches: Number(summary.dataset.matches) };
    };
    watch.more = async () => {
      const summary = document.getElementById('found-summary');
      const start = performance.now();
      document.getElementById('found-more').click();
      const end = await watch.until(() => summary.hasAttribute('data-matches'));
      return { time: end - start, matches: Number(summary.dataset.matches) };
    };"""
