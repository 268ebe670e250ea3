#!/usr/bin/python3
"""Measures the page: its weight, the time from a click to the item and to
its chance for the first draw of each letter, the searches, the longest task
on the page's thread, and the sweep of every seed of every menu letter in
the browser against the same sweep in the native build and under Node; with
a campaign's history stored (10,000 entries over some fifty evenings, every
37th with a note of 200 characters), the load to ready, the click to the
chance of the first draw and of later ones, each draw's frame, a keystroke
of the history's filter to its result, and a fast scroll through the
history; and Lighthouse's scores of the site folder, served with compression
as a static host serves it.

  bench/page.py [BUILD]     (default: build, with the page and the tests built)

Runs headless Chromium as the page's test does (packages chromium,
chromium-driver, python3-selenium); run it with /usr/bin/python3. Lighthouse
comes from the npm registry (`npm ci` at the top of the sources) and runs
Debian's Chromium.
"""
import contextlib
import functools
import gzip
import http.server
import io
import json
import os
import pathlib
import subprocess
import sys
import tempfile
import threading
import time

root = pathlib.Path(__file__).resolve().parent.parent
sys.path.insert(0, str(root / "support"))
from headless_chromium import HISTORY_LIMIT, PAGE_WATCH, chromium, find_tool  # noqa: E402

build = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else root / "build")
page = build / "web" / "magic-item.html"
site = build / "web" / "site"
LOADS = 5
lighthouse_command = pathlib.Path(os.environ.get("MAGIC_ITEM_LIGHTHOUSE", root / "node_modules" / ".bin" / "lighthouse"))
record = root / "tests" / "seed_record" / "seed_record.txt"
record_writer = build / "tests" / "magic_item_write_seed_record"
sweep_script = (root / "tests" / "web" / "record_sweep.js").read_text()


def fastest(runs, command):
    times = []
    for _ in range(runs):
        start = time.perf_counter()
        subprocess.run(command, stdout=subprocess.DEVNULL, check=True)
        times.append(time.perf_counter() - start)
    return min(times)


def weight():
    text = page.read_bytes()
    html = text.decode()
    module = html.split('id="magic-item-binary">', 1)[1].split("</script>", 1)[0]
    print(f"page              {len(text) / 1024:.1f} KiB ({len(gzip.compress(text, 9)) / 1024:.1f} KiB gzipped), "
          f"of which the module {len(module) / 1024:.1f} KiB as base64")
    files = sorted(site.iterdir())
    print(f"site folder       {sum(file.stat().st_size for file in files) / 1024:.1f} KiB in {len(files)} files: "
          + ", ".join(file.name for file in files))


@contextlib.contextmanager
def a_browser():
    """Headless Chromium with a profile of its own, as a test starts it."""
    with chromium() as driver:
        driver.set_script_timeout(600)
        yield driver


def in_browser():
    with a_browser() as driver:
        readies = [open_to_ready(driver) for _ in range(LOADS)]
        print(f"open to ready     {median(readies):.0f} ms from the page's navigation, median of {LOADS} "
              f"loads ({min(readies):.0f} to {max(readies):.0f}; file read, module compiled, page built)")
        counted = driver.execute_async_script("""
            const done = arguments[0];
            const wait = () => document.body.dataset.counted ? done(performance.now()) : setTimeout(wait, 5);
            wait();""")
        print(f"odds counted      {counted:.0f} ms after the page began to load, in the odds' worker")
        driver.execute_script(PAGE_WATCH)
        first_draws(driver)
        searches(driver)
        longest = max(driver.execute_script("return watch.longTasks"), default=0)
        print(f"longest task      {longest:.0f} ms on the page's thread, from ready through the draws and searches "
              f"(a task shows from 50 ms on)" if longest else
              "longest task      none of 50 ms or more on the page's thread, from ready through the draws and searches")
        sweep_in_browser(driver)


def open_to_ready(driver):
    driver.get(page.resolve().as_uri())
    while not driver.execute_script("return document.body.dataset.ready"):
        time.sleep(0.005)
    return driver.execute_script("return performance.getEntriesByName('magic-item-ready')[0].startTime")


