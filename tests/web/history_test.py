#!/usr/bin/python3
"""The history in headless Chromium: every draw recorded once in every tab,
clearing and deleting undone, an entry opened again as the drawn item, notes,
export and import, and what the page says of stored text it cannot read.

  history_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR

Each test that needs a second tab or a clean profile opens and closes it.
"""
import contextlib
import json
import pathlib
import tempfile
import time

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import shown

KEY = "magic-item"
UNREADABLE = '{"history": [[1, "a"]'
# Twelve stored entries of which the first, the ninth and the eleventh are of
# the shape that the page keeps: [seed, letter] or a record of a draw.
MIXED = [[1, "a"], [1.5, "a"], ["1", "a"], [1, "z"], [40000, "a"], None, {}, [1, "a", 3],
         {"id": "x1", "at": 5, "seed": 2, "letter": "b"}, {"id": "X!", "at": 5, "seed": 2, "letter": "b"},
         [-32768, "t"], "abc"]


class HistoryTest(browser.BrowserTest):
    # ----- What the page and its storage hold. -----
    def stored(self):
        return self.driver.execute_script(f"return JSON.parse(localStorage.getItem('{KEY}'))")

    def stored_draws(self):
        """The live entries kept, each [id, at, seed, letter, ...], as (seed, letter)."""
        return [(str(entry[2]), entry[3]) for entry in self.stored()["history"]]

    def entry(self, seed, letter):
        return self.driver.find_element(By.CSS_SELECTOR, f'#history li[data-seed="{seed}"][data-letter="{letter}"]')

    def press(self, seed, letter, control):
        """Clicks a control of a history entry, brought into view first."""
        found = self.entry(seed, letter).find_element(By.CSS_SELECTOR, control)
        self.driver.execute_script("arguments[0].scrollIntoView({ block: 'center' })", found)
        found.click()
        return found

    def note_field(self, seed, letter):
        return self.entry(seed, letter).find_element(By.CSS_SELECTOR, "textarea.note")

    def focused(self):
        return self.driver.execute_script("""
            const node = document.activeElement;
            const entry = node.closest('#history li');
            return (entry ? `${entry.dataset.seed}${entry.dataset.letter} ` : '') + (node.id || node.dataset.action || node.className);""")

    def wait_for_history(self, expected, driver=None):
        driver = driver or self.driver
        WebDriverWait(driver, 10).until(lambda d: self.entries_of(d) == expected,
                                        f"the history never became {expected}")

    @staticmethod
    def entries_of(driver):
        return [(entry.get_attribute("data-seed"), entry.get_attribute("data-letter"))
                for entry in driver.find_elements(By.CSS_SELECTOR, "#history li.entry")]

    def shows(self, seed, letter):
        WebDriverWait(self.driver, 10).until(lambda d: d.execute_script(
            "const entry = document.querySelector('#shown [data-seed]');"
            "return entry && entry.dataset.seed === arguments[0] && entry.dataset.letter === arguments[1]",
            seed, letter), f"the page never showed seed {seed} {letter}")
        self.wait_for_chance()

    def storage_note(self):
        note = self.by_id("storage-note")
        return note.text if note.is_displayed() else ""

    def section_screenshot(self, selector, name):
        """The part of the page that a selector names, alone in a picture."""
        box = self.driver.execute_script("""
            const box = document.querySelector(arguments[0]).getBoundingClientRect();
            return { x: box.left + scrollX, y: box.top + scrollY, width: box.width, height: box.height, scale: 1 };""",
                                         selector)
        self.screenshot(name, clip=box)

    # ----- Tabs, downloads and other profiles. -----
    @contextlib.contextmanager
    def second_window(self):
        first = self.driver.current_window_handle
        self.driver.switch_to.new_window("window")
        second = self.driver.current_window_handle
        try:
            self.driver.get(self.page_url)
            self.wait_until_ready()
            yield first, second
        finally:
            self.driver.switch_to.window(second)
            self.driver.close()
            self.driver.switch_to.window(first)

    @contextlib.contextmanager
    def downloads(self, driver=None):
        """A folder that the browser's downloads go to, and a call that waits
        for the next file in it."""
        driver = driver or self.driver
        with tempfile.TemporaryDirectory() as folder:
            driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            seen = set()

            def next_file(name_end):
                def arrived(_):
                    # Whole: renamed from its partial name and written (no download here is empty).
                    done = [path for path in pathlib.Path(folder).iterdir()
                            if path.name.endswith(name_end) and path not in seen and path.stat().st_size > 0]
                    return done[0] if done else None
                path = WebDriverWait(driver, 10).until(arrived, f"no download ending {name_end}")
                seen.add(path)
                return path.read_text(encoding="utf-8")
            yield next_file

    @contextlib.contextmanager
    def clean_profile(self):
        """Another browser with a profile of its own, on the page."""
        with browser.chromium() as other:
            other.get(self.page_url)
            self.wait_until_ready(other)
            yield other

    def store_text(self, text):
        """Opens the page on storage that holds this text, as an earlier visit left it."""
        self.driver.execute_script(f"localStorage.setItem('{KEY}', arguments[0])", text)
        self.open_page()

    # ----- Every draw once, in every tab. -----
    def test_two_tabs_drawing_in_turn_and_at_once_keep_every_draw(self):
        self.draw("1", "a")
        with self.second_window() as (first, second):
            self.wait_for_history([("1", "a")])
            self.draw("2", "b")
            self.draw("3", "c")
            self.driver.switch_to.window(first)
            self.wait_for_history([("3", "c"), ("2", "b"), ("1", "a")])
            self.draw("4", "d")
            expected = [("4", "d"), ("3", "c"), ("2", "b"), ("1", "a")]
            self.driver.switch_to.window(second)
            self.wait_for_history(expected)
            self.assertEqual(self.stored_draws(), expected)
            # Both tabs draw in the same moment: neither draw is lost.
            start = self.driver.execute_script("return Date.now() + 300")
            for window, seed in [(first, "10"), (second, "11")]:
                self.driver.switch_to.window(window)
                self.driver.execute_script("""
                    const [seed, start] = arguments;
                    setTimeout(() => {
                      document.getElementById('seed').value = seed;
                      document.querySelector('button[data-letter="e"]').click();
                    }, start - Date.now());""", seed, start)
            time.sleep(0.5)
            for window in [first, second]:
                self.driver.switch_to.window(window)
                WebDriverWait(self.driver, 10).until(lambda d: len(self.entries_of(d)) == 6)
                self.assertEqual(sorted(self.history()[:2]), [("10", "e"), ("11", "e")])
                self.assertEqual(self.history()[2:], expected)
            WebDriverWait(self.driver, 10).until(lambda d: len(self.stored_draws()) == 6)
            self.assertEqual(self.stored_draws(), self.history())

    def test_a_pasted_link_is_recorded_once_and_back_forward_and_reload_never(self):
        self.draw("1", "a")
        # Pasted into the open tab's address: the same document draws it.
        self.driver.execute_script("window.sameDocument = true")
        self.driver.get(self.page_url + "#seed=2&letter=b")
        self.shows("2", "b")
        self.assertTrue(self.driver.execute_script("return window.sameDocument"))
        recorded = [("2", "b"), ("1", "a")]
        self.assertEqual(self.history(), recorded)
        for move, seed, letter in [(self.driver.back, "1", "a"), (self.driver.refresh, "1", "a"),
                                   (self.driver.forward, "2", "b"), (self.driver.refresh, "2", "b")]:
            move()
            self.wait_until_ready()
            self.shows(seed, letter)
            self.assertEqual(self.history(), recorded, move.__name__)
        # A link opened cold is recorded once, and not again on a reload.
        self.open_page("#seed=3&letter=c")
        self.shows("3", "c")
        self.reload()
        self.shows("3", "c")
        self.assertEqual(self.history(), [("3", "c"), *recorded])
        self.assertEqual(self.stored_draws(), self.history())

    # ----- Nothing lost by a tap. -----
    def test_clearing_and_deleting_are_undone_and_the_focus_stays_on_a_control(self):
        for seed, letter in [("1", "a"), ("2", "b"), ("3", "c")]:
            self.draw(seed, letter)
        drawn = [("3", "c"), ("2", "b"), ("1", "a")]
        self.by_id("clear-history").click()
        self.assertEqual(self.history(), [])
        self.assertEqual(self.stored_draws(), [])
        self.assertTrue(self.by_id("undo").is_displayed())
        self.assertEqual(self.focused(), "undo")
        # Undone from the keyboard, where the focus went.
        self.driver.switch_to.active_element.send_keys(Keys.ENTER)
        self.assertEqual(self.history(), drawn)
        self.assertEqual(self.stored_draws(), drawn)
        self.assertFalse(self.by_id("undo").is_displayed())
        self.assertEqual(self.focused(), "clear-history")
        # One entry deleted and undone comes back in its place.
        self.press("2", "b", "button.delete")
        self.assertEqual(self.history(), [("3", "c"), ("1", "a")])
        self.assertEqual(self.focused(), "undo")
        self.by_id("undo").click()
        self.assertEqual(self.history(), drawn)
        self.assertEqual(self.focused(), "2b delete")
        # The next draw ends the undo; what was deleted stays deleted.
        self.press("3", "c", "button.delete")
        self.draw("4", "d")
        self.assertFalse(self.by_id("undo").is_displayed())
        self.reload()
        self.assertEqual(self.history(), [("4", "d"), ("2", "b"), ("1", "a")])

    def test_entries_brought_back_by_undo_show_their_chances(self):
        """Entries placed again a slice a frame, past the first slice, show the
        chances already counted for them."""
        self.store_history(40)
        self.emulate(1280, 2000)  # the history's box in view
        self.open_page()
        count_every_chance = """
            const list = document.getElementById('history');
            list.scrollTop = list.scrollTop + list.clientHeight >= list.scrollHeight ? 0 : list.scrollTop + list.clientHeight;
            return [...list.querySelectorAll('.chance')].every((line) => line.hasAttribute('data-count'));"""
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script(count_every_chance))
        self.by_id("clear-history").click()
        self.by_id("undo").click()
        WebDriverWait(self.driver, 10).until(lambda d: len(self.history()) == 40)
        uncounted = self.driver.execute_script(
            "return [...document.querySelectorAll('#history .chance:not([data-count])')].length")
        self.assertEqual(uncounted, 0)

    def test_undo_goes_after_some_seconds_and_the_focus_stays_in_the_history(self):
        self.draw("1", "a")
        self.by_id("clear-history").click()
        self.assertEqual(self.focused(), "undo")
        WebDriverWait(self.driver, 20).until(lambda d: not d.find_element(By.ID, "undo").is_displayed())
        self.assertEqual(self.focused(), "history")
        self.assertEqual(self.history(), [])

    def test_a_deletion_in_one_tab_holds_in_the_other(self):
        for seed in ["1", "2"]:
            self.draw(seed, "a")
        with self.second_window() as (first, _):
            self.wait_for_history([("2", "a"), ("1", "a")])
            self.press("1", "a", "button.delete")
            self.entry("2", "a").find_element(By.CSS_SELECTOR, "textarea.note").send_keys("given to Thorin")
            self.driver.switch_to.window(first)
            self.wait_for_history([("2", "a")])
            WebDriverWait(self.driver, 10).until(
                lambda d: self.note_field("2", "a").get_attribute("value") == "given to Thorin")
            self.draw("3", "a")
        self.assertEqual(self.stored_draws(), [("3", "a"), ("2", "a")])

    # ----- An entry is a draw. -----
    def test_an_opened_entry_shows_as_drawn_and_is_not_recorded_again(self):
        self.draw("1", "s")
        self.by_id("rolls").find_element(By.XPATH, "..").click()
        as_drawn = self.drawn_view()
        self.draw("17", "d")
        self.press("1", "s", "button.open")
        self.shows("1", "s")
        self.by_id("rolls").find_element(By.XPATH, "..").click()
        self.assertEqual(self.drawn_view(), as_drawn)
        self.assertEqual(self.item_text(), shown(self.program.item("1", "s")))
        WebDriverWait(self.driver, 30).until(
            lambda d: d.find_element(By.ID, "odds-caption").text.startswith("s weapons"))
        self.assertEqual(self.history(), [("17", "d"), ("1", "s")])
        # Its address names it, and a reload records nothing.
        self.assertTrue(self.driver.current_url.endswith("#seed=1&letter=s"), self.driver.current_url)
        self.reload()
        self.shows("1", "s")
        self.assertEqual(self.history(), [("17", "d"), ("1", "s")])

    def drawn_view(self):
        """The drawn item as the page shows it: its text, its chance and its rolls."""
        return self.driver.execute_script("""
            const chance = document.getElementById('chance');
            return [document.getElementById('item').textContent, chance.textContent, chance.dataset.count,
              [...document.querySelectorAll('#rolls > li')].map((roll) => roll.textContent)];""")

    def test_a_note_is_kept_through_a_reload_and_copied_and_exported_with_its_entry(self):
        self.grant_clipboard()
        self.draw("1", "s")
        self.draw("2", "a")
        self.note_field("1", "s").send_keys("given to Thorin")
        self.reload()
        self.assertEqual(self.note_field("1", "s").get_attribute("value"), "given to Thorin")
        self.assertEqual(self.note_field("2", "a").get_attribute("value"), "")
        item = self.program.item("1", "s")
        copy = self.press("1", "s", "button.copy")
        WebDriverWait(self.driver, 10).until(lambda d: copy.text == "Copied")
        self.assertEqual(self.clipboard(), f"Seed 1, s weapons\n{item}Note: given to Thorin\n")
        with self.downloads() as next_file:
            self.by_id("export-text").click()
            text = next_file(".md")
            self.by_id("export-json").click()
            exported = json.loads(next_file(".json"))
        other = self.program.item("2", "a")
        times = [entry["time"] for entry in exported["entries"]]
        self.assertIn(f"## Seed 2, a potions\n\nDrawn {times[0]}.\n\n```text\n{other}```\n\n"
                      f"## Seed 1, s weapons\n\nDrawn {times[1]}.\n\n```text\n{item}```\n\nNote: given to Thorin\n", text)
        self.assertEqual([(entry["seed"], entry["letter"], entry.get("note", "")) for entry in exported["entries"]],
                         [(2, "a", ""), (1, "s", "given to Thorin")])

    # ----- Export and import. -----
    def test_an_export_imports_into_a_clean_profile_and_back_after_a_clear(self):
        self.set_count(3)
        self.draw("5", "r")
        self.note_field("6", "r").send_keys("given to Thorin")
        kept = self.history()
        with self.downloads() as next_file:
            self.by_id("export-json").click()
            exported = next_file(".json")
        with tempfile.TemporaryDirectory() as folder:
            file = pathlib.Path(folder) / "magic-item-history.json"
            file.write_text(exported, encoding="utf-8")
            with self.clean_profile() as other:
                self.assertEqual(self.entries_of(other), [])
                for _ in range(2):  # a second import adds nothing
                    other.find_element(By.ID, "import-json").send_keys(str(file))
                    self.wait_for_history(kept, other)
                self.assertEqual(other.find_element(
                    By.CSS_SELECTOR, '#history li[data-seed="6"] textarea.note').get_attribute("value"), "given to Thorin")
                self.assertEqual(other.find_element(By.CSS_SELECTOR, '#history li[data-seed="7"] pre').text,
                                 shown(self.program.item("7", "r")))
                self.assertEqual(len(other.execute_script(f"return JSON.parse(localStorage.getItem('{KEY}')).history")),
                                 3)
            # Here, after a clear, the import brings the entries back; a file
            # that is no export changes nothing and says so.
            self.by_id("clear-history").click()
            self.by_id("import-json").send_keys(str(file))
            self.wait_for_history(kept)
            (pathlib.Path(folder) / "other.json").write_text('{"history": []}', encoding="utf-8")
            self.by_id("import-json").send_keys(str(pathlib.Path(folder) / "other.json"))
            WebDriverWait(self.driver, 10).until(lambda d: "not a history" in d.find_element(
                By.ID, "history-notice").text)
            self.assertEqual(self.history(), kept)
            # An entry of a wrong shape is told by its number; the others merge.
            odd = json.loads(exported)
            odd["entries"].append({"seed": "x"})
            (pathlib.Path(folder) / "odd.json").write_text(json.dumps(odd), encoding="utf-8")
            self.by_id("import-json").send_keys(str(pathlib.Path(folder) / "odd.json"))
            WebDriverWait(self.driver, 10).until(lambda d: "odd.json" in d.find_element(By.ID, "history-notice").text)
            self.assertIn("3 entries, 0 of them new. Of the 4 entries of the file, 1 is of a shape that the page does "
                          "not read, left out: number 4.", self.by_id("history-notice").text)
            self.assertEqual(self.history(), kept)

    def test_an_import_and_a_note_stop_at_their_limits(self):
        """A file of 16 MiB imports and one byte more is refused whole; a
        note takes 200 characters and no more."""
        self.draw("5", "r")
        with self.downloads() as next_file:
            self.by_id("export-json").click()
            exported = next_file(".json")
        with tempfile.TemporaryDirectory() as folder:
            for name, size, told in [("over.json", 16 * 1024 * 1024 + 1, "larger than any history"),
                                     ("whole.json", 16 * 1024 * 1024, "Imported whole.json: 1 entry, 0 of them new.")]:
                file = pathlib.Path(folder) / name
                file.write_bytes(exported.encode() + b" " * (size - len(exported.encode())))
                self.assertEqual(file.stat().st_size, size)
                self.by_id("import-json").send_keys(str(file))
                WebDriverWait(self.driver, 10).until(lambda d: name in d.find_element(By.ID, "history-notice").text)
                self.assertIn(told, self.by_id("history-notice").text)
                self.assertEqual(self.history(), [("5", "r")])
        self.note_field("5", "r").send_keys("n" * 201)
        self.assertEqual(len(self.note_field("5", "r").get_attribute("value")), 200)

    def test_share_where_the_browser_has_a_share_sheet(self):
        self.draw("1", "s")
        self.assertFalse(self.by_id("share").is_displayed(), "no share sheet, no Share")
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            navigator.share = (data) => { window.shared = data; return Promise.resolve(); };"""})
        try:
            self.open_page()
            self.set_count(2)
            self.draw("1", "s")
            self.by_id("share").click()
            WebDriverWait(self.driver, 10).until(lambda d: d.execute_script("return window.shared"))
            shared = self.driver.execute_script("return window.shared")
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})
        self.assertEqual(shared["text"], f"Seed 1, s weapons\n{self.program.item('1', 's')}\n"
                                         f"Seed 2, s weapons\n{self.program.item('2', 's')}")
        self.assertNotIn("url", shared, "a page opened from disk has no address to share")

    # ----- Storage told as it is. -----
    @browser.uses_axe
    def test_unreadable_stored_text_is_kept_aside_offered_and_never_overwritten(self):
        self.store_text(UNREADABLE)
        note = self.storage_note()
        self.assertIn("could not be read", note)
        self.assertNotIn("keeps nothing", note)
        aside = self.driver.execute_script(
            "return Object.keys(localStorage).filter((key) => key !== arguments[0])"
            ".map((key) => localStorage.getItem(key))", KEY)
        self.assertEqual(aside, [UNREADABLE])
        self.assertEqual(self.axe_violations(), [])
        self.emulate(360, 740)
        self.section_screenshot(".history-section", "history-unreadable-360-light")
        self.draw("17", "d")
        self.reload()
        self.assertEqual(self.history(), [("17", "d")])
        self.assertIn("could not be read", self.storage_note())
        with self.downloads() as next_file:
            self.by_id("storage-note").find_element(By.CSS_SELECTOR, "button.download").click()
            self.assertEqual(next_file(".txt"), UNREADABLE)
        # Put away once downloaded: the note goes, and nothing else does.
        self.by_id("storage-note").find_element(By.CSS_SELECTOR, "button.discard").click()
        self.assertEqual(self.storage_note(), "")
        self.assertEqual(self.driver.execute_script("return localStorage.length"), 1)
        self.assertEqual(self.history(), [("17", "d")])

    def test_unreadable_stored_text_with_no_room_aside_is_left_where_it_is(self):
        added = self.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": """
            const setItem = Storage.prototype.setItem;
            Storage.prototype.setItem = function (key, value) {
              if (key !== 'magic-item') throw new DOMException('full', 'QuotaExceededError');
              return setItem.call(this, key, value);
            };"""})
        try:
            self.store_text(UNREADABLE)
            self.assertIn("no room", self.storage_note())
            self.draw("17", "d")
            self.assertEqual(self.driver.execute_script(f"return localStorage.getItem('{KEY}')"), UNREADABLE)
            with self.downloads() as next_file:
                self.by_id("storage-note").find_element(By.CSS_SELECTOR, "button.download").click()
                self.assertEqual(next_file(".txt"), UNREADABLE)
            # Discarded, it makes room for what the page keeps.
            self.by_id("storage-note").find_element(By.CSS_SELECTOR, "button.discard").click()
            self.assertEqual(self.storage_note(), "")
            self.draw("18", "d")
            self.assertEqual(self.stored_draws(), [("18", "d"), ("17", "d")])
        finally:
            self.driver.execute_cdp_cmd("Page.removeScriptToEvaluateOnNewDocument",
                                        {"identifier": added["identifier"]})

    def test_entries_of_a_wrong_shape_are_told_by_number_and_long_values_cut(self):
        text = json.dumps({"seedText": "1" * 2_600_000, "history": MIXED})
        self.store_text(text)
        note = self.storage_note()
        self.assertIn("2, 3, 4, 5, 6, 7, 8, 10, 12", note)
        self.assertIn("12", note)
        self.assertIn("2,600,000", note)
        self.assertNotIn("keeps nothing", note)
        # The entries that an older page kept with no time stand apart, folded.
        self.assertEqual(self.history(), [("2", "b")])
        self.open_evenings()
        self.assertEqual(self.history(), [("2", "b"), ("1", "a"), ("-32768", "t")])
        self.assertEqual(len(self.by_id("seed").get_attribute("value")), 100)
        aside = self.driver.execute_script(
            "return Object.keys(localStorage).filter((key) => key !== arguments[0])"
            ".map((key) => localStorage.getItem(key))", KEY)
        self.assertEqual(aside, [text])

    @browser.uses_axe
    def test_the_history_with_notes_looks_right_and_passes_axe(self):
        """For a look: build/tests/web/screenshots/history-*."""
        for seed, letter, note in [("1", "s", "given to Thorin, who swore to keep it"), ("-32698", "i", ""),
                                   ("17", "d", "in the dragon's hoard")]:
            self.draw(seed, letter)
            if note:
                self.note_field(self.history()[0][0], letter).send_keys(note)
        self.press("-32698", "i", "button.delete")
        for width, scheme in [(360, "light"), (360, "dark"), (1280, "light"), (1280, "dark")]:
            with self.subTest(width=width, scheme=scheme):
                self.emulate(width, 740 if width < 600 else 900, scheme=scheme)
                self.driver.execute_script("document.querySelector('.history-section').scrollIntoView()")
                self.assertEqual(self.axe_violations(), [])
                overflow = self.driver.execute_script(
                    "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                self.assertLessEqual(overflow, 0)
                self.screenshot(f"history-{width}-{scheme}")
                self.section_screenshot(".history-section", f"history-section-{width}-{scheme}")


if __name__ == "__main__":
    browser.run()
