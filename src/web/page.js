// The page: a seed and a category give the item, its chance, its place in
// the history and the odds of its category; the search finds the seeds of an
// item. This file puts its parts together, as their imports name them; it is
// the one script of the page, and the counting workers run it too.
import { Counting, serveCounting } from './counting.js';
import { Categories, itemOf } from './items.js';
import { MagicItemLibrary } from './library.js';
// The module's loader, as Emscripten writes it.
import MagicItemModule from 'magic-item-module';
import { PageActions } from './actions.js';
import { Addresses } from './address.js';
import { PageState, Store, historyItems, openingState } from './state.js';
import { PageView } from './view.js';

// The library over the module's code (base64).
const openLibrary = (moduleBase64) => MagicItemLibrary.open(MagicItemModule, moduleBase64);

function start(library) {
  const categories = new Categories(library.categories());
  const addresses = new Addresses(library, categories);
  const view = new PageView(document, categories);
  const store = new Store(categories);
  const historyOf = historyItems((seed, letter) => itemOf(library, seed, letter));
  const opening = openingState(store.load(), store.aside(), document.getElementById('seed').value, historyOf);
  const state = new PageState(store, { ...opening, ...addresses.seedFields(opening.seedText) },
    (current) => view.render(current), historyOf);
  const actions = new PageActions({ library, categories, addresses, state, view, store,
    counting: Counting.ofPage(document) });
  actions.listen();
  // Nothing waits unsaved as the page goes.
  window.addEventListener('pagehide', () => state.save());
  state.render();
  actions.open();
  view.markReady();
}

function open() {
  openLibrary(document.getElementById('magic-item-binary').textContent).then(start, (failure) => {
    const problem = document.getElementById('seed-error');
    problem.textContent = `The page could not start its module: ${failure}`;
    problem.hidden = false;
  });
}

if (typeof WorkerGlobalScope !== 'undefined' && self instanceof WorkerGlobalScope) serveCounting(self, openLibrary);
else if (typeof document !== 'undefined') open();

// What the page's script offers beside the page itself: its library, for the
// tests and the benchmarks that run the page's own module.
export { openLibrary };
