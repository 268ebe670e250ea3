#!/usr/bin/python3
"""The page's script in headless Chromium: what it does with the fields, the
drawn item's two counts, the skip link, the rows out of view, and with a
full history the order of its counting and what an answer changes; each test from a page of its own.

  script_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""

from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import EVENING, shown


# From the start of the page: when the drawn item's chance and the first of
# the history's came in, in ms; the drawn item's own entry in the history,
# which shares its chance, aside.
CHANCE_TIMES = """
    window.chanceTimes = {};
    new MutationObserver(() => {
      if (!chanceTimes.drawn && document.querySelector('#chance[data-count]')) chanceTimes.drawn = performance.now();
      if (!chanceTimes.history && document.querySelector('#history li.entry:not(:first-child) [data-count]')) {
        chanceTimes.history = performance.now();
      }
    }).observe(document, { subtree: true, childList: true, attributes: true });"""


class ScriptTest(browser.BrowserTest):
    def wait_for_history(self, count):
        """Until the history keeps `count` entries and has rendered its first part."""
        self.wait_for_kept(count)
        WebDriverWait(self.driver, 30).until(lambda d: len(self.history()) > 0)

    def test_only_the_pages_own_script_runs(self):
        """The page's own script runs (it draws, its workers count), and an
        inline script put in afterwards does not."""
        self.draw("1", "s")
        self.assert_an_injected_script_is_refused()

    def test_a_field_changed_without_an_input_event_keeps_its_text(self):
        """A field given new text with no input event (as a password
        manager or a script may) keeps it when the page is drawn again, and
        a click draws with it."""
        self.draw("1", "s")
        self.driver.execute_script("""
            document.getElementById('seed').value = '17';
            document.getElementById('count').value = '2';
            document.getElementById('clear-history').click();""")
        self.assertEqual(self.history(), [])
        self.assertEqual(self.by_id("seed").get_attribute("value"), "17")
        self.assertEqual(self.by_id("count").get_attribute("value"), "2")
        self.category("d").click()
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item("17", "d")))
        self.assertEqual(self.history(), [("17", "d"), ("18", "d")])

    def test_a_field_being_typed_in_keeps_its_text_when_back_changes_the_draw(self):
        """Back brings an earlier draw with its own count, while the count's
        field holds a text still being typed: the page writes no value over
        it, and writes the seed, whose field is not being typed in."""
        self.set_count(2)
        self.draw("1", "a")
        self.set_count(1)
        self.draw("2", "b")
        field = self.by_id("count")
        field.send_keys(Keys.END, Keys.BACKSPACE, "3")
        self.driver.execute_script("history.back()")
        WebDriverWait(self.driver, 10).until(lambda d: self.item_text() == shown(self.program.item("1", "a")))
        self.assertEqual(field.get_attribute("value"), "3")
        self.assertEqual(self.by_id("seed").get_attribute("value"), "1")

    def test_the_skip_link_moves_the_focus_to_the_item_and_changes_nothing_else(self):
        self.draw("4562", "s")
        address, item, history = self.driver.current_url, self.item_text(), self.history()
        skip = self.driver.find_element(browser.By.CSS_SELECTOR, "a.skip")
        self.driver.execute_script("arguments[0].focus()", skip)
        skip.send_keys(Keys.ENTER)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "item-section")
        self.assertEqual((self.driver.current_url, self.item_text(), self.history()), (address, item, history))
        self.driver.back()
        self.assertNotEqual(self.driver.current_url, address, "the skip link added no address to go back past")

    def test_rows_out_of_view_have_their_text_for_a_screen_reader(self):
        drawn = self.store_history(EVENING)
        self.open_page()
        self.wait_for_history(EVENING)
        self.draw("100", "t")
        self.wait_for_history(EVENING + 1)
        odds = self.program.odds("t")
        self.assertEqual(len(self.driver.find_elements(browser.By.CSS_SELECTOR, "#odds tbody tr")), len(odds))
        names = "\n".join(node.get("name", {}).get("value") or "" for node in
                           self.driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"])
        # The history's last entry rendered, far below its box's end.
        rendered = self.history()
        oldest = self.program.item(*rendered[-1]).split("\n")[0]
        self.assertEqual(rendered[-1], drawn[len(rendered) - 2])
        for text in [odds[-1][2], odds[len(odds) // 2][2], oldest]:
            self.assertTrue(text in names, f"“{text}” is not in the accessibility tree")

    def test_the_drawn_items_chance_comes_before_the_historys(self):
        """With a full history, a link opened cold counts its item's chance
        first, then the chances of the history's entries in view, and those
        of the others only once they come into view."""
        self.store_history(EVENING)
        self.emulate(1280, 2000)  # the history's box in view from the start
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": CHANCE_TIMES})
        try:
            self.open_page("#seed=4562&letter=s")
            self.wait_for_history(EVENING + 1)
            WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("return chanceTimes.history"))
            times = self.driver.execute_script("return chanceTimes")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument", {"identifier": added["identifier"]})
        self.assertLess(times["drawn"], times["history"])
        counted = self.driver.execute_script("return document.querySelectorAll('#history [data-count]').length")
        self.assertLess(counted, EVENING // 2)
        # The last entry rendered, brought into view; more come as it does.
        self.driver.execute_script("window.lastEntry = document.querySelector('#history li.entry:last-child');"
                                   "lastEntry.scrollIntoView()")
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "return lastEntry.querySelector('[data-count]')"))

    def test_a_history_chance_that_comes_in_changes_nothing_else(self):
        """Each answer is drawn apart: the page writes nothing else anew,
        since a text written again, even the same, is laid out again."""
        self.store_history(EVENING)
        self.emulate(1280, 2000)  # the history's box in view
        self.open_page("#seed=4562&letter=s")
        self.wait_for_history(EVENING + 1)
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "return document.body.dataset.counted && document.querySelector('#odds tbody tr[aria-current]')"))
        self.driver.execute_script("""
            window.written = [];
            new MutationObserver((records) => {
              for (const { target } of records) {
                const node = target.nodeType === Node.ELEMENT_NODE ? target : target.parentElement;
                if (!node.closest('#history .chance')) written.push(node.id || node.className || node.tagName);
              }
            }).observe(document, { subtree: true, childList: true, attributes: true, characterData: true });
            // The history's own box scrolls, the page stays where it is,
            // to an entry that the first part rendered.
            const list = document.getElementById('history');
            const entry = list.querySelectorAll('li.entry')[30];
            list.scrollTop += entry.getBoundingClientRect().top - list.getBoundingClientRect().top;""")
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(
            "return document.querySelector('#history li.entry:nth-child(31) [data-count]')"))
        self.assertEqual(self.driver.execute_script("return written"), [])


if __name__ == "__main__":
    browser.run()
