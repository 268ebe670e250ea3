// The page: a seed and a category give the item, its chance, its place in
// the history and the odds of its category; the search finds the seeds of an
// item. Its parts, each in a file of its own: the items and their names
// (items.js), the history's log of draws (history_log.js), the state and
// its storage (state.js), the address (address.js), the view drawn from the
// state (view.js), the actions that turn events into changes of the state
// (actions.js), and the counting workers behind their door (counting.js).
// Here they are put together.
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
  state.draw();
  actions.open();
  view.markReady();
}

MagicItemLibrary.open(document.getElementById('magic-item-binary').textContent).then(start, (failure) => {
  const problem = document.getElementById('seed-error');
  problem.textContent = `The page could not start its module: ${failure}`;
  problem.hidden = false;
});
