// The address of a draw, #seed=S&letter=L with &count=N for a pile, and the
// seeds that the field and the address hold, read by the program's own rule.
import { PILE_LIMIT } from './items.js';
import { MagicItemLibrary } from './library.js';

const SEED_FORMS = 'A seed is a whole number: 42, +42, -7, or hexadecimal after $ (as $2A or -$1), '
  + 'up to 2147483647 or $FFFFFFFF.';

export function addressOf({ seed, letter, count }) {
  return `#seed=${seed}&letter=${letter}` + (count > 1 ? `&count=${count}` : '');
}

export class Addresses {
  constructor(library, categories) {
    this.library = library;
    this.categories = categories;
  }

  // The seed that counts in a text, or why there is none: `none` says
  // what to do where the text holds no seed at all.
  readSeed(text, none = 'Type a seed first.') {
    const reading = this.library.readSeed(text);
    if (reading.kind === MagicItemLibrary.SEED) return { seed: reading.seed };
    if (reading.kind === MagicItemLibrary.NO_SEED) return { problem: `${none} ${SEED_FORMS}` };
    return { problem: `“${text.trim()}” is not a whole number. ${SEED_FORMS}` };
  }

  // The seed field's text and the seed that counts in it, as the state
  // holds them.
  seedFields(seedText) {
    return { seedText, seedCounts: this.readSeed(seedText).seed };
  }

  // The draw that an address names: { draw }, { problem } naming the part
  // that is wrong, or {} for an address that names no draw.
  read(hash) {
    const parts = new URLSearchParams(hash.replace(/^#/, ''));
    if (![...parts.keys()].some((name) => ['seed', 'letter', 'count'].includes(name))) return {};
    const { seed, problem } = this.readSeed(parts.get('seed') ?? '', 'It names no seed.');
    if (problem) return { problem: `The address’s seed: ${problem}` };
    const letter = parts.get('letter') ?? '';
    if (letter.length !== 1 || !this.categories.has(letter)) {
      const letters = [...this.categories.letters].join(' ');
      return { problem: `The address’s letter “${letter}” names no category: it is one of ${letters}.` };
    }
    const countText = parts.get('count') ?? '1';
    const count = /^[0-9]{1,2}$/.test(countText) ? Number(countText) : 0;
    if (count < 1 || count > PILE_LIMIT) {
      return { problem: `The address’s count “${countText}” is not a whole number from 1 to ${PILE_LIMIT}.` };
    }
    return { draw: { seed, letter, count } };
  }
}
