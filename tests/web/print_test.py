#!/usr/bin/python3
"""The page on paper, printed by Chromium to PDF through its DevTools
protocol (Page.printToPDF) with a full history of 500 draws stored: the item
or the pile alone, each once, with their chances, on as few pages as they
take; nothing still being counted; the history only from its own control;
every printed text at 4.5:1 or more against the paper in either scheme.

  print_test.py --page PAGE --program PROGRAM --catalog CATALOG --screenshots DIR
"""
import base64
import re

import browser
from browser import EVENING, LETTERS, BrowserTest
from selenium.webdriver.support.ui import WebDriverWait

# The longest item of the weapons: eleven lines, an intelligent sword.
LONG_ITEM = (1793, "s")
# A4 at 96 pixels an inch, for a look at the paper.
PAPER = (794, 1123)

# What of the page is on paper, under print media: the entries that show,
# the text that shows, and each shown text's contrast against what stands
# behind it (the paper where nothing does).
PRINTED = """
    const shows = (node) => node.checkVisibility({ checkOpacity: true, checkVisibilityCSS: true });
    const rgba = (text) => {
      const [r, g, b, a = 1] = text.match(/[0-9.]+/g).map(Number);
      return { r, g, b, a };
    };
    const luminance = ({ r, g, b }) => {
      const linear = (value) => {
        const v = value / 255;
        return v <= 0.04045 ? v / 12.92 : ((v + 0.055) / 1.055) ** 2.4;
      };
      return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const paper = { r: 255, g: 255, b: 255, a: 1 };
    const over = (front, back) => ({ r: front.r * front.a + back.r * (1 - front.a),
      g: front.g * front.a + back.g * (1 - front.a), b: front.b * front.a + back.b * (1 - front.a), a: 1 });
    // The backgrounds behind a node laid one over another, down to the
    // first opaque one or the paper.
    const behind = (node) => {
      const layers = [];
      for (let at = node; at; at = at.parentElement) {
        const back = rgba(getComputedStyle(at).backgroundColor);
        if (back.a > 0) layers.push(back);
        if (back.a === 1) break;
      }
      return layers.reduceRight((under, layer) => over(layer, under), paper);
    };
    // Each text that shows with the element whose colour it takes: the
    // page's texts, the notes among them.
    const texts = [];
    const walker = document.createTreeWalker(document.body, NodeFilter.SHOW_TEXT);
    for (let text = walker.nextNode(); text; text = walker.nextNode()) {
      if (text.textContent.trim() !== '') texts.push([text.parentElement, text.textContent.trim()]);
    }
    const notes = [...document.querySelectorAll('#history .note-text')].filter((note) => note.textContent !== ''
      && shows(note));
    const lowContrast = [];
    for (const [holder, text] of texts) {
      if (!shows(holder)) continue;
      // Against its background where backgrounds are printed, and against
      // the paper where they are not.
      for (const back of [behind(holder), paper]) {
        const [light, dark] = [luminance(over(rgba(getComputedStyle(holder).color), back)), luminance(back)]
          .sort((a, b) => b - a);
        const ratio = (light + 0.05) / (dark + 0.05);
        if (ratio < 4.5) lowContrast.push([holder.className || holder.tagName, text, ratio]);
      }
    }
    return {
      entries: [...document.querySelectorAll('[data-seed]')].filter(shows)
        .map((entry) => [entry.closest('#history') ? 'history' : 'drawn', Number(entry.dataset.seed),
          entry.dataset.letter]),
      text: document.body.innerText,
      notes: notes.map((note) => note.textContent),
      lowContrast,
    };"""


def page_count(pdf):
    return len(re.findall(rb"/Type\s*/Page(?![a-zA-Z])", pdf))


DRAWN_AT = 1_767_225_600_000  # a draw's time, in milliseconds since 1970
NOTED = range(0, EVENING, 50)


def note_of(seed):
    return f"given to Thorin, draw {seed}"


