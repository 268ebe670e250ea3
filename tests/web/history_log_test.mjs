// The history's log under Node: merging the logs of tabs that draw in turn
// or at once, deleting and undoing, notes, the limit that pushes no entry
// out unsaid, imports told and undone, the times that always read back,
// reading what storage or a file holds, and the exports.
//   node history_log_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { HistoryLog as Log } from '../../src/web/history_log.js';
const isLetter = (letter) => typeof letter === 'string' && /^[a-pr-t]$/.test(letter);
const draws = (records) => Log.live(records).map(({ seed, letter }) => `${seed}${letter}`);
const item = (seed, letter = 'a') => ({ seed, letter });
// The log with a draw of the items, as the page records one.
const drawn = (records, items, now, id) => Log.drawnWithin(records, items, now, id).records;
const NOW = Date.UTC(2027, 0, 5, 9, 0, 0);
// A history of `count` live records, one a minute up to `newest`; `noted(at)`
// says which carry a note (at 0 the newest).
function campaign(count, newest = NOW, noted = () => false, note = 'given to Bruni') {
  return Log.merge(Array.from({ length: count }, (_, at) => ({ id: `c${at}`, at: newest - at * 60000,
    seed: (at % 65536) - 32768, letter: 'abcdefghijklmnoprst'[at % 19], note: noted(at) ? note : '',
    changed: newest - at * 60000, gone: false })));
}
const ids = (records) => records.map(({ id }) => id);

test('tabs that draw in turn or at once lose no draw, and every order of merging agrees', () => {
  const a1 = drawn([], [item(1, 'a')], 1000, 'taba');
  const b = drawn(drawn(a1, [item(2, 'b')], 2000, 'tabb'), [item(3, 'c')], 3000, 'tabb2');
  // Tab A draws again from its own copy, before it has heard of B's draws.
  const a2 = drawn(a1, [item(4, 'd')], 4000, 'taba2');
  const merged = Log.merge(a2, b);
  assert.deepEqual(draws(merged), ['4d', '3c', '2b', '1a']);
  assert.deepEqual(Log.merge(b, a2), merged);
  assert.deepEqual(Log.merge(merged, merged), merged);
  assert.deepEqual(Log.merge(Log.merge(a2, b), a1), Log.merge(a2, Log.merge(b, a1)));
  // Two draws in the same millisecond keep apart, in the same order everywhere.
  const sameTime = Log.merge(drawn(a1, [item(5)], 5000, 'x'), drawn(a1, [item(6)], 5000, 'y'));
  assert.deepEqual(draws(sameTime), ['5a', '6a', '1a']);
});

test('a pile keeps the order of its seeds, and a draw comes first even where the clock went back', () => {
  const pile = drawn([], [item(32767), item(-32768), item(-32767)], 9000);
  assert.deepEqual(draws(pile), ['32767a', '-32768a', '-32767a']);
  const after = drawn(pile, [item(7)], 10);
  assert.deepEqual(draws(after), ['7a', '32767a', '-32768a', '-32767a']);
  assert.ok(after[0].at > pile[0].at);
  assert.notEqual(Log.drawId(), Log.drawId());
});

test('a deletion, an undo and a note hold against a tab that has not heard of them', () => {
  const both = drawn(drawn([], [item(1)], 100, 'one'), [item(2)], 200, 'two');
  const [second, first] = both;
  const deleted = Log.remove(both, [first.id], 300);
  assert.deepEqual(draws(Log.merge(both, deleted)), ['2a']);
  const undone = Log.restore(deleted, [first.id], 300);
  assert.deepEqual(draws(Log.merge(deleted, undone, both)), ['2a', '1a']);
  const noted = Log.annotate(both, second.id, 'given to\nThorin', 400);
  assert.equal(Log.merge(both, noted)[0].note, 'given to Thorin');
  assert.equal(Log.annotate(both, second.id, 'x'.repeat(999), 400)[0].note.length, Log.NOTE_LIMIT);
  // Cleared, then drawn again in another tab: the new draw stays, the old ones go.
  const cleared = Log.remove(both, both.map((record) => record.id), 500);
  assert.deepEqual(draws(Log.merge(cleared, drawn(both, [item(3)], 600, 'three'))), ['3a']);
});

