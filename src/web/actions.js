// The actions: each event of the page a change of the state. A click, a key,
// a link and back or forward all come to one path: a draw asked for here
// sets the address, and route() shows the draw that the address names.
import { addressOf } from './address.js';
import { HistoryLog } from './history_log.js';
import { itemKey, itemOf, wrapSeed } from './items.js';
import { Store, countOf } from './state.js';
import { countedText, lateText, numberFormat, pushedText, wrongShapeText } from './view.js';

const FOUND_LIMIT = 200;
const PROGRAM_STOPS = 'The program would stop here with run-time error 106.';
const COPIED_FOR = 1500;  // ms that a copy control says whether it copied
const UNDO_FOR = 10000;   // ms that Undo stays, unless a draw comes first
const IMPORT_LIMIT = 4 * 1024 * 1024;  // bytes of a file to import, far above a full history

export class PageActions {
  constructor({ library, categories, addresses, state, view, counting, store }) {
    Object.assign(this, { library, categories, addresses, state, view, counting, store });
    this.chanceAnswers = new Map();  // itemKey → the promise of its row, asked for once
  }

  change(changes) {
    this.state.change(changes);
  }

  $(id) {
    return document.getElementById(id);
  }

  // The items of a draw, in the order of their seeds.
  pileOf({ seed, letter, count }) {
    return Array.from({ length: count }, (_, at) => itemOf(this.library, wrapSeed(seed + at), letter));
  }

  // The fields as they stand, as the state holds them: the count is 1 to 20.
  fields(seedText = this.$('seed').value, countText = this.$('count').value) {
    return { ...this.addresses.seedFields(seedText), count: countOf(countText) };
  }

  // ----- Counting, whose answers come late. -----
  // Each ask sends its questions and returns the change that marks them as
  // asked; each answer is a change of its own.

  // The chances of the items not yet asked for; `first` for the drawn ones,
  // whose chances go before those of the history.
  askChances(items, first = false) {
    const { chances } = this.state.get();
    const uncounted = items.filter((item) => !chances.has(itemKey(item)));
    for (const item of uncounted) {
      this.chanceAnswers.set(itemKey(item), this.counting.chanceOf(item.letter, item.seed, first).then((row) => {
        this.change({ chances: new Map(this.state.get().chances).set(itemKey(item), row) });
      }));
    }
    return uncounted.length === 0 ? {}
      : { chances: new Map([...chances, ...uncounted.map((item) => [itemKey(item), null])]) };
  }

  // Asks for the chances of the items; settles once every one is in.
  countChances(items) {
    this.change(this.askChances(items));
    return Promise.all(items.map((item) => this.chanceAnswers.get(itemKey(item))));
  }

  // For the drawn item: the seeds that give it whole, every line as it is.
  askWhole(item) {
    const key = itemKey(item);
    const { wholes } = this.state.get();
    if (wholes.has(key)) return {};
    this.counting.seedsOfWholeItem(item.letter, item.seed).then((seeds) => {
      this.change({ wholes: new Map(this.state.get().wholes).set(key, { seeds }) });
    });
    return { wholes: new Map(wholes).set(key, null) };
  }

  askOdds(letter) {
    const { odds } = this.state.get();
    if (odds && odds.letter === letter) return {};
    this.counting.odds(letter).then((rows) => this.change({ odds: { letter, rows } }));
    return { odds: { letter, rows: null } };
  }

  // The part of the matches from `offset` on.
  search(text, letters, offset = 0) {
    const question = { text, letters, offset, answer: null };
    if (text.trim() === '') {
      this.counting.withdraw('find');
      this.change({ search: { ...question, empty: true } });
      return;
    }
    this.change({ search: question });
    this.counting.find(text, letters, offset, FOUND_LIMIT).then((answer) =>
      this.change({ search: { ...question, answer } }));
  }

  searchPart(offset) {
    const { text, letters } = this.state.get().search;
    this.search(text, letters, offset);
  }

