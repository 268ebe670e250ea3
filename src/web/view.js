// The view: the page drawn from the state, and nothing else. It asks the
// module nothing and changes no state; it draws again only the parts whose
// state changed, and it never writes into a field over what the person
// has typed there. Every text goes in as text, never as markup.
import { HistoryLog } from './history_log.js';
import { itemKey, shownText } from './items.js';
import { Store, countOf } from './state.js';

const ODDS_SLICE = 25;
const HISTORY_SLICE = 25;
export const numberFormat = new Intl.NumberFormat('en');
const LOCAL_LINK = 'This link opens the page from a file on this computer: it works on this computer only. '
  + 'On another device, the same seed and category give the same item.';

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

// "3 entries", "1 entry".
export const countedText = (count, one, many) => `${numberFormat.format(count)} ${count === 1 ? one : many}`;

// The entries of a list that are of a wrong shape, by their numbers (the
// first twenty): "Of the 12 entries kept in this browser, 2 are ...: number 3, 7."
export function wrongShapeText(wrong, of, where) {
  return `Of the ${numberFormat.format(of)} entries ${where}, ${numberFormat.format(wrong.length)} `
    + `${wrong.length === 1 ? 'is' : 'are'} of a shape that the page does not read, left out: `
    + `number ${placesText(wrong)}.`;
}

// The entries of a list whose time the page does not keep, by their numbers.
export function lateText(late, of, where) {
  return `Of the ${numberFormat.format(of)} entries ${where}, ${numberFormat.format(late.length)} `
    + `${late.length === 1 ? 'carries a time' : 'carry times'} later than a day from now or out of range, `
    + `refused: number ${placesText(late)}.`;
}

// The first twenty places of a list: "3, 7 and 12 more".
function placesText(places) {
  const more = places.length > 20 ? ` and ${numberFormat.format(places.length - 20)} more` : '';
  return places.slice(0, 20).map((place) => numberFormat.format(place)).join(', ') + more;
}

// What the history's limit moved to recently deleted: the entries, the
// first few named.
export function pushedText(pushed, categories) {
  const named = pushed.slice(0, 3).map((record) => `seed ${record.seed}, ${categories.name(record.letter)}`);
  const more = pushed.length > 3 ? ` and ${numberFormat.format(pushed.length - 3)} more` : '';
  return `The history keeps ${numberFormat.format(HistoryLog.LIMIT)} entries: `
    + `${countedText(pushed.length, 'entry', 'entries')} without a note, the oldest, went to recently deleted `
    + `(${named.join('; ')}${more}).`;
}

// An entry's controls: [text, what it does to "seed S, category"].
const ENTRY_ACTIONS = {
  open: ['Open', (name) => `Open seed ${name} as the drawn item`],
  copy: ['Copy', (name) => `Copy the item of seed ${name}`],
  delete: ['Delete', (name) => `Delete seed ${name} from the history`],
  draw: ['Draw', (name) => `Draw seed ${name}`],
};

// What the page found in what the browser kept: the lines that tell it.
function storageFindings({ unreadable, wrong = [], late = [], of, cut = {} }) {
  return [
    unreadable && 'The history kept in this browser could not be read: the page begins a new one beside it.',
    wrong.length > 0 && wrongShapeText(wrong, of, 'kept in this browser'),
    late.length > 0 && lateText(late, of, 'kept in this browser'),
    cut.notes && `${countedText(cut.notes, 'note was', 'notes were')} longer than ${HistoryLog.NOTE_LIMIT} `
      + 'characters: cut there.',
    cut.seedText && `The seed text kept was ${numberFormat.format(cut.seedText)} characters long: its first `
      + `${HistoryLog.SEED_TEXT_LIMIT} are kept.`,
  ].filter(Boolean);
}
const seedsGive = (count) => `${numberFormat.format(count)} ${count === 1 ? 'gives' : 'give'}`;
const ofAllSeeds = (count) => `${numberFormat.format(count)} of the 65,536 seeds ${count === 1 ? 'gives' : 'give'}`;

