// The page's own module against the seed record: every seed of every letter
// that the record holds, hashed in the same blocks, so that the page and the
// program cannot print different items.
//   node seed_record_test.mjs PAGE SEED_RECORD
import { readFileSync } from 'node:fs';
import { openPageLibrary } from './page_module.mjs';

const [pagePath, recordPath] = process.argv.slice(2);

// 64-bit FNV-1a in two 32-bit halves: the prime is 2^40 + 0x1B3.
const FNV_PRIME_LOW = 0x1b3;
class Fnv1a {
  high = 0xcbf29ce4;
  low = 0x84222325;

  add(bytes) {
    let { high, low } = this;
    for (const byte of bytes) {
      low = (low ^ byte) >>> 0;
      const product = low * FNV_PRIME_LOW;
      const carry = Math.floor(product / 0x100000000);
      high = (Math.imul(high, FNV_PRIME_LOW) + carry + (low << 8)) >>> 0;
      low = product >>> 0;
    }
    this.high = high;
    this.low = low;
  }

  hex() {
    return this.high.toString(16).padStart(8, '0') + this.low.toString(16).padStart(8, '0');
  }
}

const blocks = readFileSync(recordPath, 'utf8').split('\n')
  .filter((line) => line !== '' && !line.startsWith('#'))
  .map((line) => {
    const [letter, first, last, hash] = line.split(' ');
    return { letter, first: Number(first), last: Number(last), hash };
  });
if (blocks.length !== 20 * 128) throw new Error(`the record at ${recordPath} holds ${blocks.length} blocks`);

const library = await openPageLibrary(pagePath);
const itemEnd = new Uint8Array([0]);
let differences = 0;
for (const block of blocks) {
  const hash = new Fnv1a();
  for (let seed = block.first; seed <= block.last; seed++) {
    library.runItem(block.letter, seed);
    hash.add(library.resultBytes());
    hash.add(itemEnd);
  }
  if (hash.hex() === block.hash) continue;
  if (++differences <= 10) {
    console.error(`letter ${block.letter}, seeds ${block.first} to ${block.last}: the page's module hashes to `
      + `${hash.hex()}, the record holds ${block.hash}; seed ${block.first} gives `
      + JSON.stringify(library.item(block.letter, block.first)));
  }
}
if (differences > 0) {
  console.error(`${differences} blocks differ from the record`);
  process.exit(1);
}
console.log(`${blocks.length} blocks of the page's module match the record: ${new Set(blocks.map((b) => b.letter)).size} letters, every seed`);
