// The page's state, in one place, and what a reload keeps of it. Every
// change goes through PageState.change, which stores what is kept and then
// has the page rendered anew; nothing changes the state while it is rendered.
import { HistoryLog } from './history_log.js';
import { PILE_LIMIT } from './items.js';

// The count that a field's text asks for: a whole number from 1 to
// PILE_LIMIT, 1 for a text that is no number.
export function countOf(text) {
  const count = Math.round(Number(text));
  return Number.isFinite(count) ? Math.min(Math.max(count, 1), PILE_LIMIT) : 1;
}

// The history, the seed's text and the count, kept in the browser's local
// storage. What it cannot read it puts aside as it was, under a key of its
// own, and never writes over; where there is no room for that, it leaves
// the text where it is and writes nothing. Where the browser refuses
// storage, load and save say so and the page goes on without; where its
// storage is full, save says so, and the next save tries again.
export class Store {
  static KEY = 'magic-item';
  static ASIDE = 'magic-item unread ';  // and the time it was put aside

  constructor(categories) {
    this.isLetter = (letter) => categories.has(letter);
    this.blocked = false;        // whether a text that could not be read stays where it is
    this.putAsideText = null;    // the text last put aside, put aside once
    this.written = null;         // { text, log }: what this tab wrote last, read back without parsing
  }

  // { read, kept, found }: what was stored (HistoryLog.readStored), whether
  // the browser keeps anything, and what in it could not be read or was cut.
  load() {
    let text;
    try {
      text = localStorage.getItem(Store.KEY);
    } catch {
      return { read: { records: [] }, kept: false, found: {} };
    }
    if (text === null) return { read: { records: [] }, kept: true, found: {} };
    const read = HistoryLog.readStored(text, this.isLetter, Date.now());
    if (read.unreadable || read.wrong.length > 0 || read.late.length > 0) this.putAside(text);
    return { read: read.unreadable ? { records: [] } : read, kept: true, found: read };
  }

  putAside(text) {
    if (text === this.putAsideText) return;
    try {
      localStorage.setItem(`${Store.ASIDE}${Date.now()}`, text);
      this.putAsideText = text;
    } catch {
      this.blocked = true;
    }
  }

  // The texts put aside, [{ key, length }], the stored one first while it
  // stays where it is.
  aside() {
    try {
      const keys = Object.keys(localStorage).filter((key) => key.startsWith(Store.ASIDE)).sort();
      return (this.blocked ? [Store.KEY, ...keys] : keys)
        .map((key) => ({ key, length: localStorage.getItem(key)?.length ?? 0 }));
    } catch {
      return [];
    }
  }

  asideText(key) {
    return localStorage.getItem(key) ?? '';
  }

  discard(key) {
    localStorage.removeItem(key);
    if (key === Store.KEY) this.blocked = false;
  }

  // The log merged with what a stored text holds, put aside where it cannot be read.
  mergedWith(text, log) {
    const stored = text === null ? { records: [] } : HistoryLog.readStored(text, this.isLetter, Date.now());
    if (stored.unreadable) this.putAside(text);
    return stored.unreadable ? log : HistoryLog.merge(log, stored.records);
  }

  // Keeps the seed's text, the count and the log merged with what another
  // tab stored since: { log, refused, full, shed }, the log as kept (or as
  // given, where nothing was), whether the browser refused storage or had
  // no room, and how many of recently deleted were let go to make room.
  save({ seedText, count, log }) {
    if (this.blocked) return { log };
    let text;
    try {
      text = localStorage.getItem(Store.KEY);
    } catch {
      return { log, refused: true };
    }
    const merged = this.written?.text === text ? HistoryLog.merge(log, this.written.log) : this.mergedWith(text, log);
    if (this.blocked) return { log };
    return this.write(text, { seedText, count, records: merged });
  }

  // Where there is no room, the entries deleted longest ago are let go, half
  // of recently deleted at a time, until the rest fits: never a live entry.
  write(text, kept) {
    let { records } = kept;
    for (;;) {
      const next = HistoryLog.storedText({ ...kept, records });
      try {
        if (next !== text) localStorage.setItem(Store.KEY, next);
        this.written = { text: next, log: records };
        return { log: records, shed: kept.records.length - records.length };
      } catch (failure) {
        const bin = HistoryLog.recentlyDeleted(records);
        if (!isStorageFull(failure)) return { log: kept.records, refused: true };
        if (bin.length === 0) return { log: kept.records, full: true };
        const letGo = new Set(bin.slice(Math.floor(bin.length / 2)));
        records = records.filter((record) => !letGo.has(record));
      }
    }
  }
}

// Whether a failure to store is for want of room, as each browser names it.
const isStorageFull = (failure) => failure instanceof DOMException
  && (failure.name === 'QuotaExceededError' || failure.name === 'NS_ERROR_DOM_QUOTA_REACHED' || failure.code === 22);

// After the frame that shows a change: a campaign's history takes longer to
// write than a frame lasts. A hidden page draws no frames.
function afterTheFrame(then) {
  if (document.hidden) setTimeout(then, 0); else requestAnimationFrame(() => setTimeout(then, 0));
}