// The chance is the count of the item's row in the catalog's odds. The
// row is named by its first line with the span of numbers it holds in the
// place of the rolled one ("Oil of Impact 3-5 uses", where the odds write #),
// so that the count is not read as that of these very charges. Where
// the row leaves out lines of the drawn item (a weapon's mind, a list of
// contents), `whole` gives the seeds of the item with every line as it is,
// told first: { seeds }, or null while they are counted.
const rowName = ({ item, numbers }) => (numbers ? item.replace('#', numbers) : item);

function chanceText(oddsRow, whole) {
  const { count, percent } = oddsRow;
  const row = `“${rowName(oddsRow)}” (${percent}\u00a0%)`;
  if (whole === undefined || (whole && whole.seeds === null)) return `Chance: ${ofAllSeeds(count)} ${row}.`;
  if (whole === null) return `Chance: ${ofAllSeeds(count)} ${row}; counting this whole item…`;
  return `Chance: ${ofAllSeeds(whole.seeds)} this whole item; ${seedsGive(count)} ${row}.`;
}

function showChance(line, row) {
  line.dataset.count = row.count;
  line.textContent = chanceText(row);
}

// Draws `count` things a slice at a time, a slice a frame, so that neither
// a task nor a frame's layout holds the page for long; once `current` turns
// false, a newer drawing of the same part has taken over.
function inSlices(count, size, drawSlice, current, done = () => {}) {
  const next = (from) => {
    if (!current()) return;
    const end = Math.min(from + size, count);
    drawSlice(from, end);
    if (end < count) requestAnimationFrame(() => next(end)); else done();
  };
  next(0);
}

export class PageView {
  constructor(document, categories) {
    this.document = document;
    this.categories = categories;
    this.drawn = new Map();          // part → the state it was last drawn from
    this.written = new Map();        // field → the value last written into it
    this.entryItems = new WeakMap();  // an entry's element → its item
    this.historyEntries = new Map();  // a history entry's id → its element, drawn once
    this.canShare = typeof navigator.share === 'function';
    this.uncounted = new Map();      // itemKey → the chance lines still waiting for it
    this.copyKeys = 0;
    this.state = null;
    this.seen = () => {};
    // The history's chances are counted for the entries that come into view.
    this.historyWatch = new IntersectionObserver((sightings) => this.entriesSeen(sightings), { rootMargin: '200px' });
    this.itemToView = false;  // whether the drawn item is to be brought into view once the page is drawn
    this.drawCategories();
    for (const id of ['copy-link', 'copy-pile']) this.$(id).dataset.copyKey = id;
  }

  $(id) {
    return this.document.getElementById(id);
  }