test('at the limit a draw pushes out the oldest entries without a note, into recently deleted', () => {
  const full = campaign(Log.LIMIT, NOW, (at) => at === Log.LIMIT - 1);
  const { records, pushed } = Log.drawnWithin(full, [item(1), item(2)], NOW + 1000, 'new');
  // The oldest has a note: the two before it go.
  assert.deepEqual(ids(pushed), [`c${Log.LIMIT - 3}`, `c${Log.LIMIT - 2}`]);
  assert.equal(Log.live(records).length, Log.LIMIT);
  assert.equal(Log.live(records).at(-1).note, 'given to Bruni');
  assert.deepEqual(ids(Log.recentlyDeleted(records)), ids(pushed));
  const back = Log.restore(records, ids(pushed), NOW + 2000);
  assert.equal(Log.live(back).length, Log.LIMIT + 2);
  // Below the limit nothing goes; where every entry has a note, none does
  // and the draw is kept all the same.
  assert.deepEqual(Log.drawnWithin(campaign(Log.LIMIT - 1), [item(1)], NOW + 1000).pushed, []);
  const noted = Log.drawnWithin(campaign(Log.LIMIT, NOW, () => true), [item(1), item(2)], NOW + 1000, 'n');
  assert.deepEqual(noted.pushed, []);
  assert.equal(Log.live(noted.records).length, Log.LIMIT + 2);
});

test('a cleared history stays restorable through later draws and a reload', () => {
  const history = campaign(30, NOW, (at) => at === 4);
  let records = Log.remove(history, ids(history), NOW + 1000);
  records = drawn(records, [item(5)], NOW + 2000, 'after');
  const read = Log.readStored(Log.storedText({ seedText: '1', count: 1, records }), isLetter, NOW + 3000);
  assert.deepEqual(draws(read.records), ['5a']);
  assert.equal(Log.recentlyDeleted(read.records).length, 30);
  const restored = Log.restore(read.records, ids(Log.recentlyDeleted(read.records)), NOW + 4000);
  assert.equal(Log.live(restored).length, 31);
  assert.equal(Log.live(restored).find(({ id }) => id === 'c4').note, 'given to Bruni');
  // A whole campaign cleared is remembered whole.
  const cleared = Log.remove(campaign(Log.LIMIT), ids(campaign(Log.LIMIT)), NOW + 1000);
  assert.equal(Log.recentlyDeleted(drawn(cleared, [item(1)], NOW + 2000)).length, Log.LIMIT);
});

test('a campaign with every note full, and as much deleted, fits the browser\'s storage', () => {
  // Chromium keeps 5,242,880 characters an origin, the key's included.
  const live = campaign(Log.LIMIT, NOW, () => true, 'n'.repeat(Log.NOTE_LIMIT));
  const gone = Log.remove(campaign(Log.LIMIT, NOW - 1e9, () => true, 'g'.repeat(Log.NOTE_LIMIT))
    .map((record) => ({ ...record, id: `g${record.id}` })), [], NOW);
  const records = Log.merge(live, gone.map((record) => ({ ...record, gone: true, changed: NOW })));
  const text = Log.storedText({ seedText: '-$7FFF', count: 20, records });
  assert.ok(text.length < 5_242_880 - 'magic-item'.length, `${text.length} characters`);
  // Its export, with the longest labels and items of some lines, imports back.
  const exported = Log.exportJson(records, () => ({ label: 'Seed -32768, t true random: p the weird stuff',
    item: `${'Long Sword +2, Flame Tongue\n   Intelligence 17, speech and telepathy\n'.repeat(3)}` }));
  assert.ok(new TextEncoder().encode(exported).length < Log.IMPORT_LIMIT);
  assert.equal(Log.importJson(exported, isLetter, NOW).records.length, Log.LIMIT);
  const read = Log.readStored(text, isLetter, NOW);
  assert.equal(Log.live(read.records).length, Log.LIMIT);
  assert.equal(Log.recentlyDeleted(read.records).length, Log.LIMIT);
  assert.deepEqual([read.wrong, read.late], [[], []]);
});

