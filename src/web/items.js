// Items as every part of the page holds them: { seed, letter, category,
// text }, where category is the letter of the category that drew the item
// (for "t", the one that true random picked); and the names they go by.

// The most items a pile holds.
export const PILE_LIMIT = 20;

// The 16-bit seed that a whole number wraps to, as the program's seed does.
export const wrapSeed = (seed) => ((seed + 32768) % 65536 + 65536) % 65536 - 32768;

// The item that the library draws for this seed and letter.
export function itemOf(library, seed, letter) {
  return { seed, letter, ...library.turn(letter, seed) };
}

// The item's key among the chances: one per seed and letter.
export const itemKey = ({ letter, seed }) => `${letter} ${seed}`;

// The item as the page shows it: its last line end dropped.
export const shownText = (text) => (text.endsWith('\n') ? text.slice(0, -1) : text);

// The register of categories, as the module lists them.
export class Categories {
  constructor(list) {
    this.list = list;
    this.labelOf = new Map(list.map(({ letter, label }) => [letter, label]));
    this.letters = list.map(({ letter }) => letter).join('');
  }

  has(letter) {
    return this.labelOf.has(letter);
  }

  label(letter) {
    return this.labelOf.get(letter);
  }

  // "t true random: d rods" names the category that true random picked.
  name(letter, category) {
    const name = `${letter} ${this.label(letter)}`;
    return category && category !== letter ? `${name}: ${this.name(category)}` : name;
  }

  // What copy gives: for each item "Seed S, L category", the item's lines
  // and a history entry's note, the items one after another with a blank
  // line between them.
  copiedText(items) {
    return items.map((item) => {
      const text = item.text.endsWith('\n') ? item.text : `${item.text}\n`;
      const note = item.note ? `Note: ${item.note}\n` : '';
      return `Seed ${item.seed}, ${this.name(item.letter, item.category)}\n${text}${note}`;
    }).join('\n');
  }
}
