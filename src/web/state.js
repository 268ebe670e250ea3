// The page's state, in one place, and what a reload keeps of it. Every
// change goes through PageState.change, which stores what is kept and then
// has the page drawn anew; nothing changes the state while it is drawn.
const PILE_LIMIT = 20;
const HISTORY_LIMIT = 500;

// The count that a field's text asks for: a whole number from 1 to
// PILE_LIMIT, 1 for a text that is no number.
function countOf(text) {
  const count = Math.round(Number(text));
  return Number.isFinite(count) ? Math.min(Math.max(count, 1), PILE_LIMIT) : 1;
}

// The history, the seed's text and the count, kept in the browser's local
// storage. Where the browser refuses it, load and save say so and the page
// goes on without.
class Store {
  static KEY = 'magic-item';

  // { stored, kept }: what was stored, {} where nothing was.
  load() {
    try {
      const stored = JSON.parse(localStorage.getItem(Store.KEY) ?? 'null');
      return { stored: stored && typeof stored === 'object' ? stored : {}, kept: true };
    } catch {
      return { stored: {}, kept: false };
    }
  }

  // Whether the browser kept it.
  save({ seedText, count, history }) {
    const draws = history.map(({ seed, letter }) => [seed, letter]);
    try {
      localStorage.setItem(Store.KEY, JSON.stringify({ seedText, count, history: draws }));
      return true;
    } catch {
      return false;
    }
  }
}

// The draws of a stored history that name a seed and a category, at most
// HISTORY_LIMIT of them: [{ seed, letter }], newest first.
function storedDraws(draws, categories) {
  if (!Array.isArray(draws)) return [];
  return draws.filter((draw) => Array.isArray(draw) && Number.isInteger(draw[0])
    && draw[0] === wrapSeed(draw[0]) && categories.has(draw[1]))
    .slice(0, HISTORY_LIMIT).map(([seed, letter]) => ({ seed, letter }));
}

// The state as the page opens: what the store kept, or the field's own
// seed and a count of 1. `itemOf` gives the item of a seed and a letter.
function openingState({ stored, kept }, seedText, categories, itemOf) {
  const count = stored.count;
  return {
    seedText: typeof stored.seedText === 'string' ? stored.seedText : seedText,
    count: Number.isInteger(count) && count >= 1 && count <= PILE_LIMIT ? count : 1,
    history: storedDraws(stored.history, categories).map(({ seed, letter }) => itemOf(seed, letter)),  // newest first
    kept,             // false once the browser has refused to keep the history
    shown: null,      // the draw on the screen: { seed, letter, count, pile, rolls }
    seedCounts: undefined,  // the seed that counts in seedText, where it holds one
    problem: '',      // why nothing is drawn
    hint: '',         // what the keyboard's last key did
    chances: new Map(),  // itemKey → the item's row of the odds, null while it is counted
    wholes: new Map(),   // itemKey → { seeds } that give the whole item (null: its row names it whole),
                         //   null while they are counted
    odds: null,       // { letter, rows }, rows null while they are counted
    search: null,     // { text, letters, offset, answer, empty }, answer null while counted
    askedAddress: null,  // the address of a draw asked for here, until the page has gone to it
    copied: null,     // { key, outcome }: what the last copy control did, for a moment
    focus: null,      // { target, select, scroll }: where a key or a click sends the focus
    counted: false,   // whether the odds of every category are counted
    printing: null,   // 'history' on paper in place of the draw, 'counting' its chances first, or null
    localLink: null,  // the shown draw whose link was copied from a page on disk
    categoryStop: undefined,  // the category button that the Tab key stops at: the last drawn, at first the first
    oddsOpen: false,  // whether the odds are open on a phone, where they open on request
    buttonsInView: true,  // whether the category buttons are in view, so that no bar to draw again is needed
  };
}

class PageState {
  // The keys whose values the store keeps.
  static KEPT = ['seedText', 'count', 'history'];

  constructor(store, opening, render) {
    this.store = store;
    this.current = opening;
    this.render = render;
    this.rendering = false;
  }

  get() {
    return this.current;
  }

  // The one way the state changes: the changed keys, then the page drawn.
  change(changes) {
    if (this.rendering) throw new Error('the state was changed while the page was drawn');
    const next = { ...this.current, ...changes };
    if (PageState.KEPT.some((key) => key in changes) && !this.store.save(next)) next.kept = false;
    this.current = next;
    this.draw();
  }

  draw() {
    this.rendering = true;
    try {
      this.render(this.current);
    } finally {
      this.rendering = false;
    }
  }
}
