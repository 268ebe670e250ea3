// The page's words: every sentence it writes that depends on what happened,
// made here from the facts, so that the view and the actions share one
// wording and no number is written two ways.
import { HistoryLog } from './history_log.js';
import { PILE_LIMIT } from './items.js';

export const numberFormat = new Intl.NumberFormat('en');

// "3 entries", "1 entry".
export const countedText = (count, one, many) => `${numberFormat.format(count)} ${count === 1 ? one : many}`;

// The entries of a list that are of a wrong shape, by their numbers (the
// first twenty): "Of the 12 entries kept in this browser, 2 are ...: number 3, 7."
export function wrongShapeText(wrong, of, where) {
  return `Of the ${numberFormat.format(of)} entries ${where}, ${numberFormat.format(wrong.length)} `
    + `${wrong.length === 1 ? 'is' : 'are'} of a shape that the page does not read, left out: `
    + `number ${placesText(wrong)}.`;
}

// The entries of a list whose time the page does not keep, by their numbers.
export function lateText(late, of, where) {
  return `Of the ${numberFormat.format(of)} entries ${where}, ${numberFormat.format(late.length)} `
    + `${late.length === 1 ? 'carries a time' : 'carry times'} later than a day from now or out of range, `
    + `refused: number ${placesText(late)}.`;
}

// The first twenty places of a list: "3, 7 and 12 more".
function placesText(places) {
  const more = places.length > 20 ? ` and ${numberFormat.format(places.length - 20)} more` : '';
  return places.slice(0, 20).map((place) => numberFormat.format(place)).join(', ') + more;
}

// An entry as a sentence names it: "seed 5, r armor".
export const entryName = (seed, name) => `seed ${seed}, ${name}`;

// What recently deleted let go to keep its limit, after `text`.
export const withForgottenText = (text, count) => (count === 0 ? text
  : `${text} Recently deleted keeps the last ${numberFormat.format(HistoryLog.GONE_LIMIT)}: `
    + `the ${countedText(count, 'entry', 'entries')} deleted longest ago went for good.`);

// What the history's limit moved to recently deleted: the entries, the
// first few named by `name(record)`.
export function pushedText(pushed, name) {
  const named = pushed.slice(0, 3).map((record) => entryName(record.seed, name(record)));
  const more = pushed.length > 3 ? ` and ${numberFormat.format(pushed.length - 3)} more` : '';
  return `The history keeps ${numberFormat.format(HistoryLog.LIMIT)} entries: `
    + `${countedText(pushed.length, 'entry', 'entries')} without a note, the oldest, went to recently deleted `
    + `(${named.join('; ')}${more}).`;
}

// An entry's controls: [text, what it does to the entry (entryName)].
export const ENTRY_ACTIONS = {
  open: ['Open', (entry) => `Open ${entry} as the drawn item`],
  copy: ['Copy', (entry) => `Copy the item of ${entry}`],
  delete: ['Delete', (entry) => `Delete ${entry} from the history`],
  draw: ['Draw', (entry) => `Draw ${entry}`],
  restore: ['Restore', (entry) => `Restore ${entry}`],
};

// What the page found in what the browser kept: the lines that tell it.
export function storageFindings({ unreadable, wrong = [], late = [], of, cut = {} }) {
  return [
    unreadable && 'The history kept in this browser could not be read: the page begins a new one beside it.',
    wrong.length > 0 && wrongShapeText(wrong, of, 'kept in this browser'),
    late.length > 0 && lateText(late, of, 'kept in this browser'),
    cut.notes && `${countedText(cut.notes, 'note was', 'notes were')} longer than ${HistoryLog.NOTE_LIMIT} `
      + 'characters: cut there.',
    cut.seedText && `The seed text kept was ${numberFormat.format(cut.seedText)} characters long: its first `
      + `${HistoryLog.SEED_TEXT_LIMIT} are kept.`,
  ].filter(Boolean);
}

export const NOTHING_KEPT = 'This browser keeps nothing for the page: the history will not be kept.';

// A text put aside, or the stored one left where it is for want of room.
export const asideText = (stored, length) => (stored
  ? `There is no room to keep its text aside (${numberFormat.format(length)} characters), so the page `
    + 'leaves it where it is and keeps nothing new until it is discarded; download it first.'
  : `A text that could not be read is kept aside as it was (${numberFormat.format(length)} characters).`);

const seedsGive = (count) => `${numberFormat.format(count)} ${count === 1 ? 'gives' : 'give'}`;
const ofAllSeeds = (count) => `${numberFormat.format(count)} of the 65,536 seeds ${count === 1 ? 'gives' : 'give'}`;

