#!/usr/bin/python3
"""The page's layout in headless Chromium: the order of its parts for the
keyboard, a phone in one hand at 360 by 740, the size of its controls, the
way its lines wrap, and text of any length; each test from a page of its own.

  layout_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import EVENING, LETTERS, shown

PHONE = (360, 740)
# An intelligent weapon of eleven lines, the longest item of the tests.
LONG_ITEM = ("4562", "s")

# The visible controls, each as [what it is, left, top, right, bottom], the
# page's own coordinates; those of the bar that draws again apart. A control
# scrolled out of a list's box is not seen.
CONTROLS_SCRIPT = """
const seen = (control) => {
  const box = control.getBoundingClientRect();
  if (control.getClientRects().length === 0 || box.right <= 0 || getComputedStyle(control).visibility === 'hidden') {
    return false;
  }
  for (let at = control.parentElement; at; at = at.parentElement) {
    if (getComputedStyle(at).overflowY === 'visible') continue;
    const clip = at.getBoundingClientRect();
    if (box.bottom <= clip.top || box.top >= clip.bottom) return false;
  }
  return true;
};
const controls = [...document.querySelectorAll('button, input, select, summary, a[href]')].filter(seen);
// The control's box, and the part of it in sight: a control that a scroll
// box cuts shows only what is inside the box.
const place = (control) => {
  const box = control.getBoundingClientRect();
  let [top, bottom] = [box.top, box.bottom];
  for (let at = control.parentElement; at; at = at.parentElement) {
    if (getComputedStyle(at).overflowY === 'visible') continue;
    const clip = at.getBoundingClientRect();
    [top, bottom] = [Math.max(top, clip.top), Math.min(bottom, clip.bottom)];
  }
  return [control.id || control.dataset.letter || control.textContent.trim().slice(0, 30),
    box.left, box.top + scrollY, box.right, box.bottom + scrollY, top + scrollY, bottom + scrollY];
};
const inBar = (control) => Boolean(control.closest('#draw-bar'));
return [controls.filter((control) => !inBar(control)).map(place), controls.filter(inBar).map(place)];
"""

# Where each character of a line of the item stands: [character, left, top].
CHARACTERS_SCRIPT = """
const line = [...document.querySelectorAll('#item .line')].find((node) => node.textContent.startsWith(arguments[0]));
const text = line.firstChild;
const range = document.createRange();
return [...text.data].map((character, at) => {
  range.setStart(text, at);
  range.setEnd(text, at + 1);
  const box = range.getBoundingClientRect();
  return [character, box.left, Math.round(box.top)];
});
"""

OVERFLOW_SCRIPT = "return document.documentElement.scrollWidth - document.documentElement.clientWidth"


def in_sight(box):
    """The part in sight of a control's box [name, left, top, right, bottom, top in sight, bottom in sight]."""
    return [box[0], box[1], box[5], box[3], box[6]]


def gap(one, other):
    """The room between two boxes [name, left, top, right, bottom]: 0 where they touch or overlap."""
    across = max(other[1] - one[3], one[1] - other[3], 0)
    down = max(other[2] - one[4], one[2] - other[4], 0)
    return max(across, down)


