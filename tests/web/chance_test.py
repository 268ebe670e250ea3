#!/usr/bin/python3
"""Every chance the page states says first how many seeds give exactly its
item, its whole text as the program prints it, and then, where it differs,
the count of the item's row in the odds, in words that tell which is which:
for the drawn item, each item of a pile, each history entry and on paper,
every count held against the catalog's list and odds. The seed field shows
the longest seeds whole and tells a seed beyond the program's range as such;
a refused seed leaves the shown item in place; the address takes its letter
in either case.

  chance_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
import collections
import functools
import re

import browser
from browser import SEED_COUNT, BrowserTest, shown
from selenium.webdriver.common.by import By
from selenium.webdriver.support.ui import WebDriverWait

PHONE = (360, 740)
BEYOND_THE_RANGE = "is beyond the largest seed the program reads: from -2147483647 to 2147483647, or $0 to $FFFFFFFF."
# The texts of the longest seeds the field takes, and of seeds beyond them.
LONGEST_SEEDS = ("2147483647", "-2147483647", "+2147483647", "$FFFFFFFF", "-$FFFFFFFF", "4294967295")

# Each chance line's seed, letter, count and whole count, as the page gives
# them, with its text.
CHANCE_LINES = """
    return [...document.querySelectorAll(arguments[0])].map((line) => {
      const entry = line.closest('[data-seed]');
      return [entry.dataset.seed, entry.dataset.letter, line.dataset.count, line.dataset.itemCount,
        line.textContent];
    });"""


def percent(count):
    return f"{count * 100 / SEED_COUNT:.4f}\u00a0%"


def gives(count):
    return f"{count:,} {'gives' if count == 1 else 'give'}"


class ChanceTest(BrowserTest):
    @functools.cache
    def listed(self, letter):
        """How many seeds of the letter give each text whole, by the catalog's list."""
        return collections.Counter(line["text"] for line in self.program.catalog_lines("list", letter))

    @functools.cache
    def odds_rows(self, letter):
        return {item: (int(count), numbers) for count, _, item, numbers in self.program.odds(letter)}

    def row_of(self, seed, letter):
        """The item's row of the odds, [item, count]: the one whose first line,
        each # a number, is the item's."""
        first_line = self.program.item(seed, letter).split("\n")[0]
        rows = [(item, count) for item, (count, _) in self.odds_rows(letter).items()
                if re.fullmatch(re.escape(item).replace("\\#", "[0-9]+"), first_line)]
        self.assertEqual(len(rows), 1, (seed, letter, rows))
        return rows[0]

    def chance_lines(self, selector):
        return self.driver.execute_script(CHANCE_LINES, selector)

    def wait_for_whole_counts(self, selector):
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script(
            "const lines = [...document.querySelectorAll(arguments[0])];"
            "return lines.length > 0 && lines.every((line) => line.dataset.itemCount !== undefined)", selector))

    def assert_whole_count(self, seed, letter, item_count, text):
        """The line's whole count is the list's, told first, with its percentage."""
        whole = self.listed(letter)[self.program.item(seed, letter)]
        self.assertEqual(int(item_count), whole, (seed, letter))
        self.assertTrue(text.startswith(
            f"Chance: {whole:,} of the 65,536 seeds {'gives' if whole == 1 else 'give'} exactly this item "
            f"({percent(whole)})"), text)
        return whole

    # The drawn item: a plain sword whose row counts the swords with a mind
    # too; a sword with a mind; a rod with these very charges, whose row
    # holds every count of them; an item that is its row's only one.
    @browser.for_each(
        plain_sword=("-32755", "s", "Long Sword +1", "an item that begins “Long Sword +1”",
                     ", a mind and purpose included."),
        sword_with_a_mind=("32762", "s", "Scimitar -1", "an item that begins “Scimitar -1”",
                           ", a mind and purpose included."),
        one_seeds_sword=("4562", "s", "Scimitar +1", "an item that begins “Scimitar +1”",
                         ", a mind and purpose included."),
        rod=("17", "d", "Rod of Resurrection # charges left", "“Rod of Resurrection 41-50 charges left”",
             ", any roll in that range."),
        its_rows_only_item=("6762", "b", "Scroll of ", None, None))
    def test_the_drawn_chance_counts_exactly_this_item_then_its_row(self, case):
        seed, letter, row, told_as, after = case
        self.draw(seed, letter)
        self.wait_for_whole_counts("#chance")
        [(_, _, count, item_count, text)] = self.chance_lines("#chance")
        whole = self.assert_whole_count(seed, letter, item_count, text)
        row_count, _ = self.odds_rows(letter)[row]
        self.assertEqual(int(count), row_count)
        if told_as is None:
            self.assertEqual(whole, row_count)
            self.assertEqual(text, f"Chance: {whole:,} of the 65,536 seeds {'gives' if whole == 1 else 'give'} "
                             f"exactly this item ({percent(whole)}).")
            return
        self.assertLess(whole, row_count)
        self.assertTrue(text.endswith(f"; {gives(row_count)} {told_as} ({percent(row_count)}){after}"), text)
        self.assertEqual(self.by_id("chance").get_attribute("data-count"), str(row_count))

    def test_a_pile_and_the_history_count_each_item_whole(self):
        """The pile's second item and both history entries of an intelligent
        scimitar that two seeds give, as the list has them, the row's count
        after; the drawn one first."""
        self.open_page("#seed=32761&letter=s&count=2")
        self.wait_for_chance()
        for selector, seeds in [("#chance", ["32761"]), ("#pile li .chance", ["32762"]),
                                ("#history li .chance", ["32761", "32762"])]:
            with self.subTest(selector=selector):
                self.wait_for_whole_counts(selector)
                lines = self.chance_lines(selector)
                self.assertEqual(sorted(line[0] for line in lines), seeds)
                for seed, letter, count, item_count, text in lines:
                    whole = self.assert_whole_count(seed, letter, item_count, text)
                    row, row_count = self.row_of(seed, letter)
                    self.assertEqual(int(count), row_count)
                    if whole < row_count:
                        self.assertIn(f"; {gives(row_count)} ", text)
        [(_, _, _, scimitar, text)] = self.chance_lines("#pile li .chance")
        self.assertEqual(int(scimitar), 2)
        self.assertIn("; 464 give an item that begins “Scimitar -1” (0.7080\u00a0%), a mind and purpose included.",
                      text)

    @browser.for_each(light="light", dark="dark")
    def test_paper_tells_the_same_counts(self, scheme):
        self.open_page("#seed=32761&letter=s&count=2")
        self.wait_for_chance()
        self.wait_for_whole_counts("#pile li .chance")
        self.emulate(794, 1123, scheme=scheme, media="print")
        printed = self.driver.execute_script("return document.body.innerText")
        for seed in ("32761", "32762"):
            whole = self.listed("s")[self.program.item(seed, "s")]
            self.assertIn(f"Chance: {whole:,} of the 65,536 seeds {'gives' if whole == 1 else 'give'} exactly this "
                          f"item ({percent(whole)})", printed)
        self.emulate(1280)
        # The history on paper, from its own control, once its chances are in.
        self.driver.execute_script("window.print = () => { document.body.dataset.printAsked = 'true'; };")
        self.by_id("print-history").click()
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script("return document.body.dataset.printAsked"))
        self.emulate(794, 1123, scheme=scheme, media="print")
        lines = self.chance_lines("#history li .chance")
        self.assertEqual(sorted(line[0] for line in lines), ["32761", "32762"])
        printed = self.driver.execute_script("return document.body.innerText")
        for seed, letter, _, item_count, text in lines:
            self.assert_whole_count(seed, letter, item_count, text)
            self.assertIn(text, printed)
        self.screenshot(f"chance-print-history-{scheme}", whole_page=False)

    @browser.timing
    def test_a_long_history_counts_the_entries_in_view_without_a_long_task(self):
        """With 10,000 entries kept, the chances of the entries in view come
        without a task of 50 ms, each one its list count, and so do those
        of entries scrolled to later."""
        stored = self.store_history(10000)
        self.driver.get("about:blank")
        self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": browser.PAGE_WATCH.replace(
            "observe(document.body", "observe(document.documentElement")})
        self.open_page()
        # In view: on the screen, and within the history's own scrolled box.
        in_view = """
            const list = document.getElementById('history').getBoundingClientRect();
            const inView = [...document.querySelectorAll('#history li.entry')].filter((entry) => {
              const box = entry.getBoundingClientRect();
              return box.bottom > Math.max(0, list.top) && box.top < Math.min(innerHeight, list.bottom);
            });
            return inView.length > 0
              && inView.every((entry) => entry.querySelector('.chance').dataset.itemCount !== undefined)
              ? inView.map((entry) => [entry.dataset.seed, entry.dataset.letter,
                  entry.querySelector('.chance').dataset.itemCount]) : null;"""
        self.by_id("history").location_once_scrolled_into_view
        seen = WebDriverWait(self.driver, 60).until(lambda d: d.execute_script(in_view))
        # The last entry rendered so far, and those that come after it.
        self.driver.execute_script("[...document.querySelectorAll('#history li.entry')].at(-1).scrollIntoView()")
        def newly_in_view(driver):
            shown = driver.execute_script(in_view)
            return shown if shown and any(entry not in seen for entry in shown) else None
        seen += WebDriverWait(self.driver, 60).until(newly_in_view)
        self.assertEqual(self.driver.execute_script("return watch.longTasks"), [])
        self.assertTrue(set((seed, letter) for seed, letter, _ in seen) <= set(stored))
        for seed, letter, item_count in seen:
            self.assertEqual(int(item_count), self.listed(letter)[self.program.item(seed, letter)], (seed, letter))

    @browser.for_each(phone_light=(PHONE[0], "light"), phone_dark=(PHONE[0], "dark"), wide_light=(1280, "light"),
                      wide_dark=(1280, "dark"))
    def test_the_seed_field_shows_the_longest_seeds_whole(self, case):
        width, scheme = case
        self.emulate(width, scheme=scheme)
        field = self.by_id("seed")
        for text in LONGEST_SEEDS:
            with self.subTest(text=text):
                self.type_seed(text)
                room, needed = self.driver.execute_script("""
                    const field = arguments[0];
                    const style = getComputedStyle(field);
                    const context = document.createElement('canvas').getContext('2d');
                    context.font = `${style.fontSize} ${style.fontFamily}`;
                    const room = field.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight);
                    return [room, context.measureText(field.value).width];""", field)
                self.assertLessEqual(needed, room, text)
                self.assertLessEqual(self.driver.execute_script("return arguments[0].scrollWidth", field),
                                     self.driver.execute_script("return arguments[0].clientWidth", field), text)
        self.assertLessEqual(self.driver.execute_script("return document.documentElement.scrollWidth"), width)
        self.screenshot(f"seed-field-{width}-{scheme}", whole_page=False)

    # A seed that the program stops at leaves the item shown: one beyond its
    # range told as such, whichever way it is written; one that is no
    # number as before.
    @browser.for_each(ten_digits=("4294967295", BEYOND_THE_RANGE), below=("-2147483648", BEYOND_THE_RANGE),
                      nine_hexadecimal_digits=("$100000000", BEYOND_THE_RANGE),
                      no_number=("42x", "is not a whole number."))
    def test_a_refused_seed_leaves_the_item_in_place(self, case):
        seed_text, told = case
        status, _ = self.program.session(seed_text, "s")
        self.assertEqual(status, 106)
        self.draw("5", "a")
        item, address = self.item_text(), self.driver.current_url
        self.type_seed(seed_text)
        self.category("s").click()
        error = self.by_id("seed-error")
        WebDriverWait(self.driver, 10).until(lambda d: error.is_displayed())
        self.assertIn(f"“{seed_text}” {told}", error.text)
        self.assertIn("run-time error 106", error.text)
        self.assertEqual(self.item_text(), item)
        self.assertEqual(self.item_text(), shown(self.program.item("5", "a")))
        self.assertEqual(self.driver.current_url, address)
        self.assertEqual(self.by_id("seed").get_attribute("aria-invalid"), "true")
        # An address with the seed is refused the same way, the item kept.
        self.driver.execute_script("location.hash = arguments[0]", f"#seed={seed_text}&letter=s")
        WebDriverWait(self.driver, 10).until(lambda d: f"“{seed_text}” {told}" in error.text
                                             and "address" in error.text)
        self.assertEqual(self.item_text(), item)

    def test_the_address_takes_its_letter_in_either_case(self):
        self.open_page("#seed=5&letter=A")
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item("5", "A")))
        self.assertEqual(self.item_text(), shown(self.program.item("5", "a")))
        self.assertTrue(self.driver.current_url.endswith("#seed=5&letter=a"), self.driver.current_url)
        self.assertEqual(self.history(), [("5", "a")])
        self.assertFalse(self.by_id("seed-error").is_displayed())
        # Back to the address as it was typed draws nothing new.
        self.driver.execute_script("location.hash = '#seed=6&letter=S'")
        WebDriverWait(self.driver, 10).until(lambda d: d.current_url.endswith("#seed=6&letter=s"))
        self.wait_for_chance()
        self.assertEqual(self.item_text(), shown(self.program.item("6", "s")))
        self.assertEqual(self.history(), [("6", "s"), ("5", "a")])


if __name__ == "__main__":
    browser.run()
