// The history as a log of draws that every tab, a reload and an import add
// to: pure functions over its records, with no storage and no page.
// A record is one item drawn, { id, at, seed, letter, note, changed, gone }:
// `at` is the time of its draw and `id` names it among the draws of every
// tab, so that two logs merge exactly; of two versions of a record the one
// changed last holds (a note, a deletion, an undo). A deleted record stays
// in the log, recently deleted and restorable, so that a merge with a tab
// that still has it does not bring it back. Nothing leaves the live entries
// but by a deletion: at the limit, the oldest entries without a note go to
// recently deleted, and whoever asked for that is told.
import { PILE_LIMIT } from './items.js';

export const HistoryLog = (() => {
  const LIMIT = 10000;       // live entries kept: a campaign's
  const NEAR = 500;          // entries before the limit from which the page warns
  const GONE_LIMIT = 10000;  // deleted ones remembered, the last deleted: a whole history cleared
  const NOTE_LIMIT = 200;
  // Bytes of a file to import: far above an export of a campaign with every
  // note full (some 5.5 MB).
  const IMPORT_LIMIT = 16 * 1024 * 1024;
  const SEED_TEXT_LIMIT = 100;
  // A time read is at most a day ahead of the clock, which may be wrong by
  // that much; one written is never later than that either, so that it
  // always reads back.
  const DAY = 24 * 60 * 60 * 1000;
  const ID = /^[0-9a-z]{1,32}$/;
  const isTime = (value, latest) => Number.isSafeInteger(value) && value >= 0 && value <= latest;
  const isSeed = (value) => Number.isInteger(value) && value >= -32768 && value <= 32767;
  // Later than `last` where the clock allows, and never beyond a day ahead of it.
  const after = (last, now) => Math.max(now, Math.min(last + 1, now + DAY));

  // A draw's identity: random, so that no two tabs give the same; each item
  // of its pile adds its place, so that the ids of a pile sort in its order.
  function drawId(random = crypto.getRandomValues(new Uint32Array(2))) {
    return [...random].map((part) => part.toString(36).padStart(7, '0')).join('');
  }

  const newestFirst = (a, b) => b.at - a.at || (a.id < b.id ? -1 : a.id > b.id ? 1 : 0);
  // Of two versions of a record, the later; a tie goes the same way in every tab.
  function later(a, b) {
    // Most often the same record, in the log and as last written.
    if (a === b) return a;
    if (a.changed !== b.changed) return a.changed > b.changed ? a : b;
    return JSON.stringify(a) >= JSON.stringify(b) ? a : b;
  }

  const lastDeletedFirst = (a, b) => b.changed - a.changed || newestFirst(a, b);

  // The records of several logs, each id once, newest first, with the
  // deleted ones that are remembered. Every live one stays: only a deletion
  // takes one out.
  function merge(...logs) {
    const byId = new Map();
    for (const record of logs.flat()) {
      const known = byId.get(record.id);
      byId.set(record.id, known ? later(known, record) : record);
    }
    return rememberedOf([...byId.values()].sort(newestFirst));
  }

  // The records with the deleted ones that are remembered, in their order.
  function rememberedOf(records) {
    const gone = records.filter((record) => record.gone);
    if (gone.length <= GONE_LIMIT) return records;
    const remembered = new Set(gone.sort(lastDeletedFirst).slice(0, GONE_LIMIT));
    return records.filter((record) => !record.gone || remembered.has(record));
  }

  // How many deleted records of `before` the log `after` no longer holds:
  // recently deleted keeps the last GONE_LIMIT deleted and lets the rest go.
  function forgotten(before, after) {
    if (after.filter((record) => record.gone).length < GONE_LIMIT) return 0;
    const held = new Set(after.map(({ id }) => id));
    return before.filter((record) => record.gone && !held.has(record.id)).length;
  }

  const live = (records) => records.filter((record) => !record.gone);
  // Recently deleted, the last deleted first.
  const recentlyDeleted = (records) => records.filter((record) => record.gone).sort(lastDeletedFirst);

  // The live entries that the limit pushes out: the oldest without a note,
  // as many as the live ones are beyond the limit, never those of `fresh`
  // (a draw's own). Where too few are left, the history grows past its limit.
  function beyondLimit(records, fresh) {
    const entries = live(records);
    const over = entries.length - LIMIT;
    if (over <= 0) return [];
    return entries.filter((record) => !record.note && !fresh.has(record.id)).slice(-over);
  }

  // The log within its limit: what it pushes out goes to recently deleted.
  // { records, pushed }, pushed the records it moved.
  function limited(records, now, fresh = new Set()) {
    const pushed = beyondLimit(records, fresh);
    return { records: pushed.length === 0 ? records : remove(records, pushed.map(({ id }) => id), now), pushed };
  }
  // Whether two logs hold the very same records in the same order.
  const same = (a, b) => a.length === b.length && a.every((record, at) => record === b[at]);

  // The items of a draw as records, within the limit: { records, pushed }.
  // The draw comes after every record known, even where the clock went back.
  function drawnWithin(records, items, now, id = drawId()) {
    const at = after(records.reduce((newest, record) => Math.max(newest, record.at), -1), now);
    const draws = items.map(({ seed, letter }, place) => ({
      id: `${id}${String(place).padStart(2, '0')}`, at, seed, letter, note: '', changed: at, gone: false,
    }));
    // Most often later than every record: it goes first, as a merge would put it.
    const withDraws = records.length === 0 || at > records[0].at ? [...draws, ...records] : merge(records, draws);
    return limited(withDraws, now, new Set(draws.map((record) => record.id)));
  }

  // Changes some records of a log, each change later than the record's
  // last; they keep their places.
  function changed(records, ids, now, change) {
    const chosen = new Set(ids);
    return rememberedOf(records.map((record) => (chosen.has(record.id)
      ? { ...record, ...change, changed: after(record.changed, now) } : record)));
  }

  const remove = (records, ids, now) => changed(records, ids, now, { gone: true });
  const restore = (records, ids, now) => changed(records, ids, now, { gone: false });
  const annotate = (records, id, note, now) => changed(records, [id], now, { note: cleanNote(note) });

  // A note is one line of text, cut to its limit.
  const cleanNote = (note) => note.replace(/[\u0000-\u001f\u007f]/g, ' ').slice(0, NOTE_LIMIT);

  // An import merges as a tab does, except that it brings back what was
  // deleted here: the person asked for those entries. What it did, so that
  // it can be told and undone whole: { records, added, back, pushed }, the
  // ids it added and brought back, and the records that the limit pushed
  // out, the file's own among them.
  function imported(records, incoming, now) {
    const known = new Map(records.map((record) => [record.id, record]));
    const back = incoming.filter((record) => known.get(record.id)?.gone).map(({ id }) => id);
    const added = incoming.filter((record) => !known.has(record.id)).map(({ id }) => id);
    const merged = merge(records, incoming.map((record) => (known.get(record.id)?.gone
      ? { ...record, changed: after(known.get(record.id).changed, now) } : record)));
    return { ...limited(merged, now), added, back };
  }

  // An import undone: what it added or brought back goes to recently
  // deleted, and what it pushed out comes back.
  function importUndone(records, { added, back, pushed }, now) {
    const brought = new Set([...added, ...back]);
    const pushedHere = pushed.map(({ id }) => id).filter((id) => !brought.has(id));
    return restore(remove(records, [...brought], now), pushedHere, now);
  }

  // A record read from storage or from a file: the record, WRONG where its
  // shape is wrong, LATE where a time is none that the page keeps (beyond
  // `latest`, negative or past the safe range of whole numbers). It is
  // { id, at, seed, letter, note?, changed? } as a file or an older page has
  // it, [id, at, seed, letter, note?, changed after at?] as the page keeps
  // it, or [seed, letter] as the oldest page kept it, named by its place.
  // `cut` counts the notes cut.
  const WRONG = 'wrong';
  const LATE = 'late';
  function readRecord(value, place, isLetter, cut, latest) {
    if (Array.isArray(value) && typeof value[0] !== 'string') {
      const [seed, letter] = value;
      if (value.length !== 2 || !isSeed(seed) || !isLetter(letter)) return WRONG;
      return { id: `old${String(place).padStart(3, '0')}`, at: 0, seed, letter, note: '', changed: 0, gone: false };
    }
    if (value === null || typeof value !== 'object') return WRONG;
    const fields = Array.isArray(value) ? keptFields(value) : value;
    if (fields === null) return WRONG;
    const { id, at, seed, letter, note = '', changed: lastChanged = at } = fields;
    if (typeof id !== 'string' || !ID.test(id) || typeof at !== 'number' || !isSeed(seed) || !isLetter(letter)
      || typeof note !== 'string' || typeof lastChanged !== 'number') {
      return WRONG;
    }
    if (!isTime(at, latest) || !isTime(lastChanged, latest) || lastChanged < at) return LATE;
    if (note.length > NOTE_LIMIT) cut.notes += 1;
    return { id, at, seed, letter, note: cleanNote(note), changed: lastChanged, gone: false };
  }

  // The fields of a record as the page keeps it, or null.
  function keptFields(value) {
    const [id, at, seed, letter, note = '', since = 0] = value;
    if (value.length < 4 || value.length > 6 || !Number.isSafeInteger(since) || since < 0) return null;
    return { id, at, seed, letter, note, changed: at + since };
  }

  // The records of a list, with the places (from 1) of those of a wrong
  // shape and of those whose time the page does not keep.
  function readRecords(values, isLetter, cut, latest) {
    const records = [];
    const wrong = [];
    const late = [];
    values.forEach((value, at) => {
      const record = readRecord(value, at, isLetter, cut, latest);
      if (record === WRONG) wrong.push(at + 1); else if (record === LATE) late.push(at + 1); else records.push(record);
    });
    return { records, wrong, late };
  }

  // What a store's text holds: { unreadable: true } where it is no stored
  // page at all; otherwise the seed's text and the count where they are of
  // their shape, the records, the places of the entries of a wrong shape and
  // of those of a time the page does not keep, and what was cut to its
  // limit: the seed's text (its length), the notes (how many).
  function readStored(text, isLetter, now) {
    let stored;
    try {
      stored = JSON.parse(text);
    } catch {
      return { unreadable: true };
    }
    const { seedText, count, history = [], deleted = [] } = stored ?? {};
    if (stored === null || typeof stored !== 'object' || Array.isArray(stored) || !Array.isArray(history)
      || !Array.isArray(deleted)) {
      return { unreadable: true };
    }
    const cut = { notes: 0 };
    const { records, wrong, late } = readRecords(history, isLetter, cut, now + DAY);
    const gone = readRecords(deleted, isLetter, cut, now + DAY).records.map((record) => ({ ...record, gone: true }));
    const read = { records: merge(records, gone), wrong, late, of: history.length, cut };
    if (typeof seedText === 'string') {
      read.seedText = seedText.slice(0, SEED_TEXT_LIMIT);
      if (seedText.length > SEED_TEXT_LIMIT) cut.seedText = seedText.length;
    }
    if (Number.isInteger(count) && count >= 1 && count <= PILE_LIMIT) read.count = count;
    return read;
  }

  // A record as a file has it: its note and its last change only where they say something.
  function kept({ id, at, seed, letter, note, changed: lastChanged }) {
    return { id, at, seed, letter, ...(note ? { note } : {}), ...(lastChanged !== at ? { changed: lastChanged } : {}) };
  }

  // A record as the page keeps it, short, so that a campaign's history with
  // its notes and as much again deleted fit the browser's storage:
  // [id, at, seed, letter], then the note and the time of its last change
  // after `at`, where they say something.
  function keptShort({ id, at, seed, letter, note, changed: lastChanged }) {
    if (lastChanged !== at) return [id, at, seed, letter, note, lastChanged - at];
    return note ? [id, at, seed, letter, note] : [id, at, seed, letter];
  }

  function storedText({ seedText, count, records }) {
    return JSON.stringify({ seedText, count, history: live(records).map(keptShort),
      deleted: records.filter((record) => record.gone).map(keptShort) });
  }

  // ----- Times as the clock of this place reads them. `offset` is the
  // minutes the place is ahead of UTC, as the browser knows it for that time.
  const twoDigits = (number) => String(number).padStart(2, '0');
  const offsetOf = (at) => -new Date(at).getTimezoneOffset();

  // The local date and time as ISO 8601 gives them, with the offset:
  // 2027-01-05T14:03:07+13:00.
  function isoTime(at, offset = offsetOf(at)) {
    const local = new Date(at + offset * 60000).toISOString().slice(0, 19);
    const sign = offset < 0 ? '-' : '+';
    return `${local}${sign}${twoDigits(Math.floor(Math.abs(offset) / 60))}:${twoDigits(Math.abs(offset) % 60)}`;
  }

  // The local date, 2027-01-05: an evening's, and a file's name.
  const localDate = (at, offset = offsetOf(at)) => isoTime(at, offset).slice(0, 10);

  // Whether a record knows when it was drawn: the oldest page kept no time.
  const timed = (record) => record.at > 0;

  // ----- Finding entries again. -----
  // The entries by evening, in their order: [{ date, entries }], one group
  // for each run of entries of the same date (`dateOf(entry)`).
  function byEvening(entries, dateOf) {
    const evenings = [];
    for (const entry of entries) {
      const date = dateOf(entry);
      if (evenings.length === 0 || evenings.at(-1).date !== date) evenings.push({ date, entries: [] });
      evenings.at(-1).entries.push(entry);
    }
    return evenings;
  }

  // The entries whose text (`textOf(entry)`, in lower case) holds the
  // filter's, in any case; every entry for a filter of blanks.
  function matching(entries, filter, textOf) {
    const wanted = filter.trim().toLowerCase();
    return wanted === '' ? entries : entries.filter((entry) => textOf(entry).includes(wanted));
  }

  // ----- Export and import. `describe(record)` gives its label ("Seed 1,
  // s weapons") and the item's text. -----
  const EXPORT_KIND = 'magic-item history';

  function exportJson(records, describe) {
    const entries = live(records).map((record) => ({ ...kept(record), ...(timed(record) ? { time: isoTime(record.at) } : {}),
      ...describe(record) }));
    return `${JSON.stringify({ kind: EXPORT_KIND, entries }, null, 1)}\n`;
  }

  // The records of an exported file: { records, wrong, late, of }, or { problem }.
  function importJson(text, isLetter, now) {
    let file;
    try {
      file = JSON.parse(text);
    } catch {
      return { problem: 'The file is not JSON: it is not a history that the page exported.' };
    }
    if (file === null || typeof file !== 'object' || file.kind !== EXPORT_KIND || !Array.isArray(file.entries)) {
      return { problem: 'The file is JSON but not a history that the page exported.' };
    }
    return { ...readRecords(file.entries, isLetter, { notes: 0 }, now + DAY), of: file.entries.length };
  }

  // The history as Markdown: one block an entry, its label as a heading,
  // the item as the program prints it, and the note.
  function exportText(records, describe) {
    const blocks = live(records).map((record) => {
      const { label, item } = describe(record);
      const text = item.endsWith('\n') ? item : `${item}\n`;
      const time = timed(record) ? `Drawn ${isoTime(record.at)}.\n\n` : '';
      return `## ${label}\n\n${time}\`\`\`text\n${text}\`\`\`\n${record.note ? `\nNote: ${record.note}\n` : ''}`;
    });
    return ['# magic-item: the history, newest first\n', ...blocks].join('\n');
  }

  return {
    LIMIT, GONE_LIMIT, NEAR, NOTE_LIMIT, IMPORT_LIMIT, SEED_TEXT_LIMIT, DAY, drawId, merge, live, recentlyDeleted,
    forgotten, same, drawnWithin, remove,
    restore, annotate, imported, importUndone, readStored, storedText, isoTime, localDate, timed, byEvening, matching,
    exportJson, importJson, exportText,
  };
})();