class LayoutTest(browser.BrowserTest):
    def wait_for_the_bar(self):
        """Until the bar to draw again shows: it comes once the buttons have left the screen."""
        WebDriverWait(self.driver, 10).until(lambda d: self.by_id("draw-bar").is_displayed())

    def in_view(self, selector):
        return self.driver.execute_script("""
            const box = document.querySelector(arguments[0]).getBoundingClientRect();
            return box.height > 0 && box.top >= 0 && box.bottom <= window.innerHeight;""", selector)

    def tabs_to_the_items_copy(self):
        """The Tab presses from the seed field to the drawn item's Copy, and the ids met on the way."""
        self.by_id("seed").click()
        met = []
        for presses in range(1, 60):
            self.driver.switch_to.active_element.send_keys(Keys.TAB)
            active = self.driver.switch_to.active_element
            if self.driver.execute_script("return arguments[0].matches('#shown .entry-heading button')", active):
                return presses, met
            met.append(active.get_attribute("id") or active.get_attribute("data-letter") or active.tag_name)
        self.fail(f"the item's Copy is not reached in 60 presses: {met}")

    def test_the_item_comes_before_the_history_for_the_keyboard(self):
        """The markup reads the draw, the item, the history, the odds and the
        search; from the seed field, the drawn item's Copy is a few Tab
        presses away, as many with 500 entries in the history as with none."""
        order = self.driver.execute_script("""
            const parts = ['.draw', '#item-section', '.history-section', '#odds-section', '.find-section']
              .map((selector) => document.querySelector(selector));
            return parts.every((part, at) => at === 0
              || (parts[at - 1].compareDocumentPosition(part) & Node.DOCUMENT_POSITION_FOLLOWING));""")
        self.assertTrue(order, "the sections stand out of their reading order in the markup")
        presses = {}
        for entries in [0, EVENING]:
            with self.subTest(entries=entries):
                self.store_history(entries)
                self.open_page("#seed=1&letter=s")
                self.wait_for_chance()
                # A full history is drawn a slice a frame.
                self.wait_for_kept(entries + 1)
                presses[entries], met = self.tabs_to_the_items_copy()
                self.assertLessEqual(presses[entries], 6, met)
                self.assertNotIn("history", met)
        self.assertEqual(presses[0], presses[EVENING])

    def test_the_arrow_keys_move_among_the_categories(self):
        """The category buttons are one stop of the Tab key; the arrow keys,
        Home and End move among them, and the stop is the last one drawn."""
        self.by_id("seed").click()
        self.driver.switch_to.active_element.send_keys(Keys.TAB, Keys.TAB, Keys.TAB, Keys.TAB)
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-letter"), "a")
        steps = [(Keys.ARROW_RIGHT, "b"), (Keys.ARROW_DOWN, None), (Keys.ARROW_LEFT, None), (Keys.END, "t"),
                 (Keys.ARROW_RIGHT, "t"), (Keys.HOME, "a"), (Keys.ARROW_LEFT, "a")]
        columns = self.driver.execute_script(
            "return getComputedStyle(document.getElementById('category-buttons')).gridTemplateColumns.split(' ').length")
        at = 0
        for key, letter in steps:
            with self.subTest(key=key):
                self.driver.switch_to.active_element.send_keys(key)
                at = {Keys.ARROW_RIGHT: min(at + 1, 18), Keys.ARROW_LEFT: max(at - 1, 0), Keys.ARROW_DOWN: at + columns,
                      Keys.END: 18, Keys.HOME: 0}[key]
                self.assertEqual(self.driver.switch_to.active_element.get_attribute("data-letter"),
                                 letter or LETTERS[at])
        self.type_seed("17")
        self.category("d").click()
        self.wait_for_chance()
        stops = self.driver.execute_script(
            "return [...document.querySelectorAll('button[data-letter]')].filter((b) => b.tabIndex === 0)"
            ".map((b) => b.dataset.letter)")
        self.assertEqual(stops, ["d"])

    def test_the_widest_six_line_items_fit_one_phone_screen(self):
        """At 360 by 740, six lines that wrap to nine (a sword's mind, a
        beaker's potions): the seed, every button, the item and its chance
        on the screen, the page unscrolled and no bar to draw again."""
        self.emulate(*PHONE)
        for seed, letter in [("4646", "s"), ("29135", "l")]:
            with self.subTest(seed=seed, letter=letter):
                self.draw(seed, letter)
                self.assertEqual(self.item_text().count("\n"), 5)
                self.assertEqual(self.driver.execute_script("""
                    return [...document.querySelectorAll('#item .line')].reduce((rows, line) => rows
                      + Math.round(line.getBoundingClientRect().height / parseFloat(getComputedStyle(line).lineHeight)),
                    0);"""), 9)
                out_of_view = [part for part in ["#seed", "#category-buttons", "#item", "#chance"]
                               if not self.in_view(part)]
                self.assertEqual(out_of_view, [])
                self.assertEqual(self.driver.execute_script("return window.scrollY"), 0)
                self.assertFalse(self.by_id("draw-bar").is_displayed())

    def test_the_phone_after_a_long_item(self):
        """At 360 by 740, after an eleven-line item: its first line and the
        bar to draw again are on screen, the bar covers none of the item's
        first line, and each of its buttons does what it says."""
        self.emulate(*PHONE)
        self.draw(*LONG_ITEM)
        self.assertEqual(self.item_text(), shown(self.program.item(*LONG_ITEM)))
        self.assertEqual(self.item_text().count("\n"), 10)
        self.wait_for_the_bar()
        first_line, bar = self.driver.execute_script("""
            const box = (node) => { const b = node.getBoundingClientRect(); return [b.top, b.bottom]; };
            return [box(document.querySelector('#item .line')), box(document.getElementById('draw-bar'))];""")
        self.assertGreaterEqual(first_line[0], 0)
        self.assertLessEqual(first_line[1], bar[0])
        self.assertTrue(self.in_view("#draw-bar"))
        _, bar_controls = self.driver.execute_script(CONTROLS_SCRIPT)
        self.assertEqual([name for name, *_ in bar_controls], ["draw-another", "to-seed"])
        self.assertTrue(all(bottom - top >= 44 for _, _, top, _, bottom, *_ in bar_controls), bar_controls)
        self.assertGreaterEqual(gap(*bar_controls), 8)
        self.screenshot("layout-360-light-long-item")
        # Another item of the same category from a new seed, brought into view in turn.
        self.assertEqual(self.by_id("draw-another").text, "New seed, s weapons")
        self.by_id("draw-another").click()
        WebDriverWait(self.driver, 20).until(lambda d: len(self.history()) == 2)
        seed, letter = self.history()[0]
        self.assertEqual(letter, "s")
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item(seed, "s")))
        self.assertTrue(self.in_view("#item .line"))
        # Back to the seed: the field has the focus, and every button is in view.
        if not self.by_id("draw-bar").is_displayed():
            self.draw(*LONG_ITEM)
            self.wait_for_the_bar()
        self.by_id("to-seed").click()
        self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "seed")
        WebDriverWait(self.driver, 10).until(lambda d: not self.by_id("draw-bar").is_displayed())
        for part in ["#seed", "#category-buttons"]:
            self.assertTrue(self.in_view(part), part)

    def test_controls_are_44_pixels_tall_with_room_between(self):
        """Every control, at either width: at least 44 pixels tall and at
        least 8 pixels from any other, with a pile, the rolls, the history
        and a search on the page."""
        self.store_history(20)
        self.open_page("#seed=1&letter=b&count=2")
        self.wait_for_chance()
        self.driver.execute_script("document.querySelector('#shown details.rolls').open = true")
        self.by_id("find").send_keys("holy avenger", Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#found li"))
        for width in [PHONE[0], 1280]:
            with self.subTest(width=width):
                self.emulate(width, PHONE[1])
                self.driver.execute_script("window.scrollTo(0, 0)")
                controls, _ = self.driver.execute_script(CONTROLS_SCRIPT)
                self.assertGreater(len(controls), 40)
                low = [control for control in controls if control[4] - control[2] < 44]
                self.assertEqual(low, [])
                seen = [in_sight(control) for control in controls]
                close = [(one[0], other[0], gap(one, other)) for at, one in enumerate(seen)
                         for other in seen[at + 1:] if gap(one, other) < 8]
                self.assertEqual(close, [])

    def test_a_wrapped_line_goes_on_under_its_first_character(self):
        """At 360, a line of the long item that leads with blanks goes on
        under its first letter, and a line that leads with none under its
        first character."""
        self.emulate(*PHONE)
        self.draw(*LONG_ITEM)
        for start in ["   Intelligence 17, speech and", "Special Purpose Power:"]:
            with self.subTest(start):
                characters = self.driver.execute_script(CHARACTERS_SCRIPT, start)
                first = next(place for place in characters if place[0] != " ")
                tops = sorted({top for _, _, top in characters})
                self.assertGreater(len(tops), 1, "the line does not wrap")
                for top in tops[1:]:
                    starting = next(place for place in characters if place[2] == top and place[0] != " ")
                    self.assertAlmostEqual(starting[1], first[1], delta=0.5, msg=(starting, first))

    def test_a_long_search_fits_the_screen(self):
        """A search of 5,000 characters, with no blank to break at, and the
        summary that quotes it: the page no wider than the screen."""
        self.emulate(*PHONE)
        text = "holyavenger" * 455
        self.driver.execute_script("document.getElementById('find').value = arguments[0]", text[:-5])
        self.by_id("find").send_keys(Keys.ENTER)
        WebDriverWait(self.driver, 60).until(
            lambda d: d.find_element(By.ID, "found-summary").get_attribute("data-matches") is not None)
        self.assertIn(text[:-5], self.by_id("found-summary").text.replace("\n", ""))
        self.assertEqual(len(self.by_id("find").get_attribute("value")), 5000)
        for width in [PHONE[0], 1280]:
            with self.subTest(width=width):
                self.emulate(width, PHONE[1])
                self.assertLessEqual(self.driver.execute_script(OVERFLOW_SCRIPT), 0)

    def test_a_long_address_fits_the_phone(self):
        """Addresses with 40 characters where the seed or the letter goes:
        the message or the item, and the page no wider than the screen."""
        self.emulate(*PHONE)
        cases = [
            ("a seed of 40 digits", "#seed=" + "9" * 40 + "&letter=s", None),
            ("42 after 38 zeros", "#seed=" + "0" * 38 + "42&letter=s", "0" * 38 + "42"),
            ("a letter of 40 characters", "#seed=1&letter=" + "x" * 40, None),
            ("a seed of 40 letters", "#seed=" + "Q" * 40 + "&letter=s", None),
        ]
        for name, address, seed in cases:
            with self.subTest(name):
                self.open_page(address)
                if seed:
                    self.wait_for_chance()
                    self.assertEqual(self.item_text(), shown(self.program.item(seed, "s")))
                else:
                    self.assertTrue(self.by_id("seed-error").is_displayed())
                self.assertLessEqual(self.driver.execute_script(OVERFLOW_SCRIPT), 0)

    def test_the_odds_open_on_request_on_the_phone(self):
        """On the phone the odds are closed until asked for, and then take
        at most half the screen and leave the page where it was; on a wide
        screen they are open, with no toggle."""
        self.emulate(*PHONE)
        self.draw("17", "d")
        self.assertFalse(self.by_id("odds").is_displayed())
        toggle = self.by_id("odds-toggle")
        self.assertEqual(toggle.get_attribute("aria-expanded"), "false")
        self.driver.execute_script("arguments[0].scrollIntoView({ block: 'center' })", toggle)
        before = self.driver.execute_script("return window.scrollY")
        toggle.click()
        self.assertEqual(toggle.get_attribute("aria-expanded"), "true")
        box_height, scrolled = self.driver.execute_script("""
            return [document.querySelector('.odds-box').getBoundingClientRect().height, window.scrollY];""")
        self.assertLessEqual(box_height, PHONE[1] / 2)
        self.assertEqual(scrolled, before)
        # The drawn row is in the box's view once the box opens.
        self.assertTrue(self.driver.execute_script("""
            const box = document.querySelector('.odds-box').getBoundingClientRect();
            const row = document.querySelector('#odds tr[aria-current="true"]').getBoundingClientRect();
            return row.top >= box.top && row.bottom <= box.bottom;"""))
        toggle.click()
        self.assertFalse(self.by_id("odds").is_displayed())
        self.emulate(1280)
        self.assertFalse(toggle.is_displayed())
        self.assertTrue(self.by_id("odds").is_displayed())

    @browser.uses_axe
    def test_the_phone_parts_pass_axe(self):
        """On the phone, in both schemes: the bar to draw again after the
        long item, and the odds opened."""
        self.emulate(*PHONE)
        self.draw(*LONG_ITEM)
        self.driver.execute_script("document.getElementById('odds-toggle').click()")
        self.wait_for_the_bar()
        self.assertTrue(self.by_id("odds").is_displayed())
        for scheme in ["light", "dark"]:
            with self.subTest(scheme):
                self.emulate(*PHONE, scheme)
                self.assertEqual(self.axe_violations(), [])

    def test_screenshots_of_a_full_evening(self):
        """The page with 500 entries in its history, after the long item with
        its rolls open, at both widths in both schemes, whole and as the
        screen shows it, for a look: build/tests/web/screenshots."""
        self.store_history(EVENING - 1)
        for width, height in [PHONE, (1280, 900)]:
            for scheme in ["light", "dark"]:
                with self.subTest(width=width, scheme=scheme):
                    self.emulate(width, height, scheme)
                    self.open_page()
                    self.draw(*LONG_ITEM)
                    self.driver.execute_script("document.querySelector('#shown details.rolls').open = true")
                    self.assertLessEqual(self.driver.execute_script(OVERFLOW_SCRIPT), 0)
                    self.driver.save_screenshot(str(self.screenshots / f"layout-{width}-{scheme}-screen.png"))
                    self.screenshot(f"layout-{width}-{scheme}-full-evening")


if __name__ == "__main__":
    browser.run()
