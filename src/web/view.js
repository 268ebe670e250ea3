// The view: it owns the page's markup. It renders the page from the state,
// and hands each event on to the actions as a call (bindDraw(handler) and
// the like). It asks the module nothing and changes no state; it renders
// again only the parts whose state changed, and it never writes into a
// field over what the person has typed there. Every text goes in as text,
// never as markup.
import { HistoryList } from './history_list.js';
import { HistoryLog } from './history_log.js';
import { itemKey, shownText } from './items.js';
import { Store, countOf } from './state.js';
import {
  COUNTING_CHANCE, ENTRY_ACTIONS, LOCAL_LINK, NOTHING_KEPT, NOTHING_SHOWN, OPEN_LINE, SEARCHING, STORAGE_FULL,
  TYPE_SOME_TEXT, asideText, chanceText, deletedSummaryText, drawAnotherText, entryLabel, entryName, eveningCountText,
  eveningText, foundSummary, historyCountText, historyShownText, noteLabel, noteLeftText, oddsCaption, oddsToggleText,
  printText, seedCountsText, shedText, storageFindings, timeText,
} from './words.js';

const ODDS_SLICE = 25;
const DELETED_PART = 100;  // entries of recently deleted shown at a time
const NOTE_NEAR = 40;      // characters before a note's limit from which it shows what is left

function element(tag, text, className) {
  const node = document.createElement(tag);
  if (text !== undefined) node.textContent = text;
  if (className) node.className = className;
  return node;
}

// A line of an item, which wraps under its own first character: past the
// blanks that lead it.
function itemLine(text) {
  const line = element('span', text, 'line');
  const lead = text.length - text.trimStart().length;
  if (lead > 0) line.style.setProperty('--lead', lead);
  return line;
}

function button(text, className) {
  const node = element('button', text, className);
  node.type = 'button';
  return node;
}

// The time of a draw as this place's clock reads it, with its ISO 8601
// form for the machine; with `day`, the date too.
function timeElement(at, day = false) {
  const time = element('time', day ? `${HistoryLog.localDate(at)} ${timeText(at)}` : timeText(at));
  time.dateTime = HistoryLog.isoTime(at);
  return time;
}

// A note's field shows what it may still take, as its limit nears.
function showNoteLeft(field) {
  const left = field.closest('.note-box')?.querySelector('.note-left');
  if (!left) return;
  const near = field.value.length >= HistoryLog.NOTE_LIMIT - NOTE_NEAR;
  left.textContent = near ? noteLeftText(field.value.length) : '';
}

// A chance line: its row's count and its item's whole count as hooks, and
// the sentence that tells them.
function showChance(line, chance, item) {
  line.dataset.count = chance.row.count;
  line.dataset.itemCount = chance.whole.count;
  line.textContent = chanceText(chance, item.category);
}

// Draws `count` things a slice at a time, a slice a frame, so that neither
// a task nor a frame's layout holds the page for long; once `current` turns
// false, a newer rendering of the same part has taken over.
function inSlices(count, size, renderSlice, current, done = () => {}) {
  const next = (from) => {
    if (!current()) return;
    const end = Math.min(from + size, count);
    renderSlice(from, end);
    if (end < count) requestAnimationFrame(() => next(end)); else done();
  };
  next(0);
}

export class PageView {
  constructor(document, categories) {
    this.document = document;
    this.categories = categories;
    this.rendered = new Map();       // part → the state it was last rendered from
    this.entryItems = new WeakMap();  // an entry's element → its item
    this.historyEntries = new Map();  // a history entry's id → its element, made once
    this.canShare = typeof navigator.share === 'function';
    this.uncounted = new Map();      // itemKey → the chance lines still waiting for it
    this.copyKeys = 0;
    this.state = null;
    this.seen = () => {};
    // The history's chances are counted for the entries that come into view.
    this.historyWatch = new IntersectionObserver((sightings) => this.entriesSeen(sightings), { rootMargin: '200px' });
    this.itemToView = false;  // whether the drawn item is to be brought into view once the page is rendered
    this.historyList = new HistoryList(this.$('history'), { entryOf: (item) => this.historyEntry(item),
      headingOf: eveningText, countOf: eveningCountText });
    this.dates = new WeakMap();   // an item → its evening's date
    this.texts = new WeakMap();   // an item → what the filter looks in, in lower case
    this.deletedShown = DELETED_PART;
    this.eveningsOf = { history: null, evenings: [] };  // the last history by evening
    this.shownHistory = [];    // the entries that the filter shows
    this.renderCategories();
    for (const id of ['copy-link', 'copy-pile']) this.$(id).dataset.copyKey = id;
  }

