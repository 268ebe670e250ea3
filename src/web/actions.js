// The actions: each call of the view a change of the state. A click, a key,
// a link and back or forward all come to one path: a draw asked for here
// sets the address, and route() shows the draw that the address names. The
// actions know no markup: the view hands each event on as a call.
import { addressOf, withLetterInLowerCase } from './address.js';
import { copyText, download, navigation, print, share, today } from './browser.js';
import { HistoryLog } from './history_log.js';
import { itemKey, itemOf, wrapSeed } from './items.js';
import { Store, countOf } from './state.js';
import {
  COPIED, COPY_FAILED, PRESS_A_LETTER, clearedText, deletedText, entryLabel, importedText, letterHintText,
  notImportedText, programStopsText, pushedText, runTimeErrorText, tooLargeText, withForgottenText,
} from './words.js';

const FOUND_LIMIT = 200;
const COPIED_FOR = 1500;  // ms that a copy control says whether it copied
const UNDO_FOR = 10000;   // ms that Undo stays, unless a draw comes first
const ADDRESS_AGAIN = 1000;  // ms after which an address that the browser refused is written again
const EXPORTS = {
  text: ['md', 'text/markdown', HistoryLog.exportText],
  json: ['json', 'application/json', HistoryLog.exportJson],
};

export class PageActions {
  constructor({ library, categories, addresses, state, view, counting, store }) {
    Object.assign(this, { library, categories, addresses, state, view, counting, store });
    this.chanceAnswers = new Map();  // itemKey → the promise of its chance, asked for once
    this.arrived = null;  // itemKey → chance: those come in that the state is still to take
  }

  change(changes) {
    this.state.change(changes);
  }

  // The items of a draw, in the order of their seeds.
  pileOf({ seed, letter, count }) {
    return Array.from({ length: count }, (_, at) => itemOf(this.library, wrapSeed(seed + at), letter));
  }

  // The fields as they stand, as the state holds them: the count is 1 to 20.
  fields({ seedText, countText } = this.view.fieldTexts()) {
    return { ...this.addresses.seedFields(seedText), count: countOf(countText) };
  }

  // ----- Counting, whose answers come late. -----
  // Each ask sends its questions and returns the change that marks them as
  // asked; each answer is a change of its own.

  // The chances of the items not yet asked for; `first` for the drawn ones,
  // whose chances go before those of the history.
  askChances(items, first = false) {
    const { chances } = this.state.get().counted;
    const uncounted = items.filter((item) => !chances.has(itemKey(item)));
    for (const item of uncounted) {
      this.chanceAnswers.set(itemKey(item), this.counting.chanceOf(item.letter, item.seed, first)
        .then((chance) => this.chanceCame(itemKey(item), chance)));
    }
    return uncounted.length === 0 ? {}
      : { chances: new Map([...chances, ...uncounted.map((item) => [itemKey(item), null])]) };
  }

  // The chances that come in before the next task go into the state in one
  // change, which copies the map of chances once for all of them: a print
  // of a campaign brings ten thousand, and a copy each was seconds of the
  // page's time. Settles once they are in the state.
  chanceCame(key, chance) {
    if (!this.arrived) {
      const arrived = new Map();
      arrived.taken = new Promise((resolve) => setTimeout(() => {
        this.arrived = null;
        this.change({ chances: new Map([...this.state.get().counted.chances, ...arrived]) });
        resolve();
      }, 0));
      this.arrived = arrived;
    }
    this.arrived.set(key, chance);
    return this.arrived.taken;
  }

  // Asks for the chances of the items; settles once every one is in.
  countChances(items) {
    this.change(this.askChances(items));
    return Promise.all(items.map((item) => this.chanceAnswers.get(itemKey(item))));
  }

