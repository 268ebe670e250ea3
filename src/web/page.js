'use strict';
// The page: a seed and a category give the item, its chance, its place in
// the history and the odds of its category; the search finds the seeds of an
// item. Every text goes in as text, never as markup.
(() => {
  const PILE_LIMIT = 20;
  const HISTORY_LIMIT = 500;
  const FOUND_LIMIT = 200;
  const SEED_FORMS = 'A seed is a whole number: 42, +42, -7, or hexadecimal after $ (as $2A or -$1), '
    + 'up to 2147483647 or $FFFFFFFF. The program would stop here with run-time error 106.';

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

  // The item as the page shows it: its last line end dropped.
  const shownText = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);
  const wrapSeed = (seed) => ((seed + 32768) % 65536 + 65536) % 65536 - 32768;

  function start(library) {
    const categories = library.categories();
    const labelOf = new Map(categories.map(({ letter, label }) => [letter, label]));
    const buttonOf = new Map();
    let oddsLetter = null;

    for (const { letter, label } of categories) {
      const button = element('button');
      button.type = 'button';
      button.dataset.letter = letter;
      button.append(element('span', letter, 'letter'), element('span', label, 'label'));
      button.setAttribute('aria-keyshortcuts', letter);
      button.addEventListener('click', () => draw(letter));
      $('category-buttons').append(button);
      buttonOf.set(letter, button);
      const option = element('option', `${letter} ${label}`);
      option.value = letter;
      $('find-letter').append(option);
    }

    // The seed that counts, or a message in its place.
    function currentSeed() {
      const reading = library.readSeed(seedField.value);
      if (reading.kind === MagicItemLibrary.SEED) return { seed: reading.seed };
      if (reading.kind === MagicItemLibrary.NO_SEED) return { problem: 'Type a seed first. ' + SEED_FORMS };
      return { problem: `“${seedField.value.trim()}” is not a whole number. ${SEED_FORMS}` };
    }

    function showSeedValue() {
      const { seed } = currentSeed();
      $('seed-value').textContent = seed === undefined ? '' : `Seed that counts: ${seed}`;
      $('seed-error').hidden = true;
      seedField.removeAttribute('aria-invalid');
    }

    function showProblem(problem) {
      $('seed-error').textContent = problem;
      $('seed-error').hidden = false;
      seedField.setAttribute('aria-invalid', 'true');
    }

    // The count of the pile, 1 to 20; the field shows the count that was used.
    function pileSize() {
      const count = Math.round(Number(countField.value));
      const size = Number.isFinite(count) ? Math.min(Math.max(count, 1), PILE_LIMIT) : 1;
      countField.value = String(size);
      return size;
    }

    // "t true random: d rods" names the category that true random picked.
    function categoryName(letter, category) {
      const name = `${letter} ${labelOf.get(letter)}`;
      return category && category !== letter ? `${name}: ${categoryName(category)}` : name;
    }

    function draw(letter) {
      const { seed, problem } = currentSeed();
      if (problem) {
        showProblem(problem);
        return false;
      }
      showSeedValue();
      const pile = [];
      try {
        for (let i = 0; i < pileSize(); i++) {
          const itemSeed = wrapSeed(seed + i);
          pile.push({ seed: itemSeed, letter, ...library.turn(letter, itemSeed) });
        }
      } catch (failure) {
        // No seed reaches a stop of the tables, but the page says so if one did.
        showProblem(`The item stopped with a run-time error, as the program would: ${failure}`);
        return false;
      }
      showItem(pile);
      addToHistory(pile);
      // On a narrow screen the item may lie outside the view of the buttons.
      const shownArea = $('item-section').getBoundingClientRect();
      if (shownArea.top < 0 || shownArea.top > window.innerHeight - 80) {
        $('item-section').scrollIntoView({ block: 'start' });
      }
      // The counts take a sweep of every seed: the item is on the screen first.
      setTimeout(() => {
        const row = library.oddsRowOf(letter, pile[0].seed);
        showChance(row);
        showOdds(letter, row);
      }, 0);
      return true;
    }

    function showItem(pile) {
      const [first, ...rest] = pile;
      $('item-label').textContent = `Seed ${first.seed}, ${categoryName(first.letter, first.category)}`;
      $('item').textContent = shownText(first.text);
      const open = !first.text.endsWith('\n');
      $('item-note').hidden = !open;
      $('item-note').textContent = open ? 'The last line is left open: at the console, the next prompt continues it.' : '';
      $('chance').textContent = 'Counting its chance…';
      $('pile').replaceChildren(...rest.map((item) => {
        const entry = element('li');
        entry.dataset.seed = item.seed;
        entry.dataset.letter = item.letter;
        entry.append(element('span', `Seed ${item.seed}`, 'entry-seed'), element('pre', shownText(item.text), 'item'));
        return entry;
      }));
    }

    // The chance is the count of the item's row in the catalog's odds. The
    // row is named as the odds name it, its first line with the rolled numbers
    // as #, so that the count is not read as that of these very charges or of
    // this weapon's mind.
    function showChance({ count, percent, item }) {
      $('chance').textContent = `Chance: ${numberFormat.format(count)} of the 65,536 seeds `
        + `${count === 1 ? 'gives' : 'give'} “${item}” (${percent}\u00a0%).`;
    }

    function copyButton(item) {
      const button = element('button', 'Copy', 'copy');
      button.type = 'button';
      button.setAttribute('aria-label', `Copy the item of seed ${item.seed}, ${labelOf.get(item.letter)}`);
      button.addEventListener('click', async () => {
        button.textContent = (await copyText(shownText(item.text))) ? 'Copied' : 'Copy failed';
        setTimeout(() => { button.textContent = 'Copy'; }, 1500);
      });
      return button;
    }

    // An entry of the history or of the search: the seed and the category
    // above the item, with the entry's button.
    function itemEntry(item, button) {
      const entry = element('li');
      entry.dataset.seed = item.seed;
      entry.dataset.letter = item.letter;
      const heading = element('div', undefined, 'entry-heading');
      heading.append(element('span', `Seed ${item.seed}, ${categoryName(item.letter, item.category)}`, 'entry-seed'),
        button);
      entry.append(heading, element('pre', shownText(item.text), 'item'));
      return entry;
    }

    function addToHistory(pile) {
      const history = $('history');
      history.prepend(...pile.map((item) => itemEntry(item, copyButton(item))));
      while (history.children.length > HISTORY_LIMIT) history.lastElementChild.remove();
    }

    function showOdds(letter, drawnRow) {
      const rows = library.odds(letter);
      if (oddsLetter !== letter) {
        oddsLetter = letter;
        const most = rows.length > 0 ? rows[0].count : 1;
        $('odds').tBodies[0].replaceChildren(...rows.map((row) => oddsRow(row, most)));
        $('odds-caption').textContent = `${categoryName(letter)}: ${numberFormat.format(rows.length)} items`;
      }
      // The drawn item's row stands out, with a few rows above it in view.
      const drawnAt = rows.indexOf(drawnRow);
      const tableRows = [...$('odds').tBodies[0].rows];
      tableRows.forEach((tableRow, at) => {
        tableRow.classList.toggle('drawn', at === drawnAt);
        if (at === drawnAt) tableRow.setAttribute('aria-current', 'true'); else tableRow.removeAttribute('aria-current');
      });
      if (drawnAt >= 0) {
        // Within the table's own box, to a row's edge under the column names:
        // the page itself stays where it is.
        $('odds').parentElement.scrollTop = tableRows[Math.max(drawnAt - 3, 0)].offsetTop - $('odds').tHead.offsetHeight;
      }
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

    function find(event) {
      event.preventDefault();
      const text = $('find').value;
      const letter = $('find-letter').value;
      if (text.trim() === '') {
        $('found-summary').textContent = 'Type some of the item’s text.';
        $('found').replaceChildren();
        return;
      }
      $('found-summary').textContent = 'Searching every seed…';
      setTimeout(() => {
        const { matches: total, found } = library.find(text, letter, 0, FOUND_LIMIT);
        const where = letter ? categoryName(letter) : 'every category';
        $('found-summary').textContent = total === 0 ? `No seed gives an item with “${text}” in ${where}.`
          : `${numberFormat.format(total)} seeds give an item with “${text}” in ${where}`
            + (total > found.length ? `; the first ${found.length} are shown.` : '.');
        $('found').replaceChildren(...found.map(foundEntry));
      }, 0);
    }

    function foundEntry(item) {
      const show = element('button', 'Draw', 'copy');
      show.type = 'button';
      show.setAttribute('aria-label', `Draw seed ${item.seed}, ${labelOf.get(item.letter)}`);
      show.addEventListener('click', () => {
        seedField.value = String(item.seed);
        countField.value = '1';
        draw(item.letter);
        $('item-section').focus();
      });
      return itemEntry(item, show);
    }

    function newSeed() {
      const seed = crypto.getRandomValues(new Int16Array(1))[0];
      seedField.value = String(seed);
      showSeedValue();
    }

    // Enter in the seed field, then a letter, as at the program's prompt.
    seedField.addEventListener('keydown', (event) => {
      if (event.key !== 'Enter') return;
      event.preventDefault();
      const { problem } = currentSeed();
      if (problem) {
        showProblem(problem);
        return;
      }
      $('letter-hint').textContent = 'Now press a category’s letter.';
      $('categories').focus();
    });
    document.addEventListener('keydown', (event) => {
      const target = event.target;
      const typing = target instanceof HTMLInputElement || target instanceof HTMLSelectElement
        || target instanceof HTMLTextAreaElement;
      if (typing || event.ctrlKey || event.altKey || event.metaKey || event.key.length !== 1) return;
      const letter = event.key.toLowerCase();
      if (!buttonOf.has(letter)) return;
      event.preventDefault();
      if (draw(letter)) {
        $('letter-hint').textContent = '';
        // Ready for the next seed, with the item left in view: on a phone the
        // field lies above it, and typing brings the field back.
        seedField.focus({ preventScroll: true });
        seedField.select();
      }
    });
    seedField.addEventListener('input', showSeedValue);
    $('new-seed').addEventListener('click', newSeed);
    $('find-form').addEventListener('submit', find);
    showSeedValue();
    document.body.dataset.ready = 'true';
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