test('stored text that cannot be read, and entries of a wrong shape by their places', () => {
  for (const text of ['{"history": [[1, "a"]', '42', '[]', 'null', '"text"', '{"history": {}}', '{"deleted": 1}']) {
    assert.deepEqual(Log.readStored(text, isLetter, NOW), { unreadable: true }, text);
  }
  const entries = [[1, 'a'], [1.5, 'a'], ['1', 'a'], [1, 'z'], [40000, 'a'], null, {}, [1, 'a', 3],
    { id: 'x1', at: 5, seed: 2, letter: 'b' }, { id: 'X!', at: 5, seed: 2, letter: 'b' }, [-32768, 't'], 'abc',
    { id: 'x2', at: 5, seed: 2, letter: 'b', note: 7 }, { id: 'x3', at: 5, seed: 2, letter: 'b', changed: 4 }];
  const read = Log.readStored(JSON.stringify({ seedText: '17', count: 3, history: entries }), isLetter, NOW);
  assert.deepEqual(read.wrong, [2, 3, 4, 5, 6, 7, 8, 10, 12, 13]);
  assert.deepEqual(read.late, [14]);
  assert.equal(read.of, 14);
  assert.deepEqual(draws(read.records), ['2b', '1a', '-32768t']);
  assert.equal(read.seedText, '17');
  assert.equal(read.count, 3);
  const odd = Log.readStored(JSON.stringify({ seedText: 5, count: 21 }), isLetter, NOW);
  assert.deepEqual([odd.seedText, odd.count, odd.records], [undefined, undefined, []]);
});

test('overlong stored values are cut to their limits, and what was cut is told; no entry is', () => {
  const history = Array.from({ length: 600 }, (_, at) => ({ id: `e${at}`, at: 600 - at, seed: at, letter: 'a',
    note: at < 3 ? 'n'.repeat(5000) : '' }));
  const read = Log.readStored(JSON.stringify({ seedText: '1'.repeat(2_600_000), history }), isLetter, NOW);
  assert.equal(read.seedText.length, Log.SEED_TEXT_LIMIT);
  assert.deepEqual(read.cut, { notes: 3, seedText: 2_600_000 });
  assert.equal(Log.live(read.records).length, 600);
  assert.equal(read.records[0].note.length, Log.NOTE_LIMIT);
});

test('a time beyond a day ahead, or out of the safe range, is refused; every time the page writes reads back', () => {
  const entry = (at, changed) => ({ id: 'future1', at, seed: 12, letter: 'g', ...(changed ? { changed } : {}) });
  const cases = [[Number.MAX_SAFE_INTEGER], [NOW + Log.DAY + 1], [-1], [1e300], [2 ** 53 + 2], [NOW, NOW + 2 * Log.DAY]];
  const file = JSON.stringify({ kind: 'magic-item history', entries: [...cases.map(([at, changed]) => entry(at, changed)),
    entry(NOW + Log.DAY), { ...entry(NOW - 5), id: 'past1' }, { ...entry('soon'), id: 'odd1' }] });
  const read = Log.importJson(file, isLetter, NOW);
  assert.deepEqual([read.late, read.wrong, read.of], [[1, 2, 3, 4, 5, 6], [9], 9]);
  assert.deepEqual(ids(read.records), ['future1', 'past1']);
  // Drawn after an entry a day ahead, stored and read back the same
  // moment, every entry is there, as its shape and its time allow.
  let records = Log.imported([], read.records, NOW).records;
  for (let at = 0; at < 3; at += 1) records = drawn(records, [item(at)], NOW + at, `d${at}`);
  records = Log.annotate(records, 'future1', 'far ahead', NOW + 2);
  const back = Log.readStored(Log.storedText({ seedText: '1', count: 1, records }), isLetter, NOW + 2);
  assert.deepEqual([back.wrong, back.late], [[], []]);
  assert.deepEqual(back.records, records);
  // The stored text is read as the clock reads it now.
  const stored = Log.storedText({ seedText: '1', count: 1, records: campaign(2, NOW + Log.DAY) });
  assert.deepEqual(Log.readStored(stored, isLetter, NOW - 1).late, [1]);
});

test('an import keeps the evening here, says what it adds and pushes out, and is undone whole', () => {
  const evening = campaign(30, NOW - Log.DAY, (at) => at === 7);
  const other = campaign(500, NOW).map((record) => ({ ...record, id: `o${record.id}` }));
  const both = Log.imported(evening, other, NOW + 1);
  assert.equal(Log.live(both.records).length, 530);
  assert.deepEqual([both.added.length, both.back, both.pushed], [500, [], []]);
  assert.equal(Log.live(both.records).find(({ id }) => id === 'c7').note, 'given to Bruni');
  // Near the limit: the oldest without a note go, this place's and the file's alike.
  const near = campaign(Log.LIMIT - 100, NOW - 10 * Log.DAY, (at) => at === Log.LIMIT - 101);
  const deletedHere = Log.remove(near, ['c0'], NOW);
  const file = [...other, { ...near[0] }];
  const { records, added, back, pushed } = Log.imported(deletedHere, file, NOW + 1);
  assert.deepEqual([added.length, back, pushed.length], [500, ['c0'], 400]);
  assert.equal(Log.live(records).length, Log.LIMIT);
  assert.ok(pushed.every((record) => !record.note));
  // Undone, the history is as it was, and what the file brought waits in recently deleted.
  const undone = Log.importUndone(records, { added, back, pushed }, NOW + 2);
  assert.deepEqual(ids(Log.live(undone)), ids(Log.live(deletedHere)));
  assert.ok(Log.recentlyDeleted(undone).some(({ id }) => id === 'oc0'));
});