  // ----- Drawing. -----
  // Shows a draw, with the other changes that come with it; a draw the user
  // asked for goes into the history, one that back or forward brings back
  // does not.
  show(draw, record, changes = {}) {
    let pile;
    try {
      pile = this.pileOf(draw);
    } catch (failure) {
      // No seed reaches a stop of the tables, but the page says so if one did.
      this.change({ ...changes, shown: null, problem: `The item stopped with a run-time error, as the program would: ${failure}` });
      return;
    }
    const state = { ...this.state.get(), ...changes };
    const seedText = this.addresses.readSeed(state.seedText).seed === draw.seed ? state.seedText : String(draw.seed);
    const recorded = record ? this.recorded(state.log, pile) : {};
    const rolls = this.library.rolls(draw.letter, pile[0].seed);
    this.change({ ...changes, shown: { ...draw, pile, rolls }, problem: '', hint: '', categoryStop: draw.letter,
      ...this.addresses.seedFields(seedText), count: draw.count, ...recorded,
      ...this.askChances(pile, true), ...this.askWhole(pile[0]), ...this.askOdds(draw.letter) });
  }

  // A draw put in the log; where the limit pushed entries out of the
  // history, the page says which went to recently deleted.
  recorded(log, pile) {
    const { records, pushed } = HistoryLog.drawnWithin(log, pile, Date.now());
    return { log: records, undo: null, notice: pushed.length === 0 ? '' : pushedText(pushed, this.categories) };
  }

  // Draws what the address names. A draw is recorded where the address is
  // new to this place in the tab's history (asked for here, a link opened or
  // pasted), and the place is marked, so that back, forward and a reload,
  // which come back to a marked place, record nothing.
  route() {
    const { draw, problem } = this.addresses.read(location.hash);
    if (!draw) {
      this.change({ shown: null, problem: problem ?? '' });
      return;
    }
    this.show(draw, history.state === null);
    history.replaceState({ drawn: true }, '');
  }

  // A seed that is none: nothing is drawn, and the page says where the
  // program would stop.
  refuse(fields, problem) {
    this.change({ ...fields, shown: null, problem: `${problem} ${PROGRAM_STOPS}` });
  }

  // A draw asked for with the seed and the count of the fields; whether
  // their seed is one.
  ask(letter, fields = this.fields()) {
    const { seed, problem } = this.addresses.readSeed(fields.seedText);
    if (problem) {
      this.refuse(fields, problem);
      return false;
    }
    const draw = { seed, letter, count: fields.count };
    const address = addressOf(draw);
    if (location.hash === address) {
      this.show(draw, true, fields);
    } else {
      // The address first, while the page's layout is as the last frame
      // left it: a new address makes the browser look for its place in the
      // page. The draw follows from the hashchange event, after the change.
      location.hash = address;
      this.change(fields);
    }
    return true;
  }

  // An entry of the history shown as the drawn item, recorded no more: at
  // a place of the tab's history of its own, marked as drawn.
  reopen({ seed, letter }) {
    const draw = { seed, letter, count: 1 };
    const address = addressOf(draw);
    if (location.hash !== address) history.pushState({ drawn: true }, '', address);
    this.show(draw, false);
    this.change({ focus: { target: 'item-section', scroll: true } });
  }

  async copy(key, text) {
    const copied = { key, outcome: (await copyText(text)) ? 'Copied' : 'Copy failed' };
    this.change({ copied });
    setTimeout(() => {
      if (this.state.get().copied === copied) this.change({ copied: null });
    }, COPIED_FOR);
  }

  // ----- The events. -----
  listen() {
    this.listenToTheFields();
    this.listenToTheKeys();
    this.listenToTheButtons();
    this.listenToTheHistory();
    window.addEventListener('hashchange', () => this.route());
  }

