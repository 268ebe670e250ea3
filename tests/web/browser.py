"""What the page's browser tests share: headless Chromium with its driver,
the built program and catalog to compare with, and a test case that opens
the page afresh for each test.

A test file builds on BrowserTest and ends with `browser.run()`; its command
line is --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
[--axe AXE] [TEST ...]. The build runs each test method, `Class.test_name`,
on its own, in a browser of its own, beside any other (list_tests.py names
them): a test leans on nothing that another leaves. Chromium and its driver
are found on the PATH, or named by MAGIC_ITEM_CHROMIUM and
MAGIC_ITEM_CHROMEDRIVER. Needs Debian's python3-selenium.
"""
import argparse
import base64
import functools
import http.server
import json
import pathlib
import subprocess
import sys
import unittest

from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[2] / "support"))
# HISTORY_LIMIT and PAGE_WATCH are the tests' too, as browser.PAGE_WATCH.
from headless_chromium import HISTORY_LIMIT, PAGE_WATCH, chromium  # noqa: E402,F401

PROMPT = "Please enter a seed: "
MENU_END = "  t --- true random\n"
SEED_COUNT = 65536
# The menu's letters that draw an item, in the order of its lines.
LETTERS = "abcdefghijklmnoprst"
# The draws of a long evening.
EVENING = 500
BROWSER_PAGES = ("chrome://", "chrome-untrusted://", "chrome-search://")
# Where a request may go besides the page's own file: the static hosts that
# the tests themselves start.
TEST_HOSTS = ("http://127.0.0.1:",)


# Loads of the page that a timing test may take: the machine's speed moves
# by two to three times within an hour, and one slow moment stretches a
# task past its bound as the page's own work cannot; a fault of the page
# shows in every load.
TIMING_LOADS = 3


def timing(method):
    """Marks a test that measures the page's time: the build runs it with
    no other test beside it, as their load stretches the page's tasks. It
    fails where its bound fails in each of TIMING_LOADS fresh loads of the
    page, and says what each load measured."""
    @functools.wraps(method)
    def measured(self, *arguments):
        failures = []
        for load in range(TIMING_LOADS):
            if load > 0:
                self.setUp()
            try:
                return method(self, *arguments)
            except AssertionError as failure:
                failures.append(str(failure).splitlines()[0])
        raise AssertionError(f"in each of {TIMING_LOADS} loads of the page: " + "; ".join(failures))
    measured.marks = getattr(method, "marks", ()) + ("timing",)
    return measured


def uses_axe(method):
    """Marks a test that runs axe-core: the build leaves it out where axe-core
    is missing."""
    method.marks = getattr(method, "marks", ()) + ("axe",)
    return method


def for_each(**cases):
    """Makes of the test method one test per case, test_NAME_CASE, each
    called with the case's value: a case that reaches a state of the page
    is a test of its own."""
    def expand(method):
        method.cases = cases
        return method
    return expand


def marks(test):
    """The marks of a loaded test: ("timing", "axe") or fewer."""
    return getattr(getattr(test, test._testMethodName), "marks", ())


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
    """A static web host that keeps its log to itself."""

    def log_message(self, *arguments):
        pass


def shown(item):
    """The item as #item shows it: its last line end dropped."""
    return item[:-1] if item.endswith("\n") else item


