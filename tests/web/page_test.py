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
import re
import threading

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import SEED_COUNT, QuietHandler, shown


# The lowest contrast of a visible control's border against the colour
# behind the control: [ratio, the control].
CONTRAST_SCRIPT = """
const channels = (colour) => colour.match(/[0-9.]+/g).map(Number);
const luminance = (colour) => {
  const [r, g, b] = channels(colour).slice(0, 3).map((value) => {
    const c = value / 255;
    return c <= 0.03928 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
  });
  return 0.2126 * r + 0.7152 * g + 0.0722 * b;
};
const behind = (node) => {
  for (let at = node.parentElement; at; at = at.parentElement) {
    const colour = getComputedStyle(at).backgroundColor;
    if (channels(colour)[3] !== 0) return colour;
  }
  return getComputedStyle(document.documentElement).backgroundColor;
};
let lowest = [Infinity, ''];
for (const control of document.querySelectorAll('input, select, button')) {
  if (control.getClientRects().length === 0) continue;
  const [a, b] = [luminance(getComputedStyle(control).borderTopColor), luminance(behind(control))];
  const ratio = (Math.max(a, b) + 0.05) / (Math.min(a, b) + 0.05);
  if (ratio < lowest[0]) lowest = [ratio, control.outerHTML.slice(0, 80)];
}
return lowest;
"""

# Whether the page said that the odds of every category are counted as it
# became ready: countedAtReady, null where it did not.
COUNTED_AT_READY = """
    new MutationObserver((records, observer) => {
      if (!document.body?.dataset.ready) return;
      window.countedAtReady = document.body.dataset.counted ?? null;
      observer.disconnect();
    }).observe(document, { subtree: true, attributes: true, attributeFilter: ['data-ready'] });"""

