// The page's module in the page's own terms: seeds read by the program's own
// rule, the items, the register of categories, the catalog's odds and its
// seed finder. MagicItemLibrary.open hands the module's loader (as
// Emscripten writes it) the module's code, the base64 text that the page
// holds, so that the loader asks for no file.
export class MagicItemLibrary {
  // What the seed rule makes of a text, as the module reports it.
  static SEED = 0;
  static NO_SEED = 1;
  static NOT_A_WHOLE_NUMBER = 2;

  static async open(loadModule, moduleBase64) {
    const code = Uint8Array.from(atob(moduleBase64.trim()), (c) => c.charCodeAt(0));
    return new MagicItemLibrary(await loadModule({ wasmBinary: code }));
  }

  constructor(module) {
    this.module = module;
    this.page = module._magic_item_open();
    this.decoder = new TextDecoder();
    this.encoder = new TextEncoder();
    this.oddsOfLetter = new Map();
    this.lastSearch = null;
  }

  // The bytes of the last answer; the view is valid until the next call.
  resultBytes() {
    const start = this.module._magic_item_result(this.page);
    return this.module.HEAPU8.subarray(start, start + this.module._magic_item_result_length(this.page));
  }

  result() {
    return this.decoder.decode(this.resultBytes());
  }

  // An answer of records whose fields each end with a NUL byte.
  records(fieldsPerRecord) {
    const fields = this.result().split('\0');
    fields.pop();
    const records = [];
    for (let at = 0; at + fieldsPerRecord <= fields.length; at += fieldsPerRecord) {
      records.push(fields.slice(at, at + fieldsPerRecord));
    }
    return records;
  }

  put(text) {
    const bytes = this.encoder.encode(text);
    const start = this.module._magic_item_input(this.page, bytes.length);
    this.module.HEAPU8.set(bytes, start);
  }

  // { kind, seed }: the 16-bit seed that counts, when kind is SEED.
  readSeed(text) {
    this.put(text);
    const packed = this.module._magic_item_read_seed(this.page);
    return { kind: packed >> 16, seed: (packed << 16) >> 16 };
  }

  // Every menu line with an item, in the menu's order: { letter, label }.
  categories() {
    this.module._magic_item_categories(this.page);
    return this.records(2).map(([letter, label]) => ({ letter, label }));
  }

  // Runs the turn; the item's text is then resultBytes() or result().
  // Returns the letter of the category whose generator ran: for "t", the one
  // that the hundred-sided roll picked.
  runItem(letter, seed) {
    return String.fromCharCode(this.module._magic_item_item(this.page, letter.charCodeAt(0), seed));
  }

  // { text, category }: the item and the letter of the category that drew it.
  turn(letter, seed) {
    const category = this.runItem(letter, seed);
    return { text: this.result(), category };
  }

  // The rolls behind the item, in the order drawn, as the catalog's rolls
  // command lists them: [{ die, value, table, row, gives, chance }], where
  // die is the number of faces and chance reads "1 in 20" ('' where no row
  // took the roll).
  rolls(letter, seed) {
    this.module._magic_item_rolls(this.page, letter.charCodeAt(0), seed);
    return this.records(6).map(([die, value, table, row, gives, chance]) =>
      ({ die: Number(die), value: Number(value), table, row, gives, chance }));
  }

  // The row of the catalog's odds that holds the item of this seed: its
  // count is the item's chance, in seeds of 65,536.
  oddsRowOf(letter, seed) {
    this.module._magic_item_folded_item(this.page, letter.charCodeAt(0), seed);
    const folded = this.result();
    return this.odds(letter).find((row) => row.item === folded);
  }

  // How many of the 65,536 seeds give this seed's item exactly, every line
  // as it is, where its row of the odds leaves out lines of it (an
  // intelligent weapon's mind, a list of contents); null where the row
  // names the whole item. A sweep of every seed.
  seedsOfWholeItem(letter, seed) {
    return this.module._magic_item_seeds_of_whole_item(this.page, letter.charCodeAt(0), seed) || null;
  }

  // The catalog's odds of the letter, the most frequent item first:
  // [{ count, percent, item, numbers, firstSeed }].
  odds(letter) {
    if (!this.oddsOfLetter.has(letter)) this.oddsOfLetter.set(letter, this.readOdds(letter));
    return this.oddsOfLetter.get(letter);
  }

  readOdds(letter) {
    this.module._magic_item_odds(this.page, letter.charCodeAt(0));
    const rows = [];
    for (const line of this.result().split('\n')) {
      const [count, percent, item, numbers, firstSeed] = line.split('\t');
      if (!/^[0-9]+$/.test(count)) continue;  // the column names, or the last line end
      rows.push({ count: Number(count), percent, item, numbers, firstSeed: Number(firstSeed) });
    }
    return rows;
  }

  // The seeds whose item holds the text, without regard to case, over the
  // letters given (or '' for every category), in the catalog's order: the
  // letters in the order given, then by seed. { matches, seeds, found }, where
  // matches counts seed-and-category pairs, seeds the distinct seeds among
  // them, and found holds at most `limit` of them, [{ seed, letter, category,
  // text }], from the `offset`-th on. The module keeps the matches of the
  // last search, so that the next part of the same search takes no sweep.
  find(text, letters, offset, limit) {
    const search = `${letters}\0${text}`;
    if (this.lastSearch?.search !== search) {
      this.put(search);
      const matches = this.module._magic_item_find(this.page);
      this.lastSearch = { search, matches, seeds: this.module._magic_item_found_seeds(this.page) };
    }
    this.module._magic_item_found_slice(this.page, offset, limit);
    const found = this.records(4).map(([seed, letter, category, itemText]) =>
      ({ seed: Number(seed), letter, category, text: itemText }));
    return { matches: this.lastSearch.matches, seeds: this.lastSearch.seeds, found };
  }
}
