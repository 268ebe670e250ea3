#!/usr/bin/python3
"""The built page in a real browser: headless Chromium opens the file from
disk, types seeds, clicks buttons and presses keys, and what it shows is
compared with what the built program and catalog print for the same input.

  page_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR

The browser, the program and the page's opening are in browser.py.
"""
import functools
import http.server
import pathlib
import threading

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import SEED_COUNT, QuietHandler, shown


class PageTest(browser.BrowserTest):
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
                notes = self.driver.find_elements(By.CSS_SELECTOR, "#shown .open-line")
                self.assertEqual(len(notes), 0 if expected.endswith("\n") else 1)
        [listed] = self.program.catalog_lines("list", "t", "12345")
        self.assertIn(f": {listed['category']} ", self.by_id("item-label").text)
        self.assertEqual(self.program.item("65535", "h"), self.program.item("-1", "h"))

    def test_a_bad_seed_shows_the_forms_and_draws_nothing(self):
        self.draw("17", "d")
        before = self.history()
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
                # The item of the seed before is gone; the history stays.
                self.assertEqual(self.item_text(), "")
                self.assertEqual(self.history(), before)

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
        self.grant_clipboard()
        self.draw("1", "s")
        self.draw("17", "d")
        copy = self.driver.find_elements(By.CSS_SELECTOR, "#history > li button")[1]
        copy.click()
        WebDriverWait(self.driver, 10).until(lambda d: copy.text == "Copied")
        self.assertEqual(self.clipboard(), "Seed 1, s weapons\n" + self.program.item("1", "s"))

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
        self.assertEqual(self.by_id("found-summary").get_attribute("data-matches"), str(len(found)))

    def test_texts_go_in_as_text(self):
        markup = '<img src="x.png" id="injected">'
        self.type_seed(markup)
        self.driver.find_element(By.CSS_SELECTOR, 'button[data-letter="a"]').click()
        self.assertIn(markup, self.by_id("seed-error").text)
        self.by_id("find").send_keys(markup, Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: "No seed" in d.find_element(By.ID, "found-summary").text)
        self.assertIn(markup, self.by_id("found-summary").text)
        self.assertEqual(self.driver.find_elements(By.ID, "injected"), [])

    def test_zz_no_request_beyond_the_file(self):
        self.set_count(3)
        self.draw("1", "s")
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



if __name__ == "__main__":
    browser.run()