class BrowserTest(unittest.TestCase):
    """A browser of its own for each test, with a fresh profile; the test
    opens the page (setUp does), and ends with no error in the browser's log
    and no request beyond the page's file and the test's own hosts."""
    page_url = None
    program = None
    screenshots = None
    axe = None

    def __init_subclass__(cls, **keywords):
        super().__init_subclass__(**keywords)
        for name, method in list(vars(cls).items()):
            if name.startswith("test_") and hasattr(method, "cases"):
                delattr(cls, name)
                for case, value in method.cases.items():
                    setattr(cls, f"{name}_{case}", cls.one_case(method, value))

    @staticmethod
    def one_case(method, value):
        @functools.wraps(method)
        def test(self):
            method(self, value)
        del test.cases
        return test

    @functools.cached_property
    def driver(self):
        """The test's browser, started when the test first asks for it and
        ended with the test."""
        return self.enterContext(chromium())

    def setUp(self):
        self.open_page()

    def tearDown(self):
        beyond = [url for url in self.take_requests() if url != self.page_url and not url.startswith(TEST_HOSTS)]
        self.assertEqual(beyond, [], "the page asked for more than its own file")
        errors = [entry for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(errors, [], "the page reported errors")

    def open_page(self, address=""):
        """Opens the page anew, at an address or none."""
        self.driver.get("about:blank")
        self.driver.get(self.page_url + address)
        self.wait_until_ready()

    def wait_until_ready(self, driver=None):
        WebDriverWait(driver or self.driver, 20).until(lambda d: d.execute_script("return document.body.dataset.ready"))

    def reload(self):
        self.driver.refresh()
        self.wait_until_ready()

    def store_history(self, count):
        """A history of `count` draws kept in the browser, newest first, a
        millisecond apart, as an evening leaves it: [(seed, letter)]."""
        draws = [[seed, LETTERS[seed % len(LETTERS)]] for seed in range(count)]
        self.driver.execute_script("""
            const now = Date.now();
            const history = arguments[0].map(([seed, letter]) => ({ id: `s${seed}`, at: now - seed, seed, letter }));
            localStorage.setItem('magic-item', JSON.stringify({ seedText: '1', count: 1, history }));""", draws)
        return [(str(seed), letter) for seed, letter in draws]

    def take_requests(self):
        """The requests made since the last call."""
        requests = []
        for entry in self.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            # The browser's own pages (its new-tab page before the first
            # navigation) load what they load, and the page's workers start
            # from blob: addresses that the page made of its own scripts;
            # every other request counts.
            if message["method"] == "Network.requestWillBeSent" and not message["params"].get(
                    "documentURL", "").startswith(BROWSER_PAGES) and not message["params"]["request"][
                    "url"].startswith("blob:"):
                requests.append(message["params"]["request"]["url"])
        return requests

    def assert_an_injected_script_is_refused(self):
        """An inline script that the page did not build, put in by the DOM as
        an injection would, does not run: the browser refuses it under the
        page's policy, and says so in the console."""
        refused = self.driver.execute_async_script("""
            const done = arguments[0];
            document.addEventListener('securitypolicyviolation', (event) => done(event.effectiveDirective));
            const script = document.createElement('script');
            script.textContent = 'document.body.dataset.injected = "ran";';
            document.body.append(script);
            setTimeout(() => done(null), 2000);""")
        self.assertEqual(refused, "script-src-elem")
        self.assertIsNone(self.by_id("seed").find_element(By.XPATH, "/html/body").get_attribute("data-injected"))
        errors = [entry["message"] for entry in self.driver.get_log("browser") if entry["level"] == "SEVERE"]
        self.assertEqual(len(errors), 1, errors)
        self.assertIn("Executing inline script violates the following Content Security Policy", errors[0])

    def by_id(self, name):
        return self.driver.find_element(By.ID, name)

    def category(self, letter):
        return self.driver.find_element(By.CSS_SELECTOR, f'button[data-letter="{letter}"]')

    def item_text(self):
        return self.driver.execute_script("return document.getElementById('item').textContent")

    def type_seed(self, text):
        field = self.by_id("seed")
        field.clear()
        field.send_keys(text)

    def set_count(self, count):
        field = self.by_id("count")
        field.clear()
        field.send_keys(str(count))

    def draw(self, seed_text, letter):
        """Draws, and waits for the item's chance and for the odds of its
        category, which may come after it, with the item's row marked."""
        self.type_seed(seed_text)
        self.category(letter).click()
        self.wait_for_chance()
        self.wait_for_odds(letter)

    def wait_for_odds(self, letter):
        """Until the odds of the letter are in the table, the drawn item's row marked."""
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("""
            return document.getElementById('odds-caption').textContent.startsWith(arguments[0] + ' ')
              && document.querySelector('#odds tbody tr[aria-current="true"]') !== null;""", letter))

    def wait_for_chance(self):
        """Until the drawn item, and every item of its pile, shows its chance."""
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("""
            const chance = document.getElementById('chance');
            return chance && chance.hasAttribute('data-count')
              && [...document.querySelectorAll('#pile li')].every((entry) => entry.querySelector('[data-count]'));"""))

    def entries(self, list_id):
        """(seed, letter) of each entry of a list: #history (the entries
        rendered, of every evening), #pile or #found."""
        return [(entry.get_attribute("data-seed"), entry.get_attribute("data-letter"))
                for entry in self.driver.find_elements(By.CSS_SELECTOR, f"#{list_id} li.entry")]

    def history(self):
        return self.entries("history")

    def kept(self):
        """The live entries that the history keeps, as it counts them."""
        return int(self.by_id("history-count").get_attribute("data-count"))

    def wait_for_kept(self, count):
        WebDriverWait(self.driver, 30).until(lambda d: self.kept() == count, f"the history never kept {count}")

    def open_evenings(self):
        """Opens every evening of the history, as a click on its heading does."""
        self.driver.execute_script("""
            for (const evening of document.querySelectorAll('#history details.evening:not([open])')) {
              evening.querySelector('summary').click();
            }""")

    def emulate(self, width, height=900, scheme="light", media=""):
        self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                    {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": width < 600})
        self.driver.execute_cdp_cmd("Emulation.setEmulatedMedia",
                                    {"media": media, "features": [{"name": "prefers-color-scheme", "value": scheme}]})

    def grant_clipboard(self):
        self.driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": self.page_url, "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})

    def clipboard(self):
        return self.driver.execute_async_script(
            "const done = arguments[0]; navigator.clipboard.readText().then(done, (failure) => done(String(failure)));")

    def axe_violations(self):
        """axe-core's violations on the page as it stands: [(rule, [targets])]."""
        self.assertIn("axe", marks(self), "a test that runs axe-core is marked @browser.uses_axe")
        if not self.driver.execute_script("return typeof axe !== 'undefined'"):
            self.driver.execute_script(pathlib.Path(self.axe).read_text())
        self.driver.set_script_timeout(120)
        found = self.driver.execute_async_script("""
            const done = arguments[0];
            axe.run(document, { resultTypes: ['violations'] }).then(
              (results) => done(results.violations.map((rule) =>
                [rule.id, rule.nodes.map((node) => node.target.join(' '))])),
              (failure) => done([['axe failed', [String(failure)]]]));""")
        return [tuple(violation) for violation in found]

    def screenshot(self, name, clip=None, whole_page=True):
        """The page in a picture: the whole of it, the screen alone, or the
        box `clip` ({ x, y, width, height, scale } in the page's pixels)."""
        shot = self.driver.execute_cdp_cmd("Page.captureScreenshot", {
            "format": "png", "captureBeyondViewport": whole_page, **({"clip": clip} if clip else {})})
        path = self.screenshots / f"{name}.png"
        path.write_bytes(base64.b64decode(shot["data"]))
        return path


def run():
    """Runs the test cases of the calling file with the suite's arguments."""
    parser = argparse.ArgumentParser()
    parser.add_argument("--page", required=True)
    parser.add_argument("--program", required=True)
    parser.add_argument("--catalog", required=True)
    parser.add_argument("--screenshots", required=True)
    parser.add_argument("--axe", help="axe-core's axe.min.js, for the tests marked uses_axe")
    arguments, rest = parser.parse_known_args()
    BrowserTest.page_url = pathlib.Path(arguments.page).resolve().as_uri()
    BrowserTest.program = Program(arguments.program, arguments.catalog)
    BrowserTest.screenshots = pathlib.Path(arguments.screenshots)
    BrowserTest.screenshots.mkdir(parents=True, exist_ok=True)
    BrowserTest.axe = arguments.axe
    unittest.main(argv=[sys.argv[0], "-v", *rest])
