#!/usr/bin/python3
"""The built page in a real browser: headless Chromium opens the file from
disk, types seeds, clicks buttons and presses keys, and what it shows is
compared with what the built program and catalog print for the same input.

  page_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR

Chromium and its driver are found on the PATH, or named by MAGIC_ITEM_CHROMIUM
and MAGIC_ITEM_CHROMEDRIVER. Needs Debian's python3-selenium.
"""
import argparse
import base64
import functools
import http.server
import json
import os
import pathlib
import shutil
import subprocess
import sys
import tempfile
import threading
import unittest

from selenium import webdriver
from selenium.webdriver.chrome.service import Service
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

PROMPT = "Please enter a seed: "
MENU_END = "  t --- true random\n"
SEED_COUNT = 65536
BROWSER_PAGES = ("chrome://", "chrome-untrusted://", "chrome-search://")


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


class Program:
    """The built program and catalog, for what the page must match."""

    def __init__(self, program, catalog):
        self.program = program
        self.catalog = catalog

    def session(self, seed_text, letter):
        run = subprocess.run([self.program], input=f"{seed_text}\n{letter}\n".encode(), capture_output=True,
                             check=False)
        return run.returncode, run.stdout.decode("ascii")

    def item(self, seed_text, letter):
        status, output = self.session(seed_text, letter)
        assert status == 0, f"the program ended with status {status} for {seed_text!r} {letter!r}"
        start = output.index(MENU_END) + len(MENU_END)
        return output[start:output.rindex(PROMPT)]

    def catalog_lines(self, *arguments):
        run = subprocess.run([self.catalog, *arguments], capture_output=True, check=False, text=True)
        return [json.loads(line) for line in run.stdout.splitlines()]

    def odds(self, letter):
        lines = subprocess.run([self.catalog, "odds", letter], capture_output=True, check=True,
                               text=True).stdout.splitlines()
        return [line.split("\t")[:4] for line in lines if line.split("\t")[0].isdigit()]


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    def log_message(self, *arguments):
        pass


def shown(item):
    """The item as #item shows it: its last line end dropped."""
    return item[:-1] if item.endswith("\n") else item