  askOdds(letter) {
    const { odds } = this.state.get().counted;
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

  // The next part of the matches, or the one before (`step` 1 or -1).
  searchPart(step) {
    const { text, letters, offset } = this.state.get().counted.search;
    this.search(text, letters, Math.max(offset + step * FOUND_LIMIT, 0));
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
      this.change({ ...changes, shown: null, problem: runTimeErrorText(failure) });
      return;
    }
    const { seedText: fieldText, log } = { ...this.state.get().kept, ...changes };
    const seedText = this.addresses.readSeed(fieldText).seed === draw.seed ? fieldText : String(draw.seed);
    const recorded = record ? this.recorded(log, pile) : {};
    const rolls = this.library.rolls(draw.letter, pile[0].seed);
    this.change({ ...changes, shown: { ...draw, pile, rolls }, problem: '', hint: '', categoryStop: draw.letter,
      ...this.addresses.seedFields(seedText), count: draw.count, ...recorded,
      ...this.askChances(pile, true), ...this.askOdds(draw.letter) });
  }

  // A draw put in the log; where the limit pushed entries out of the
  // history, the page says which went to recently deleted.
  recorded(log, pile) {
    const { records, pushed } = HistoryLog.drawnWithin(log, pile, Date.now());
    const notice = pushed.length === 0 ? ''
      : withForgottenText(pushedText(pushed, (record) => this.categories.name(record.letter)),
        HistoryLog.forgotten(log, records));
    return { log: records, undo: null, notice };
  }

  // Draws what the address names. A draw is recorded where the address is
  // new to this place in the tab's history (asked for here, a link opened or
  // pasted), and the place is marked, so that back, forward and a reload,
  // which come back to a marked place, record nothing.
  route() {
    const { draw, problem } = this.addresses.read(navigation.address());
    if (!draw) {
      // An address that names no draw clears the item; a wrong one leaves it.
      this.change(problem ? { problem } : { shown: null, problem: '' });
      return;
    }
    this.show(draw, !navigation.isMarked());
    navigation.mark(withLetterInLowerCase(navigation.address()));
  }

  // A seed that is none: nothing is drawn, the item shown stays, and the
  // page says where the program would stop.
  refuse(fields, problem) {
    this.change({ ...fields, problem: programStopsText(problem) });
  }

  // A draw asked for with the seed and the count of the fields; whether
  // their seed is one. The draw is shown and recorded first, and the
  // address follows: a browser that throttles address changes loses no
  // draw, and the address catches up with the last one shown.
  ask(letter, fields = this.fields()) {
    const { seed, problem } = this.addresses.readSeed(fields.seedText);
    if (problem) {
      this.refuse(fields, problem);
      return false;
    }
    const draw = { seed, letter, count: fields.count };
    this.show(draw, true, fields);
    this.followAddress();
    return true;
  }

  // The address of the draw shown, at a place of the tab's history of its
  // own, marked as drawn: Back, Forward and a reload record nothing. Where
  // the browser refuses the change, it is asked again a while later.
  followAddress() {
    clearTimeout(this.addressAgain);
    const { shown } = this.state.get().passing;
    if (!shown) return;
    const address = addressOf(shown);
    if (navigation.address() === address || navigation.goMarked(address)) return;
    this.addressAgain = setTimeout(() => this.followAddress(), ADDRESS_AGAIN);
  }

  // An entry of the history shown as the drawn item, recorded no more: at
  // a place of the tab's history of its own, marked as drawn.
  reopen({ seed, letter }) {
    this.show({ seed, letter, count: 1 }, false);
    this.followAddress();
    this.change({ focus: { on: 'item', scroll: true } });
  }

  // `key` names the control that copied, as the view gave it.
  async copy(key, text) {
    const copied = { key, outcome: (await copyText(text)) ? COPIED : COPY_FAILED };
    this.change({ copied });
    setTimeout(() => {
      if (this.state.get().passing.copied === copied) this.change({ copied: null });
    }, COPIED_FOR);
  }