  $(id) {
    return this.document.getElementById(id);
  }

  // ----- The events, each handed on as a call. -----
  on(id, type, handler) {
    this.$(id).addEventListener(type, handler);
  }

  bindAddressChange(handler) {
    window.addEventListener('hashchange', () => handler());
  }

  bindSeedInput(handler) {
    this.on('seed', 'input', (event) => handler(event.target.value));
  }

  // A count being typed anew is left alone until it holds something.
  bindCountChange(handler) {
    this.on('count', 'change', () => {
      if (this.$('count').value.trim() !== '') handler();
    });
  }

  // The fields' texts as they stand: { seedText, countText }.
  fieldTexts() {
    return { seedText: this.$('seed').value, countText: this.$('count').value };
  }

  bindSearch(handler) {
    this.on('find-form', 'submit', (event) => {
      event.preventDefault();
      handler(this.$('find').value, this.$('find-letter').value);
    });
  }

  // The search's next part (1) or the one before (-1).
  bindSearchPart(handler) {
    this.on('found-more', 'click', () => handler(1));
    this.on('found-previous', 'click', () => handler(-1));
  }

  // Enter in the seed field, as at the program's prompt.
  bindSeedEnter(handler) {
    this.on('seed', 'keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      handler();
    });
  }

  // A letter counts only where the letters are: in the grid of categories,
  // where Enter in the seed field leads. Elsewhere a key is the control's.
  bindLetterKey(handler) {
    this.document.addEventListener('keydown', (event) => {
      if (!this.$('categories').contains(event.target)) return;
      if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1 || event.key === ' ') return;
      event.preventDefault();
      handler(event.key);
    });
  }

  // The arrow keys, Home and End among the category buttons: the letter of
  // the button they lead to.
  bindCategoryMove(handler) {
    this.on('category-buttons', 'keydown', (event) => {
      const letter = this.categoryAfter(event.target.dataset.letter, event.key);
      if (letter === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      handler(letter);
    });
  }

  categoryAfter(letter, key) {
    const { letters } = this.categories;
    const at = letters.indexOf(letter);
    const columns = this.categoryColumns();
    const to = { ArrowLeft: Math.max(at - 1, 0), ArrowRight: Math.min(at + 1, letters.length - 1),
      ArrowUp: at - columns, ArrowDown: at + columns, Home: 0, End: letters.length - 1 }[key];
    return at < 0 || to === undefined ? undefined : letters[to] ?? letter;
  }

  bindDraw(handler) {
    this.on('category-buttons', 'click', (event) => {
      const categoryButton = event.target.closest('button[data-letter]');
      if (categoryButton) handler(categoryButton.dataset.letter);
    });
  }

  // An entry's control: (action, the entry's item, the control's copy key).
  bindEntryAction(handler) {
    this.document.addEventListener('click', (event) => {
      const control = event.target.closest('button[data-action]');
      if (control) handler(control.dataset.action, this.itemOf(control), control.dataset.copyKey);
    });
  }

  bindNewSeed(handler) {
    this.on('new-seed', 'click', () => handler());
  }

  // The skip link moves the focus to the item and leaves the address as it is.
  bindSkip(handler) {
    this.document.querySelector('a.skip').addEventListener('click', (event) => {
      event.preventDefault();
      handler();
    });
  }

  bindPrint(handler) {
    this.on('print-history', 'click', () => handler());
  }

  bindAfterPrint(handler) {
    window.addEventListener('afterprint', () => handler());
  }

  bindCopyLink(handler) {
    this.on('copy-link', 'click', () => handler('copy-link'));
  }

  bindCopyPile(handler) {
    this.on('copy-pile', 'click', () => handler('copy-pile'));
  }

  bindOddsToggle(handler) {
    this.on('odds-toggle', 'click', () => handler());
  }

  // Whether the category buttons are mostly in view, where the bar to
  // draw again is not needed.
  bindButtonsInView(handler) {
    new IntersectionObserver(([buttons]) => handler(buttons.intersectionRatio >= 0.5), { threshold: 0.5 })
      .observe(this.$('category-buttons'));
  }

  bindDrawAnother(handler) {
    this.on('draw-another', 'click', () => handler());
  }

  bindToSeed(handler) {
    this.on('to-seed', 'click', () => handler());
  }

  // Another tab changed the browser's storage: the key it changed.
  bindStoredElsewhere(handler) {
    window.addEventListener('storage', (event) => handler(event.key));
  }

  bindClear(handler) {
    this.on('clear-history', 'click', () => handler());
  }

  bindUndo(handler) {
    this.on('undo', 'click', () => handler());
  }

  undoHasFocus() {
    return this.document.activeElement === this.$('undo');
  }

  // A note typed on a history entry: (the entry's item, the note).
  bindNote(handler) {
    this.on('history', 'input', (event) => {
      if (!event.target.matches('textarea.note')) return;
      showNoteLeft(event.target);
      handler(this.itemOf(event.target), event.target.value);
    });
  }

  bindFilter(handler) {
    this.on('history-filter', 'input', (event) => handler(event.target.value));
  }

  // Restore on an entry of recently deleted: its id. Recently deleted
  // shows a part at a time, and more on request.
  bindRestore(handler) {
    this.on('deleted', 'click', (event) => {
      const control = event.target.closest('button.restore');
      if (control) handler(control.closest('li[data-id]').dataset.id);
    });
    this.on('deleted-more', 'click', () => {
      this.deletedShown += DELETED_PART;
      this.renderDeleted(this.state.kept);
    });
    this.on('deleted-section', 'toggle', () => this.renderDeleted(this.state.kept));
  }

  // 'text' or 'json'.
  bindExport(handler) {
    this.on('export-text', 'click', () => handler('text'));
    this.on('export-json', 'click', () => handler('json'));
  }

  // The file chosen to import; the control is cleared for the next.
  bindImport(handler) {
    this.on('import-json', 'change', (event) => {
      const [file] = event.target.files;
      event.target.value = '';
      if (file) handler(file);
    });
  }

  // A text put aside: ('download' or 'discard', its key).
  bindAsideAction(handler) {
    this.on('storage-note', 'click', (event) => {
      const control = event.target.closest('button');
      if (!control || !control.dataset.key) return;
      handler(control.classList.contains('download') ? 'download' : 'discard', control.dataset.key);
    });
  }

  bindShare(handler) {
    this.on('share', 'click', () => handler());
  }

  // The items of the history whose entries come into view.
  bindSeen(handler) {
    this.seen = handler;
  }

  // The category buttons and the search's choice of category, made once.
  // The buttons are one stop of the Tab key, so that the item comes a few
  // presses after the seed; the arrow keys move among them.
  renderCategories() {
    for (const { letter, label } of this.categories.list) {
      const categoryButton = button();
      categoryButton.id = `category-${letter}`;
      categoryButton.dataset.letter = letter;
      categoryButton.append(element('span', letter, 'letter'), element('span', label, 'label'));
      categoryButton.setAttribute('aria-keyshortcuts', letter);
      this.$('category-buttons').append(categoryButton);
      const option = element('option', `${letter} ${label}`);
      option.value = letter;
      this.$('find-letter').append(option);
    }
  }

  renderCategoryStop(stop = this.categories.list[0].letter) {
    for (const categoryButton of this.$('category-buttons').children) {
      categoryButton.tabIndex = categoryButton.dataset.letter === stop ? 0 : -1;
    }
  }

  // How many buttons stand in a row of the grid, for the arrow keys.
  categoryColumns() {
    return getComputedStyle(this.$('category-buttons')).gridTemplateColumns.split(' ').length;
  }

  // The item of the entry that holds this node.
  itemOf(node) {
    return this.entryItems.get(node.closest('.entry'));
  }

  entriesSeen(sightings) {
    const seen = sightings.filter((sighting) => sighting.isIntersecting).map((sighting) => sighting.target);
    for (const entry of seen) this.historyWatch.unobserve(entry);
    if (seen.length > 0) this.seen(seen.map((entry) => this.entryItems.get(entry)));
  }

  // Whether any of the values differs from those the part was last
  // rendered from; the part is then counted as rendered from them.
  changed(part, ...values) {
    const last = this.rendered.get(part);
    if (last && last.length === values.length && last.every((value, at) => value === values[at])) return false;
    this.rendered.set(part, values);
    return true;
  }

  // Each part of the page with the values it is rendered from, in the order
  // rendered: a part is rendered again only where one of them changed, and
  // this is the one place that asks. A part's values are read as its turn
  // comes, after the parts before it are rendered.
  parts({ kept, counted, passing }) {
    const drawnKey = passing.shown && itemKey(passing.shown.pile[0]);
    return [
      ['seed-field', () => [kept.seedText], () => this.renderSeedField(kept.seedText)],
      ['count-field', () => [kept.count], () => this.renderCountField(kept.count)],
      ['field-notes', () => [passing.seedCounts, passing.problem, passing.hint], () => this.renderFieldNotes(passing)],
      ['shown', () => [passing.shown], () => this.renderShown(passing.shown)],
      ['history', () => [kept.history, passing.filter], () => this.renderHistory(kept.history, passing.filter)],
      ['deleted', () => [kept.log, kept.history], () => this.renderDeleted(kept)],
      ['save-problem', () => [kept.full, kept.shed], () => this.renderSaveProblem(kept)],
      ['odds', () => [counted.odds], () => this.renderOdds(counted.odds)],
      ['search', () => [counted.search], () => this.renderSearch(counted.search)],
      ['chances', () => [counted.chances], () => this.renderChances(counted.chances)],
      ['drawn-chance', () => [this.$('chance'), drawnKey && counted.chances.get(drawnKey)],
        (line, chance) => this.renderDrawnChance(line, chance, passing.shown)],
      ['copied', () => [passing.copied], () => this.renderCopied(passing.copied)],
      ['storage', () => [kept.stored, kept.storage], () => this.renderStorage(kept)],
      ['notice', () => [passing.undo, passing.notice], () => this.renderNotice(passing)],
      ['category-stop', () => [passing.categoryStop], () => this.renderCategoryStop(passing.categoryStop)],
      ['focus', () => [passing.focus], () => this.renderFocus(passing.focus)],
      ['every-category', () => [counted.everyCategory], () => this.renderEveryCategory(counted.everyCategory)],
      ['link-note', () => [passing.localLink !== null && passing.localLink === passing.shown],
        (local) => this.renderLinkNote(local)],
      ['printing', () => [passing.printing, kept.history], () => this.renderPrinting(passing.printing, kept.history)],
      ['announcement', () => [passing.shown, this.announcement(passing.shown, counted)],
        (shown, text) => this.renderAnnouncement(text)],
      ['phone-parts', () => [passing.oddsOpen, passing.shown, passing.buttonsInView],
        () => this.renderPhoneParts(passing)],
      ['drawn-row', () => this.drawnRowValues(), (complete, mark) => complete && this.renderDrawnRow(mark)],
    ];
  }

  render(state) {
    this.state = state;
    this.partsOf = this.parts(state);
    for (const [part, values, render] of this.partsOf) this.renderPart(part, values, render);
    // Measured once the page is rendered whole, so that it is laid out once.
    if (this.itemToView) this.bringItemIntoView();
  }

  renderPart(part, values, render) {
    const now = values();
    if (this.changed(part, ...now)) render(...now);
  }

  // A part whose values change between renderings (the odds' rows come a
  // slice a frame), rendered as render() would.
  renderAgain(name) {
    const [part, values, render] = this.partsOf.find(([candidate]) => candidate === name);
    this.renderPart(part, values, render);
  }

  markReady() {
    this.document.body.dataset.ready = 'true';
    performance.mark('magic-item-ready');
  }

  // A field takes the state's value when that value changes, unless the
  // person is typing something else in it (`reading` gives what its text
  // asks for); a field changed with no input event keeps its text while the
  // state's value stays.
  writeField(field, value, reading = (text) => text) {
    const editing = this.document.activeElement === field && reading(field.value) !== value;
    if (!editing) field.value = value;
  }

  renderSeedField(seedText) {
    this.writeField(this.$('seed'), seedText);
  }

  renderCountField(count) {
    this.writeField(this.$('count'), String(count), (text) => String(countOf(text)));
  }

  // A text written anew, even the same, is laid out anew: what has not
  // changed is left alone.
  renderFieldNotes({ seedCounts, problem, hint }) {
    const seedField = this.$('seed');
    this.$('seed-value').textContent = seedCountsText(seedCounts);
    this.$('seed-error').textContent = problem;
    this.$('seed-error').hidden = problem === '';
    if (problem) seedField.setAttribute('aria-invalid', 'true'); else seedField.removeAttribute('aria-invalid');
    this.$('letter-hint').textContent = hint;
  }

  // The entry of an item, for the drawn item, the pile, the history and
  // the search: the seed and the category, the item (each line its own
  // block, so that a long line wraps under itself), its chance, its
  // buttons, and in the history its note.
  itemEntry(item, { tag = 'li', ids = false, chance = true, actions = ['copy'], note = false } = {}) {
    const entry = element(tag, undefined, 'entry');
    entry.dataset.seed = item.seed;
    entry.dataset.letter = item.letter;
    this.entryItems.set(entry, item);
    const heading = element('div', undefined, 'entry-heading');
    const label = element('span', entryLabel(item.seed, this.categories.name(item.letter, item.category)),
      'entry-label');
    const controls = element('span', undefined, 'entry-actions');
    controls.append(...actions.map((action) => this.entryButton(item, action)));
    heading.append(label, controls);
    if (note && HistoryLog.timed(item)) label.append(' ', timeElement(item.at));
    const text = element('pre', undefined, 'item');
    text.append(...shownText(item.text).split(/(?<=\n)/).map(itemLine));
    entry.append(heading, text);
    if (!item.text.endsWith('\n')) {
      entry.append(element('p', OPEN_LINE,
        'help open-line'));
    }
    if (chance) {
      const chanceLine = element('p', COUNTING_CHANCE, 'chance');
      // The drawn item's chance is rendered apart, with its whole item's count.
      if (ids) chanceLine.id = 'chance'; else this.waitForChance(chanceLine, item);
      entry.append(chanceLine);
    }
    if (note) entry.append(this.noteField(item));
    if (ids) {
      label.id = 'item-label';
      text.id = 'item';
    }
    return entry;
  }

  // An entry as its controls and its note's field name it to a screen
  // reader: "seed 5, armor".
  spokenName({ seed, letter }) {
    return entryName(seed, this.categories.label(letter));
  }

  // An entry's control: the history's Open, Copy and Delete, the pile's
  // Copy, the search's Draw.
  entryButton(item, action) {
    const [text, does] = ENTRY_ACTIONS[action];
    const control = button(text, `small ${action}`);
    control.dataset.action = action;
    control.setAttribute('aria-label', does(this.spokenName(item)));
    if (action === 'copy') control.dataset.copyKey = `entry-${this.copyKeys++}`;
    return control;
  }

  // A history entry's note, such as who got the item: a field that wraps
  // and grows with its text, which paper shows whole as text of its own.
  noteField(item) {
    const field = element('textarea', undefined, 'note');
    Object.assign(field, { value: item.note, maxLength: HistoryLog.NOTE_LIMIT, autocomplete: 'off', rows: 1,
      placeholder: 'who got it, where it is' });
    field.setAttribute('aria-label', noteLabel(this.spokenName(item)));
    const label = element('label', undefined, 'note-field');
    label.append(element('span', 'Note'), field);
    const left = element('span', undefined, 'note-left');
    left.setAttribute('aria-live', 'polite');
    const note = element('div', undefined, 'note-box');
    note.append(label, left, element('p', item.note, 'note-text'));
    showNoteLeft(field);
    return note;
  }

  // How the drawn item was rolled, closed until opened: every roll in the
  // order drawn, its die and value, the table and row it read with the
  // row's chance, and what it gave.
  rollsSection(rolls) {
    const section = element('details', undefined, 'rolls');
    section.append(element('summary', 'How it was rolled'));
    const list = element('ol', undefined, 'roll-list');
    list.id = 'rolls';
    list.append(...rolls.map((roll) => {
      const entry = element('li');
      entry.dataset.die = roll.die;
      entry.dataset.value = roll.value;
      const row = roll.row === '-' ? '' : ` row ${roll.row}`;
      const chance = roll.chance ? ` (${roll.chance})` : '';
      entry.append(element('span', `d${roll.die} rolled ${roll.value}`, 'roll-die'), ' — ',
        element('span', `${roll.table}${row}${chance}`, 'roll-table'), ': ',
        element('span', roll.gives, 'roll-gives'));
      return entry;
    }));
    section.append(list);
    return section;
  }

  // With nothing drawn, the item's place is there and empty.
  emptyItem() {
    const text = element('pre', undefined, 'item');
    text.id = 'item';
    text.hidden = true;
    return text;
  }

  renderShown(shown) {
    const [first, ...rest] = shown ? shown.pile : [];
    this.$('shown').replaceChildren(...(first
      ? [this.itemEntry(first, { tag: 'div', ids: true }), this.rollsSection(shown.rolls)]
      : [element('p', NOTHING_SHOWN, 'help'), this.emptyItem()]));
    this.$('pile').replaceChildren(...rest.map((item) => this.itemEntry(item)));
    this.$('copy-link').hidden = !shown;
    this.$('copy-pile').hidden = !shown || shown.count === 1;
    this.$('share').hidden = !shown || !this.canShare;
    this.itemToView = Boolean(shown);
  }

  // A drawn item that ends below the screen, or starts above it, comes to
  // the top of the screen, its first line in view.
  bringItemIntoView() {
    this.itemToView = false;
    const item = this.$('item').getBoundingClientRect();
    const chance = this.$('chance').getBoundingClientRect();
    if (item.top < 0 || chance.bottom > window.innerHeight) this.$('item-section').scrollIntoView({ block: 'start' });
  }

  // What a phone shows alone: the toggle of the odds, and the bar to draw
  // again while the category buttons are out of view.
  renderPhoneParts({ oddsOpen, shown, buttonsInView }) {
    const toggle = this.$('odds-toggle');
    toggle.setAttribute('aria-expanded', String(oddsOpen));
    toggle.textContent = oddsToggleText(oddsOpen);
    this.$('draw-bar').hidden = !shown || buttonsInView;
    if (shown) this.$('draw-another').textContent = drawAnotherText(this.categories.name(shown.letter));
  }

  // What the page found in the browser's storage, and each text that it
  // put aside, to download or discard.
  renderStorage({ stored, storage: { found, aside } }) {
    const lines = stored ? storageFindings(found) : [NOTHING_KEPT];
    const paragraphs = lines.map((line) => element('p', line));
    for (const { key, length } of stored ? aside : []) {
      const paragraph = element('p', asideText(key === Store.KEY, length));
      const controls = element('div', undefined, 'aside-controls');
      controls.append(...[['Download it', 'download'], ['Discard it', 'discard']].map(([text, name]) => {
        const control = button(text, `small ${name}`);
        control.dataset.key = key;
        return control;
      }));
      paragraphs.push(paragraph, controls);
    }
    this.$('storage-note').replaceChildren(...paragraphs);
    this.$('storage-note').hidden = paragraphs.length === 0;
  }

  // What Undo brings back, or what the last import did.
  renderNotice({ undo, notice }) {
    const text = undo ? undo.text : notice;
    this.$('history-notice-text').textContent = text;
    this.$('undo').hidden = !undo;
  }

  // The entries that stay keep their place: a draw only adds its own at
  // the top. The filter shows the entries whose item, note, seed or
  // category holds its text, by evening as ever.
  renderHistory(history, filter) {
    const ids = new Set(history.map(({ id }) => id));
    for (const [id, entry] of this.historyEntries) {
      if (ids.has(id)) continue;
      entry.remove();
      this.historyWatch.unobserve(entry);
      this.historyEntries.delete(id);
    }
    const shown = HistoryLog.matching(history, filter, (item) => this.textOf(item));
    const totals = new Map(this.evenings(history).map(({ date, entries }) => [date, entries.length]));
    const evenings = shown === history ? this.evenings(history)
      : HistoryLog.byEvening(shown, (item) => this.dateOf(item));
    this.historyList.render(evenings.map((evening) => ({ ...evening, of: totals.get(evening.date) })),
      shown !== history);
    this.$('history-count').dataset.count = history.length;
    this.$('history-count').textContent = historyCountText(history.length);
    this.$('history-shown').dataset.count = shown.length;
    this.$('history-shown').textContent = historyShownText(shown.length, history.length, filter);
    for (const id of ['clear-history', 'export-text', 'export-json']) this.$(id).disabled = history.length === 0;
    this.shownHistory = shown;
  }

  // The entries that the filter shows, as last rendered.
  historyShown() {
    return this.shownHistory;
  }

  // The history by evening, counted once for each history.
  evenings(history) {
    if (this.eveningsOf.history !== history) {
      this.eveningsOf = { history, evenings: HistoryLog.byEvening(history, (item) => this.dateOf(item)) };
    }
    return this.eveningsOf.evenings;
  }

  dateOf(item) {
    if (!this.dates.has(item)) this.dates.set(item, HistoryLog.timed(item) ? HistoryLog.localDate(item.at) : '');
    return this.dates.get(item);
  }

  textOf(item) {
    if (!this.texts.has(item)) {
      const name = this.categories.name(item.letter, item.category);
      this.texts.set(item, `${item.text}\n${item.note}\n${item.seed}\n${name}`.toLowerCase());
    }
    return this.texts.get(item);
  }

  // Recently deleted, the last deleted first, a part at a time once opened;
  // each with Restore.
  renderDeleted({ log, history }) {
    const count = log.length - history.length;
    const summary = deletedSummaryText(count);
    if (this.$('deleted-summary').textContent !== summary) this.$('deleted-summary').textContent = summary;
    this.$('deleted-section').hidden = count === 0;
    const { open } = this.$('deleted-section');
    if (!open && this.$('deleted').childElementCount === 0) return;
    const shown = open ? HistoryLog.recentlyDeleted(log).slice(0, this.deletedShown) : [];
    this.$('deleted').replaceChildren(...shown.map((record) => this.deletedEntry(record)));
    this.$('deleted-more').hidden = !open || count <= shown.length;
  }

  deletedEntry(record) {
    const entry = element('li');
    entry.dataset.id = record.id;
    entry.dataset.seed = record.seed;
    entry.dataset.letter = record.letter;
    const label = element('span', entryLabel(record.seed, this.categories.name(record.letter)), 'entry-label');
    if (HistoryLog.timed(record)) label.append(' ', timeElement(record.at, true));
    const [text, does] = ENTRY_ACTIONS.restore;
    const restore = button(text, 'small restore');
    restore.setAttribute('aria-label', does(this.spokenName(record)));
    entry.append(label, restore);
    if (record.note) entry.append(element('p', record.note, 'note-text'));
    return entry;
  }

  // Beside the item: a draw that the browser had no room to keep, or what
  // was let go to keep it; gone once a save keeps everything again.
  renderSaveProblem({ full, shed }) {
    const problem = this.$('save-problem');
    problem.textContent = full ? STORAGE_FULL : shed > 0 ? shedText(shed) : '';
    problem.hidden = !full && shed === 0;
  }

  // An entry stays the same element while its record lives; a note that
  // changed elsewhere goes into its field unless the person is typing there.
  historyEntry(item) {
    let entry = this.historyEntries.get(item.id);
    if (!entry) {
      entry = this.itemEntry(item, { actions: ['open', 'copy', 'delete'], note: true });
      entry.dataset.id = item.id;
      this.historyEntries.set(item.id, entry);
      this.historyWatch.observe(entry);
    }
    if (this.entryItems.get(entry) === item) return entry;
    this.entryItems.set(entry, item);
    const field = entry.querySelector('textarea.note');
    if (field.value !== item.note && this.document.activeElement !== field) {
      field.value = item.note;
      showNoteLeft(field);
    }
    entry.querySelector('.note-text').textContent = item.note;
    return entry;
  }

  // A line made after its count came in, such as a history entry placed in
  // a later slice, shows it at once; the others wait for it.
  waitForChance(line, item) {
    const key = itemKey(item);
    const chance = this.state.counted.chances.get(key);
    if (chance) {
      showChance(line, chance, item);
      return;
    }
    if (!this.uncounted.has(key)) this.uncounted.set(key, new Set());
    this.uncounted.get(key).add(line);
  }

  // Every chance line whose count has come in shows it.
  renderChances(chances) {
    for (const [key, lines] of this.uncounted) {
      const chance = chances.get(key);
      if (!chance) continue;
      for (const line of lines) showChance(line, chance, this.itemOf(line));
      this.uncounted.delete(key);
    }
  }

  renderDrawnChance(line, chance, shown) {
    if (!line || !chance) return;
    showChance(line, chance, shown.pile[0]);
    // Longer than the line it replaces, it may take the item off the screen.
    this.itemToView = true;
  }


  // A copy control says for a moment whether it copied.
  renderCopied(copied) {
    for (const control of this.document.querySelectorAll('[data-copy-key][data-label]')) {
      control.textContent = control.dataset.label;
      delete control.dataset.label;
    }
    const control = copied && this.document.querySelector(`[data-copy-key="${copied.key}"]`);
    if (!control) return;
    control.dataset.label = control.textContent;
    control.textContent = copied.outcome;
  }

  // The history goes on paper once its chances are counted, every entry of
  // it, even those still to come a slice a frame; its control keeps the
  // focus meanwhile.
  renderPrinting(printing, history) {
    const control = this.$('print-history');
    control.textContent = printText(printing);
    control.disabled = history.length === 0;
    if (printing !== 'history') {
      delete this.document.body.dataset.print;
      return;
    }
    this.historyList.renderAll();
    this.document.body.dataset.print = 'history';
  }

  // Told once, as it comes.
  renderLinkNote(local) {
    const note = this.$('link-note');
    note.textContent = local ? LOCAL_LINK : '';
    note.hidden = !local;
  }

  // Where the focus goes: { on, letter or id, select, scroll }.
  focusTarget({ on, letter, id }) {
    if (on === 'category') return this.$(`category-${letter}`);
    if (on === 'delete') return this.document.querySelector(`#history li[data-id="${id}"] button.delete`);
    return this.$({ item: 'item-section', seed: 'seed', categories: 'categories', undo: 'undo', history: 'history',
      clear: 'clear-history', import: 'import-json' }[on]);
  }

  renderFocus(focus) {
    const target = focus && this.focusTarget(focus);
    if (!target) return;
    target.focus({ preventScroll: true });
    if (focus.select) target.select();
    if (focus.scroll) target.scrollIntoView({ block: 'nearest' });
  }

  // Once every chance of the shown draw is in, the draw is told whole: its
  // text, or null before.
  announcement(shown, { chances }) {
    if (!shown) return null;
    const pileChances = shown.pile.map((item) => chances.get(itemKey(item)));
    if (pileChances.some((chance) => !chance)) return null;
    return shown.pile.map((item, at) =>
      `${entryLabel(item.seed, this.categories.name(item.letter, item.category))}: ${shownText(item.text)}. `
      + chanceText(pileChances[at], item.category)).join(' ');
  }

  renderAnnouncement(text) {
    if (text !== null) this.$('announcement').textContent = text;
  }

  renderEveryCategory(everyCategory) {
    if (everyCategory) this.document.body.dataset.counted = 'true';
  }

  // The rows go in a slice at a time, so that a category of a thousand
  // items holds the page no longer than a slice.
  renderOdds(odds) {
    const rows = odds && odds.rows ? odds.rows : [];
    const most = rows.length > 0 ? rows[0].count : 1;
    const body = this.$('odds').tBodies[0];
    body.replaceChildren();
    this.oddsComplete = null;
    inSlices(rows.length, ODDS_SLICE, (from, end) => {
      body.append(...rows.slice(from, end).map((row) => this.oddsRow(row, most)));
    }, () => this.state.counted.odds === odds, () => {
      this.oddsComplete = odds;
      this.renderAgain('drawn-row');
    });
    this.$('odds-caption').textContent = oddsCaption(odds, odds && this.categories.name(odds.letter), rows.length);
  }

  oddsRow(row, most) {
    const tableRow = element('tr');
    tableRow.dataset.firstSeed = row.firstSeed;
    const bar = element('span', undefined, 'bar');
    bar.style.width = `${Math.max(row.count / most * 100, 0.5)}%`;
    const percentCell = element('td', undefined, 'number percent');
    percentCell.append(element('span', row.percent), bar);
    tableRow.append(element('td', String(row.count), 'number'), percentCell, element('td', row.item, 'odds-item'),
      element('td', row.numbers, 'odds-numbers'));
    return tableRow;
  }

  // The drawn row's values: whether the odds' rows are all in, the item of
  // the row to mark (null for none), the odds and whether they are open: a
  // box that opens scrolls to the drawn row anew, since a closed one has no
  // rows to scroll by.
  drawnRowValues() {
    const { passing: { shown, oddsOpen }, counted: { odds, chances } } = this.state;
    if (this.oddsComplete !== odds) return [false];
    const drawnChance = shown && chances.get(itemKey(shown.pile[0]));
    const mark = odds && odds.rows && drawnChance && odds.letter === shown.letter ? drawnChance.row.item : null;
    return [true, mark, odds, oddsOpen];
  }

  // The shown item's row stands out, with a few rows above it in view.
  renderDrawnRow(mark) {
    const tableRows = [...this.$('odds').tBodies[0].rows];
    const drawnAt = mark === null ? -1 : tableRows.findIndex((tableRow) => tableRow.cells[2].textContent === mark);
    tableRows.forEach((tableRow, at) => {
      tableRow.classList.toggle('drawn', at === drawnAt);
      if (at === drawnAt) tableRow.setAttribute('aria-current', 'true'); else tableRow.removeAttribute('aria-current');
    });
    if (drawnAt >= 0) requestAnimationFrame(() => this.scrollOddsTo(tableRows[Math.max(drawnAt - 3, 0)]));
  }

  // Within the table's own box, to a row's edge under the column names:
  // the page itself stays where it is. In the frame's own layout, once the
  // page has taken every change of the draw.
  scrollOddsTo(tableRow) {
    const box = this.$('odds').parentElement;
    const rowTop = tableRow.getBoundingClientRect().top;
    box.scrollTop += rowTop - box.getBoundingClientRect().top - box.clientTop - this.$('odds').tHead.offsetHeight;
  }

  renderSearch(search) {
    const summary = this.$('found-summary');
    const answer = search && search.answer;
    summary.textContent = !search ? '' : search.empty ? TYPE_SOME_TEXT
      : !answer ? SEARCHING : this.foundSummary(search, answer);
    if (answer) {
      summary.dataset.matches = answer.matches;
      summary.dataset.seeds = answer.seeds;
    } else {
      delete summary.dataset.matches;
      delete summary.dataset.seeds;
    }
    this.$('found').replaceChildren(...(answer ? answer.found : []).map((item) =>
      this.itemEntry(item, { chance: false, actions: ['draw'] })));
    this.$('found').scrollTop = 0;
    this.$('found-previous').hidden = !answer || search.offset === 0;
    this.$('found-more').hidden = !answer || search.offset + answer.found.length >= answer.matches;
  }

  foundSummary(search, answer) {
    return foundSummary(search, answer, search.letters ? this.categories.name(search.letters) : 'every category');
  }
}
