#!/usr/bin/python3
"""The page's counting runs off the page's thread: no task holds the page
for more than 50 ms from the moment it is ready, a search counts and shows
every match in the catalog's order, and a newer question takes over from an
older one.

  counting_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
import time

import browser
from browser import BrowserTest
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import Select, WebDriverWait

# Longer than a search over every category takes in the search's worker.
LATE_ANSWER_WAIT = 2


class CountingTest(BrowserTest):
    def letters(self):
        return [button.get_attribute("data-letter")
                for button in self.driver.find_elements(By.CSS_SELECTOR, "#category-buttons button")]

    def ask_search(self, text, letters=""):
        field = self.by_id("find")
        field.clear()
        field.send_keys(text)
        Select(self.by_id("find-letter")).select_by_value(letters)
        self.driver.find_element(By.CSS_SELECTOR, '#find-form button[type="submit"]').click()

    def wait_for_found(self):
        WebDriverWait(self.driver, 60).until(
            lambda d: d.find_element(By.ID, "found-summary").get_attribute("data-matches") is not None)
        summary = self.by_id("found-summary")
        return int(summary.get_attribute("data-matches")), int(summary.get_attribute("data-seeds")), summary.text

    def search(self, text, letters=""):
        self.ask_search(text, letters)
        return self.wait_for_found()

    @browser.timing
    def test_no_long_task_from_ready_on(self):
        # The actions run in the page, so that no call of the driver's runs
        # on the page's thread between them.
        self.driver.execute_script(browser.PAGE_WATCH)
        self.driver.set_script_timeout(120)
        found = self.driver.execute_async_script("""
            const [letters, done] = arguments;
            (async () => {
              for (const letter of letters) await watch.draw(7, letter);
              await watch.draw(-5, 'a', 20);
              await watch.draw(300, 't');
              const common = await watch.search('sword');
              const nowhere = await watch.search('no item holds this');
              done([common.matches, nowhere.matches]);
            })();""", self.letters())
        self.assertEqual(found, [26214, 0])
        self.assertEqual(self.driver.execute_script("return watch.longTasks"), [])

    def test_every_match_of_a_search_can_be_reached(self):
        matches, seeds, summary = self.search("sword")
        self.assertEqual((matches, seeds), (26214, 22598))
        self.assertIn("26,214 matches (seed-and-category pairs) from 22,598 distinct seeds", summary)
        expected = [(str(line["seed"]), line["letter"]) for line in self.program.catalog_lines("find", "sword")]
        self.assertEqual(len(expected), matches)
        self.assertFalse(self.by_id("found-previous").is_displayed())
        # "More" to the last part, clicked in the page, each part kept.
        self.driver.execute_script(browser.PAGE_WATCH)
        self.driver.set_script_timeout(120)
        parts = self.driver.execute_async_script("""
            const done = arguments[0];
            const shown = () => [...document.querySelectorAll('#found > li')].map((entry) =>
              [entry.dataset.seed, entry.dataset.letter]);
            (async () => {
              const parts = [shown()];
              while (document.getElementById('found-more').checkVisibility()) {
                await watch.more();
                parts.push(shown());
              }
              done(parts);
            })();""")
        self.assertEqual([[tuple(entry) for entry in part] for part in parts],
                         [expected[start:start + 200] for start in range(0, matches, 200)])
        self.by_id("found-previous").click()
        self.wait_for_found()
        self.assertEqual(self.entries("found"), expected[(len(parts) - 2) * 200:(len(parts) - 1) * 200])
        # Within one category the matches are its seeds.
        matches, seeds, summary = self.search("sword", "s")
        self.assertEqual((matches, seeds), (20971, 20971))
        self.assertIn("20,971 seeds give an item with “sword” in s weapons", summary)

    def test_a_newer_question_takes_over(self):
        self.ask_search("sword")
        self.ask_search("holy avenger", "s")
        expected = len(self.program.catalog_lines("find", "holy avenger", "s"))
        self.assertEqual(self.wait_for_found()[0], expected)
        time.sleep(LATE_ANSWER_WAIT)
        self.assertEqual(int(self.by_id("found-summary").get_attribute("data-matches")), expected)
        self.assertIn("holy avenger", self.by_id("found-summary").text)
        # A draw while the odds of another are still to come.
        self.type_seed("9")
        self.category("t").click()
        self.category("d").click()
        self.wait_for_chance()
        self.wait_for_odds("d")
        self.assertEqual(self.item_text(), browser.shown(self.program.item("9", "d")))


if __name__ == "__main__":
    browser.run()
