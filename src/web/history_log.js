// The history as a log of draws that every tab, a reload and an import add
// to: pure functions over its records, with no storage and no page.
// A record is one item drawn, { id, at, seed, letter, note, changed, gone }:
// `at` is the time of its draw and `id` names it among the draws of every
// tab, so that two logs merge exactly; of two versions of a record the one
// changed last holds (a note, a deletion, an undo). A deleted record stays
// in the log for a while, so that a merge with a tab that still has it does
// not bring it back.
import { PILE_LIMIT } from './items.js';

export const HistoryLog = (() => {
  const LIMIT = 500;       // live entries kept, the newest
  const GONE_LIMIT = 500;  // deleted ones remembered, the last deleted
  const NOTE_LIMIT = 200;
  const SEED_TEXT_LIMIT = 100;
  const ID = /^[0-9a-z]{1,32}$/;
  const isTime = (value) => Number.isSafeInteger(value) && value >= 0;
  const isSeed = (value) => Number.isInteger(value) && value >= -32768 && value <= 32767;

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

  // The records of several logs, each id once, newest first, within the limits.
  function merge(...logs) {
    const byId = new Map();
    for (const record of logs.flat()) {
      const known = byId.get(record.id);
      byId.set(record.id, known ? later(known, record) : record);
    }
    const all = [...byId.values()];
    const live = all.filter((record) => !record.gone).sort(newestFirst).slice(0, LIMIT);
    const gone = all.filter((record) => record.gone).sort((a, b) => b.changed - a.changed || newestFirst(a, b))
      .slice(0, GONE_LIMIT);
    return [...live, ...gone].sort(newestFirst);
  }

  const live = (records) => records.filter((record) => !record.gone);
  // Whether two logs hold the very same records in the same order.
  const same = (a, b) => a.length === b.length && a.every((record, at) => record === b[at]);

  // The items of a draw as records; the draw comes after every record known,
  // even where the clock went back.
  function drawn(records, items, now, id = drawId()) {
    const at = Math.max(now, ...records.map((record) => record.at + 1));
    return merge(records, items.map(({ seed, letter }, place) => ({
      id: `${id}${String(place).padStart(2, '0')}`, at, seed, letter, note: '', changed: at, gone: false,
    })));
  }

  // Changes some records, each change later than the record's last.
  function changed(records, ids, now, change) {
    const chosen = new Set(ids);
    return merge(records.map((record) => (chosen.has(record.id)
      ? { ...record, ...change, changed: Math.max(now, record.changed + 1) } : record)));
  }

  const remove = (records, ids, now) => changed(records, ids, now, { gone: true });
  const restore = (records, ids, now) => changed(records, ids, now, { gone: false });
  const annotate = (records, id, note, now) => changed(records, [id], now, { note: cleanNote(note) });

  // A note is one line of text, cut to its limit.
  const cleanNote = (note) => note.replace(/[\u0000-\u001f\u007f]/g, ' ').slice(0, NOTE_LIMIT);

  // An import merges as a tab does, except that it brings back what was
  // deleted here: the person asked for those entries.
  function imported(records, incoming, now) {
    const gone = new Map(records.filter((record) => record.gone).map((record) => [record.id, record]));
    return merge(records, incoming.map((record) => (gone.has(record.id)
      ? { ...record, changed: Math.max(now, gone.get(record.id).changed + 1) } : record)));
  }

  // A record read from storage or from a file, or null where its shape is
  // wrong: { id, at, seed, letter, note?, changed? }, or [seed, letter] as
  // an older page kept it, named by its place. `cut` counts the notes cut.
  function readRecord(value, place, isLetter, cut) {
    if (Array.isArray(value)) {
      const [seed, letter] = value;
      if (value.length !== 2 || !isSeed(seed) || !isLetter(letter)) return null;
      return { id: `old${String(place).padStart(3, '0')}`, at: 0, seed, letter, note: '', changed: 0, gone: false };
    }
    if (value === null || typeof value !== 'object') return null;
    const { id, at, seed, letter, note = '', changed: lastChanged = at } = value;
    if (typeof id !== 'string' || !ID.test(id) || !isTime(at) || !isSeed(seed) || !isLetter(letter)
      || typeof note !== 'string' || !isTime(lastChanged) || lastChanged < at) {
      return null;
    }
    if (note.length > NOTE_LIMIT) cut.notes += 1;
    return { id, at, seed, letter, note: cleanNote(note), changed: lastChanged, gone: false };
  }

  // The records of a list, with the places (from 1) of those of a wrong shape.
  function readRecords(values, isLetter, cut) {
    const records = [];
    const wrong = [];
    values.forEach((value, at) => {
      const record = readRecord(value, at, isLetter, cut);
      if (record) records.push(record); else wrong.push(at + 1);
    });
    return { records, wrong };
  }

  // What a store's text holds: { unreadable: true } where it is no stored
  // page at all; otherwise the seed's text and the count where they are of
  // their shape, the records, the places of the entries of a wrong shape, and
  // what was cut to its limit: the seed's text (its length), the entries
  // beyond the limit (their number), the notes (how many).
  function readStored(text, isLetter) {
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
    const { records, wrong } = readRecords(history, isLetter, cut);
    const gone = readRecords(deleted, isLetter, cut).records.map((record) => ({ ...record, gone: true }));
    if (records.length > LIMIT) cut.entries = records.length;
    const read = { records: merge(records, gone), wrong, of: history.length, cut };
    if (typeof seedText === 'string') {
      read.seedText = seedText.slice(0, SEED_TEXT_LIMIT);
      if (seedText.length > SEED_TEXT_LIMIT) cut.seedText = seedText.length;
    }
    if (Number.isInteger(count) && count >= 1 && count <= PILE_LIMIT) read.count = count;
    return read;
  }

  // A record as it is kept: its note and its last change only where they say something.
  function kept({ id, at, seed, letter, note, changed: lastChanged }) {
    return { id, at, seed, letter, ...(note ? { note } : {}), ...(lastChanged !== at ? { changed: lastChanged } : {}) };
  }

  function storedText({ seedText, count, records }) {
    return JSON.stringify({ seedText, count, history: live(records).map(kept),
      deleted: records.filter((record) => record.gone).map(kept) });
  }

  // ----- Export and import. `describe(record)` gives its label ("Seed 1,
  // s weapons") and the item's text. -----
  const EXPORT_KIND = 'magic-item history';

  function exportJson(records, describe) {
    const entries = live(records).map((record) => ({ ...kept(record), ...describe(record) }));
    return `${JSON.stringify({ kind: EXPORT_KIND, entries }, null, 1)}\n`;
  }

  // The records of an exported file: { records, wrong, of }, or { problem }.
  function importJson(text, isLetter) {
    let file;
    try {
      file = JSON.parse(text);
    } catch {
      return { problem: 'The file is not JSON: it is not a history that the page exported.' };
    }
    if (file === null || typeof file !== 'object' || file.kind !== EXPORT_KIND || !Array.isArray(file.entries)) {
      return { problem: 'The file is JSON but not a history that the page exported.' };
    }
    const { records, wrong } = readRecords(file.entries, isLetter, { notes: 0 });
    return { records: records.slice(0, LIMIT), wrong, of: file.entries.length };
  }

  // The history as Markdown: one block an entry, its label as a heading,
  // the item as the program prints it, and the note.
  function exportText(records, describe) {
    const blocks = live(records).map((record) => {
      const { label, item } = describe(record);
      const text = item.endsWith('\n') ? item : `${item}\n`;
      return `## ${label}\n\n\`\`\`text\n${text}\`\`\`\n${record.note ? `\nNote: ${record.note}\n` : ''}`;
    });
    return ['# magic-item: the history, newest first\n', ...blocks].join('\n');
  }

  return {
    LIMIT, NOTE_LIMIT, SEED_TEXT_LIMIT, drawId, merge, live, same, drawn, remove, restore, annotate, imported,
    readStored, storedText, exportJson, importJson, exportText,
  };
})();