test('each stored field at the bounds of its rule', () => {
  const entry = (fields) => ({ id: 'e1', at: 5, seed: 2, letter: 'b', ...fields });
  const readsEntry = (fields) => {
    const read = Log.readStored(JSON.stringify({ history: [entry(fields)] }), isLetter, NOW);
    return read.wrong.length === 0 && read.late.length === 0;
  };
  for (const [fields, reads] of [
    [{ seed: -32768 }, true], [{ seed: 32767 }, true], [{ seed: -32769 }, false], [{ seed: 32768 }, false],
    [{ id: 'a'.repeat(32) }, true], [{ id: 'a'.repeat(33) }, false], [{ id: '' }, false], [{ id: 'A1' }, false],
    [{ at: 0 }, true], [{ at: -1 }, false], [{ at: 2 ** 53 }, false], [{ at: 5, changed: 5 }, true],
  ]) {
    assert.equal(readsEntry(fields), reads, JSON.stringify(fields));
  }
  const stored = (fields) => Log.readStored(JSON.stringify({ history: [], ...fields }), isLetter, NOW);
  for (const [count, kept] of [[0, undefined], [1, 1], [20, 20], [21, undefined]]) {
    assert.equal(stored({ count }).count, kept, `count ${count}`);
  }
  assert.equal(stored({ seedText: '1'.repeat(100) }).seedText.length, 100);
  assert.equal(stored({ seedText: '1'.repeat(101) }).seedText.length, 100);
  const notes = Log.readStored(JSON.stringify({ history: [entry({ note: 'n'.repeat(200) }),
    entry({ id: 'e2', note: 'n'.repeat(201) })] }), isLetter, NOW);
  assert.deepEqual(notes.records.map(({ note }) => note.length), [200, 200]);
  assert.equal(notes.cut.notes, 1);
  const [record] = drawn([], [item(1)], 100, 'n');
  assert.equal(Log.annotate([record], record.id, 'n'.repeat(201), 200)[0].note.length, 200);
});

test('the last 10,000 deleted are remembered over several deletions, and two versions of a record merge alike', () => {
  const first = campaign(Log.LIMIT, NOW);
  let records = Log.remove(first, ids(first), NOW + 1000);
  assert.equal(Log.forgotten(first, records), 0);
  for (let at = 1; at <= 100; at += 1) records = drawn(records, [item(at)], NOW + 1000 + at, `d${at}`);
  const beforeSecond = records;
  records = Log.remove(records, ids(Log.live(records)), NOW + 2000);
  assert.equal(records.length, Log.LIMIT);
  // The hundred deleted longest ago are let go, and counted so that the page can say so.
  assert.equal(Log.forgotten(beforeSecond, records), 100);
  // The ones deleted last stay: the second deletion's hundred, and 9,900 of the first.
  assert.equal(records.filter((record) => record.changed === NOW + 2000).length, 100);
  // Two tabs note the same entry in the same millisecond: every tab keeps the same one.
  const [drawnRecord] = drawn([], [item(7)], 100, 'same');
  const one = Log.annotate([drawnRecord], drawnRecord.id, 'to Balin', 300);
  const other = Log.annotate([drawnRecord], drawnRecord.id, 'to Dwalin', 300);
  assert.deepEqual(Log.merge(one, other), Log.merge(other, one));
  // A later change holds over an earlier one, in either order.
  const later = Log.annotate(one, drawnRecord.id, 'to Thorin', 400);
  assert.equal(Log.merge(later, one)[0].note, 'to Thorin');
  assert.equal(Log.merge(one, later)[0].note, 'to Thorin');
});

