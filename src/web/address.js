// The address of a draw, #seed=S&letter=L with &count=N for a pile, and the
// seeds that the field and the address hold, read by the program's own rule.
import { PILE_LIMIT } from './items.js';
import { MagicItemLibrary } from './library.js';
import {
  NO_SEED, NO_SEED_IN_ADDRESS, addressCountText, addressLetterText, addressSeedText, noSeedText, notWholeText,
} from './words.js';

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
  readSeed(text, none = NO_SEED) {
    const reading = this.library.readSeed(text);
    if (reading.kind === MagicItemLibrary.SEED) return { seed: reading.seed };
    if (reading.kind === MagicItemLibrary.NO_SEED) return { problem: noSeedText(none) };
    return { problem: notWholeText(text) };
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
    const { seed, problem } = this.readSeed(parts.get('seed') ?? '', NO_SEED_IN_ADDRESS);
    if (problem) return { problem: addressSeedText(problem) };
    const letter = parts.get('letter') ?? '';
    if (letter.length !== 1 || !this.categories.has(letter)) {
      return { problem: addressLetterText(letter, [...this.categories.letters].join(' ')) };
    }
    const countText = parts.get('count') ?? '1';
    const count = /^[0-9]{1,2}$/.test(countText) ? Number(countText) : 0;
    if (count < 1 || count > PILE_LIMIT) return { problem: addressCountText(countText) };
    return { draw: { seed, letter, count } };
  }
}
