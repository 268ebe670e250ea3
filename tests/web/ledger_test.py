#!/usr/bin/python3
"""The history as a campaign's ledger in headless Chromium: no way of losing
an entry loses one unsaid (an import of newer entries, the limit, a clear
before a draw and a reload, fast draws that the browser throttles the
address of, a time from a crafted file, a full storage), and every entry is
found again (the filter, the evenings, the times in the page, the exports
and on paper, the notes whole).

  ledger_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
import json
import pathlib
import re
import tempfile

from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys
from selenium.webdriver.support.ui import WebDriverWait

import browser
from browser import HISTORY_LIMIT, LETTERS

KEY = "magic-item"
DAY = 24 * 60 * 60 * 1000
# A time as the page writes it: local, to the second, with its offset.
ISO_TIME = r"\d{4}-\d\d-\d\dT\d\d:\d\d:\d\d[+-]\d\d:\d\d"
LONG_NOTE = ("Given to Bruni, who swore on his beard to carry it to the temple at Highfell and to bring it back "
             "by the next new moon, or the one after")  # 149 characters: it wraps, and ends past a break


class LedgerTest(browser.BrowserTest):
    def store_entries(self, count, apart=60_000, noted=()):
        """`count` entries kept, `apart` ms from each other back from now,
        those at the places `noted` with a note; [(seed, letter)], newest first."""
        self.driver.execute_script("""
            const [count, apart, noted, letters] = arguments;
            const now = Date.now();
            const history = Array.from({ length: count }, (_, at) => ({ id: `e${at}`, at: now - at * apart,
              seed: at, letter: letters[at % letters.length], ...(noted.includes(at) ? { note: `note ${at}` } : {}) }));
            localStorage.setItem('magic-item', JSON.stringify({ seedText: '1', count: 1, history }));""",
                                   count, apart, list(noted), LETTERS)
        return [(str(at), LETTERS[at % len(LETTERS)]) for at in range(count)]

    def notice(self):
        return self.by_id("history-notice").text

    def wait_for_notice(self, part):
        WebDriverWait(self.driver, 10).until(lambda d: part in self.notice(), f"no notice with {part!r}: {self.notice()}")

    def import_text(self, name, text):
        with tempfile.TemporaryDirectory() as folder:
            file = pathlib.Path(folder) / name
            file.write_text(text, encoding="utf-8")
            self.by_id("import-json").send_keys(str(file))
            self.wait_for_notice(name)

    def deleted(self):
        """(seed, letter) of recently deleted, opened, the last deleted first."""
        section = self.by_id("deleted-section")
        if section.get_attribute("open") is None:
            section.find_element(By.TAG_NAME, "summary").click()
        # It renders as it opens, the first hundred.
        count = min(int(re.search(r"\((\d[\d,]*)\)", self.by_id("deleted-summary").text)[1].replace(",", "")), 100)
        WebDriverWait(self.driver, 10).until(
            lambda d: len(d.find_elements(By.CSS_SELECTOR, "#deleted li[data-id]")) == count)
        return [(entry.get_attribute("data-seed"), entry.get_attribute("data-letter"))
                for entry in self.driver.find_elements(By.CSS_SELECTOR, "#deleted li[data-id]")]

    def restore(self, seed):
        self.deleted()
        self.driver.find_element(By.CSS_SELECTOR, f'#deleted li[data-seed="{seed}"] button.restore').click()

    def note_field(self, seed):
        return self.driver.find_element(By.CSS_SELECTOR, f'#history li[data-seed="{seed}"] textarea.note')

    def filter(self, text):
        """Types the filter's text anew, and waits for what it shows."""
        field = self.by_id("history-filter")
        field.send_keys(Keys.CONTROL, "a")
        field.send_keys(Keys.BACK_SPACE)
        if text:
            field.send_keys(text)
        WebDriverWait(self.driver, 10).until(lambda d: text.strip() in self.by_id("history-shown").text)

    def save_problem(self):
        problem = self.by_id("save-problem")
        return problem.text if problem.is_displayed() else ""

    # ----- No entry lost unsaid. -----
    def test_an_import_of_newer_entries_keeps_the_evening_and_is_undone_whole(self):
        self.store_entries(30, noted=[7])
        self.open_page()
        self.note_field("7").clear()
        self.note_field("7").send_keys("Given to Bruni")
        now = self.driver.execute_script("return Date.now()")
        other = {"kind": "magic-item history", "entries": [
            {"id": f"other{at}", "at": now + 1000 - at, "seed": 1000 + at, "letter": "s"} for at in range(500)]}
        self.import_text("other-device.json", json.dumps(other))
        self.assertIn("Imported other-device.json: 500 entries, 500 of them new.", self.notice())
        self.wait_for_kept(530)
        self.filter("bruni")
        self.assertEqual(self.history(), [("7", LETTERS[7])])
        self.filter("")
        # Undone whole: the evening as it was, and the file's entries in recently deleted.
        self.by_id("undo").click()
        self.wait_for_kept(30)
        self.assertEqual(self.note_field("7").get_attribute("value"), "Given to Bruni")
        self.assertEqual(len(self.deleted()), 100)  # the first part of the 500 shown
        self.assertIn("(500)", self.by_id("deleted-summary").text)
        self.reload()
        self.assertEqual(self.kept(), 30)

    def test_at_the_limit_a_draw_moves_the_oldest_without_a_note_to_recently_deleted(self):
        oldest = HISTORY_LIMIT - 1
        self.store_entries(HISTORY_LIMIT, apart=1000, noted=[oldest])
        self.open_page()
        self.assertIn(f"{HISTORY_LIMIT:,} entries kept. The history keeps {HISTORY_LIMIT:,}",
                      self.by_id("history-count").text)
        self.draw("17", "d")
        self.wait_for_notice("went to recently deleted")
        pushed = oldest - 1
        self.assertIn(f"1 entry without a note, the oldest, went to recently deleted (seed {pushed},", self.notice())
        self.assertEqual(self.kept(), HISTORY_LIMIT)
        self.assertEqual(self.deleted(), [(str(pushed), LETTERS[pushed % len(LETTERS)])])
        self.restore(str(pushed))
        self.wait_for_kept(HISTORY_LIMIT + 1)
        self.reload()
        self.assertEqual(self.kept(), HISTORY_LIMIT + 1)
        self.assertEqual(len(self.stored()["history"]), HISTORY_LIMIT + 1)

    def stored(self):
        return self.driver.execute_script(f"return JSON.parse(localStorage.getItem('{KEY}'))")

    def test_a_clear_then_a_draw_and_a_reload_leave_every_entry_restorable(self):
        drawn = self.store_entries(3, noted=[1])
        self.open_page()
        self.by_id("clear-history").click()
        self.draw("17", "d")
        self.assertFalse(self.by_id("undo").is_displayed(), "the draw ends the undo")
        self.reload()
        self.assertEqual(self.history(), [("17", "d")])
        self.assertEqual(sorted(self.deleted()), sorted(drawn))
        self.restore("1")
        WebDriverWait(self.driver, 10).until(lambda d: ("1", drawn[1][1]) in self.history())
        self.assertEqual(self.note_field("1").get_attribute("value"), "note 1")
        self.reload()
        self.assertEqual(self.kept(), 2)
        self.assertEqual(sorted(self.deleted()), sorted([drawn[0], drawn[2]]))

    def test_a_clear_that_recently_deleted_has_no_room_for_says_what_went_for_good(self):
        """Recently deleted keeps the last 10,000: a clear that takes it past
        them says how many of those deleted longest ago went for good."""
        self.driver.execute_script("""
            const [limit, letters] = arguments;
            const now = Date.now();
            const entry = (at, id) => ({ id, at: now - at * 1000, seed: at, letter: letters[at % letters.length] });
            const history = [entry(1, 'live1'), entry(2, 'live2')];
            const deleted = Array.from({ length: limit }, (_, at) => ({ ...entry(at + 3, `gone${at}`), changed: now - 500 }));
            localStorage.setItem('magic-item', JSON.stringify({ seedText: '1', count: 1, history, deleted }));""",
                                   HISTORY_LIMIT, LETTERS)
        self.open_page()
        self.by_id("clear-history").click()
        self.wait_for_notice("went for good")
        self.assertIn(f"Recently deleted keeps the last {HISTORY_LIMIT:,}: the 2 entries deleted longest ago went for good.",
                      self.notice())
        self.assertTrue(self.by_id("undo").is_displayed(), "the clear can still be undone")

    def test_fast_draws_that_the_browser_throttles_the_address_of_are_each_recorded_once(self):
        """Chromium lets a page change its address some 200 times in 10 s:
        every draw past that still stands, and the address catches up."""
        count = 300
        self.driver.execute_script("""
            const count = arguments[0];
            let at = 0;
            const next = () => {
              document.getElementById('seed').value = String(at);
              document.querySelector('button[data-letter="a"]').click();
              at += 1;
              if (at < count) setTimeout(next, 5);
            };
            next();""", count)
        self.wait_for_kept(count)
        WebDriverWait(self.driver, 30).until(lambda d: d.current_url.endswith(f"#seed={count - 1}&letter=a"))
        self.assertEqual(self.kept(), count)
        self.reload()
        self.assertEqual(self.kept(), count)
        self.assertEqual(len(set(entry[0] for entry in self.stored()["history"])), count)
        # Back goes to a place that was drawn: nothing more is recorded.
        self.driver.back()
        self.wait_until_ready()
        self.assertEqual(self.kept(), count)

    def test_a_crafted_time_is_refused_and_every_draw_after_it_reads_back(self):
        crafted = {"kind": "magic-item history",
                   "entries": [{"id": "future1", "at": 9007199254740991, "seed": 12, "letter": "g"}]}
        self.import_text("crafted.json", json.dumps(crafted))
        self.assertIn("1 carries a time later than a day from now or out of range, refused: number 1.", self.notice())
        self.assertEqual(self.kept(), 0)
        for seed in ["1", "2", "3"]:
            self.draw(seed, "a")
        self.reload()
        self.assertEqual(self.history(), [("3", "a"), ("2", "a"), ("1", "a")])
        self.assertFalse(self.by_id("storage-note").is_displayed())

    def test_a_full_storage_is_told_beside_the_item_and_the_word_goes_once_there_is_room(self):
        self.draw("1", "a")
        # Another key takes every character that the origin has left.
        self.driver.execute_script("""
            let low = 0, high = 6_000_000;
            while (low < high) {
              const size = Math.ceil((low + high) / 2);
              try { localStorage.setItem('filler', 'x'.repeat(size)); low = size; } catch { high = size - 1; }
            }
            localStorage.setItem('filler', 'x'.repeat(low));""")
        self.draw("2", "a")
        WebDriverWait(self.driver, 10).until(lambda d: self.save_problem())
        self.assertIn("This draw is not kept: the browser’s storage is full.", self.save_problem())
        self.assertTrue(self.driver.execute_script(
            "return document.getElementById('item-section').contains(document.getElementById('save-problem'))"))
        self.assertNotIn("keeps nothing", self.by_id("storage-note").text)
        self.assertEqual(self.history(), [("2", "a"), ("1", "a")])
        self.driver.execute_script("localStorage.removeItem('filler')")
        self.draw("3", "a")
        WebDriverWait(self.driver, 10).until(lambda d: not self.save_problem())
        self.reload()
        self.assertEqual(self.history(), [("3", "a"), ("2", "a"), ("1", "a")])

    # ----- Every entry found again. -----
    def test_the_filter_narrows_as_one_types_in_any_case_and_says_how_many(self):
        drawn = self.store_entries(40, noted=[5])
        self.open_page()
        self.note_field("5").clear()
        self.note_field("5").send_keys("Given to Bruni")
        seed, letter = drawn[17]
        item = self.program.item(seed, letter).split("\n")[0]
        # The text, and an entry that it must show.
        cases = [("BRUNI", drawn[5]), (f"  {item.upper()} ", drawn[17]), (seed, drawn[17]), ("wands", drawn[5])]
        for text, held in cases:
            with self.subTest(text):
                self.filter(text)
                shown = self.history()
                self.assertIn(held, shown)
                looked_in = self.driver.execute_script("""
                    return [...document.querySelectorAll('#history li.entry')].map((entry) =>
                      (entry.textContent + entry.querySelector('textarea.note').value).toLowerCase());""")
                self.assertTrue(all(text.strip().lower() in looked for looked in looked_in), text)
                self.assertIn(f"Showing {len(shown)} of 40 entries", self.by_id("history-shown").text)
        self.assertEqual(self.history(), [drawn[at] for at in range(5, 40, len(LETTERS))])
        self.filter("")
        self.assertEqual(self.by_id("history-shown").text, "")
        self.assertEqual(len(self.history()), 40)

    def test_evenings_have_a_heading_and_a_count_and_the_older_fold_until_opened(self):
        self.store_entries(9, apart=DAY // 3)
        self.open_page()
        evenings = self.driver.execute_script("""
            return [...document.querySelectorAll('#history [data-evening]')].map((evening) => [
              evening.dataset.evening, evening.open, evening.querySelector('.evening-count').textContent,
              evening.querySelectorAll('li.entry').length]);""")
        dates = self.driver.execute_script("""
            const day = (at) => { const d = new Date(at); return `${d.getFullYear()}-${String(d.getMonth() + 1)
              .padStart(2, '0')}-${String(d.getDate()).padStart(2, '0')}`; };
            const now = Date.now();
            return [...new Set(Array.from({ length: 9 }, (_, at) => day(now - at * arguments[0])))];""", DAY // 3)
        self.assertEqual([evening[0] for evening in evenings], dates)
        self.assertEqual(evenings[0][1], True)
        self.assertTrue(all(not evening[1] and evening[3] == 0 for evening in evenings[1:]))
        self.assertEqual(sum(int(evening[2].split()[0]) for evening in evenings), 9)
        second = self.driver.find_element(By.CSS_SELECTOR, f'#history [data-evening="{dates[1]}"] summary')
        second.click()
        WebDriverWait(self.driver, 10).until(lambda d: d.find_elements(
            By.CSS_SELECTOR, f'#history [data-evening="{dates[1]}"] li.entry'))
        # A draw keeps what was opened open.
        self.draw("17", "d")
        self.assertIsNotNone(self.driver.find_element(
            By.CSS_SELECTOR, f'#history [data-evening="{dates[1]}"]').get_attribute("open"))

    def test_a_filter_widened_again_brings_back_an_opened_evening_past_a_long_one_scrolled(self):
        """An evening that the filter left out comes back open, with its
        entries, when the filter widens again, though the newest evening
        has rendered more than its first part."""
        self.driver.execute_script("""
            const now = Date.now();
            const today = Array.from({ length: 100 }, (_, at) => ({ id: `t${at}`, at: now - at * 1000, seed: at,
              letter: 'a', ...(at % 2 ? { note: 'given to Bruni' } : {}) }));
            const before = Array.from({ length: 10 }, (_, at) => ({ id: `b${at}`, at: now - 2 * arguments[0] - at,
              seed: 500 + at, letter: 'c' }));
            localStorage.setItem('magic-item', JSON.stringify({ seedText: '1', count: 1, history: [...today, ...before] }));""",
                                   DAY)
        self.open_page()
        # The newest evening's first part, rendered a slice a frame, stands before the older one is opened.
        WebDriverWait(self.driver, 10).until(lambda d: len(self.history()) == 40)
        older = self.driver.find_elements(By.CSS_SELECTOR, "#history [data-evening]")[1].get_attribute("data-evening")
        summary = self.driver.find_element(By.CSS_SELECTOR, f'#history [data-evening="{older}"] summary')
        self.driver.execute_script("arguments[0].scrollIntoView({ block: 'center' })", summary)
        summary.click()
        # The newest evening's end comes into view: it renders a second part.
        self.driver.execute_script("""
            const list = document.getElementById('history');
            list.scrollTop = list.querySelector('li.entry:nth-child(40)').offsetTop;""")
        WebDriverWait(self.driver, 10).until(lambda d: len(self.history()) > 50)
        self.filter("bruni")
        self.assertEqual(len(self.driver.find_elements(By.CSS_SELECTOR, "#history [data-evening]")), 1)
        self.filter("")
        self.assertEqual(self.by_id("history-shown").text, "")
        evening = self.driver.find_element(By.CSS_SELECTOR, f'#history [data-evening="{older}"]')
        self.assertIsNotNone(evening.get_attribute("open"))
        self.driver.execute_script("arguments[0].scrollIntoView()", evening)
        WebDriverWait(self.driver, 10).until(lambda d: len(evening.find_elements(By.CSS_SELECTOR, "li.entry")) == 10)

    def test_times_stand_in_the_entries_the_exports_and_on_paper_by_the_local_clock(self):
        self.driver.execute_cdp_cmd("Emulation.setTimezoneOverride", {"timezoneId": "Pacific/Auckland"})
        self.open_page()
        self.draw("1", "s")
        self.note_field("1").send_keys("Given to Bruni")
        time = self.driver.find_element(By.CSS_SELECTOR, '#history li[data-seed="1"] time')
        iso = time.get_attribute("datetime")
        self.assertRegex(iso, ISO_TIME)
        self.assertEqual(iso[-6:], self.driver.execute_script(
            "const o = -new Date().getTimezoneOffset(); return (o < 0 ? '-' : '+')"
            " + String(Math.floor(Math.abs(o) / 60)).padStart(2, '0') + ':' + String(Math.abs(o) % 60).padStart(2, '0')"))
        local_date = iso[:10]
        with tempfile.TemporaryDirectory() as folder:
            self.driver.execute_cdp_cmd("Browser.setDownloadBehavior", {"behavior": "allow", "downloadPath": folder})
            self.by_id("export-json").click()
            self.by_id("export-text").click()
            names = {f"magic-item-history-{local_date}.json", f"magic-item-history-{local_date}.md"}
            WebDriverWait(self.driver, 10).until(lambda d: {path.name for path in pathlib.Path(folder).iterdir()}
                                                 >= names)
            exported = json.loads((pathlib.Path(folder) / f"magic-item-history-{local_date}.json").read_text())
            text = (pathlib.Path(folder) / f"magic-item-history-{local_date}.md").read_text()
        self.assertEqual(exported["entries"][0]["time"], iso)
        self.assertIn(f"## Seed 1, s weapons\n\nDrawn {iso}.\n", text)
        self.driver.execute_script("window.print = () => { document.body.dataset.printAsked = 'true'; };")
        self.by_id("print-history").click()
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("return document.body.dataset.printAsked"))
        self.emulate(800, 1100, media="print")
        printed = self.driver.execute_script("return document.body.innerText")
        self.assertIn(time.text, printed)
        self.assertIn("Given to Bruni", printed)

    def test_notes_wrap_show_their_limit_as_it_nears_and_print_whole(self):
        self.set_count(3)
        self.draw("1", "s")
        field = self.note_field("1")
        field.send_keys(LONG_NOTE)
        left = lambda seed: self.driver.find_element(By.CSS_SELECTOR, f'#history li[data-seed="{seed}"] .note-left')
        self.assertEqual(left("1").text, "")
        more = " and back again, by the road through the marsh, with its toll"
        field.send_keys(more)
        whole = LONG_NOTE + more
        self.assertEqual(left("1").text, f"{200 - len(whole)} characters left of 200")
        self.note_field("2").send_keys("n" * 250)
        self.assertEqual(self.note_field("2").get_attribute("value"), "n" * 200)
        self.assertEqual(left("2").text, "0 characters left of 200")
        # On the screen the note wraps within its field, whole.
        heights = self.driver.execute_script(
            "const field = arguments[0]; return [field.scrollHeight, field.clientHeight, field.offsetWidth];", field)
        self.assertLessEqual(heights[0], heights[1] + 1, "the note scrolls within its field")
        self.driver.execute_script("window.print = () => { document.body.dataset.printAsked = 'true'; };")
        self.by_id("print-history").click()
        WebDriverWait(self.driver, 30).until(lambda d: d.execute_script("return document.body.dataset.printAsked"))
        self.emulate(600, 1100, media="print")
        printed = self.driver.execute_script(
            "return [...document.querySelectorAll('#history .note-text')].filter((note) => note.offsetHeight > 0)"
            ".map((note) => [note.innerText, note.offsetHeight, parseFloat(getComputedStyle(note).lineHeight)])")
        self.assertEqual(sorted(note for note, _, _ in printed), sorted([whole, "n" * 200]))
        self.assertTrue(all(height > line for _, height, line in printed), "a long note wraps on paper")
        self.screenshot("ledger-notes-on-paper", whole_page=False)

    # ----- On the phone. -----
    def test_after_a_delete_in_a_scrolled_history_undo_is_on_the_phone_screen(self):
        self.store_entries(40)
        self.emulate(360, 740)
        self.open_page()
        entry = self.driver.find_element(By.CSS_SELECTOR, '#history li[data-seed="20"]')
        self.driver.execute_script("arguments[0].scrollIntoView({ block: 'center' })", entry)
        entry.find_element(By.CSS_SELECTOR, "button.delete").click()
        box = self.driver.execute_script(
            "const box = document.getElementById('undo').getBoundingClientRect();"
            "return [box.top, box.bottom, innerHeight, document.activeElement.id];")
        self.assertGreaterEqual(box[0], 0)
        self.assertLessEqual(box[1], box[2])
        self.assertEqual(box[3], "undo")
        self.screenshot("ledger-undo-360", whole_page=False)
        self.by_id("undo").click()
        self.assertEqual(self.kept(), 40)

    @browser.uses_axe
    def test_a_campaign_with_a_filter_looks_right_and_passes_axe(self):
        """For a look: build/tests/web/screenshots/ledger-*."""
        self.store_entries(HISTORY_LIMIT, apart=7 * 60_000, noted=range(0, HISTORY_LIMIT, 37))
        for width, scheme in [(360, "light"), (360, "dark"), (1280, "light"), (1280, "dark")]:
            with self.subTest(width=width, scheme=scheme):
                self.emulate(width, 740 if width < 600 else 900, scheme=scheme)
                self.open_page("#seed=17&letter=d")
                self.wait_for_chance()
                self.screenshot(f"ledger-campaign-{width}-{scheme}", whole_page=False)
                field = self.by_id("history-filter")
                self.driver.execute_script("arguments[0].scrollIntoView()", field)
                field.send_keys("note 1")
                WebDriverWait(self.driver, 10).until(lambda d: "note 1" in self.by_id("history-shown").text)
                self.assertEqual(self.axe_violations(), [])
                overflow = self.driver.execute_script(
                    "return document.documentElement.scrollWidth - document.documentElement.clientWidth")
                self.assertLessEqual(overflow, 0)
                self.screenshot(f"ledger-filter-{width}-{scheme}", whole_page=False)


if __name__ == "__main__":
    browser.run()