def first_draws(driver):
    # The first draw of each letter on the page, once the odds are counted:
    # from the click to the item on the page, and to its chance.
    rows = driver.execute_async_script("""
        const done = arguments[0];
        (async () => {
          const rows = [];
          for (const button of document.querySelectorAll('#category-buttons button')) {
            rows.push(await watch.draw(1000 + rows.length, button.dataset.letter));
          }
          done(rows);
        })();""")
    print("first draw of each letter, click to item / to chance, ms:")
    for at in range(0, len(rows), 5):
        print("                  " + "   ".join(f"{row['letter']} {row['item']:4.1f} / {row['chance']:4.1f}"
                                               for row in rows[at:at + 5]))
    print(f"                  slowest: {max(row['item'] for row in rows):.1f} ms to an item, "
          f"{max(row['chance'] for row in rows):.1f} ms to a chance")


def searches(driver):
    # From the search asked for to its summary, over every category; then
    # the next part of the last one.
    times = driver.execute_async_script("""
        const done = arguments[0];
        (async () => {
          const times = [];
          for (const text of ['sword', 'holy avenger', 'no item holds this']) {
            times.push([`“${text}”`, await watch.search(text)]);
          }
          await watch.search('sword');
          times.push(['its next 200', await watch.more()]);
          done(times);
        })();""")
    for name, answer in times:
        print(f"search            {name:22} {answer['time']:5.0f} ms to the summary "
              f"({answer['matches']:,} matches, every category)")


def sweep_in_browser(driver):
    result = driver.execute_async_script(sweep_script + """
        const [recordText, done] = arguments;
        magicItemPage.openLibrary(document.getElementById('magic-item-binary').textContent).then((library) => {
          const blocks = recordBlocks(recordText);
          const start = performance.now();
          const hashes = sweepRecordBlocks(library, blocks);
          const seconds = (performance.now() - start) / 1000;
          done({ seconds, matching: hashes.filter((hash, at) => hash === blocks[at].hash).length, blocks: blocks.length });
        });""", record.read_text())
    print(f"sweep, browser    {result['seconds']:.3f} s for 1,310,720 turns hashed "
          f"({result['matching']} of {result['blocks']} blocks as recorded)")
    return result["seconds"]


# A campaign: the history holds as many draws as it keeps, one every seven
# minutes back from now, every 37th with a note as long as a note may be.
CAMPAIGN = HISTORY_LIMIT
STORE_CAMPAIGN = """
    const [count, letters] = arguments;
    const now = Date.now();
    const note = 'Given to Bruni, who swore to carry it to the temple at Highfell and back by the next new moon; '
      + 'if he does not, the party owes the temple its worth in gold, and the priests will want it in full, too.';
    const history = Array.from({ length: count }, (_, at) => ({ id: `c${at}`, at: now - at * 7 * 60000,
      seed: (at % 65536) - 32768, letter: letters[at % letters.length], ...(at % 37 === 0 ? { note } : {}) }));
    localStorage.setItem('magic-item', JSON.stringify({ seedText: '1', count: 1, history }));
    return localStorage.getItem('magic-item').length;"""
# Draws one item between two frames, as a click comes, and times it:
# { work, frame, item, chance } in ms. `work` is what the page's thread
# spends on the draw's frame: the click's task, the task of the address's
# change that draws the item, and the rendering of the frame that shows it
# (its animation callbacks, style, layout and paint). `frame` is the click
# to the end of that frame, which takes in the wait for the screen's next
# frame as well (up to a 60th of a second, work or none). The item and its
# chance are timed as they come, even where they come before the frame's end.
TIMED_DRAW = """
    const frameEnd = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    // Around the page's own listener: the first of the target's listeners
    // to run, and the last.
    let routed = 0, routeStart = 0;
    addEventListener('hashchange', () => { routeStart = performance.now(); }, true);
    addEventListener('hashchange', () => { routed += performance.now() - routeStart; });
    window.timedDraw = async (seed, letter) => {
      document.getElementById('seed').value = String(seed);
      document.getElementById('count').value = '1';
      await frameEnd();
      routed = 0;
      const start = performance.now();
      const item = watch.until(() => watch.shows(seed, letter));
      const chance = watch.until(() => watch.shows(seed, letter)
        && document.getElementById('chance').hasAttribute('data-count'));
      // Asked before the click, so that it comes first in the frame.
      const rendered = new Promise((resolve) => requestAnimationFrame(() => {
        const frameStart = performance.now();
        setTimeout(() => resolve([frameStart, performance.now()]), 0);
      }));
      document.querySelector(`#category-buttons button[data-letter="${letter}"]`).click();
      const handled = performance.now();
      const [frameStart, frameStop] = await rendered;
      return { work: handled - start + routed + frameStop - frameStart, frame: frameStop - start,
               item: await item - start, chance: await chance - start };
    };"""


