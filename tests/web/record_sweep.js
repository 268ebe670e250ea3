'use strict';
// The seed record's sweep over the page's library, as a plain script for
// Node and the browser alike: every block of the record hashed from the
// library's items, each item followed by a NUL byte, with 64-bit FNV-1a.

// 64-bit FNV-1a in two 32-bit halves: the prime is 2^40 + 0x1B3.
class Fnv1a {
  static PRIME_LOW = 0x1b3;
  high = 0xcbf29ce4;
  low = 0x84222325;

  add(bytes) {
    let { high, low } = this;
    for (const byte of bytes) {
      low = (low ^ byte) >>> 0;
      const product = low * Fnv1a.PRIME_LOW;
      const carry = Math.floor(product / 0x100000000);
      high = (Math.imul(high, Fnv1a.PRIME_LOW) + carry + (low << 8)) >>> 0;
      low = product >>> 0;
    }
    this.high = high;
    this.low = low;
  }

  hex() {
    return this.high.toString(16).padStart(8, '0') + this.low.toString(16).padStart(8, '0');
  }
}

// The blocks of the record's text: [{ letter, first, last, hash }].
function recordBlocks(recordText) {
  return recordText.split('\n')
    .filter((line) => line !== '' && !line.startsWith('#'))
    .map((line) => {
      const [letter, first, last, hash] = line.split(' ');
      return { letter, first: Number(first), last: Number(last), hash };
    });
}

// The hash of every block, as the library's items give it, in the blocks' order.
function sweepRecordBlocks(library, blocks) {
  const itemEnd = new Uint8Array([0]);
  return blocks.map((block) => {
    const hash = new Fnv1a();
    for (let seed = block.first; seed <= block.last; seed++) {
      library.runItem(block.letter, seed);
      hash.add(library.resultBytes());
      hash.add(itemEnd);
    }
    return hash.hex();
  });
}
