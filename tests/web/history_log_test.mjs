// The history's log under Node: merging the logs of tabs that draw in turn
// or at once, deleting and undoing, notes, the limits, reading what storage
// or a file holds, and the exports.
//   node history_log_test.mjs
import assert from 'node:assert/strict';
import test from 'node:test';
import { HistoryLog as Log } from '../../src/web/history_log.js';
const isLetter = (letter) => typeof letter === 'string' && /^[a-pr-t]$/.test(letter);
const draws = (records) => Log.live(records).map(({ seed, letter }) => `${seed}${letter}`);
const item = (seed, letter = 'a') => ({ seed, letter });

test('tabs that draw in turn or at once lose no draw, and every order of merging agrees', () => {
  const a1 = Log.drawn([], [item(1, 'a')], 1000, 'taba');
  const b = Log.drawn(Log.drawn(a1, [item(2, 'b')], 2000, 'tabb'), [item(3, 'c')], 3000, 'tabb2');
  // Tab A draws again from its own copy, before it has heard of B's draws.
  const a2 = Log.drawn(a1, [item(4, 'd')], 4000, 'taba2');
  const merged = Log.merge(a2, b);
  assert.deepEqual(draws(merged), ['4d', '3c', '2b', '1a']);
  assert.deepEqual(Log.merge(b, a2), merged);
  assert.deepEqual(Log.merge(merged, merged), merged);
  assert.deepEqual(Log.merge(Log.merge(a2, b), a1), Log.merge(a2, Log.merge(b, a1)));
  // Two draws in the same millisecond keep apart, in the same order everywhere.
  const sameTime = Log.merge(Log.drawn(a1, [item(5)], 5000, 'x'), Log.drawn(a1, [item(6)], 5000, 'y'));
  assert.deepEqual(draws(sameTime), ['5a', '6a', '1a']);
});

test('a pile keeps the order of its seeds, and a draw comes first even where the clock went back', () => {
  const pile = Log.drawn([], [item(32767), item(-32768), item(-32767)], 9000);
  assert.deepEqual(draws(pile), ['32767a', '-32768a', '-32767a']);
  const after = Log.drawn(pile, [item(7)], 10);
  assert.deepEqual(draws(after), ['7a', '32767a', '-32768a', '-32767a']);
  assert.ok(after[0].at > pile[0].at);
  assert.notEqual(Log.drawId(), Log.drawId());
});

test('a deletion, an undo and a note hold against a tab that has not heard of them', () => {
  const both = Log.drawn(Log.drawn([], [item(1)], 100, 'one'), [item(2)], 200, 'two');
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
  assert.deepEqual(draws(Log.merge(cleared, Log.drawn(both, [item(3)], 600, 'three'))), ['3a']);
});

test('the log keeps the newest 500 entries and the last 500 deleted', () => {
  let records = [];
  for (let at = 1; at <= 600; at += 1) records = Log.drawn(records, [item(at)], at, `d${at}`);
  assert.equal(Log.live(records).length, 500);
  assert.equal(records[0].seed, 600);
  records = Log.remove(records, records.map((record) => record.id), 1000);
  assert.equal(records.length, 500);
  assert.deepEqual(Log.live(records), []);
});

test('stored text that cannot be read, and entries of a wrong shape by their places', () => {
  for (const text of ['{"history": [[1, "a"]', '42', '[]', 'null', '"text"', '{"history": {}}', '{"deleted": 1}']) {
    assert.deepEqual(Log.readStored(text, isLetter), { unreadable: true }, text);
  }
  const entries = [[1, 'a'], [1.5, 'a'], ['1', 'a'], [1, 'z'], [40000, 'a'], null, {}, [1, 'a', 3],
    { id: 'x1', at: 5, seed: 2, letter: 'b' }, { id: 'X!', at: 5, seed: 2, letter: 'b' }, [-32768, 't'], 'abc',
    { id: 'x2', at: 5, seed: 2, letter: 'b', note: 7 }, { id: 'x3', at: 5, seed: 2, letter: 'b', changed: 4 }];
  const read = Log.readStored(JSON.stringify({ seedText: '17', count: 3, history: entries }), isLetter);
  assert.deepEqual(read.wrong, [2, 3, 4, 5, 6, 7, 8, 10, 12, 13, 14]);
  assert.equal(read.of, 14);
  assert.deepEqual(draws(read.records), ['2b', '1a', '-32768t']);
  assert.equal(read.seedText, '17');
  assert.equal(read.count, 3);
  const odd = Log.readStored(JSON.stringify({ seedText: 5, count: 21 }), isLetter);
  assert.deepEqual([odd.seedText, odd.count, odd.records], [undefined, undefined, []]);
});

test('overlong stored values are cut to their limits, and what was cut is told', () => {
  const history = Array.from({ length: 600 }, (_, at) => ({ id: `e${at}`, at: 600 - at, seed: at, letter: 'a',
    note: at < 3 ? 'n'.repeat(5000) : '' }));
  const read = Log.readStored(JSON.stringify({ seedText: '1'.repeat(2_600_000), history }), isLetter);
  assert.equal(read.seedText.length, Log.SEED_TEXT_LIMIT);
  assert.deepEqual(read.cut, { notes: 3, entries: 600, seedText: 2_600_000 });
  assert.equal(Log.live(read.records).length, Log.LIMIT);
  assert.equal(read.records[0].note.length, Log.NOTE_LIMIT);
});

