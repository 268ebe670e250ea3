// The page's own module against the seed record: every seed of every letter
// that the record holds, hashed in the same blocks, so that the page and the
// program cannot print different items.
//   node seed_record_test.mjs PAGE SEED_RECORD
import { readFileSync } from 'node:fs';
import vm from 'node:vm';
import { openPageLibrary } from './page_module.mjs';

const [pagePath, recordPath] = process.argv.slice(2);
const library = await openPageLibrary(pagePath);
// The sweep runs in this context: globals of a context of its own are slow.
const { recordBlocks, sweepRecordBlocks } = vm.runInThisContext(
  `${readFileSync(new URL('record_sweep.js', import.meta.url), 'utf8')}; ({ recordBlocks, sweepRecordBlocks })`);
const blocks = recordBlocks(readFileSync(recordPath, 'utf8'));
// Every seed of every menu line with an item, and of quitting, which prints
// nothing: the register's letters, as the page's library gives them.
const itemLetters = library.categories().map(({ letter }) => letter);
const recordLetters = [...new Set(blocks.map((block) => block.letter))];
const seedsOf = (letter) => blocks.filter((block) => block.letter === letter)
  .reduce((seeds, block) => seeds + block.last - block.first + 1, 0);
if (recordLetters.filter((letter) => letter !== 'q').join('') !== itemLetters.join('')
  || recordLetters.some((letter) => seedsOf(letter) !== 65536)) {
  throw new Error(`the record at ${recordPath} holds the letters ${recordLetters.join('')}, not every seed of ${itemLetters.join('')} and q`);
}

const hashes = sweepRecordBlocks(library, blocks);
let differences = 0;
blocks.forEach((block, at) => {
  if (hashes[at] === block.hash || ++differences > 10) return;
  console.error(`letter ${block.letter}, seeds ${block.first} to ${block.last}: the page's module hashes to `
    + `${hashes[at]}, the record holds ${block.hash}; seed ${block.first} gives `
    + JSON.stringify(library.turn(block.letter, block.first).text));
});
if (differences > 0) {
  console.error(`${differences} blocks differ from the record`);
  process.exit(1);
}
console.log(`${blocks.length} blocks of the page's module match the record: `
  + `${new Set(blocks.map((block) => block.letter)).size} letters, every seed`);