  // ----- The view's calls. -----
  listen() {
    const { view } = this;
    view.bindAddressChange(() => this.route());
    view.bindSeedInput((seedText) => this.change({ ...this.addresses.seedFields(seedText), problem: '' }));
    view.bindCountChange(() => this.change(this.fields()));
    view.bindSearch((text, letters) => this.search(text, letters));
    view.bindSearchPart((step) => this.searchPart(step));
    view.bindSeedEnter(() => this.seedEntered());
    view.bindLetterKey((key) => this.letterKey(key));
    view.bindCategoryMove((letter) => this.change({ categoryStop: letter, focus: { on: 'category', letter } }));
    view.bindDraw((letter) => this.ask(letter));
    view.bindEntryAction((action, item, copyKey) => this.entryAction(action, item, copyKey));
    view.bindNewSeed(() => this.change({ ...this.newSeed(), problem: '' }));
    view.bindSkip(() => this.change({ focus: { on: 'item', scroll: true } }));
    view.bindPrint(() => this.printHistory());
    view.bindAfterPrint(() => this.change({ printing: null }));
    view.bindCopyLink((copyKey) => this.copyLink(copyKey));
    view.bindCopyPile((copyKey) => this.copyPile(copyKey));
    view.bindOddsToggle(() => this.change({ oddsOpen: !this.state.get().passing.oddsOpen }));
    view.bindButtonsInView((buttonsInView) => this.change({ buttonsInView }));
    view.bindDrawAnother(() => this.drawAnother());
    view.bindToSeed(() => this.change({ focus: { on: 'seed', select: true, scroll: true } }));
    view.bindStoredElsewhere((key) => {
      // Another tab changed what is kept: this one takes it in.
      if (key === Store.KEY || key === null) this.change({ log: this.state.get().kept.log });
    });
    view.bindClear(() => this.clear());
    view.bindUndo(() => this.undo());
    view.bindNote((item, note) =>
      this.change({ log: HistoryLog.annotate(this.state.get().kept.log, item.id, note, Date.now()) }));
    view.bindFilter((filter) => this.change({ filter }));
    view.bindRestore((id) => this.change({ log: HistoryLog.restore(this.state.get().kept.log, [id], Date.now()) }));
    view.bindExport((format) => this.exportHistory(format));
    view.bindImport((file) => this.importFile(file));
    view.bindAsideAction((action, key) => this.asideAction(action, key));
    view.bindShare(() => this.share());
    view.bindSeen((items) => this.change(this.askChances(items)));
  }

  // Enter in the seed field, as at the program's prompt: a letter next.
  seedEntered() {
    const fields = this.fields();
    const { problem } = this.addresses.readSeed(fields.seedText);
    if (problem) this.refuse(fields, problem);
    else this.change({ ...fields, problem: '', hint: PRESS_A_LETTER, focus: { on: 'categories' } });
  }

  letterKey(key) {
    const letter = key.toLowerCase();
    if (!this.categories.has(letter)) {
      this.change({ hint: letterHintText(key, letter) });
      return;
    }
    // Ready for the next seed, with the item left in view.
    if (this.ask(letter)) this.change({ focus: { on: 'seed', select: true } });
  }

  // The link of a page opened from disk names a file on this computer, which
  // the page then says.
  copyLink(copyKey) {
    if (navigation.isLocalFile()) this.change({ localLink: this.state.get().passing.shown });
    this.copy(copyKey, navigation.href());
  }

  copyPile(copyKey) {
    const { shown } = this.state.get().passing;
    if (shown) this.copy(copyKey, this.categories.copiedText(shown.pile));
  }

  drawAnother() {
    const { kept: { count }, passing: { shown } } = this.state.get();
    if (shown) this.ask(shown.letter, { ...this.newSeed(), count });
  }

  // The history goes on paper from its own control alone, once every chance
  // in it is in; printing gives the draw again afterwards.
  async printHistory() {
    if (this.state.get().passing.printing === 'counting') return;
    this.change({ printing: 'counting' });
    await this.countChances(this.view.historyShown());
    this.change({ printing: 'history' });
    print();
  }

  newSeed() {
    return this.addresses.seedFields(String(crypto.getRandomValues(new Int16Array(1))[0]));
  }