  listenToTheFields() {
    this.$('seed').addEventListener('input', (event) =>
      this.change({ ...this.addresses.seedFields(event.target.value), problem: '' }));
    // A count being typed anew is left alone until it holds something.
    this.$('count').addEventListener('change', () => {
      if (this.$('count').value.trim() !== '') this.change(this.fields());
    });
    this.$('find-form').addEventListener('submit', (event) => {
      event.preventDefault();
      this.search(this.$('find').value, this.$('find-letter').value);
    });
  }

  // Enter in the seed field, then a letter, as at the program's prompt.
  listenToTheKeys() {
    this.$('seed').addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      const fields = this.fields();
      const { problem } = this.addresses.readSeed(fields.seedText);
      if (problem) this.refuse(fields, problem);
      else this.change({ ...fields, problem: '', hint: 'Now press a category’s letter.', focus: { target: 'categories' } });
    });
    // A letter draws only where the letters are: in the grid of categories,
    // where Enter in the seed field leads. Elsewhere a key is the control's.
    document.addEventListener('keydown', (event) => {
      if (!this.$('categories').contains(event.target)) return;
      if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1 || event.key === ' ') return;
      event.preventDefault();
      this.letterKey(event.key);
    });
    this.$('category-buttons').addEventListener('keydown', (event) => {
      const letter = this.categoryAfter(event.target.dataset.letter, event.key);
      if (letter === undefined || event.ctrlKey || event.altKey || event.metaKey) return;
      event.preventDefault();
      this.change({ categoryStop: letter, focus: { target: `category-${letter}` } });
    });
  }

  // The arrow keys, Home and End on a category button: the button they lead
  // to, or none.
  categoryAfter(letter, key) {
    const { letters } = this.categories;
    const at = letters.indexOf(letter);
    const columns = this.view.categoryColumns();
    const to = { ArrowLeft: Math.max(at - 1, 0), ArrowRight: Math.min(at + 1, letters.length - 1),
      ArrowUp: at - columns, ArrowDown: at + columns, Home: 0, End: letters.length - 1 }[key];
    return at < 0 || to === undefined ? undefined : letters[to] ?? letter;
  }

  letterKey(key) {
    const letter = key.toLowerCase();
    if (!this.categories.has(letter)) {
      const hint = letter === 'q' ? 'q quits the program at the console; the page has nothing to quit.'
        : `“${key}” names no category.`;
      this.change({ hint: `${hint} Press a category’s letter, or t for true random.` });
      return;
    }
    // Ready for the next seed, with the item left in view.
    if (this.ask(letter)) this.change({ focus: { target: 'seed', select: true } });
  }

  listenToTheButtons() {
    this.$('category-buttons').addEventListener('click', (event) => {
      const categoryButton = event.target.closest('button[data-letter]');
      if (categoryButton) this.ask(categoryButton.dataset.letter);
    });
    document.addEventListener('click', (event) => {
      const control = event.target.closest('button[data-action]');
      if (control) this.entryAction(control, this.view.itemOf(control));
    });
    this.$('new-seed').addEventListener('click', () => this.change({ ...this.newSeed(), problem: '' }));
    this.listenToThePhoneParts();
    this.$('found-more').addEventListener('click', () => this.searchPart(this.state.get().search.offset + FOUND_LIMIT));
    this.$('found-previous').addEventListener('click', () =>
      this.searchPart(Math.max(this.state.get().search.offset - FOUND_LIMIT, 0)));
    // The skip link moves the focus to the item and leaves the address as it is.
    document.querySelector('a.skip').addEventListener('click', (event) => {
      event.preventDefault();
      this.change({ focus: { target: 'item-section', scroll: true } });
    });
    this.$('print-history').addEventListener('click', () => this.printHistory());
    window.addEventListener('afterprint', () => this.change({ printing: null }));
    this.$('copy-link').addEventListener('click', () => this.copyLink());
    this.$('copy-pile').addEventListener('click', () => {
      const { shown } = this.state.get();
      if (shown) this.copy('copy-pile', this.categories.copiedText(shown.pile));
    });
  }

  // The link of a page opened from disk names a file on this computer, which
  // the page then says.
  copyLink() {
    if (location.protocol === 'file:') this.change({ localLink: this.state.get().shown });
    this.copy('copy-link', location.href);
  }

  // The history goes on paper from its own control alone, once every chance
  // in it is in; printing gives the draw again afterwards.
  async printHistory() {
    if (this.state.get().printing === 'counting') return;
    this.change({ printing: 'counting' });
    await this.countChances(this.state.get().history);
    this.change({ printing: 'history' });
    window.print();
  }

  newSeed() {
    return this.addresses.seedFields(String(crypto.getRandomValues(new Int16Array(1))[0]));
  }

  // The odds' toggle, and the bar to draw again, which shows while the
  // category buttons are mostly out of view.
  listenToThePhoneParts() {
    this.$('odds-toggle').addEventListener('click', () => this.change({ oddsOpen: !this.state.get().oddsOpen }));
    new IntersectionObserver(([buttons]) => this.change({ buttonsInView: buttons.intersectionRatio >= 0.5 }),
      { threshold: 0.5 }).observe(this.$('category-buttons'));
    this.$('draw-another').addEventListener('click', () => {
      const { shown, count } = this.state.get();
      if (shown) this.ask(shown.letter, { ...this.newSeed(), count });
    });
    this.$('to-seed').addEventListener('click', () =>
      this.change({ focus: { target: 'seed', select: true, scroll: true } }));
  }

  // An entry's Copy, a found item's Draw, which draws it as the drawn item,
  // and a history entry's Open and Delete.
  entryAction(control, item) {
    const action = control.dataset.action;
    if (action === 'copy') {
      this.copy(control.dataset.copyKey, this.categories.copiedText([item]));
    } else if (action === 'draw') {
      this.ask(item.letter, this.fields(String(item.seed), '1'));
      this.change({ focus: { target: 'item-section', scroll: true } });
    } else if (action === 'open') {
      this.reopen(item);
    } else if (action === 'delete') {
      const label = `seed ${item.seed}, ${this.categories.name(item.letter, item.category)}`;
      this.remove([item.id], `Deleted ${label}.`, `#history li[data-id="${item.id}"] button.delete`);
    }
  }

  // ----- The history. -----
  listenToTheHistory() {
    // Another tab changed what is kept: this one takes it in.
    window.addEventListener('storage', (event) => {
      if (event.key === Store.KEY || event.key === null) this.change({ log: this.state.get().log });
    });
    this.$('clear-history').addEventListener('click', () => {
      const { history } = this.state.get();
      this.remove(history.map(({ id }) => id), `History cleared: ${countedText(history.length, 'entry', 'entries')}.`,
        '#clear-history');
    });
    this.$('undo').addEventListener('click', () => this.undo());
    this.$('history').addEventListener('input', (event) => {
      if (!event.target.matches('input.note')) return;
      const { id } = this.view.itemOf(event.target);
      this.change({ log: HistoryLog.annotate(this.state.get().log, id, event.target.value, Date.now()) });
    });
    for (const [id, extension, type, text] of [['export-text', 'md', 'text/markdown', HistoryLog.exportText],
      ['export-json', 'json', 'application/json', HistoryLog.exportJson]]) {
      this.$(id).addEventListener('click', () => download(`magic-item-history-${today()}.${extension}`, type,
        text(this.state.get().history, (item) => this.described(item))));
    }
    this.$('import-json').addEventListener('change', (event) => this.importFile(event.target));
    this.$('storage-note').addEventListener('click', (event) => this.asideAction(event.target.closest('button')));
    this.$('share').addEventListener('click', () => this.share());
  }

  described(item) {
    return { label: `Seed ${item.seed}, ${this.categories.name(item.letter, item.category)}`, item: item.text };
  }

  // Deletes entries with an Undo that stays for a while and until the next
  // draw; the focus goes to Undo, and after it to `after`.
  remove(ids, text, after) {
    if (ids.length === 0) return;
    const undo = { text, ids, after };
    this.change({ log: HistoryLog.remove(this.state.get().log, ids, Date.now()), undo, notice: '',
      focus: { target: 'undo' } });
    setTimeout(() => {
      if (this.state.get().undo !== undo) return;
      const focused = document.activeElement === this.$('undo');
      this.change({ undo: null, ...(focused ? { focus: { target: 'history' } } : {}) });
    }, UNDO_FOR);
  }

  undo() {
    const { undo, log } = this.state.get();
    if (!undo) return;
    const restored = undo.imported ? HistoryLog.importUndone(log, undo.imported, Date.now())
      : HistoryLog.restore(log, undo.ids, Date.now());
    this.change({ log: restored, undo: null, notice: '', focus: { selector: undo.after } });
  }

  // A JSON export read back and merged, with what it did told.
  async importFile(input) {
    const [file] = input.files;
    input.value = '';
    if (!file) return;
    if (file.size > IMPORT_LIMIT) {
      this.change({ notice: `${file.name} is larger than any history that the page exports: nothing imported.`,
        undo: null });
      return;
    }
    const read = HistoryLog.importJson(await file.text(), (letter) => this.categories.has(letter), Date.now());
    if (read.problem) {
      this.change({ notice: `${file.name}: ${read.problem} Nothing imported.`, undo: null });
      return;
    }
    const done = HistoryLog.imported(this.state.get().log, read.records, Date.now());
    const wrong = read.wrong.length === 0 ? '' : ` ${wrongShapeText(read.wrong, read.of, 'of the file')}`;
    const late = read.late.length === 0 ? '' : ` ${lateText(read.late, read.of, 'of the file')}`;
    const pushed = done.pushed.length === 0 ? '' : ` ${pushedText(done.pushed, this.categories)}`;
    const text = `Imported ${file.name}: ${countedText(read.records.length, 'entry', 'entries')}, `
      + `${numberFormat.format(done.added.length + done.back.length)} of them new.${pushed}${wrong}${late}`;
    // Undone whole until the next draw or deletion.
    const changed = done.added.length + done.back.length + done.pushed.length > 0;
    this.change({ log: done.records, notice: text, undo: changed ? { text, imported: done, after: '#import-json' } : null });
  }

  // A text put aside: downloaded as it is, or discarded.
  asideAction(control) {
    if (!control || !control.dataset.key) return;
    const { key } = control.dataset;
    if (control.classList.contains('download')) {
      download(`magic-item-unread-${today()}.txt`, 'text/plain', this.store.asideText(key));
      return;
    }
    this.store.discard(key);
    this.change({ storage: { found: {}, aside: this.store.aside() }, focus: { target: 'history' } });
  }

  // The drawn item or pile through the browser's share sheet; a page
  // opened from disk shares no address, which no other device could open.
  share() {
    const { shown } = this.state.get();
    if (!shown || !navigator.share) return;
    const link = location.protocol === 'file:' ? {} : { url: location.href };
    navigator.share({ title: 'magic-item', text: this.categories.copiedText(shown.pile), ...link }).catch(() => {});
  }

  // An address opened cold draws at once, and is recorded; a reload, which
  // comes back to a marked place, is not.
  open() {
    this.route();
    this.view.whenSeen((items) => this.change(this.askChances(items)));
    this.counting.counted.then(() => this.change({ counted: true }));
  }
}

// The clipboard, or where the browser refuses it, a copy from a scratch
// field that no one sees.
async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const scratch = document.createElement('textarea');
    scratch.value = text;
    scratch.setAttribute('readonly', '');
    scratch.className = 'scratch';
    document.body.append(scratch);
    scratch.select();
    const copied = document.execCommand('copy');
    scratch.remove();
    return copied;
  }
}

// The day as a file's name gives it: 2026-12-31.
const today = () => new Date().toISOString().slice(0, 10);

// Offers a text as a file to download.
function download(name, type, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}