// The live entries of a log as the history's items, newest first: each
// record with its item, made once for as long as the record stays as it is.
export function historyItems(itemOf) {
  const items = new WeakMap();
  return (log) => HistoryLog.live(log).map((record) => {
    if (!items.has(record)) items.set(record, { ...itemOf(record.seed, record.letter), ...record });
    return items.get(record);
  });
}

// The state as the page opens: what the store kept, or the field's own
// seed and a count of 1. `historyOf` gives the history of a log.
export function openingState({ read, kept, found }, aside, seedText, historyOf) {
  return {
    // Kept: what the store keeps, and what follows from it.
    seedText: read.seedText ?? seedText,
    count: read.count ?? 1,
    log: read.records,  // every draw kept, HistoryLog's records
    history: historyOf(read.records),  // the live ones with their items, newest first
    stored: kept,     // false once the browser has refused to keep the history
    full: false,      // whether the last save found no room in the browser's storage
    shed: 0,          // how many of recently deleted the last save let go to make room
    storage: { found, aside },  // what the store could not read, and the texts it put aside
    // Counted: the workers' answers.
    chances: new Map(),  // itemKey → the item's chance, { whole, row }, null while it is counted
    odds: null,       // { letter, rows }, rows null while they are counted
    search: null,     // { text, letters, offset, answer, empty }, answer null while counted
    everyCategory: false,  // whether the odds of every category are counted
    // Passing: what the screen shows for now.
    shown: null,      // the draw on the screen: { seed, letter, count, pile, rolls }
    seedCounts: undefined,  // the seed that counts in seedText, where it holds one
    problem: '',      // why nothing is drawn
    hint: '',         // what the keyboard's last key did
    undo: null,       // { text, ids, after }: what Undo brings back, for a while, and where the focus goes then
    notice: '',       // what the last import did
    copied: null,     // { key, outcome }: what the last copy control did, for a moment
    focus: null,      // { on, letter or id, select, scroll }: where a key or a click sends the focus
    printing: null,   // 'history' on paper in place of the draw, 'counting' its chances first, or null
    localLink: null,  // the shown draw whose link was copied from a page on disk
    categoryStop: undefined,  // the category button that the Tab key stops at: the last drawn, at first the first
    oddsOpen: false,  // whether the odds are open on a phone, where they open on request
    buttonsInView: true,  // whether the category buttons are in view, so that no bar to draw again is needed
    filter: '',       // the text that the history's filter looks for
  };
}

// The state in three parts: { kept, counted, passing }. Each change names
// its keys alone; the state puts each in its part.
export class PageState {
  static PARTS = {
    kept: ['seedText', 'count', 'log', 'history', 'stored', 'full', 'shed', 'storage'],
    counted: ['chances', 'odds', 'search', 'everyCategory'],
    passing: ['shown', 'seedCounts', 'problem', 'hint', 'undo', 'notice', 'copied', 'focus', 'printing', 'localLink',
      'categoryStop', 'oddsOpen', 'buttonsInView', 'filter'],
  };

  static PART_OF = new Map(Object.entries(PageState.PARTS).flatMap(([part, keys]) => keys.map((key) => [key, part])));

  // The keys whose values the store keeps.
  static STORED = ['seedText', 'count', 'log'];

  constructor(store, opening, renderPage, historyOf, later = afterTheFrame) {
    this.store = store;
    this.current = PageState.withChanges({ kept: {}, counted: {}, passing: {} }, opening);
    this.renderPage = renderPage;
    this.historyOf = historyOf;
    this.later = later;
    this.rendering = false;
    this.unsaved = false;
  }

  // The state with the changed keys, each part that changed a new object.
  static withChanges(state, changes) {
    const next = { ...state };
    for (const [key, value] of Object.entries(changes)) {
      const part = PageState.PART_OF.get(key);
      if (!part) throw new Error(`the state holds no ${key}`);
      if (next[part] === state[part]) next[part] = { ...state[part] };
      next[part][key] = value;
    }
    return next;
  }

  get() {
    return this.current;
  }

  // The one way the state changes: the changed keys, then the page
  // rendered; what the store keeps is saved after the frame that shows it.
  change(changes) {
    if (this.rendering) throw new Error('the state was changed while the page was rendered');
    const logChanged = 'log' in changes && !HistoryLog.same(changes.log, this.current.kept.log);
    this.current = PageState.withChanges(this.current,
      logChanged ? { ...changes, history: this.historyOf(changes.log) } : changes);
    if (PageState.STORED.some((key) => key in changes)) this.saveSoon();
    this.render();
  }

  saveSoon() {
    if (this.unsaved) return;
    this.unsaved = true;
    this.later(() => this.save());
  }

  // What the store keeps, merged there with what other tabs kept; and how
  // the save went, for the page to tell.
  save() {
    if (!this.unsaved) return;
    this.unsaved = false;
    const { kept } = this.current;
    const { log, refused, full, shed = 0 } = this.store.save(kept);
    const changes = { stored: kept.stored && !refused, full: Boolean(full), shed };
    if (!HistoryLog.same(log, kept.log)) Object.assign(changes, { log, history: this.historyOf(log) });
    this.current = PageState.withChanges(this.current, changes);
    this.render();
  }

  render() {
    this.rendering = true;
    try {
      this.renderPage(this.current);
    } finally {
      this.rendering = false;
    }
  }
}
