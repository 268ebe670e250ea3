#!/usr/bin/python3
"""The page's script in headless Chromium: what it does with the fields, the
focus and the counting, each test from a page of its own.

  script_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
import browser
from browser import shown


class ScriptTest(browser.BrowserTest):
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


if __name__ == "__main__":
    browser.run()