class PrintTest(BrowserTest):
    def setUp(self):
        super().setUp()
        # A full history: 500 draws, one of every letter in turn, newest
        # first, every fiftieth with a note of who got it.
        draws = [{"id": f"draw{seed:03}", "at": DRAWN_AT - seed, "seed": seed, "letter": LETTERS[seed % len(LETTERS)],
                  **({"note": note_of(seed)} if seed in NOTED else {})} for seed in range(EVENING)]
        self.driver.execute_script(
            "localStorage.setItem('magic-item', JSON.stringify({ history: arguments[0] }))", draws)

    def open_draw(self, seed, letter, count=1):
        self.open_page(f"#seed={seed}&letter={letter}" + (f"&count={count}" if count > 1 else ""))
        self.wait_for_chance()

    def printed(self):
        return self.driver.execute_script(PRINTED)

    def paper_screenshot(self, name):
        """The first page's worth of paper, as print media lays it out."""
        self.driver.execute_script("window.scrollTo(0, 0)")
        self.screenshot(name, whole_page=False)

    def print_to_pdf(self):
        return base64.b64decode(self.driver.execute_cdp_cmd("Page.printToPDF", {"printBackground": True})["data"])

    @browser.for_each(light="light", dark="dark")
    def test_an_item_prints_alone_on_one_page(self, scheme):
        seed, letter = LONG_ITEM
        self.open_draw(seed, letter)
        self.emulate(*PAPER, scheme=scheme, media="print")
        printed = self.printed()
        self.assertEqual(printed["entries"], [["drawn", seed, letter]])
        self.assertEqual(printed["notes"], [])
        self.assertIn("Chance: ", printed["text"])
        self.assertEqual(printed["lowContrast"], [])
        self.assertEqual(page_count(self.print_to_pdf()), 1)
        self.paper_screenshot(f"print-item-{scheme}")

    def test_a_pile_prints_once_whole_with_its_chances(self):
        self.open_draw(-20, "s", count=20)
        self.emulate(*PAPER, media="print")
        printed = self.printed()
        self.assertEqual(printed["entries"], [["drawn", seed, "s"] for seed in range(-20, 0)])
        self.assertEqual(printed["text"].count("Chance: "), 20)
        self.assertEqual(printed["lowContrast"], [])
        pages = page_count(self.print_to_pdf())
        self.assertLessEqual(pages, 3)

    def test_nothing_still_counting_reaches_paper(self):
        # Printed as soon as the page is ready after a reload, the chances of
        # the pile and of the 500 draws before it still being counted, and
        # the seeds of the whole sword that leads the pile.
        self.emulate(*PAPER, media="print")
        self.open_page(f"#seed={LONG_ITEM[0]}&letter={LONG_ITEM[1]}&count=5")
        printed = self.printed()
        self.assertNotIn("ounting", printed["text"])
        self.assertNotIn("…", printed["text"])
        self.assertEqual([entry[0] for entry in printed["entries"]], ["drawn"] * len(printed["entries"]))
        # The drawn sword's chance reaches paper once the seeds of the whole
        # sword are counted too, which may come after the pile's chances.
        self.wait_for_chance()
        WebDriverWait(self.driver, 30).until(lambda d: self.printed()["text"].count("Chance: ") == 5)

    def test_the_drawn_chance_stays_off_paper_while_it_is_counted(self):
        self.emulate(*PAPER, media="print")
        self.driver.execute_script(browser.PAGE_WATCH)
        seed, letter = LONG_ITEM
        # Seen as the item shows, before its chance, and as the chance comes
        # in: the exact count of the item and its row's, together.
        counting, counted = self.driver.execute_async_script("""
            const [seed, letter, done] = arguments;
            const seen = () => {
              const chance = document.getElementById('chance');
              return [chance.textContent, chance.checkVisibility({ checkVisibilityCSS: true }),
                chance.dataset.itemCount ?? null];
            };
            document.getElementById('seed').value = String(seed);
            document.querySelector(`#category-buttons button[data-letter="${letter}"]`).click();
            watch.until(() => watch.shows(seed, letter)).then(() => {
              const counting = seen();
              watch.until(() => document.getElementById('chance')?.hasAttribute('data-count'))
                .then(() => done([counting, seen()]));
            });""", seed, letter)
        self.assertEqual(counting, ["Counting its chance…", False, None])
        item = self.program.item(str(seed), letter)
        whole = sum(1 for line in self.program.catalog_lines("list", letter) if line["text"] == item)
        self.assertEqual(counted[1:], [True, str(whole)])
        self.assertTrue(counted[0].startswith(f"Chance: {whole:,} of the 65,536 seeds"), counted[0])
        self.assertEqual(self.printed()["text"].count("Chance: "), 1)

    @browser.for_each(light="light", dark="dark")
    def test_the_history_prints_from_its_own_control(self, scheme):
        self.open_draw(*LONG_ITEM)
        # The print dialog is headless Chromium's to skip: the page's call is
        # kept, and the paper printed as the page stood when it asked.
        self.driver.execute_script("window.print = () => { document.body.dataset.printAsked = 'true'; };")
        self.by_id("print-history").click()
        WebDriverWait(self.driver, 60).until(lambda d: d.execute_script("return document.body.dataset.printAsked"))
        self.emulate(*PAPER, scheme=scheme, media="print")
        printed = self.printed()
        # The long item drawn and the evening stored.
        self.assertEqual(len(printed["entries"]), EVENING + 1)
        self.assertEqual({entry[0] for entry in printed["entries"]}, {"history"})
        self.assertEqual(printed["text"].count("Chance: "), EVENING + 1)
        self.assertEqual(printed["notes"], [note_of(seed) for seed in NOTED])
        self.assertEqual(printed["lowContrast"], [])
        self.paper_screenshot(f"print-history-{scheme}")
        self.assertLessEqual(page_count(self.print_to_pdf()), 30)
        # Once printed, the page prints its draw again.
        self.driver.execute_script("window.dispatchEvent(new Event('afterprint'))")
        self.assertEqual(self.printed()["entries"], [["drawn", *LONG_ITEM]])


if __name__ == "__main__":
    browser.run()
