// The page's pure parts under Node, each rule at its bounds: the address
// that names a draw, the count that a field asks for, the seed that a
// pile's next number wraps to, and the counting's dropping of late answers.
// The seed rule is the page's own library, from the built page.
//   node parts_test.mjs PAGE
import assert from 'node:assert/strict';
import test from 'node:test';
import { Addresses, addressOf } from '../../src/web/address.js';
import { Counting } from '../../src/web/counting.js';
import { Categories, wrapSeed } from '../../src/web/items.js';
import { countOf } from '../../src/web/state.js';
import { openPageLibrary } from './page_module.mjs';

const library = await openPageLibrary(process.argv[2]);
const addresses = new Addresses(library, new Categories(library.categories()));

test('an address names a draw only within the bounds of each part', () => {
  for (const [hash, draw] of [
    ['#seed=42&letter=a', { seed: 42, letter: 'a', count: 1 }],
    ['#seed=$FFFF&letter=t&count=20', { seed: -1, letter: 't', count: 20 }],
    ['#seed=-32768&letter=s&count=1', { seed: -32768, letter: 's', count: 1 }],
    ['#seed=65536&letter=c&count=01', { seed: 0, letter: 'c', count: 1 }],
  ]) {
    assert.deepEqual(addresses.read(hash), { draw }, hash);
    if (draw.count > 1) assert.equal(addressOf(draw), hash.replace('$FFFF', '-1'));
  }
  for (const [hash, part] of [
    ['#seed=42&letter=a&count=0', 'count “0”'], ['#seed=42&letter=a&count=21', 'count “21”'],
    ['#seed=42&letter=a&count=100', 'count “100”'], ['#seed=42&letter=a&count=020', 'count “020”'],
    ['#seed=42&letter=a&count=2.5', 'count “2.5”'],
    ['#seed=42&letter=q', 'letter “q”'], ['#seed=42&letter=ab', 'letter “ab”'], ['#seed=42', 'letter “”'],
    ['#seed=&letter=a', 'seed: It names no seed.'], ['#seed=4x&letter=a', 'seed: “4x” is not a whole number.'],
    ['#seed=2147483648&letter=a', 'seed: “2147483648” is not a whole number.'],
  ]) {
    const told = new RegExp(`^The address’s ${part.replace(/[.$]/g, '\\$&')}`);
    assert.match(addresses.read(hash).problem ?? '', told, hash);
  }
  assert.deepEqual(addresses.read('#odds'), {});
  assert.equal(addressOf({ seed: 7, letter: 'd', count: 1 }), '#seed=7&letter=d');
});

test('a field’s count is a whole number from 1 to 20, and a pile wraps past 32767', () => {
  for (const [text, count] of [['1', 1], ['20', 20], ['21', 20], ['0', 1], ['-3', 1], ['2.5', 3], ['x', 1], ['', 1]]) {
    assert.equal(countOf(text), count, text);
  }
  assert.deepEqual([32767, 32768, 32769, -32769, 65536].map(wrapSeed), [32767, -32768, -32767, 32767, 0]);
});

// Workers that answer only when told, in any order.
class HeldWorker {
  static all = [];

  constructor() {
    this.listeners = {};
    this.questions = [];
    HeldWorker.all.push(this);
  }

  addEventListener(type, listener) {
    this.listeners[type] = listener;
  }

  postMessage(message) {
    if (message.id !== undefined) this.questions.push(message);
  }

  answer(id, result) {
    this.listeners.message({ data: { id, result } });
  }

  terminate() {}
}

test('an answer that a newer question of its kind overtook is dropped; others settle', async () => {
  globalThis.Worker = HeldWorker;
  const counting = new Counting('', '');
  const settled = [];
  const watch = (name, promise) => promise.then((result) => settled.push([name, result]));
  watch('odds a', counting.odds('a'));
  watch('odds b', counting.odds('b'));
  watch('chance', counting.chanceOf('a', 1, true));
  const [drawnWorker, oddsWorker, searchWorker] = HeldWorker.all;
  const [oddsA, oddsB, chance] = drawnWorker.questions;
  // The history's question waits while the drawn item's are open.
  watch('history', counting.chanceOf('b', 2, false));
  assert.equal(oddsWorker.questions.length, 0);
  // The newer first, then the older, late: only the newer settles.
  drawnWorker.answer(oddsB.id, 'rows of b');
  drawnWorker.answer(oddsA.id, 'rows of a');
  drawnWorker.answer(chance.id, 'row');
  oddsWorker.answer(oddsWorker.questions[0].id, 'history row');
  // A withdrawn kind drops its answer too.
  watch('find', counting.find('sword', '', 0, 200));
  counting.withdraw('find');
  searchWorker.answer(searchWorker.questions[0].id, 'found');
  await new Promise((resolve) => setTimeout(resolve, 10));
  assert.deepEqual(settled, [['odds b', 'rows of b'], ['chance', 'row'], ['history', 'history row']]);
});