class PageTest(unittest.TestCase):
    page_url = None
    program = None
    screenshots = None

    @classmethod
    def setUpClass(cls):
        cls.profile = tempfile.TemporaryDirectory()
        service = Service(find_tool("MAGIC_ITEM_CHROMEDRIVER", ["chromedriver"]))
        cls.driver = webdriver.Chrome(service=service, options=browser_options(cls.profile.name))
        cls.requests = []

    @classmethod
    def tearDownClass(cls):
        cls.driver.quit()
        cls.profile.cleanup()

    def setUp(self):
        self.open_page()

    def tearDown(self):
        self.requests.extend(self.take_requests())
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page reported errors")

    def open_page(self):
        self.driver.get(self.page_url)
        WebDriverWait(self.driver, 20).until(lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready"))

    def take_requests(self):
        """The requests made since the last call."""
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # The browser's own pages (its new-tab page before the first
            # navigation) load what they load; every other request counts.
            if message["method"] == "Network.requestWillBeSent" and not message["params"].get(
                    "documentURL", "").startswith(BROWSER_PAGES):
                requests.append(message["params"]["request"]["url"])
        return requests

    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def item_text(self):
        return self.driver.execute_script("return document.getElementById('item').textContent")

    def type_seed(self, text):
        field = self.by_id("seed")
        field.clear()
        field.send_keys(text)

    def draw(self, seed_text, letter):
        self.type_seed(seed_text)
        self.driver.find_element(By.CSS_SELECTOR, f'button[data-letter="{letter}"]').click()
        self.wait_for_chance()

    def wait_for_chance(self):
        WebDriverWait(self.driver, 20).until(lambda d: d.find_element(By.ID, "chance").text.startswith("Chance"))

    def history(self):
        return [(entry.get_attribute("data-seed"), entry.get_attribute("data-letter"))
                for entry in self.driver.find_elements(By.CSS_SELECTOR, "#history > li")]

    def odds_rows(self):
        return self.driver.execute_script("""
            return [...document.querySelectorAll('#odds tbody tr')].map((row) =>
              [...row.cells].map((cell) => cell.textContent));""")

    def test_items_match_the_program(self):
        cases = [
            ("a plain item", "17", "d", 17),
            ("a $ seed", "$2A", "s", 42),
            ("65535 counts as -1", "65535", "h", -1),
            ("-1", "-1", "h", -1),
            ("a negative $ seed", "-$1", "h", -1),
            ("70000 counts as 4464, leading blanks skipped", "   70000 rest", "r", 4464),
            ("an intelligent weapon of several lines", "1", "s", 1),
            ("a line left open", "6762", "b", 6762),
            ("two blanks where a roll matched no row", "-28853", "d", -28853),
            ("true random", "12345", "t", 12345),
        ]
        for name, seed_text, letter, seed in cases:
            with self.subTest(name):
                self.draw(seed_text, letter)
                expected = self.program.item(seed_text, letter)
                self.assertEqual(self.item_text(), shown(expected))
                self.assertEqual(self.history()[0], (str(seed), letter))
                self.assertEqual(self.by_id("seed-value").text, f"Seed that counts: {seed}")
                self.assertFalse(self.by_id("seed-error").is_displayed())
                self.assertEqual(self.by_id("item-note").is_displayed(), not expected.endswith("\n"))
        [listed] = self.program.catalog_lines("list", "t", "12345")
        self.assertIn(f": {listed['category']} ", self.by_id("item-label").text)
        self.assertEqual(self.program.item("65535", "h"), self.program.item("-1", "h"))

    def test_a_bad_seed_shows_the_forms_and_draws_nothing(self):
        self.draw("17", "d")
        before = (self.item_text(), self.history())
        for text in ["42x", "$", "-", "2147483648", "q"]:
            with self.subTest(text):
                status, output = self.program.session(text, "d")
                self.assertEqual(status, 106)
                self.type_seed(text)
                self.driver.find_element(By.CSS_SELECTOR, 'button[data-letter="a"]').click()
                error = self.by_id("seed-error")
                self.assertTrue(error.is_displayed())
                self.assertIn("whole number", error.text)
                self.assertIn("$2A", error.text)
                self.assertEqual((self.item_text(), self.history()), before)

    def test_the_keyboard_alone(self):
        field = self.by_id("seed")
        field.clear()
        field.send_keys("$10", Keys.ENTER)
        self.driver.switch_to.active_element.send_keys("s")
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item("$10", "s")))
        self.assertEqual(self.history()[0], ("16", "s"))
        # Focus is back in the seed field for the next turn, its text chosen.
        self.driver.switch_to.active_element.send_keys("-7", Keys.ENTER)
        self.driver.switch_to.active_element.send_keys("A")
        WebDriverWait(self.driver, 20).until(lambda d: self.history()[0] == ("-7", "a"))
        self.assertEqual(self.item_text(), shown(self.program.item("-7", "a")))
        # Every control has a name, and a letter key in a text field stays text.
        unnamed = self.driver.execute_script("""
            return [...document.querySelectorAll('input, select, button')].filter((control) =>
              !(control.labels && control.labels.length) && !control.getAttribute('aria-label')
              && control.textContent.trim() === '').map((control) => control.outerHTML);""")
        self.assertEqual(unnamed, [])

    def test_the_keyboard_alone_on_a_phone_leaves_the_item_in_view(self):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": 360, "height": 800, "deviceScaleFactor": 1, "mobile": True})
        try:
            self.by_id("seed").send_keys(Keys.ENTER)
            self.driver.switch_to.active_element.send_keys("d")
            self.wait_for_chance()
            top, bottom, height, focused = self.driver.execute_script("""
                const shown = document.getElementById('item').getBoundingClientRect();
                return [shown.top, shown.bottom, window.innerHeight, document.activeElement.id];""")
            self.assertEqual(focused, "seed")
            self.assertTrue(0 <= top and bottom <= height, f"the item stands at {top}-{bottom} of {height}")
        finally:
            self.driver.execute_cdp_cmd("Emulation.clearDeviceMetricsOverride", {})

    def test_a_pile_of_consecutive_seeds(self):
        count = self.by_id("count")
        count.clear()
        count.send_keys("3")
        self.draw("32766", "a")
        self.assertEqual(self.history(), [("32766", "a"), ("32767", "a"), ("-32768", "a")])
        self.assertEqual(self.item_text(), shown(self.program.item("32766", "a")))
        pile = self.driver.execute_script(
            "return [...document.querySelectorAll('#pile pre')].map((item) => item.textContent)")
        self.assertEqual(pile, [shown(self.program.item(seed, "a")) for seed in ["32767", "-32768"]])

    def test_the_copy_button_copies_the_item(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.page_url, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        self.draw("1", "s")
        self.draw("17", "d")
        copy = self.driver.find_elements(By.CSS_SELECTOR, "#history > li button")[1]
        copy.click()
        WebDriverWait(self.driver, 10).until(lambda d: copy.text == "Copied")
        copied = self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (failure) => done(String(failure)));")
        self.assertEqual(copied, shown(self.program.item("1", "s")))

    def test_new_seed_draws_again(self):
        self.by_id("new-seed").click()
        seed_text = self.by_id("seed").get_attribute("value")
        self.assertTrue(-32768 <= int(seed_text) <= 32767)
        self.draw(seed_text, "c")
        self.draw(seed_text, "c")
        self.assertEqual(self.item_text(), shown(self.program.item(seed_text, "c")))
        self.assertEqual(self.history()[:2], [(seed_text, "c")] * 2)

    def test_the_odds_and_the_chance_are_the_catalogs(self):
        self.draw("17", "d")
        rows = self.odds_rows()
        self.assertEqual(sum(int(row[0]) for row in rows), SEED_COUNT)
        self.assertEqual([row[:4] for row in rows], self.program.odds("d"))
        drawn = self.driver.find_elements(By.CSS_SELECTOR, '#odds tbody tr[aria-current="true"]')
        self.assertEqual(len(drawn), 1)
        count, _, item, _ = [cell.text for cell in drawn[0].find_elements(By.TAG_NAME, "td")]
        # The chance names what it counts: every rod of that kind, whatever its charges.
        self.assertEqual(item, "Rod of Resurrection # charges left")
        self.assertIn(f"Chance: {int(count):,} of the 65,536 seeds give “{item}”", self.by_id("chance").text)

    def test_the_search_finds_seeds_that_the_program_confirms(self):
        self.by_id("find").send_keys("holy AVENGER", Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#found li"))
        found = [(entry.get_attribute("data-seed"), entry.get_attribute("data-letter"))
                 for entry in self.driver.find_elements(By.CSS_SELECTOR, "#found > li")]
        self.assertGreater(len(found), 0)
        for seed, letter in found:
            self.assertIn("Holy Avenger", self.program.item(seed, letter))
        self.assertEqual(found, [(str(line["seed"]), line["letter"])
                                 for line in self.program.catalog_lines("find", "holy AVENGER")])
        self.assertIn(f"{len(found)} seeds", self.by_id("found-summary").text)

    def test_texts_go_in_as_text(self):
        markup = '<img src="x.png" id="injected">'
        self.type_seed(markup)
        self.driver.find_element(By.CSS_SELECTOR, 'button[data-letter="a"]').click()
        self.assertIn(markup, self.by_id("seed-error").text)
        self.by_id("find").send_keys(markup, Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: "No seed" in d.find_element(By.ID, "found-summary").text)
        self.assertIn(markup, self.by_id("found-summary").text)
        self.assertEqual(self.driver.find_elements(By.ID, "injected"), [])

    def test_zz_no_request_beyond_the_file_and_screenshots(self):
        self.type_seed("1")
        self.by_id("count").clear()
        self.by_id("count").send_keys("3")
        self.draw("1", "s")
        for width, scheme in [(360, "light"), (1280, "light"), (360, "dark"), (1280, "dark")]:
            self.screenshot(width, scheme)
        self.requests.extend(self.take_requests())
        self.assertEqual(sorted(set(self.requests)), [self.page_url])

    def test_zz_from_a_static_web_host(self):
        self.requests.extend(self.take_requests())
        page = pathlib.Path(self.page_url.removeprefix("file://"))
        handler = functools.partial(QuietHandler, directory=str(page.parent))
        with http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler) as server:
            threading.Thread(target=server.serve_forever, daemon=True).start()
            url = f"http://127.0.0.1:{server.server_address[1]}/{page.name}"
            try:
                self.driver.get(url)
                WebDriverWait(self.driver, 20).until(
                    lambda d: d.find_element(By.TAG_NAME, "body").get_attribute("data-ready"))
                self.draw("$2A", "s")
                self.assertEqual(self.item_text(), shown(self.program.item("$2A", "s")))
                served = self.take_requests()
            finally:
                server.shutdown()
        self.assertEqual(sorted(set(served)), [url])

    def screenshot(self, width, scheme):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": 900, "deviceScaleFactor": 1, "mobile": width < 600})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"features": [{"name": "prefers-color-scheme", "value": scheme}]})
        overflow = self.driver.execute_script(
            "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
        self.assertLessEqual(overflow, 0, f"the page is wider than {width} pixels")
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png", "captureBeyondViewport": True})
        (self.screenshots / f"page-{width}-{scheme}.png").write_bytes(base64.b64decode(shot["data"]))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--catalog", required=True)
    parser.add_argument("--screenshots", required=True)
    arguments, rest = parser.parse_known_args()
    PageTest.page_url = pathlib.Path(arguments.page).resolve().as_uri()
    PageTest.program = Program(arguments.program, arguments.catalog)
    PageTest.screenshots = pathlib.Path(arguments.screenshots)
    PageTest.screenshots.mkdir(parents=True, exist_ok=True)
    unittest.main(argv=[sys.argv[0], "-v", *rest])


if __name__ == "__main__":
    main()