// The row of the odds by its first line, with the range of each rolled
// number in the place of the odds' # ("Oil of Impact 3-5 uses").
function rowName({ item, numbers }) {
  const ranges = numbers.split(', ');
  return item.replace(/#/g, () => ranges.shift());
}

// A chance, { whole, row }, says first how many seeds give exactly this
// item, its whole text as the program prints it; then, where its row of the
// odds counts more, that count, told as what the row holds: the items that
// begin with its first line, with any of its rolls and whatever lines
// follow (for a weapon, `category` "s", a mind), or, for an item of one
// line, every roll of its numbers.
export function chanceText({ whole, row }, category) {
  const exactly = `Chance: ${ofAllSeeds(whole.count)} exactly this item (${whole.percent}\u00a0%)`;
  if (whole.count === row.count) return `${exactly}.`;
  const ranges = row.numbers.split(', ').filter((range) => range.includes('-')).length;
  const percent = `(${row.percent}\u00a0%)`;
  if (whole.furtherLines || ranges === 0) {
    const mind = whole.furtherLines && category === 's' ? ', a mind and purpose included' : '';
    return `${exactly}; ${seedsGive(row.count)} an item that begins “${rowName(row)}” ${percent}${mind}.`;
  }
  const rolls = ranges === 1 ? 'any roll in that range' : 'any rolls in those ranges';
  return `${exactly}; ${seedsGive(row.count)} “${rowName(row)}” ${percent}, ${rolls}.`;
}

export const LOCAL_LINK = 'This link opens the page from a file on this computer: it works on this computer only. '
  + 'On another device, the same seed and category give the same item.';

// Over every category a seed may match in several: the summary counts
// the matches as seed-and-category pairs, and the distinct seeds. `where`
// names the category searched, or every one.
export function foundSummary({ text, letters, offset }, { matches, seeds, found }, where) {
  if (matches === 0) return `No seed gives an item with “${text}” in ${where}.`;
  const counted = letters ? countedText(matches, 'seed gives', 'seeds give')
    : `${countedText(matches, 'match (a seed-and-category pair)', 'matches (seed-and-category pairs)')} from `
      + `${countedText(seeds, 'distinct seed', 'distinct seeds')} ${matches === 1 ? 'gives' : 'give'}`;
  const part = matches > found.length
    ? ` Shown: ${numberFormat.format(offset + 1)} to ${numberFormat.format(offset + found.length)}.` : '';
  return `${counted} an item with “${text}” in ${where}.${part}`;
}

// The seed's forms, and why a text or an address gives no draw.
const SEED_FORMS = 'A seed is a whole number: 42, +42, -7, or hexadecimal after $ (as $2A or -$1), '
  + 'up to 2147483647 or $FFFFFFFF.';
export const NO_SEED = 'Type a seed first.';
export const NO_SEED_IN_ADDRESS = 'It names no seed.';
export const noSeedText = (none) => `${none} ${SEED_FORMS}`;
export const notWholeText = (text) => `“${text.trim()}” is not a whole number. ${SEED_FORMS}`;
export const beyondTheRangeText = (text) => `“${text.trim()}” is beyond the largest seed the program reads: `
  + 'from -2147483647 to 2147483647, or $0 to $FFFFFFFF.';
export const addressSeedText = (problem) => `The address’s seed: ${problem}`;
export const addressLetterText = (letter, letters) =>
  `The address’s letter “${letter}” names no category: it is one of ${letters}.`;
export const addressCountText = (countText) =>
  `The address’s count “${countText}” is not a whole number from 1 to ${PILE_LIMIT}.`;

// What a draw that cannot be made says: where the program would stop.
export const programStopsText = (problem) => `${problem} The program would stop here with run-time error 106.`;
export const runTimeErrorText = (failure) => `The item stopped with a run-time error, as the program would: ${failure}`;

// What the keyboard's last key did.
export const PRESS_A_LETTER = 'Now press a category’s letter.';
export const letterHintText = (key, letter) => `${letter === 'q'
  ? 'q quits the program at the console; the page has nothing to quit.'
  : `“${key}” names no category.`} Press a category’s letter, or t for true random.`;

// What Undo brings back, and what an import did.
export const deletedText = (seed, name) => `Deleted ${entryName(seed, name)}.`;
export const clearedText = (count) => `History cleared: ${countedText(count, 'entry', 'entries')}.`;
export const tooLargeText = (name) => `${name} is larger than any history that the page exports: nothing imported.`;
export const notImportedText = (name, problem) => `${name}: ${problem} Nothing imported.`;
// `done` is what the import did (HistoryLog.imported), `name(record)` a
// pushed-out record's category.
export function importedText(name, read, done, nameOf) {
  const wrong = read.wrong.length === 0 ? '' : ` ${wrongShapeText(read.wrong, read.of, 'of the file')}`;
  const late = read.late.length === 0 ? '' : ` ${lateText(read.late, read.of, 'of the file')}`;
  const pushed = done.pushed.length === 0 ? '' : ` ${pushedText(done.pushed, nameOf)}`;
  return `Imported ${name}: ${countedText(read.records.length, 'entry', 'entries')}, `
    + `${numberFormat.format(done.added.length + done.back.length)} of them new.${pushed}${wrong}${late}`;
}

export const COPIED = 'Copied';
export const COPY_FAILED = 'Copy failed';

// The labels and lines that the view writes as the state changes.
export const entryLabel = (seed, name) => `Seed ${seed}, ${name}`;
export const seedCountsText = (seedCounts) => (seedCounts === undefined ? '' : `Seed that counts: ${seedCounts}`);
export const OPEN_LINE = 'The last line is left open: at the console, the next prompt continues it.';
export const COUNTING_CHANCE = 'Counting its chance…';
export const noteLabel = (entry) => `Note on ${entry}`;
export const NOTHING_SHOWN = 'Type a seed and pick a category.';
export const oddsToggleText = (open) => (open ? 'Hide the odds' : 'Show the odds');
export const drawAnotherText = (name) => `New seed, ${name}`;
export const printText = (printing) => (printing === 'counting' ? 'Counting its chances…' : 'Print history');
export const oddsCaption = (odds, name, rows) => (!odds ? 'Draw an item to see the odds of its category.'
  : !odds.rows ? `${name}: counting…` : `${name}: ${numberFormat.format(rows)} items`);
export const TYPE_SOME_TEXT = 'Type some of the item’s text.';
export const SEARCHING = 'Searching every seed…';
// ----- The history as a ledger. -----
const eveningFormat = new Intl.DateTimeFormat('en', { weekday: 'long', day: 'numeric', month: 'long', year: 'numeric' });
// A time of day as this place's clock reads it.
const timeFormat = new Intl.DateTimeFormat(undefined, { hour: '2-digit', minute: '2-digit' });

// An evening's heading: its local date, "2027-01-05"; '' for the entries
// an older page kept with no time.
export function eveningText(date) {
  if (date === '') return 'Drawn before the page kept times';
  const [year, month, day] = date.split('-').map(Number);
  return eveningFormat.format(new Date(year, month - 1, day));
}

export const eveningCountText = (shown, of) => (shown === of ? countedText(of, 'entry', 'entries')
  : `${numberFormat.format(shown)} of ${countedText(of, 'entry', 'entries')}`);

export const timeText = (at) => timeFormat.format(new Date(at));

// The live entries kept, and as the limit nears, what comes at it.
export function historyCountText(count) {
  const kept = `${countedText(count, 'entry', 'entries')} kept.`;
  if (count < HistoryLog.LIMIT - HistoryLog.NEAR) return kept;
  const left = HistoryLog.LIMIT - count;
  return `${kept} The history keeps ${numberFormat.format(HistoryLog.LIMIT)}: `
    + (left > 0 ? `after ${countedText(left, 'more draw', 'more draws')}, ` : 'from now on, ')
    + 'each draw moves the oldest entry without a note to recently deleted. Entries with a note always stay.';
}

// What the filter shows.
export const historyShownText = (shown, of, filter) => (filter.trim() === '' ? ''
  : `Showing ${numberFormat.format(shown)} of ${countedText(of, 'entry', 'entries')}: those that hold “${filter.trim()}”.`);

export const deletedSummaryText = (count) => `Recently deleted (${numberFormat.format(count)})`;

// Why the draw shown is not kept, or what was let go to keep it.
export const STORAGE_FULL = 'This draw is not kept: the browser’s storage is full. The page keeps it, and '
  + 'everything since, at the next draw or change once there is room; until then a reload loses it.';
export const shedText = (count) => `The browser’s storage was full: to keep this draw, the `
  + `${countedText(count, 'entry', 'entries')} deleted longest ago went for good.`;

// A note near its limit: how many characters it may still take.
export const noteLeftText = (length) => `${numberFormat.format(HistoryLog.NOTE_LIMIT - length)} characters left `
  + `of ${HistoryLog.NOTE_LIMIT}`;