  // An entry's Copy, a found item's Draw, which draws it as the drawn item,
  // and a history entry's Open and Delete.
  entryAction(action, item, copyKey) {
    if (action === 'copy') {
      this.copy(copyKey, this.categories.copiedText([item]));
    } else if (action === 'draw') {
      this.ask(item.letter, this.fields({ seedText: String(item.seed), countText: '1' }));
      this.change({ focus: { on: 'item', scroll: true } });
    } else if (action === 'open') {
      this.reopen(item);
    } else if (action === 'delete') {
      const text = deletedText(item.seed, this.categories.name(item.letter, item.category));
      this.remove([item.id], text, { on: 'delete', id: item.id });
    }
  }

  // ----- The history. -----
  clear() {
    const { history } = this.state.get().kept;
    this.remove(history.map(({ id }) => id), clearedText(history.length), { on: 'clear' });
  }

  exportHistory(format) {
    const [extension, type, text] = EXPORTS[format];
    download(`magic-item-history-${today()}.${extension}`, type,
      text(this.state.get().kept.history, (item) => this.described(item)));
  }

  described(item) {
    return { label: entryLabel(item.seed, this.categories.name(item.letter, item.category)), item: item.text };
  }

  // Deletes entries with an Undo that stays for a while and until the next
  // draw; the focus goes to Undo, and after it to `after`.
  remove(ids, text, after) {
    if (ids.length === 0) return;
    const { log } = this.state.get().kept;
    const records = HistoryLog.remove(log, ids, Date.now());
    const undo = { text: withForgottenText(text, HistoryLog.forgotten(log, records)), ids, after };
    this.change({ log: records, undo, notice: '',
      focus: { on: 'undo' } });
    setTimeout(() => {
      if (this.state.get().passing.undo !== undo) return;
      this.change({ undo: null, ...(this.view.undoHasFocus() ? { focus: { on: 'history' } } : {}) });
    }, UNDO_FOR);
  }

  undo() {
    const { kept: { log }, passing: { undo } } = this.state.get();
    if (!undo) return;
    const restored = undo.imported ? HistoryLog.importUndone(log, undo.imported, Date.now())
      : HistoryLog.restore(log, undo.ids, Date.now());
    this.change({ log: restored, undo: null, notice: '', focus: undo.after });
  }

  // A JSON export read back and merged, with what it did told.
  async importFile(file) {
    if (file.size > HistoryLog.IMPORT_LIMIT) {
      this.change({ notice: tooLargeText(file.name), undo: null });
      return;
    }
    const read = HistoryLog.importJson(await file.text(), (letter) => this.categories.has(letter), Date.now());
    if (read.problem) {
      this.change({ notice: notImportedText(file.name, read.problem), undo: null });
      return;
    }
    const { log } = this.state.get().kept;
    const done = HistoryLog.imported(log, read.records, Date.now());
    const text = withForgottenText(importedText(file.name, read, done, (record) => this.categories.name(record.letter)),
      HistoryLog.forgotten(log, done.records));
    // Undone whole until the next draw or deletion.
    const changed = done.added.length + done.back.length + done.pushed.length > 0;
    this.change({ log: done.records, notice: text, undo: changed ? { text, imported: done, after: { on: 'import' } } : null });
  }

  // A text put aside: downloaded as it is, or discarded.
  asideAction(action, key) {
    if (action === 'download') {
      download(`magic-item-unread-${today()}.txt`, 'text/plain', this.store.asideText(key));
      return;
    }
    this.store.discard(key);
    this.change({ storage: { found: {}, aside: this.store.aside() }, focus: { on: 'history' } });
  }

  // The drawn item or pile through the browser's share sheet.
  share() {
    const { shown } = this.state.get().passing;
    if (shown) share(this.categories.copiedText(shown.pile));
  }

  // An address opened cold draws at once, and is recorded; a reload, which
  // comes back to a marked place, is not.
  open() {
    this.route();
    this.counting.counted.then(() => this.change({ everyCategory: true }));
  }
}
