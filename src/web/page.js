'use strict';
// The page: a seed and a category give the item, its chance, its place in
// the history and the odds of its category; the search finds the seeds of an
// item. Its parts: the store (what a reload keeps), the address (the draw it
// names), the state in one place, the view drawn from the state, and the
// events that change the state. Every text goes in as text, never as markup.
(() => {
  const PILE_LIMIT = 20;
  const HISTORY_LIMIT = 500;
  const FOUND_LIMIT = 200;
  const ODDS_SLICE = 100;
  const NEAR_DRAWN = 30;  // more rows than the odds' box shows
  const SEED_FORMS = 'A seed is a whole number: 42, +42, -7, or hexadecimal after $ (as $2A or -$1), '
    + 'up to 2147483647 or $FFFFFFFF.';
  const PROGRAM_STOPS = 'The program would stop here with run-time error 106.';

  const $ = (id) => document.getElementById(id);
  const seedField = $('seed');
  const countField = $('count');
  const numberFormat = new Intl.NumberFormat('en');

  function element(tag, text, className) {
    const node = document.createElement(tag);
    if (text !== undefined) node.textContent = text;
    if (className) node.className = className;
    return node;
  }

  function button(text, className) {
    const node = element('button', text, className);
    node.type = 'button';
    return node;
  }

  // The item as the page shows it: its last line end dropped.
  const shownText = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);
  const wrapSeed = (seed) => ((seed + 32768) % 65536 + 65536) % 65536 - 32768;
  const itemKey = ({ letter, seed }) => `${letter} ${seed}`;

  // The history, the seed's text and the count, kept in the browser's local
  // storage. Where the browser refuses it, `kept` turns false and the page
  // goes on without.
  class Store {
    static KEY = 'magic-item';

    constructor() {
      this.kept = true;
    }

    load() {
      try {
        const stored = JSON.parse(localStorage.getItem(Store.KEY) ?? 'null');
        return stored && typeof stored === 'object' ? stored : {};
      } catch {
        this.kept = false;
        return {};
      }
    }

    save({ seedText, count, history }) {
      const draws = history.map(({ seed, letter }) => [seed, letter]);
      try {
        localStorage.setItem(Store.KEY, JSON.stringify({ seedText, count, history: draws }));
      } catch {
        this.kept = false;
      }
    }
  }

  // The address of a draw: #seed=S&letter=L, with &count=N for a pile.
  function addressOf({ seed, letter, count }) {
    return `#seed=${seed}&letter=${letter}` + (count > 1 ? `&count=${count}` : '');
  }

  function start(library) {
    const counting = Counting.ofPage(document);
    const categories = library.categories();
    const labelOf = new Map(categories.map(({ letter, label }) => [letter, label]));
    const letters = categories.map(({ letter }) => letter).join('');
    const store = new Store();

    // "t true random: d rods" names the category that true random picked.
    function categoryName(letter, category) {
      const name = `${letter} ${labelOf.get(letter)}`;
      return category && category !== letter ? `${name}: ${categoryName(category)}` : name;
    }

    // The seed that counts in a text, or why there is none: `none` says
    // what to do where the text holds no seed at all.
    function readSeed(text, none = 'Type a seed first.') {
      const reading = library.readSeed(text);
      if (reading.kind === MagicItemLibrary.SEED) return { seed: reading.seed };
      if (reading.kind === MagicItemLibrary.NO_SEED) return { problem: `${none} ${SEED_FORMS}` };
      return { problem: `“${text.trim()}” is not a whole number. ${SEED_FORMS}` };
    }

    // The draw that an address names: { draw }, { problem } naming the part
    // that is wrong, or {} for an address that names no draw.
    function readAddress(hash) {
      const parts = new URLSearchParams(hash.replace(/^#/, ''));
      if (![...parts.keys()].some((name) => ['seed', 'letter', 'count'].includes(name))) return {};
      const { seed, problem } = readSeed(parts.get('seed') ?? '', 'It names no seed.');
      if (problem) return { problem: `The address’s seed: ${problem}` };
      const letter = parts.get('letter') ?? '';
      if (letter.length !== 1 || !labelOf.has(letter)) {
        return { problem: `The address’s letter “${letter}” names no category: it is one of ${[...letters].join(' ')}.` };
      }
      const countText = parts.get('count') ?? '1';
      const count = /^[0-9]{1,2}$/.test(countText) ? Number(countText) : 0;
      if (count < 1 || count > PILE_LIMIT) {
        return { problem: `The address’s count “${countText}” is not a whole number from 1 to ${PILE_LIMIT}.` };
      }
      return { draw: { seed, letter, count } };
    }

    // The items of a draw, in the order of their seeds.
    function pileOf({ seed, letter, count }) {
      return Array.from({ length: count }, (_, i) => {
        const itemSeed = wrapSeed(seed + i);
        return { seed: itemSeed, letter, ...library.turn(letter, itemSeed) };
      });
    }

    function storedHistory(draws) {
      if (!Array.isArray(draws)) return [];
      const valid = draws.filter((draw) => Array.isArray(draw) && Number.isInteger(draw[0])
        && draw[0] === wrapSeed(draw[0]) && labelOf.has(draw[1]));
      return valid.slice(0, HISTORY_LIMIT).map(([seed, letter]) => pileOf({ seed, letter, count: 1 })[0]);
    }

    // ----- The state, in one place. -----
    const stored = store.load();
    const state = {
      seedText: typeof stored.seedText === 'string' ? stored.seedText : seedField.value,
      count: Number.isInteger(stored.count) && stored.count >= 1 && stored.count <= PILE_LIMIT ? stored.count : 1,
      history: storedHistory(stored.history),  // newest first
      shown: null,      // the draw on the screen: { seed, letter, count, pile }
      problem: '',      // why nothing is drawn
      hint: '',         // what the keyboard's last key did
      chances: new Map(),  // itemKey → the item's row of the odds
      odds: null,       // { letter, rows }, rows null while they are counted
      search: null,     // { text, letters, answer }, answer null while counted
      announced: null,  // the draw last announced whole
    };
    const asked = { odds: 0, search: 0 };

    function change(changes) {
      Object.assign(state, changes);
      if ('history' in changes || 'seedText' in changes || 'count' in changes) store.save(state);
      render();
    }

    // ----- Counting, whose answers come late. -----
    // The chance of an item, asked for once: a promise of its row.
    const chancesAsked = new Map();
    function chanceOf(item) {
      const key = itemKey(item);
      if (!chancesAsked.has(key)) {
        chancesAsked.set(key, counting.chanceOf(item.letter, item.seed).then((row) => {
          state.chances.set(key, row);
          render();
          return row;
        }));
      }
      return chancesAsked.get(key);
    }

    function countChances(items) {
      items.forEach(chanceOf);
    }

    function countOdds(letter) {
      if (state.odds && state.odds.letter === letter) return;
      const request = ++asked.odds;
      change({ odds: { letter, rows: null } });
      counting.odds(letter).then((rows) => {
        if (request === asked.odds) change({ odds: { letter, rows } });
      });
    }

    // The part of the matches from `offset` on; a search asked for while
    // another is counted takes over from it.
    function search(text, searchLetters, offset = 0) {
      const request = ++asked.search;
      if (text.trim() === '') {
        change({ search: { text, letters: searchLetters, offset, answer: null, empty: true } });
        return;
      }
      change({ search: { text, letters: searchLetters, offset, answer: null } });
      counting.find(text, searchLetters, offset, FOUND_LIMIT).then((answer) => {
        if (request === asked.search) change({ search: { text, letters: searchLetters, offset, answer } });
      });
    }

    function searchPart(offset) {
      const { text, letters: searchLetters } = state.search;
      search(text, searchLetters, offset);
    }

    // ----- Drawing: a click, a key, a link and back or forward all come to show(). -----
    function show(draw, record) {
      let pile;
      try {
        pile = pileOf(draw);
      } catch (failure) {
        // No seed reaches a stop of the tables, but the page says so if one did.
        change({ shown: null, problem: `The item stopped with a run-time error, as the program would: ${failure}` });
        return;
      }
      const seedText = readSeed(state.seedText).seed === draw.seed ? state.seedText : String(draw.seed);
      const history = record ? [...pile, ...state.history].slice(0, HISTORY_LIMIT) : state.history;
      change({ shown: { ...draw, pile }, problem: '', hint: '', seedText, count: draw.count, history });
      countChances(pile);
      countOdds(draw.letter);
    }

    // Draws what the address names; a draw the user asked for goes into the
    // history, one that back or forward brings back does not.
    let askedAddress = null;
    function route(record) {
      const { draw, problem } = readAddress(location.hash);
      if (problem) change({ shown: null, problem });
      else if (draw) show(draw, record);
      else change({ shown: null, problem: '' });
    }

    // A draw asked for with the seed and the count that the fields hold.
    function ask(letter) {
      takeFields();
      const { seed, problem } = readSeed(state.seedText);
      if (problem) {
        change({ shown: null, problem: `${problem} ${PROGRAM_STOPS}` });
        return false;
      }
      const address = addressOf({ seed, letter, count: state.count });
      if (location.hash === address) {
        show({ seed, letter, count: state.count }, true);
      } else {
        askedAddress = address;
        location.hash = address;
      }
      return true;
    }

    // ----- The view, drawn from the state. -----
    const drawn = {};

    // The entry of an item, for the drawn item, the pile, the history and
    // the search: the seed and the category, the item (each line its own
    // block, so that a long line wraps under itself), its chance and its
    // buttons.
    function itemEntry(item, { tag = 'li', ids = false, chance = true, actions = [] } = {}) {
      const entry = element(tag, undefined, 'entry');
      entry.dataset.seed = item.seed;
      entry.dataset.letter = item.letter;
      const heading = element('div', undefined, 'entry-heading');
      const label = element('span', `Seed ${item.seed}, ${categoryName(item.letter, item.category)}`, 'entry-label');
      heading.append(label, ...actions.map((action) => action(item)));
      const text = element('pre', undefined, 'item');
      text.append(...shownText(item.text).split(/(?<=\n)/).map((line) => element('span', line, 'line')));
      entry.append(heading, text);
      if (!item.text.endsWith('\n')) {
        entry.append(element('p', 'The last line is left open: at the console, the next prompt continues it.',
          'help open-line'));
      }
      if (chance) {
        const chanceLine = element('p', 'Counting its chance…', 'chance');
        chanceLine.dataset.chanceOf = itemKey(item);
        entry.append(chanceLine);
      }
      if (ids) {
        label.id = 'item-label';
        text.id = 'item';
        entry.querySelector('.chance').id = 'chance';
      }
      return entry;
    }

    // How the drawn item was rolled, closed until opened: every roll in the
    // order drawn, its die and value, the table and row it read with the
    // row's chance, and what it gave.
    function rollsSection(item) {
      const section = element('details', undefined, 'rolls');
      section.append(element('summary', 'How it was rolled'));
      const list = element('ol', undefined, 'roll-list');
      list.id = 'rolls';
      list.append(...library.rolls(item.letter, item.seed).map((roll) => {
        const entry = element('li');
        entry.dataset.die = roll.die;
        entry.dataset.value = roll.value;
        const row = roll.row === '-' ? '' : ` row ${roll.row}`;
        const chance = roll.chance ? ` (${roll.chance})` : '';
        entry.append(element('span', `d${roll.die} rolled ${roll.value}`, 'roll-die'), ' — ',
          element('span', `${roll.table || 'drawn'}${row}${chance}`, 'roll-table'), ': ',
          element('span', roll.gives, 'roll-gives'));
        return entry;
      }));
      section.append(list);
      return section;
    }

    // With nothing drawn, the item's place is there and empty.
    function emptyItem() {
      const text = element('pre', undefined, 'item');
      text.id = 'item';
      text.hidden = true;
      return text;
    }

    function copyAction(item) {
      const copy = button('Copy', 'small');
      copy.setAttribute('aria-label', `Copy the item of seed ${item.seed}, ${labelOf.get(item.letter)}`);
      copy.addEventListener('click', () => copyWithFeedback(copy, copiedText([item])));
      return copy;
    }

    function drawAction(item) {
      const draw = button('Draw', 'small');
      draw.setAttribute('aria-label', `Draw seed ${item.seed}, ${labelOf.get(item.letter)}`);
      draw.addEventListener('click', () => {
        change({ seedText: String(item.seed), count: 1 });
        ask(item.letter);
        $('item-section').focus({ preventScroll: true });
        $('item-section').scrollIntoView({ block: 'nearest' });
      });
      return draw;
    }

    // What copy gives: for each item "Seed S, L category" and the item's
    // lines, the items one after another with a blank line between them.
    function copiedText(items) {
      return items.map((item) => {
        const text = item.text.endsWith('\n') ? item.text : `${item.text}\n`;
        return `Seed ${item.seed}, ${categoryName(item.letter, item.category)}\n${text}`;
      }).join('\n');
    }

    // The chance is the count of the item's row in the catalog's odds. The
    // row is named as the odds name it, its first line with the rolled numbers
    // as #, so that the count is not read as that of these very charges or of
    // this weapon's mind.
    function chanceText({ count, percent, item }) {
      return `Chance: ${numberFormat.format(count)} of the 65,536 seeds `
        + `${count === 1 ? 'gives' : 'give'} “${item}” (${percent}\u00a0%).`;
    }

    function renderSeed() {
      if (seedField.value !== state.seedText) seedField.value = state.seedText;
      if (countField.value !== String(state.count)) countField.value = String(state.count);
      const { seed } = readSeed(state.seedText);
      $('seed-value').textContent = seed === undefined ? '' : `Seed that counts: ${seed}`;
      $('seed-error').textContent = state.problem;
      $('seed-error').hidden = state.problem === '';
      if (state.problem) seedField.setAttribute('aria-invalid', 'true'); else seedField.removeAttribute('aria-invalid');
      $('letter-hint').textContent = state.hint;
    }

    function renderShown() {
      const { shown } = state;
      const [first, ...rest] = shown ? shown.pile : [];
      $('shown').replaceChildren(...(first
        ? [itemEntry(first, { tag: 'div', ids: true, actions: [copyAction] }), rollsSection(first)]
        : [element('p', 'Type a seed and pick a category.', 'help'), emptyItem()]));
      $('pile').replaceChildren(...rest.map((item) => itemEntry(item, { actions: [copyAction] })));
      $('copy-link').hidden = !shown;
      $('copy-pile').hidden = !shown || shown.count === 1;
    }

    // An item stays in the history as the same entry, drawn once.
    const historyEntries = new WeakMap();
    function renderHistory() {
      $('history').replaceChildren(...state.history.map((item) => {
        if (!historyEntries.has(item)) historyEntries.set(item, itemEntry(item, { actions: [copyAction] }));
        return historyEntries.get(item);
      }));
      $('clear-history').disabled = state.history.length === 0;
      $('print-history').disabled = state.history.length === 0;
    }

    // Every chance line whose count has come in shows it.
    function renderChances() {
      for (const line of document.querySelectorAll('[data-chance-of]:not([data-count])')) {
        const row = state.chances.get(line.dataset.chanceOf);
        if (!row) continue;
        line.dataset.count = row.count;
        line.textContent = chanceText(row);
      }
    }

    // Once every chance of the shown draw is in, the draw is told whole.
    function renderAnnouncement() {
      const { shown } = state;
      if (!shown || state.announced === shown) return;
      const rows = shown.pile.map((item) => state.chances.get(itemKey(item)));
      if (rows.some((row) => !row)) return;
      state.announced = shown;
      $('announcement').textContent = shown.pile.map((item, at) =>
        `Seed ${item.seed}, ${categoryName(item.letter, item.category)}: ${shownText(item.text)}. ${chanceText(rows[at])}`)
        .join(' ');
    }

    // The rows go in a slice at a time, each in a task of its own, so that
    // a category of a thousand items holds the page no longer than a slice.
    function renderOdds() {
      const { odds } = state;
      const rows = odds && odds.rows ? odds.rows : [];
      const most = rows.length > 0 ? rows[0].count : 1;
      const body = $('odds').tBodies[0];
      body.replaceChildren();
      drawn.oddsComplete = null;
      const fill = (from) => {
        if (drawn.odds !== odds) return;  // a newer table took over
        body.append(...rows.slice(from, from + ODDS_SLICE).map((row) => oddsRow(row, most)));
        if (from + ODDS_SLICE < rows.length) {
          setTimeout(() => fill(from + ODDS_SLICE), 0);
        } else {
          drawn.oddsComplete = odds;
          markDrawnRow();
        }
      };
      fill(0);
      $('odds-caption').textContent = !odds ? 'Draw an item to see the odds of its category.'
        : !odds.rows ? `${categoryName(odds.letter)}: counting…`
          : `${categoryName(odds.letter)}: ${numberFormat.format(rows.length)} items`;
    }

    function oddsRow(row, most) {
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
    function markDrawnRow() {
      const { shown, odds } = state;
      if (drawn.oddsComplete !== odds) return;
      const drawnRow = shown && state.chances.get(itemKey(shown.pile[0]));
      const mark = odds && odds.rows && drawnRow && odds.letter === shown.letter ? drawnRow.item : null;
      if (drawn.mark === mark && drawn.markedOdds === odds) return;
      drawn.mark = mark;
      drawn.markedOdds = odds;
      const tableRows = [...$('odds').tBodies[0].rows];
      let drawnAt = -1;
      tableRows.forEach((tableRow, at) => {
        const isDrawn = mark !== null && tableRow.cells[2].textContent === mark;
        tableRow.classList.toggle('drawn', isDrawn);
        if (isDrawn) {
          tableRow.setAttribute('aria-current', 'true');
          drawnAt = at;
        } else {
          tableRow.removeAttribute('aria-current');
        }
      });
      // The rows about the drawn one are laid out even while the box is out
      // of view, so that they keep their place when it comes into view.
      tableRows.forEach((tableRow, at) => {
        tableRow.classList.toggle('near-drawn', drawnAt >= 0 && at >= drawnAt - 3 && at < drawnAt + NEAR_DRAWN);
      });
      if (drawnAt >= 0) {
        // Within the table's own box, to a row's edge under the column names:
        // the page itself stays where it is.
        const box = $('odds').parentElement;
        const rowTop = tableRows[Math.max(drawnAt - 3, 0)].getBoundingClientRect().top;
        box.scrollTop += rowTop - box.getBoundingClientRect().top - box.clientTop - $('odds').tHead.offsetHeight;
      }
    }

    function renderSearch() {
      const { search } = state;
      const summary = $('found-summary');
      const answer = search && search.answer;
      summary.textContent = !search ? '' : search.empty ? 'Type some of the item’s text.'
        : !answer ? 'Searching every seed…' : foundSummary(search, answer);
      if (answer) {
        summary.dataset.matches = answer.matches;
        summary.dataset.seeds = answer.seeds;
      } else {
        delete summary.dataset.matches;
        delete summary.dataset.seeds;
      }
      $('found').replaceChildren(...(answer ? answer.found : []).map((item) =>
        itemEntry(item, { chance: false, actions: [drawAction] })));
      $('found').scrollTop = 0;
      $('found-previous').hidden = !answer || search.offset === 0;
      $('found-more').hidden = !answer || search.offset + answer.found.length >= answer.matches;
    }

    // Over every category a seed may match in several: the summary counts
    // the matches as seed-and-category pairs, and the distinct seeds.
    function foundSummary({ text, letters: searchLetters, offset }, { matches, seeds, found }) {
      const where = searchLetters ? categoryName(searchLetters) : 'every category';
      if (matches === 0) return `No seed gives an item with “${text}” in ${where}.`;
      const number = (count, one, many) => `${numberFormat.format(count)} ${count === 1 ? one : many}`;
      const counted = searchLetters ? number(matches, 'seed gives', 'seeds give')
        : `${number(matches, 'match (a seed-and-category pair)', 'matches (seed-and-category pairs)')} from `
          + `${number(seeds, 'distinct seed', 'distinct seeds')} ${matches === 1 ? 'gives' : 'give'}`;
      const part = matches > found.length
        ? ` Shown: ${numberFormat.format(offset + 1)} to ${numberFormat.format(offset + found.length)}.` : '';
      return `${counted} an item with “${text}” in ${where}.${part}`;
    }

    // Draws the parts of the page whose state changed since they were drawn.
    function render() {
      renderSeed();
      const parts = [['shown', renderShown], ['history', renderHistory], ['odds', renderOdds],
        ['search', renderSearch]];
      for (const [name, draw] of parts) {
        if (drawn[name] === state[name] && name in drawn) continue;
        drawn[name] = state[name];
        draw();
      }
      if (!store.kept) {
        $('storage-note').textContent = 'This browser keeps nothing for the page: the history will not be kept.';
        $('storage-note').hidden = false;
      }
      renderChances();
      renderAnnouncement();
      markDrawnRow();
    }

    // ----- The events, each a change of the state. -----
    // The fields as they stand; the count is 1 to 20, and the field shows the
    // count that is used.
    function takeFields() {
      const count = Math.round(Number(countField.value));
      change({ seedText: seedField.value, count: Number.isFinite(count) ? Math.min(Math.max(count, 1), PILE_LIMIT) : 1 });
    }

    for (const { letter, label } of categories) {
      const categoryButton = button();
      categoryButton.dataset.letter = letter;
      categoryButton.append(element('span', letter, 'letter'), element('span', label, 'label'));
      categoryButton.setAttribute('aria-keyshortcuts', letter);
      categoryButton.addEventListener('click', () => ask(letter));
      $('category-buttons').append(categoryButton);
      const option = element('option', `${letter} ${label}`);
      option.value = letter;
      $('find-letter').append(option);
    }

    async function copyWithFeedback(control, text) {
      const label = control.textContent;
      control.textContent = (await copyText(text)) ? 'Copied' : 'Copy failed';
      setTimeout(() => { control.textContent = label; }, 1500);
    }

    // Enter in the seed field, then a letter, as at the program's prompt.
    seedField.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      takeFields();
      const { problem } = readSeed(state.seedText);
      if (problem) {
        change({ shown: null, problem: `${problem} ${PROGRAM_STOPS}` });
        return;
      }
      change({ problem: '', hint: 'Now press a category’s letter.' });
      $('categories').focus();
    });
    // A letter draws only where the letters are: in the grid of categories,
    // where Enter in the seed field leads. Elsewhere a key is the control's.
    document.addEventListener('keydown', (event) => {
      if (!$('categories').contains(event.target)) return;
      if (event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1 || event.key === ' ') return;
      event.preventDefault();
      const letter = event.key.toLowerCase();
      if (!labelOf.has(letter)) {
        const hint = letter === 'q' ? 'q quits the program at the console; the page has nothing to quit.'
          : `“${event.key}” names no category.`;
        change({ hint: `${hint} Press a category’s letter, or t for true random.` });
        return;
      }
      if (ask(letter)) {
        // Ready for the next seed, with the item left in view.
        seedField.focus({ preventScroll: true });
        seedField.select();
      }
    });
    seedField.addEventListener('input', () => change({ seedText: seedField.value, problem: '' }));
    // A count being typed anew is left alone until it holds something.
    countField.addEventListener('change', () => {
      if (countField.value.trim() !== '') takeFields();
    });
    $('new-seed').addEventListener('click', () => {
      change({ seedText: String(crypto.getRandomValues(new Int16Array(1))[0]), problem: '' });
    });
    $('find-form').addEventListener('submit', (event) => {
      event.preventDefault();
      search($('find').value, $('find-letter').value);
    });
    $('found-more').addEventListener('click', () => searchPart(state.search.offset + FOUND_LIMIT));
    $('found-previous').addEventListener('click', () => searchPart(Math.max(state.search.offset - FOUND_LIMIT, 0)));
    $('clear-history').addEventListener('click', () => change({ history: [] }));
    // The history goes on paper from its own control alone, once every
    // chance in it is counted; then printing gives the item again.
    $('print-history').addEventListener('click', async () => {
      await Promise.all(state.history.map(chanceOf));
      document.body.dataset.print = 'history';
      window.print();
    });
    window.addEventListener('afterprint', () => { delete document.body.dataset.print; });
    $('copy-link').addEventListener('click', (event) => copyWithFeedback(event.currentTarget, location.href));
    $('copy-pile').addEventListener('click', (event) => {
      if (state.shown) copyWithFeedback(event.currentTarget, copiedText(state.shown.pile));
    });
    window.addEventListener('hashchange', () => {
      route(location.hash === askedAddress);
      askedAddress = null;
    });

    // An address opened cold draws at once; a reload of the draw that is
    // newest in the history does not add it again.
    const opened = readAddress(location.hash).draw;
    const isNewest = opened && opened.count <= state.history.length && state.history.slice(0, opened.count)
      .every((item, at) => item.letter === opened.letter && item.seed === wrapSeed(opened.seed + at));
    route(!isNewest);
    render();
    countChances(state.history);
    document.body.dataset.ready = 'true';
    performance.mark('magic-item-ready');
    counting.counted.then(() => { document.body.dataset.counted = 'true'; });
  }

  async function copyText(text) {
    try {
      await navigator.clipboard.writeText(text);
      return true;
    } catch {
      const scratch = element('textarea', text);
      scratch.setAttribute('readonly', '');
      scratch.className = 'scratch';
      document.body.append(scratch);
      scratch.select();
      const copied = document.execCommand('copy');
      scratch.remove();
      return copied;
    }
  }

  MagicItemLibrary.open($('magic-item-binary').textContent).then(start, (failure) => {
    $('seed-error').textContent = `The page could not start its module: ${failure}`;
    $('seed-error').hidden = false;
  });
})();