def full_evening():
    with a_browser() as driver:
        open_to_ready(driver)
        letters = driver.execute_script(
            "return [...document.querySelectorAll('#category-buttons button')].map((b) => b.dataset.letter)")
        stored = driver.execute_script(STORE_CAMPAIGN, CAMPAIGN, letters)
        # Every task of 50 ms or more from the start of each load on.
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            window.tasks = [];
            new PerformanceObserver((list) => {
              for (const task of list.getEntries()) tasks.push(Math.round(task.duration));
            }).observe({ type: 'longtask' });"""})
        readies, tasks = [], []
        for _ in range(LOADS):
            readies.append(open_to_ready(driver))
            time.sleep(1)
            tasks += driver.execute_script("return tasks")
        print(f"campaign          {CAMPAIGN:,} draws in the history ({stored:,} characters stored):")
        print(f"  open to ready   {median(readies):.0f} ms, median of {LOADS} loads "
              f"({min(readies):.0f} to {max(readies):.0f}); longest task in the load and the second after it: "
              f"{max(tasks, default=0) or 'none of 50 ms or more'}")
        open_to_ready(driver)
        driver.execute_script(PAGE_WATCH + TIMED_DRAW)
        draws = driver.execute_async_script("""
            const done = arguments[0];
            (async () => {
              const draws = [];
              for (const [seed, letter] of [[4562, 's'], [17, 'd'], [-8955, 'r'], [1, 's'], [100, 't'],
                                            [-5, 'f'], [6761, 'b'], [42, 'a'], [9, 'i'], [300, 't']]) {
                draws.push(await timedDraw(seed, letter));
              }
              done(draws);
            })();""")
        first, later = draws[0], draws[1:]
        print(f"  first draw      {first['chance']:.1f} ms click to chance, right after ready "
              f"({first['item']:.1f} to the item, {first['frame']:.1f} to the end of its frame)")
        print(f"  later draws     click to chance {median(d['chance'] for d in later):.1f} ms median, "
              f"{max(d['chance'] for d in later):.1f} slowest, of {len(later)}")
        print(f"  draw's frame    {median(d['work'] for d in draws):.1f} ms median, "
              f"{max(d['work'] for d in draws):.1f} slowest: the page's work for the frame that shows the item")
        print(f"                  {median(d['frame'] for d in draws):.1f} ms median, "
              f"{max(d['frame'] for d in draws):.1f} slowest from the click to the end of that frame, "
              "with the wait for the screen's next one")
        filter_keystrokes(driver)
        longest = max(driver.execute_script("return tasks"), default=0)
        print(f"  longest task    {longest:.0f} ms from the load through the draws and the filter" if longest else
              "  longest task    none of 50 ms or more from the load through the draws and the filter")
        history_scroll(driver)


# Types the filter's text a key at a time, as a person does, each key
# between two frames: from the key to the end of the frame that shows its
# result, with the count of the entries it shows.
FILTER_KEYS = """
    const done = arguments[1];
    const frameEnd = () => new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
    const field = document.getElementById('history-filter');
    const shown = document.getElementById('history-shown');
    (async () => {
      const times = [];
      for (const key of [...arguments[0]]) {
        await frameEnd();
        const start = performance.now();
        field.value += key;
        field.dispatchEvent(new InputEvent('input', { bubbles: true, data: key, inputType: 'insertText' }));
        await frameEnd();
        times.push([field.value, performance.now() - start, Number(shown.dataset.count)]);
      }
      field.value = '';
      field.dispatchEvent(new InputEvent('input', { bubbles: true, inputType: 'deleteContentBackward' }));
      done(times);
    })();"""


def filter_keystrokes(driver):
    times = driver.execute_async_script(FILTER_KEYS, "bruni")
    print("  filter          key to the frame that shows its result, ms: "
          + ", ".join(f"“{text}” {time:.1f} ({count:,} shown)" for text, time, count in times))


# Scrolls the history's box from its top, 400 pixels a frame, for 300
# frames or to its end, with the processor slowed four times: the frames it
# took, in ms apart. The newest evening stands open, its entries rendered a
# part at a time as the box comes near their end.
SCROLL_THROUGH = """
    const done = arguments[0];
    const list = document.getElementById('history');
    list.scrollTop = 0;
    const gaps = [];
    let last;
    const step = (now) => {
      if (last !== undefined) gaps.push(now - last);
      last = now;
      list.scrollTop += 400;
      const end = list.scrollTop + list.clientHeight >= list.scrollHeight - 1;
      if (!end && gaps.length < 300) requestAnimationFrame(step); else done(gaps);
    };
    requestAnimationFrame(step);"""


def history_scroll(driver):
    driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 4})
    try:
        gaps = driver.execute_async_script(SCROLL_THROUGH)
    finally:
        driver.execute_cdp_cmd("Emulation.setCPUThrottlingRate", {"rate": 1})
    late = sum(1 for gap in gaps if gap > 1.5 * 1000 / 60)
    rendered = driver.execute_script("return document.querySelectorAll('#history li.entry').length")
    print(f"  history scroll  {1000 * len(gaps) / sum(gaps):.1f} frames a second over {400 * len(gaps):,} px "
          f"({rendered:,} entries rendered by then) at a 4x slowed processor; {late} of {len(gaps)} frames came later "
          f"than one and a half of a 60th of a second, the slowest {max(gaps):.1f} ms after the one before")


def median(values):
    ordered = sorted(values)
    return ordered[len(ordered) // 2]


def sweep_native():
    if record_writer.exists():
        print(f"sweep, native     {fastest(5, [str(record_writer)]):.3f} s (the seed record's writer, fastest of 5)")
    node = find_tool("MAGIC_ITEM_NODE", ["node", "nodejs"])
    seconds = fastest(3, [node, str(root / "tests" / "web" / "seed_record_test.mjs"), str(page), str(record)])
    print(f"sweep, Node       {seconds:.3f} s (the page's module test, start-up included, fastest of 3)")


class CompressingHandler(http.server.SimpleHTTPRequestHandler):
    """Serves the folder as a static host does: gzipped where the browser takes it."""

    def send_head(self):
        path = pathlib.Path(self.translate_path(self.path))
        if path.is_dir():
            path = path / "index.html"
        if "gzip" not in self.headers.get("Accept-Encoding", "") or not path.is_file():
            return super().send_head()
        body = gzip.compress(path.read_bytes())
        self.send_response(200)
        self.send_header("Content-Type", self.guess_type(str(path)))
        self.send_header("Content-Encoding", "gzip")
        self.send_header("Content-Length", str(len(body)))
        self.end_headers()
        return io.BytesIO(body)

    def log_message(self, *arguments):
        pass


def lighthouse():
    if not lighthouse_command.exists():
        print("lighthouse        not run: `npm ci --ignore-scripts` at the top of the sources installs it")
        return
    handler = functools.partial(CompressingHandler, directory=str(site))
    flags = ["--headless", "--disable-gpu", "--no-first-run", "--disable-background-networking",
             "--disable-component-update", "--disable-sync"] + (["--no-sandbox"] if os.geteuid() == 0 else [])
    with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server, \
            tempfile.TemporaryDirectory() as reports:
        threading.Thread(target=server.serve_forever, daemon=True).start()
        url = f"http://127.0.0.1:{server.server_address[1]}/"
        try:
            for profile, preset in [("mobile", []), ("desktop", ["--preset=desktop"])]:
                report = pathlib.Path(reports) / f"{profile}.json"
                subprocess.run([str(lighthouse_command), url, "--quiet", "--output=json", f"--output-path={report}",
                                f"--chrome-flags={' '.join(flags)}", *preset,
                                "--only-categories=performance,accessibility,best-practices,seo"],
                               env={**os.environ, "CHROME_PATH": find_tool("MAGIC_ITEM_CHROMIUM", ["chromium"])},
                               check=True)
                print_lighthouse(profile, json.loads(report.read_text()))
        finally:
            server.shutdown()


def print_lighthouse(profile, report):
    scores = ", ".join(f"{category['title'].lower()} {round(category['score'] * 100)}"
                       for category in report["categories"].values())
    print(f"lighthouse, {profile:7} {scores}")
    metrics = ["first-contentful-paint", "largest-contentful-paint", "total-blocking-time", "cumulative-layout-shift"]
    print("                  " + ", ".join(f"{report['audits'][name]['title'].lower()} "
                                         f"{report['audits'][name]['displayValue']}" for name in metrics))
    flagged = [audit["id"] for audit in report["audits"].values()
               if audit.get("score") is not None and audit["score"] < 1
               and audit.get("scoreDisplayMode") in ("binary", "metricSavings")]
    print(f"                  flagged: {', '.join(flagged) or 'nothing'}")


weight()
in_browser()
full_evening()
sweep_native()
lighthouse()
