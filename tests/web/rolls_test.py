"""The page's "How it was rolled" section in headless Chromium: closed until
opened, opened with the keyboard, and the same rolls, in the same order, as
the catalog's `rolls` for the same seed and letter."""
import browser
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

# The document's worked rods, a weapon with a mind, a robe whose list asks
# for more rolls, true random (once at the die's extra value), and a seed in
# another of the prompt's forms.
CASES = [("17", "d"), ("-28853", "d"), ("6762", "d"), ("1", "s"), ("-32698", "i"), ("5", "t"), ("-28853", "t"),
         ("$2A", "s")]


class RollsTest(browser.BrowserTest):
    def section(self):
        return self.driver.find_element(By.CSS_SELECTOR, "#shown details.rolls")

    def open_with_the_keyboard(self):
        summary = self.section().find_element(By.TAG_NAME, "summary")
        self.driver.execute_script("arguments[0].focus()", summary)
        summary.send_keys(Keys.ENTER)
        self.assertTrue(self.section().get_attribute("open"), "Enter on the summary opens the section")

    def shown_rolls(self):
        return [(int(entry.get_attribute("data-die")), int(entry.get_attribute("data-value")),
                 entry.get_attribute("textContent"))
                for entry in self.driver.find_elements(By.CSS_SELECTOR, "#rolls > li")]

    def test_the_rolls_are_the_catalogs(self):
        for seed_text, letter in CASES:
            with self.subTest(seed=seed_text, letter=letter):
                self.draw(seed_text, letter)
                self.assertIsNone(self.section().get_attribute("open"), "the section starts closed")
                self.assertEqual(self.section().find_element(By.TAG_NAME, "summary").text, "How it was rolled")
                self.open_with_the_keyboard()
                expected = self.program.catalog_lines("rolls", "--json", letter, seed_text)
                shown = self.shown_rolls()
                self.assertEqual([(die, value) for die, value, _ in shown],
                                 [(roll["die"], roll["value"]) for roll in expected])
                for (die, value, text), roll in zip(shown, expected):
                    self.assertTrue(text.startswith(f"d{die} rolled {value} — {roll['table']}"), text)
                    self.assertNotIn("(no text)", text)
                    if roll["low"] is not None:
                        # The faces of the die that the row holds, and its
                        # extra value apart.
                        faces = min(roll["high"], die) - roll["low"] + 1
                        rare = f", and the rare {die + 1}" if roll["high"] > die else ""
                        self.assertIn(f"({faces} in {die}{rare})", text)
                        if roll["gives"]:
                            self.assertTrue(text.endswith(f'"{roll["gives"]}"'), text)
                        else:
                            self.assertRegex(text, r": (leads on to \S.*|nothing written)$")
                    elif roll["gives"] is None:
                        self.assertTrue(text.endswith(f"no row takes the rare {die + 1}, so nothing is written"), text)
                    else:
                        self.assertTrue(text.endswith(roll["gives"]), text)

    def test_the_first_roll_of_true_random_is_the_category(self):
        self.draw("5", "t")
        self.open_with_the_keyboard()
        die, value, text = self.shown_rolls()[0]
        self.assertEqual(die, 100)
        self.assertIn("true-random category", text)

    @browser.uses_axe
    def test_the_open_section_passes_axe_and_fits_a_phone(self):
        self.draw("1", "s")
        self.open_with_the_keyboard()
        self.assertEqual(self.axe_violations(), [])
        for width in (360, 1280):
            for scheme in ("light", "dark"):
                self.emulate(width, scheme=scheme)
                overflow = self.driver.execute_script(
                    "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                self.assertLessEqual(overflow, 0, f"the page scrolls sideways at {width} pixels")
                self.screenshot(f"rolls-{width}-{scheme}")


if __name__ == "__main__":
    browser.run()