test('what is stored reads back as it was, deletions and notes with it', () => {
  let records = drawn(drawn([], [item(1), item(2)], 100, 'p'), [item(3, 's')], 200, 'q');
  records = Log.annotate(Log.remove(records, [records[1].id], 300), records[0].id, 'given to Thorin', 400);
  const text = Log.storedText({ seedText: '$2A', count: 2, records });
  const read = Log.readStored(text, isLetter, NOW);
  assert.deepEqual(read.records, records);
  assert.deepEqual([read.seedText, read.count, read.wrong], ['$2A', 2, []]);
  // Histories that older pages kept: records as objects, and before them
  // bare draws, in their order.
  const older = JSON.stringify({ history: [{ id: 'q00', at: 200, seed: 3, letter: 's', note: 'given to Thorin' }],
    deleted: [{ id: 'p01', at: 100, seed: 2, letter: 'a', changed: 300 }] });
  const readOlder = Log.readStored(older, isLetter, NOW);
  assert.deepEqual([draws(readOlder.records), readOlder.records[0].note, ids(Log.recentlyDeleted(readOlder.records))],
    [['3s'], 'given to Thorin', ['p01']]);
  assert.deepEqual(draws(Log.readStored('{"history": [[5, "r"], [6, "r"], [17, "d"]]}', isLetter, NOW).records),
    ['5r', '6r', '17d']);
});

test('an export imports back, merged, and brings back what was deleted since', () => {
  const describe = ({ seed, letter }) => ({ label: `Seed ${seed}, ${letter}`, item: `Item ${seed}\n` });
  let records = drawn(drawn([], [item(1)], 100, 'p'), [item(2)], 200, 'q');
  records = Log.annotate(records, records[0].id, 'given to Thorin', 300);
  const file = Log.exportJson(records, describe);
  const { records: read, wrong, of } = Log.importJson(file, isLetter, NOW);
  assert.deepEqual([wrong, of], [[], 2]);
  assert.deepEqual(Log.imported([], read, 400).records, records);
  assert.deepEqual(Log.imported(records, read, 400).records, records);
  const cleared = Log.remove(records, records.map((record) => record.id), 500);
  const { records: back } = Log.imported(cleared, read, 600);
  assert.deepEqual(draws(back), ['2a', '1a']);
  assert.equal(back[0].note, 'given to Thorin');
  for (const text of ['{', '{"entries": []}', '[]', 'null']) {
    assert.ok(Log.importJson(text, isLetter, NOW).problem, text);
  }
  const time = (at) => Log.isoTime(at);
  assert.deepEqual(JSON.parse(file).entries.map((entry) => entry.time), [time(200), time(100)]);
  assert.equal(Log.exportText(records, describe), '# magic-item: the history, newest first\n\n'
    + `## Seed 2, a\n\nDrawn ${time(200)}.\n\n\`\`\`text\nItem 2\n\`\`\`\n\nNote: given to Thorin\n\n`
    + `## Seed 1, a\n\nDrawn ${time(100)}.\n\n\`\`\`text\nItem 1\n\`\`\`\n`);
});

test('times read as the place\'s clock: ISO 8601 with the offset, and the local date', () => {
  const at = Date.UTC(2027, 0, 4, 12, 0, 7);
  assert.equal(Log.isoTime(at, 13 * 60), '2027-01-05T01:00:07+13:00');
  assert.equal(Log.isoTime(at, -(9 * 60 + 30)), '2027-01-04T02:30:07-09:30');
  assert.equal(Log.isoTime(at, 0), '2027-01-04T12:00:07+00:00');
  assert.deepEqual([Log.localDate(at, 13 * 60), Log.localDate(at, -13 * 60)], ['2027-01-05', '2027-01-03']);
});

test('the filter holds its text in any case, and evenings keep the order of the entries', () => {
  const entries = [{ text: 'Sword +1', day: 'b' }, { text: 'Potion of Healing', day: 'b' },
    { text: 'sword of sharpness', day: 'a' }, { text: 'Ring', day: 'b' }];
  const textOf = (entry) => entry.text.toLowerCase();
  assert.deepEqual(Log.matching(entries, ' SWORD ', textOf), [entries[0], entries[2]]);
  assert.equal(Log.matching(entries, '  ', textOf), entries);
  assert.deepEqual(Log.byEvening(entries, (entry) => entry.day).map(({ date, entries: of }) => [date, of.length]),
    [['b', 2], ['a', 1], ['b', 1]]);
});