test('each stored field at the bounds of its rule', () => {
  const entry = (fields) => ({ id: 'e1', at: 5, seed: 2, letter: 'b', ...fields });
  const readsEntry = (fields) =>
    Log.readStored(JSON.stringify({ history: [entry(fields)] }), isLetter).wrong.length === 0;
  for (const [fields, reads] of [
    [{ seed: -32768 }, true], [{ seed: 32767 }, true], [{ seed: -32769 }, false], [{ seed: 32768 }, false],
    [{ id: 'a'.repeat(32) }, true], [{ id: 'a'.repeat(33) }, false], [{ id: '' }, false], [{ id: 'A1' }, false],
    [{ at: 0 }, true], [{ at: -1 }, false], [{ at: 2 ** 53 }, false], [{ at: 5, changed: 5 }, true],
  ]) {
    assert.equal(readsEntry(fields), reads, JSON.stringify(fields));
  }
  const stored = (fields) => Log.readStored(JSON.stringify({ history: [], ...fields }), isLetter);
  for (const [count, kept] of [[0, undefined], [1, 1], [20, 20], [21, undefined]]) {
    assert.equal(stored({ count }).count, kept, `count ${count}`);
  }
  assert.equal(stored({ seedText: '1'.repeat(100) }).seedText.length, 100);
  assert.equal(stored({ seedText: '1'.repeat(101) }).seedText.length, 100);
  const notes = Log.readStored(JSON.stringify({ history: [entry({ note: 'n'.repeat(200) }),
    entry({ id: 'e2', note: 'n'.repeat(201) })] }), isLetter);
  assert.deepEqual(notes.records.map(({ note }) => note.length), [200, 200]);
  assert.equal(notes.cut.notes, 1);
  const [record] = Log.drawn([], [item(1)], 100, 'n');
  assert.equal(Log.annotate([record], record.id, 'n'.repeat(201), 200)[0].note.length, 200);
});

test('the last 500 deleted are remembered over several deletions, and two versions of a record merge alike', () => {
  let records = [];
  for (let at = 1; at <= 500; at += 1) records = Log.drawn(records, [item(at)], at, `d${at}`);
  records = Log.remove(records, records.map((record) => record.id), 1000);
  for (let at = 1001; at <= 1100; at += 1) records = Log.drawn(records, [item(at)], at, `e${at}`);
  records = Log.remove(records, Log.live(records).map((record) => record.id), 2000);
  assert.equal(records.length, 500);
  // The ones deleted last stay: the second deletion's hundred, and 400 of the first.
  assert.equal(records.filter((record) => record.changed === 2000).length, 100);
  // Two tabs note the same entry in the same millisecond: every tab keeps the same one.
  const [drawnRecord] = Log.drawn([], [item(7)], 100, 'same');
  const one = Log.annotate([drawnRecord], drawnRecord.id, 'to Balin', 300);
  const other = Log.annotate([drawnRecord], drawnRecord.id, 'to Dwalin', 300);
  assert.deepEqual(Log.merge(one, other), Log.merge(other, one));
  // A later change holds over an earlier one, in either order.
  const later = Log.annotate(one, drawnRecord.id, 'to Thorin', 400);
  assert.equal(Log.merge(later, one)[0].note, 'to Thorin');
  assert.equal(Log.merge(one, later)[0].note, 'to Thorin');
});

test('what is stored reads back as it was, deletions and notes with it', () => {
  let records = Log.drawn(Log.drawn([], [item(1), item(2)], 100, 'p'), [item(3, 's')], 200, 'q');
  records = Log.annotate(Log.remove(records, [records[1].id], 300), records[0].id, 'given to Thorin', 400);
  const text = Log.storedText({ seedText: '$2A', count: 2, records });
  const read = Log.readStored(text, isLetter);
  assert.deepEqual(read.records, records);
  assert.deepEqual([read.seedText, read.count, read.wrong], ['$2A', 2, []]);
  // A history an older page kept: its draws in their order.
  assert.deepEqual(draws(Log.readStored('{"history": [[5, "r"], [6, "r"], [17, "d"]]}', isLetter).records),
    ['5r', '6r', '17d']);
});

test('an export imports back, merged, and brings back what was deleted since', () => {
  const describe = ({ seed, letter }) => ({ label: `Seed ${seed}, ${letter}`, item: `Item ${seed}\n` });
  let records = Log.drawn(Log.drawn([], [item(1)], 100, 'p'), [item(2)], 200, 'q');
  records = Log.annotate(records, records[0].id, 'given to Thorin', 300);
  const file = Log.exportJson(records, describe);
  const { records: read, wrong, of } = Log.importJson(file, isLetter);
  assert.deepEqual([wrong, of], [[], 2]);
  assert.deepEqual(Log.imported([], read, 400), records);
  assert.deepEqual(Log.imported(records, read, 400), records);
  const cleared = Log.remove(records, records.map((record) => record.id), 500);
  const back = Log.imported(cleared, read, 600);
  assert.deepEqual(draws(back), ['2a', '1a']);
  assert.equal(back[0].note, 'given to Thorin');
  for (const text of ['{', '{"entries": []}', '[]', 'null']) assert.ok(Log.importJson(text, isLetter).problem, text);
  assert.equal(Log.exportText(records, describe), '# magic-item: the history, newest first\n\n'
    + '## Seed 2, a\n\n```text\nItem 2\n```\n\nNote: given to Thorin\n\n## Seed 1, a\n\n```text\nItem 1\n```\n');
});