  // The category buttons and the search's choice of category, drawn once.
  // The buttons are one stop of the Tab key, so that the item comes a few
  // presses after the seed; the arrow keys move among them.
  drawCategories() {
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

  drawCategoryStop(stop = this.categories.list[0].letter) {
    for (const categoryButton of this.$('category-buttons').children) {
      categoryButton.tabIndex = categoryButton.dataset.letter === stop ? 0 : -1;
    }
  }

  // How many buttons stand in a row of the grid, for the arrow keys.
  categoryColumns() {
    return getComputedStyle(this.$('category-buttons')).gridTemplateColumns.split(' ').length;
  }

  // The item of the entry that holds this node, for the actions.
  itemOf(node) {
    return this.entryItems.get(node.closest('.entry'));
  }

  // `seen` hears of the items of the history whose entries come into view.
  whenSeen(seen) {
    this.seen = seen;
  }

  entriesSeen(sightings) {
    const seen = sightings.filter((sighting) => sighting.isIntersecting).map((sighting) => sighting.target);
    for (const entry of seen) this.historyWatch.unobserve(entry);
    if (seen.length > 0) this.seen(seen.map((entry) => this.entryItems.get(entry)));
  }

  // Whether any of the values differs from those the part was last drawn
  // from; the part is then counted as drawn from them.
  changed(part, ...values) {
    const last = this.drawn.get(part);
    if (last && last.length === values.length && last.every((value, at) => value === values[at])) return false;
    this.drawn.set(part, values);
    return true;
  }

  render(state) {
    this.state = state;
    this.drawFields(state);
    if (this.changed('shown', state.shown)) this.drawShown(state.shown);
    if (this.changed('history', state.history)) this.drawHistory(state.history);
    if (this.changed('odds', state.odds)) this.drawOdds(state.odds);
    if (this.changed('search', state.search)) this.drawSearch(state.search);
    if (this.changed('chances', state.chances)) this.drawChances(state.chances);
    this.drawDrawnChance(state);
    if (this.changed('copied', state.copied)) this.drawCopied(state.copied);
    if (this.changed('storage', state.kept, state.storage)) this.drawStorage(state);
    if (this.changed('notice', state.undo, state.notice)) this.drawNotice(state);
    if (this.changed('category-stop', state.categoryStop)) this.drawCategoryStop(state.categoryStop);
    if (this.changed('focus', state.focus)) this.drawFocus(state.focus);
    if (this.changed('counted', state.counted) && state.counted) this.document.body.dataset.counted = 'true';
    this.drawLinkNote(state);
    if (this.changed('printing', state.printing, state.history)) this.drawPrinting(state);
    this.drawAnnouncement(state);
    this.drawPhoneParts(state);
    this.markDrawnRow();
    // Measured once the page is drawn whole, so that it is laid out once.
    if (this.itemToView) this.bringItemIntoView();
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
    if (value === this.written.get(field)) return;
    this.written.set(field, value);
    const editing = this.document.activeElement === field && reading(field.value) !== value;
    if (!editing) field.value = value;
  }

  // A text written anew, even the same, is laid out anew: what has not
  // changed is left alone.
  drawFields({ seedText, count, seedCounts, problem, hint }) {
    const seedField = this.$('seed');
    this.writeField(seedField, seedText);
    this.writeField(this.$('count'), String(count), (text) => String(countOf(text)));
    if (!this.changed('field-notes', seedCounts, problem, hint)) return;
    this.$('seed-value').textContent = seedCounts === undefined ? '' : `Seed that counts: ${seedCounts}`;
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
    const label = element('span', `Seed ${item.seed}, ${this.categories.name(item.letter, item.category)}`,
      'entry-label');
    const controls = element('span', undefined, 'entry-actions');
    controls.append(...actions.map((action) => this.entryButton(item, action)));
    heading.append(label, controls);
    const text = element('pre', undefined, 'item');
    text.append(...shownText(item.text).split(/(?<=\n)/).map(itemLine));
    entry.append(heading, text);
    if (!item.text.endsWith('\n')) {
      entry.append(element('p', 'The last line is left open: at the console, the next prompt continues it.',
        'help open-line'));
    }
    if (chance) {
      const chanceLine = element('p', 'Counting its chance…', 'chance');
      // The drawn item's chance is drawn apart, with its whole item's count.
      if (ids) chanceLine.id = 'chance'; else this.waitForChance(chanceLine, itemKey(item));
      entry.append(chanceLine);
    }
    if (note) entry.append(this.noteField(item));
    if (ids) {
      label.id = 'item-label';
      text.id = 'item';
    }
    return entry;
  }

  // An entry's control: the history's Open, Copy and Delete, the pile's
  // Copy, the search's Draw.
  entryButton(item, action) {
    const [text, does] = ENTRY_ACTIONS[action];
    const control = button(text, `small ${action}`);
    control.dataset.action = action;
    control.setAttribute('aria-label', does(`${item.seed}, ${this.categories.label(item.letter)}`));
    if (action === 'copy') control.dataset.copyKey = `entry-${this.copyKeys++}`;
    return control;
  }

  // A history entry's note, such as who got the item.
  noteField(item) {
    const field = element('input', undefined, 'note');
    Object.assign(field, { type: 'text', value: item.note, maxLength: HistoryLog.NOTE_LIMIT, autocomplete: 'off',
      placeholder: 'who got it, where it is' });
    field.setAttribute('aria-label', `Note on seed ${item.seed}, ${this.categories.label(item.letter)}`);
    const label = element('label', undefined, 'note-field');
    label.append(element('span', 'Note'), field);
    return label;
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

  drawShown(shown) {
    const [first, ...rest] = shown ? shown.pile : [];
    this.$('shown').replaceChildren(...(first
      ? [this.itemEntry(first, { tag: 'div', ids: true }), this.rollsSection(shown.rolls)]
      : [element('p', 'Type a seed and pick a category.', 'help'), this.emptyItem()]));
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
  drawPhoneParts({ oddsOpen, shown, buttonsInView }) {
    if (!this.changed('phone-parts', oddsOpen, shown, buttonsInView)) return;
    const toggle = this.$('odds-toggle');
    toggle.setAttribute('aria-expanded', String(oddsOpen));
    toggle.textContent = oddsOpen ? 'Hide the odds' : 'Show the odds';
    this.$('draw-bar').hidden = !shown || buttonsInView;
    if (shown) this.$('draw-another').textContent = `New seed, ${this.categories.name(shown.letter)}`;
  }

  // What the page found in the browser's storage, and each text that it
  // put aside, to download or discard.
  drawStorage({ kept, storage: { found, aside } }) {
    const lines = kept ? storageFindings(found)
      : ['This browser keeps nothing for the page: the history will not be kept.'];
    const paragraphs = lines.map((line) => element('p', line));
    for (const { key, length } of kept ? aside : []) {
      const paragraph = element('p', key === Store.KEY
        ? `There is no room to keep its text aside (${numberFormat.format(length)} characters), so the page `
          + 'leaves it where it is and keeps nothing new until it is discarded; download it first.'
        : `A text that could not be read is kept aside as it was (${numberFormat.format(length)} characters).`);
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
  drawNotice({ undo, notice }) {
    const text = undo ? undo.text : notice;
    this.$('history-notice-text').textContent = text;
    this.$('undo').hidden = !undo;
  }

  // The entries that stay keep their place: a draw only adds its own at
  // the top, and the oldest that no longer fit go.
  drawHistory(history) {
    const list = this.$('history');
    const ids = new Set(history.map(({ id }) => id));
    for (const [id, entry] of this.historyEntries) {
      if (ids.has(id)) continue;
      entry.remove();
      this.historyWatch.unobserve(entry);
      this.historyEntries.delete(id);
    }
    this.placeEntries(list, history);
    for (const id of ['clear-history', 'export-text', 'export-json']) this.$(id).disabled = history.length === 0;
  }

  // A slice at a time, so that a page opened with a full history is ready
  // at once.
  placeEntries(list, history) {
    inSlices(history.length, HISTORY_SLICE, (from, end) => this.placeEntriesFrom(list, history, from, end),
      () => this.state.history === history);
  }

  placeEntriesFrom(list, history, from, end) {
    for (let at = from; at < end; ++at) {
      const entry = this.historyEntry(history[at]);
      if (list.children[at] !== entry) list.insertBefore(entry, list.children[at] ?? null);
    }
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
    const field = entry.querySelector('input.note');
    if (field.value !== item.note && this.document.activeElement !== field) field.value = item.note;
    return entry;
  }

  // A line made after its count came in, such as a history entry placed in
  // a later slice, shows it at once; the others wait for it.
  waitForChance(line, key) {
    const row = this.state.chances.get(key);
    if (row) {
      showChance(line, row);
      return;
    }
    if (!this.uncounted.has(key)) this.uncounted.set(key, new Set());
    this.uncounted.get(key).add(line);
  }

  // Every chance line whose count has come in shows it.
  drawChances(chances) {
    for (const [key, lines] of this.uncounted) {
      const row = chances.get(key);
      if (!row) continue;
      for (const line of lines) showChance(line, row);
      this.uncounted.delete(key);
    }
  }

  // The drawn item's chance: its row's count, and where the row leaves out
  // lines of the item, the count of the whole item.
  drawDrawnChance({ shown, chances, wholes }) {
    const line = this.$('chance');
    const key = shown && itemKey(shown.pile[0]);
    const row = key && chances.get(key);
    const whole = key && wholes.get(key);
    if (!line || !row || !this.changed('drawn-chance', line, row, whole)) return;
    line.dataset.count = row.count;
    if (whole && whole.seeds !== null) line.dataset.itemCount = whole.seeds;
    line.textContent = chanceText(row, whole);
    // Still counting, it stays off paper.
    line.toggleAttribute('data-counting', whole === null);
    // Longer than the line it replaces, it may take the item off the screen.
    this.itemToView = true;
  }


  // A copy control says for a moment whether it copied.
  drawCopied(copied) {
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
  drawPrinting({ printing, history }) {
    const control = this.$('print-history');
    control.textContent = printing === 'counting' ? 'Counting its chances…' : 'Print history';
    control.disabled = history.length === 0;
    if (printing !== 'history') {
      delete this.document.body.dataset.print;
      return;
    }
    this.placeEntriesFrom(this.$('history'), history, 0, history.length);
    this.document.body.dataset.print = 'history';
  }

  // Told once, as it comes.
  drawLinkNote({ localLink, shown }) {
    const note = this.$('link-note');
    const local = localLink !== null && localLink === shown;
    if (!this.changed('link-note', local)) return;
    note.textContent = local ? LOCAL_LINK : '';
    note.hidden = !local;
  }

  drawFocus(focus) {
    const target = focus && (focus.selector ? this.document.querySelector(focus.selector) : this.$(focus.target));
    if (!target) return;
    target.focus({ preventScroll: true });
    if (focus.select) target.select();
    if (focus.scroll) target.scrollIntoView({ block: 'nearest' });
  }

  // Once every chance of the shown draw is in, the draw is told whole.
  drawAnnouncement({ shown, chances, wholes }) {
    if (!shown || this.drawn.get('announced') === shown) return;
    const rows = shown.pile.map((item) => chances.get(itemKey(item)));
    const whole = wholes.get(itemKey(shown.pile[0]));
    if (rows.some((row) => !row) || whole === null) return;
    this.drawn.set('announced', shown);
    this.$('announcement').textContent = shown.pile.map((item, at) =>
      `Seed ${item.seed}, ${this.categories.name(item.letter, item.category)}: ${shownText(item.text)}. `
      + chanceText(rows[at], at === 0 ? whole : undefined)).join(' ');
  }

  // The rows go in a slice at a time, so that a category of a thousand
  // items holds the page no longer than a slice.
  drawOdds(odds) {
    const rows = odds && odds.rows ? odds.rows : [];
    const most = rows.length > 0 ? rows[0].count : 1;
    const body = this.$('odds').tBodies[0];
    body.replaceChildren();
    this.oddsComplete = null;
    inSlices(rows.length, ODDS_SLICE, (from, end) => {
      body.append(...rows.slice(from, end).map((row) => this.oddsRow(row, most)));
    }, () => this.state.odds === odds, () => {
      this.oddsComplete = odds;
      this.markDrawnRow();
    });
    this.$('odds-caption').textContent = !odds ? 'Draw an item to see the odds of its category.'
      : !odds.rows ? `${this.categories.name(odds.letter)}: counting…`
        : `${this.categories.name(odds.letter)}: ${numberFormat.format(rows.length)} items`;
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

  // The shown item's row stands out, with a few rows above it in view.
  markDrawnRow() {
    const { shown, odds, chances, oddsOpen } = this.state;
    if (this.oddsComplete !== odds) return;
    const drawnRow = shown && chances.get(itemKey(shown.pile[0]));
    const mark = odds && odds.rows && drawnRow && odds.letter === shown.letter ? drawnRow.item : null;
    // A box that opens scrolls to the drawn row anew: a closed one has no rows to scroll by.
    if (!this.changed('drawn-row', mark, odds, oddsOpen)) return;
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

  drawSearch(search) {
    const summary = this.$('found-summary');
    const answer = search && search.answer;
    summary.textContent = !search ? '' : search.empty ? 'Type some of the item’s text.'
      : !answer ? 'Searching every seed…' : this.foundSummary(search, answer);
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

  // Over every category a seed may match in several: the summary counts
  // the matches as seed-and-category pairs, and the distinct seeds.
  foundSummary({ text, letters, offset }, { matches, seeds, found }) {
    const where = letters ? this.categories.name(letters) : 'every category';
    if (matches === 0) return `No seed gives an item with “${text}” in ${where}.`;
    const counted = letters ? countedText(matches, 'seed gives', 'seeds give')
      : `${countedText(matches, 'match (a seed-and-category pair)', 'matches (seed-and-category pairs)')} from `
        + `${countedText(seeds, 'distinct seed', 'distinct seeds')} ${matches === 1 ? 'gives' : 'give'}`;
    const part = matches > found.length
      ? ` Shown: ${numberFormat.format(offset + 1)} to ${numberFormat.format(offset + found.length)}.` : '';
    return `${counted} an item with “${text}” in ${where}.${part}`;
  }
}