# The states of the page that axe-core checks, each at both widths in both
# schemes; the odds of true random hold every item of every category.
ACCESSIBILITY_STATES = {
    "empty": lambda test: None,
    "an_item": lambda test: test.draw("1", "s"),
    "a_pile_of_20": lambda test: (test.set_count(20), test.draw("-8955", "r")),
    "a_search": lambda test: test.search_sword(),
    "the_odds_of_true_random": lambda test: test.draw("100", "t"),
}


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
        before, item = self.history(), self.item_text()
        for text, told in [("42x", "$2A"), ("$", "$2A"), ("-", "$2A"), ("q", "$2A"),
                           ("2147483648", "beyond the largest seed the program reads")]:
            with self.subTest(text):
                status, output = self.program.session(text, "d")
                self.assertEqual(status, 106)
                self.type_seed(text)
                self.driver.find_element(By.CSS_SELECTOR, 'button[data-letter="a"]').click()
                error = self.by_id("seed-error")
                self.assertTrue(error.is_displayed())
                self.assertIn(told, error.text)
                # The item of the seed before stays, and so does the history.
                self.assertEqual(self.item_text(), item)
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

    def test_one_draw_fits_one_phone_screen(self):
        """At 360 by 740, the seed field, every button and a six-line item with
        its chance are in view after a click and after the keyboard's draw,
        with the page unscrolled."""
        self.emulate(360, 740)
        for how in ["click", "keyboard"]:
            with self.subTest(how):
                if how == "click":
                    self.draw("1", "s")
                else:
                    self.type_seed("1")
                    self.by_id("seed").send_keys(Keys.ENTER)
                    self.driver.switch_to.active_element.send_keys("s")
                    self.wait_for_chance()
                    self.assertEqual(self.driver.switch_to.active_element.get_attribute("id"), "seed")
                self.assertEqual(self.item_text().count("\n"), 5)
                out_of_view = self.driver.execute_script("""
                    const parts = ['#seed', 'button[data-letter]', '#item', '#chance'];
                    return [...document.querySelectorAll(parts.join(','))].filter((part) => {
                      const box = part.getBoundingClientRect();
                      return box.top < 0 || box.bottom > window.innerHeight;
                    }).map((part) => part.id || part.dataset.letter).concat(window.scrollY ? ['scrolled'] : []);""")
                self.assertEqual(out_of_view, [])

    def test_long_lines_wrap_and_keep_their_text(self):
        """A long armor line, a long wand line and a bag of many words: no
        text is cut or scrolls sideways in the item, the pile or the history,
        at either width, and the text stays the program's."""
        cases = [("-8955", "r"), ("-32761", "f"), ("-32682", "l")]
        for width in [360, 1280]:
            self.emulate(width)
            self.set_count(2)
            for seed, letter in cases:
                with self.subTest(width=width, seed=seed, letter=letter):
                    self.draw(seed, letter)
                    self.assertEqual(self.item_text(), shown(self.program.item(seed, letter)))
                    cut = self.driver.execute_script("""
                        return [...document.querySelectorAll('pre, pre .line')].filter((text) =>
                          text.scrollWidth > text.clientWidth + 1).map((text) => text.textContent);""")
                    self.assertEqual(cut, [])
                    overflow = self.driver.execute_script(
                        "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                    self.assertLessEqual(overflow, 0)
            self.assertGreater(self.driver.execute_script(
                "return document.getElementById('item').getClientRects().length && "
                "document.querySelector('#item .line').getClientRects().length"), 0)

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
        copy = self.driver.find_element(By.CSS_SELECTOR, "#history li.entry:nth-child(2) button.copy")
        # Brought into view first: the entries above it are laid out, and take
        # their height, only once they come near the screen.
        self.driver.execute_async_script("""
            const [button, done] = arguments;
            button.scrollIntoView({ block: 'center' });
            requestAnimationFrame(() => requestAnimationFrame(done));""", copy)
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

    # Asked at once, the drawn item's worker counts them; once every
    # category's odds are counted, the odds' worker has them to hand.
    @browser.for_each(at_once=False, once_every_category_is_counted=True)
    def test_the_odds_and_the_chance_are_the_catalogs(self, once_counted):
        if once_counted:
            # The mark comes with the odds of every category, well after ready.
            added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTED_AT_READY})
            self.open_page()
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})
            self.assertIsNone(self.driver.execute_script("return countedAtReady"))
            WebDriverWait(self.driver, 60).until(lambda d: d.execute_script("return document.body.dataset.counted"))
        self.draw("17", "d")
        rows = self.odds_rows()
        self.assertEqual(sum(int(row[0]) for row in rows), SEED_COUNT)
        self.assertEqual([row[:4] for row in rows], self.program.odds("d"))
        drawn = self.driver.find_elements(By.CSS_SELECTOR, '#odds tbody tr[aria-current="true"]')
        self.assertEqual(len(drawn), 1)
        count, _, item, numbers = [cell.text for cell in drawn[0].find_elements(By.TAG_NAME, "td")]
        # The chance names what it counts: every rod of that kind, with any of
        # the charges its row holds, told as numbers, not as the odds' #.
        self.assertEqual((item, numbers), ("Rod of Resurrection # charges left", "41-50"))
        self.assertIn(f"; {int(count):,} give “Rod of Resurrection 41-50 charges left”", self.by_id("chance").text)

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

    def test_a_newer_search_or_draw_is_never_replaced_by_an_older_answer(self):
        self.driver.execute_script("""
            const find = document.getElementById('find');
            const form = document.getElementById('find-form');
            find.value = 'sword';
            form.requestSubmit();
            find.value = 'holy avenger';
            form.requestSubmit();
            document.getElementById('seed').value = '1';
            document.querySelector('button[data-letter="t"]').click();
            document.querySelector('button[data-letter="d"]').click();""")
        WebDriverWait(self.driver, 60).until(lambda d: "data-matches" in d.find_element(
            By.ID, "found-summary").get_attribute("outerHTML"))
        self.wait_for_chance()
        self.assertIn("holy avenger", self.by_id("found-summary").text)
        self.assertTrue(self.by_id("odds-caption").text.startswith("d rods"))
        self.assertEqual(self.item_text(), shown(self.program.item("1", "d")))

    def test_texts_go_in_as_text(self):
        markup = '<img src="x.png" id="injected">'
        self.type_seed(markup)
        self.driver.find_element(By.CSS_SELECTOR, 'button[data-letter="a"]').click()
        self.assertIn(markup, self.by_id("seed-error").text)
        self.by_id("find").send_keys(markup, Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: "No seed" in d.find_element(By.ID, "found-summary").text)
        self.assertIn(markup, self.by_id("found-summary").text)
        self.assertEqual(self.driver.find_elements(By.ID, "injected"), [])

    def test_every_item_of_a_pile_has_its_chance_and_its_copy(self):
        self.set_count(20)
        self.draw("-5", "f")
        entries = self.driver.execute_script("""
            const drawn = document.querySelector('#shown [data-seed]');
            return [drawn, ...document.querySelectorAll('#pile li')].map((entry) => [
              entry.dataset.seed, entry.querySelector('pre').textContent,
              Number(entry.querySelector('[data-count]').dataset.count),
              entry.querySelector('[data-count]').textContent, entry.querySelectorAll('button').length]);""")
        self.assertEqual([seed for seed, *_ in entries], [str(seed) for seed in range(-5, 15)])
        odds = {item.replace("#", numbers): (int(count), item) for count, _, item, numbers in self.program.odds("f")}
        for seed, text, count, chance, buttons in entries:
            with self.subTest(seed):
                self.assertEqual(text, shown(self.program.item(seed, "f")))
                self.assertEqual(buttons, 1)
                # The chance names the item's row of the odds, with the span of
                # numbers the row holds where the odds write #.
                named = re.search("“(.*)”", chance).group(1)
                row_count, row_item = odds[named]
                self.assertEqual(row_count, count)
                self.assertNotIn("#", chance)
                self.assertRegex(text.split("\n")[0], "^" + re.escape(row_item).replace("\\#", "-?[0-9]+") + "$")

    def test_a_link_draws_at_once(self):
        self.open_page("#seed=42&letter=s&count=3")
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item("42", "s")))
        self.assertEqual(self.entries("pile"), [("43", "s"), ("44", "s")])
        self.assertEqual(self.history(), [("42", "s"), ("43", "s"), ("44", "s")])
        self.assertEqual(self.by_id("seed").get_attribute("value"), "42")
        self.assertEqual(self.by_id("count").get_attribute("value"), "3")
        # A draw names itself in the address: the 16-bit seed that counts.
        self.set_count(1)
        self.draw("65535", "a")
        self.assertTrue(self.driver.current_url.endswith("#seed=-1&letter=a"), self.driver.current_url)

    def test_an_address_with_a_bad_part_says_which(self):
        cases = [
            ("#seed=4x2&letter=a", "“4x2” is not a whole number"),
            ("#letter=a", "names no seed"),
            ("#seed=1&letter=q", "letter “q” names no category"),
            ("#seed=1&letter=ab", "letter “ab” names no category"),
            ("#seed=1", "letter “” names no category"),
            ("#seed=1&letter=a&count=21", "count “21” is not a whole number from 1 to 20"),
            ("#seed=1&letter=a&count=0", "count “0”"),
            ("#seed=1&letter=a&count=2.5", "count “2.5”"),
        ]
        for address, message in cases:
            with self.subTest(address):
                self.open_page(address)
                error = self.by_id("seed-error")
                self.assertTrue(error.is_displayed())
                self.assertIn("The address’s", error.text)
                self.assertIn(message, error.text)
                self.assertEqual(self.item_text(), "")
                self.assertEqual(self.history(), [])

    def test_back_and_forward_bring_back_each_draw(self):
        self.draw("17", "d")
        self.set_count(2)
        self.draw("5", "r")
        for move, seed, letter in [(self.driver.back, "17", "d"), (self.driver.forward, "5", "r")]:
            move()
            WebDriverWait(self.driver, 10).until(lambda d, seed=seed: self.by_id("shown").find_elements(
                By.CSS_SELECTOR, f'[data-seed="{seed}"]'))
            self.wait_for_chance()
            self.assertEqual(self.item_text(), shown(self.program.item(seed, letter)))
        self.assertEqual(self.entries("pile"), [("6", "r")])
        # Back and forward show the draws again; the history has each once.
        self.assertEqual(self.history(), [("5", "r"), ("6", "r"), ("17", "d")])

    def test_a_reload_keeps_the_history_and_a_clear_empties_it(self):
        self.draw("17", "d")
        self.set_count(2)
        self.draw("$2A", "s")
        kept = self.history()
        self.reload()
        self.assertEqual(self.history(), kept)
        self.assertEqual(self.by_id("seed").get_attribute("value"), "$2A")
        self.assertEqual(self.by_id("count").get_attribute("value"), "2")
        texts = self.driver.execute_script(
            "return [...document.querySelectorAll('#history pre')].map((item) => item.textContent)")
        self.assertEqual(texts, [shown(self.program.item(seed, letter)) for seed, letter in kept])
        # A restart: the address gone, the history still there.
        self.open_page()
        self.assertEqual(self.history(), kept)
        self.by_id("clear-history").click()
        self.assertEqual(self.history(), [])
        self.assertEqual(self.driver.execute_script("return JSON.parse(localStorage.getItem('magic-item')).history"), [])
        self.open_page()
        self.assertEqual(self.history(), [])

    def test_the_page_works_where_storage_is_refused_or_full(self):
        cases = {
            "refused": "Object.defineProperty(window, 'localStorage', "
                       "{ get() { throw new DOMException('refused', 'SecurityError'); } });",
            "full": "Storage.prototype.setItem = function () { throw new DOMException('full', 'QuotaExceededError'); };",
        }
        for name, script in cases.items():
            with self.subTest(name):
                added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": script})
                try:
                    self.open_page()
                    self.draw("17", "d")
                    self.draw("18", "d")
                    self.assertEqual(self.history(), [("18", "d"), ("17", "d")])
                    # Refused outright, the history is not kept; with no
                    # room, the draw is told beside the item.
                    WebDriverWait(self.driver, 10).until(lambda d: self.by_id(
                        "save-problem" if name == "full" else "storage-note").is_displayed())
                    notes = [note.text for note in self.driver.find_elements(By.CSS_SELECTOR, "#storage-note")
                             if note.is_displayed()]
                    if name == "refused":
                        self.assertEqual(len(notes), 1)
                        self.assertIn("will not be kept", notes[0])
                        self.assertFalse(self.by_id("save-problem").is_displayed())
                    else:
                        self.assertEqual(notes, [])
                        self.assertIn("This draw is not kept: the browser’s storage is full.",
                                      self.by_id("save-problem").text)
                finally:
                    self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                                {"identifier": added["identifier"]})

    def test_copy_copy_pile_and_copy_link(self):
        self.grant_clipboard()
        self.set_count(3)
        self.draw("6761", "b")
        items = [self.program.item(str(seed), "b") for seed in [6761, 6762, 6763]]
        # Seed 6762 leaves its last line open: the copy ends it.
        self.assertFalse(items[1].endswith("\n"))
        blocks = [f"Seed {seed}, b scrolls\n{item if item.endswith(chr(10)) else item + chr(10)}"
                  for seed, item in zip([6761, 6762, 6763], items)]
        for control, expected in [("#shown button", blocks[0]), ("#pile li:nth-child(1) button", blocks[1]),
                                  ("#copy-pile", "\n".join(blocks)), ("#copy-link", self.driver.current_url)]:
            with self.subTest(control):
                button = self.driver.find_element(By.CSS_SELECTOR, control)
                button.click()
                WebDriverWait(self.driver, 10).until(lambda d, button=button: button.text == "Copied")
                self.assertEqual(self.clipboard(), expected)
        self.assertTrue(self.driver.current_url.endswith("#seed=6761&letter=b&count=3"))
        # A link to the page on disk travels no further than this computer.
        note = self.by_id("link-note")
        self.assertTrue(note.is_displayed())
        self.assertEqual(note.text, "This link opens the page from a file on this computer: it works on this "
                                    "computer only. On another device, the same seed and category give the same item.")
        self.draw("6764", "b")
        self.assertFalse(note.is_displayed())

    def test_the_print_layout_shows_the_draw_whole_and_no_control(self):
        self.set_count(20)
        self.draw("1", "s")
        self.draw("100", "t")
        self.emulate(1280, media="print")
        shown_controls, clipped, pile_chances = self.driver.execute_script("""
            const visible = (node) => node.getClientRects().length > 0;
            const controls = [...document.querySelectorAll('button, input, select, details')].filter(visible);
            const clipped = [...document.querySelectorAll('*')].filter((node) => visible(node)
              && node.scrollHeight > node.clientHeight + 1 && getComputedStyle(node).overflowY !== 'visible'
              && node !== document.documentElement && node !== document.body);
            const chances = [...document.querySelectorAll('#pile [data-count]')].filter(visible);
            return [controls.map((node) => node.outerHTML.slice(0, 60)), clipped.map((node) => node.id || node.className),
              chances.length];""")
        self.assertEqual(shown_controls, [])
        self.assertEqual(clipped, [])
        self.assertEqual(pile_chances, 19)
        self.assertTrue(self.by_id("chance").is_displayed())
        # The history prints from its own control alone.
        self.assertEqual(len(self.history()), 40)
        self.assertFalse(any(entry.is_displayed() for entry in self.driver.find_elements(By.CSS_SELECTOR, "#history li")))

    def test_a_seed_message_moves_no_button(self):
        for width in [360, 1280]:
            with self.subTest(width):
                self.emulate(width)
                self.draw("17", "d")
                before = self.button_places()
                self.type_seed("42x")
                self.category("d").click()
                self.assertTrue(self.by_id("seed-error").is_displayed())
                self.assertEqual(self.button_places(), before)
                self.type_seed("42")
                self.assertFalse(self.by_id("seed-error").is_displayed())
                self.assertEqual(self.button_places(), before)

    def button_places(self):
        return self.driver.execute_script("""
            return [...document.querySelectorAll('button[data-letter]')].map((button) => {
              const box = button.getBoundingClientRect();
              return [button.dataset.letter, box.left, box.top + window.scrollY];
            });""")

    def test_keys_where_no_category_is_named(self):
        self.type_seed("17")
        self.by_id("seed").send_keys(Keys.ENTER)
        hint = self.by_id("letter-hint")
        self.assertIn("press a category’s letter", hint.text)
        for key, message in [("x", "“x” names no category"), ("5", "“5” names no category"),
                             ("q", "quits the program at the console")]:
            with self.subTest(key):
                self.driver.switch_to.active_element.send_keys(key)
                self.assertIn(message, hint.text)
                self.assertEqual(self.history(), [])
        self.driver.switch_to.active_element.send_keys("d")
        self.wait_for_chance()
        self.assertEqual(hint.text, "")
        self.assertEqual(self.history(), [("17", "d")])
        # A letter with another control focused is that control's, or nothing.
        for control in ["new-seed", "clear-history", "copy-link", "history"]:
            with self.subTest(control):
                self.driver.execute_script(f"document.getElementById('{control}').focus()")
                self.driver.switch_to.active_element.send_keys("a")
                self.assertEqual(self.entries("history")[-1:], [("17", "d")])
                self.assertNotEqual(self.driver.find_element(By.CSS_SELECTOR, "#shown [data-letter]")
                                    .get_attribute("data-letter"), "a")

    def test_a_draw_is_announced_once_whole(self):
        self.set_count(2)
        self.draw("1", "s")
        WebDriverWait(self.driver, 10).until(lambda d: self.by_id("announcement").get_attribute("textContent"))
        told = self.by_id("announcement").get_attribute("textContent")
        for part in ["Seed 1, s weapons", "Pole Arm +1", "detect precious metals", "Seed 2, s weapons",
                     self.by_id("chance").get_attribute("textContent")]:
            self.assertIn(part, told)
        # No other live region holds the item.
        live = self.driver.execute_script("""
            return [...document.querySelectorAll('[aria-live], [role=alert], [role=status]')]
              .filter((region) => region.textContent.includes('Pole Arm')).map((region) => region.id);""")
        self.assertEqual(live, ["announcement"])

    @browser.for_each(**{f"{state}_at_{width}": (reach, width) for state, reach in ACCESSIBILITY_STATES.items()
                         for width in (360, 1280)})
    @browser.uses_axe
    def test_accessibility(self, state_and_width):
        reach, width = state_and_width
        reach(self)
        for scheme in ["light", "dark"]:
            with self.subTest(scheme):
                self.emulate(width, scheme=scheme)
                self.assertEqual(self.axe_violations(), [])

    def search_sword(self):
        self.by_id("find").send_keys("sword", Keys.ENTER)
        WebDriverWait(self.driver, 60).until(lambda d: d.find_elements(By.CSS_SELECTOR, "#found li"))

    def test_control_borders_stand_out(self):
        """Every field's and button's border against what it stands on: at
        least 3:1, in both schemes."""
        self.draw("1", "s")
        for scheme in ["light", "dark"]:
            with self.subTest(scheme):
                self.emulate(1280, scheme=scheme)
                lowest = self.driver.execute_script(CONTRAST_SCRIPT)
                self.assertGreaterEqual(lowest[0], 3, lowest)

    def test_no_request_beyond_the_file(self):
        """Every test's tear-down checks its requests; this one checks that
        they are seen: the page's own file, and nothing else."""
        self.set_count(3)
        self.draw("1", "s")
        self.assertEqual(sorted(set(self.take_requests())), [self.page_url])

    def test_screenshots(self):
        """The page after a long item and after a pile, at both widths in both
        schemes, for a look: build/tests/web/screenshots."""
        for state, count, seed, letter in [("long-item", 1, "-8955", "r"), ("pile", 5, "1", "s")]:
            for width, scheme in [(360, "light"), (360, "dark"), (1280, "light"), (1280, "dark")]:
                # Drawn at its width, so that the odds show the item's row.
                self.emulate(width, scheme=scheme)
                self.set_count(count)
                self.draw(seed, letter)
                self.screenshot(f"page-{width}-{scheme}-{state}")

    def test_from_a_static_web_host(self):
        self.assertEqual(set(self.take_requests()), {self.page_url})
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
