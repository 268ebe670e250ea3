'use strict';
// What takes a sweep of every seed: the odds of a category, the chance of a
// drawn item and the seed finder. The page asks for them only here and takes
// every answer as one that comes late; this one counts on the page's own
// thread, after the page has drawn what it has to draw.
class Counting {
  constructor(library) {
    this.library = library;
  }

  // The answer of `count`, once the page has had its turn.
  static later(count) {
    return new Promise((resolve) => { setTimeout(resolve, 0); }).then(count);
  }

  // The catalog's odds of the letter: [{ count, percent, item, numbers, firstSeed }].
  odds(letter) {
    return Counting.later(() => this.library.odds(letter));
  }

  // The row of the odds that holds this seed's item.
  chanceOf(letter, seed) {
    return Counting.later(() => this.library.oddsRowOf(letter, seed));
  }

  // { matches, seeds, found: [{ seed, letter, category, text }] }; letters ''
  // for every category.
  find(text, letters, offset, limit) {
    return Counting.later(() => this.library.find(text, letters, offset, limit));
  }
}
