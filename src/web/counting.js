// What takes a sweep of every seed: the odds of a category, the exact count
// of each of its items (and so the chance of an item) and the seed finder.
// They run in Web Workers, each with its own instance of the module, so
// that the page's thread never waits for them:
// one counts for the drawn item, its chance and its category's odds, so that
// nothing else is counted before them; one counts the chances of the
// history, and between them the odds of every category as soon as it
// starts; one searches. Once that one has counted every category, a chance
// is a look-up there, and the drawn item's goes to it too; the odds of the
// drawn item's category still come from the drawn item's worker, so that
// their long table is rendered in frames after the one that shows the item and
// its chance. The history's questions wait while the drawn item's are open.
// Every answer is a promise. The odds and the search are questions of a
// kind: an answer to one of them that a newer question of its kind has
// overtaken is dropped here, its promise never settles, so that no late
// answer replaces a newer one. The workers run the page's own script, so
// that the page asks for no file.
export class Counting {
  // A Counting over the module and the script that the page holds.
  static ofPage(document) {
    return new Counting(document.getElementById('magic-item-page').textContent,
      document.getElementById('magic-item-binary').textContent);
  }

  constructor(workerSource, moduleBase64) {
    this.workerUrl = URL.createObjectURL(new Blob([workerSource], { type: 'text/javascript' }));
    this.moduleBase64 = moduleBase64;
    this.nextId = 0;
    this.newest = new Map();  // kind → the id of its newest question
    this.search = null;  // the search still open: { id, worker }
    this.drawnWorker = this.startWorker({});
    this.oddsWorker = this.startWorker({ countAll: true });
    this.searchWorker = this.startWorker({});
    this.drawnOpen = 0;  // the drawn item's questions still open
    this.held = [];      // the history's questions, held while those are open
    // Settles once the odds of every category are counted.
    this.counted = new Promise((resolve) => {
      this.oddsWorker.onCounted = () => {
        this.oddsCounted = true;
        resolve();
      };
    });
    this.oddsCounted = false;
  }

  startWorker(options) {
    const worker = new Worker(this.workerUrl);
    const answers = new Map();
    worker.addEventListener('message', ({ data }) => {
      if (data.counted) {
        worker.onCounted?.();
        return;
      }
      const answer = answers.get(data.id);
      answers.delete(data.id);
      if (data.failure === undefined) answer?.resolve(data.result); else answer?.reject(new Error(data.failure));
    });
    worker.addEventListener('error', (event) => {
      for (const answer of answers.values()) answer.reject(new Error(`the counting worker failed: ${event.message}`));
      answers.clear();
    });
    worker.answers = answers;
    worker.postMessage({ open: this.moduleBase64, ...options });
    return worker;
  }

  // The one place where late answers are dropped: the answer to a question
  // of a kind settles only while no newer question of that kind was asked.
  // `answered` hears of every answer, dropped or not.
  ask(worker, method, args, kind, answered = () => {}) {
    const id = this.nextId++;
    if (kind) this.newest.set(kind, id);
    const isNewest = () => !kind || this.newest.get(kind) === id;
    const answer = new Promise((resolve, reject) => {
      worker.answers.set(id, {
        resolve: (result) => {
          answered();
          if (isNewest()) resolve(result);
        },
        reject: (failure) => {
          answered();
          if (isNewest()) reject(failure);
        },
      });
    });
    worker.postMessage({ id, method, args });
    return { id, answer };
  }

  // A question for the drawn item, to its own worker unless it is a look-up
  // in the odds that the odds' worker has counted.
  askForTheDrawn(method, args, kind, lookUp = false) {
    ++this.drawnOpen;
    const worker = lookUp && this.oddsCounted ? this.oddsWorker : this.drawnWorker;
    return this.ask(worker, method, args, kind, () => {
      if (--this.drawnOpen > 0) return;
      for (const send of this.held.splice(0)) send();
    }).answer;
  }

  // A question for the history, asked once the drawn item's are answered.
  askForTheHistory(method, args) {
    return new Promise((resolve, reject) => {
      const send = () => this.ask(this.oddsWorker, method, args).answer.then(resolve, reject);
      if (this.drawnOpen > 0) this.held.push(send); else send();
    });
  }

  // No answer still to come to a question of the kind settles.
  withdraw(kind) {
    this.newest.delete(kind);
  }

  // The catalog's odds of the drawn item's letter: [{ count, percent, item,
  // numbers, firstSeed }].
  odds(letter) {
    return this.askForTheDrawn('odds', [letter], 'odds');
  }

  // The chance of this seed's item, { whole, row } (MagicItemLibrary.chanceOf);
  // `drawn` for the drawn item's, asked before those of the history.
  chanceOf(letter, seed, drawn) {
    return drawn ? this.askForTheDrawn('chanceOf', [letter, seed], undefined, true)
      : this.askForTheHistory('chanceOf', [letter, seed]);
  }

  // { matches, seeds, found: [{ seed, letter, category, text }] }; letters ''
  // for every category. A search still running when a new one comes is cut
  // short: its worker makes way for a fresh one.
  find(text, letters, offset, limit) {
    if (this.search && this.search.worker.answers.has(this.search.id)) {
      this.searchWorker.terminate();
      this.searchWorker = this.startWorker({});
    }
    const { id, answer } = this.ask(this.searchWorker, 'find', [text, letters, offset, limit], 'find');
    this.search = { id, worker: this.searchWorker };
    return answer;
  }
}

// The worker's side: it opens the library (`openLibrary` of the module's
// code) and answers questions in the order they come; the odds worker,
// between them, counts the odds of every category and its items whole, one
// category's odds or items at a time, so that a chance is then a look-up.
export function serveCounting(scope, openLibrary) {
  let library = null;
  const questions = [];
  let uncounted = [];
  let busy = false;
  // The next step, after the messages that came meanwhile: a message to
  // itself, since a browser holds a timer set from a timer back some ms,
  // which a print of a campaign's ten thousand chances would wait for each.
  const turn = new MessageChannel();
  turn.port1.onmessage = () => step();
  const nextStep = () => turn.port2.postMessage(null);

  function answer({ id, method, args }) {
    try {
      scope.postMessage({ id, result: library[method](...args) });
    } catch (failure) {
      scope.postMessage({ id, failure: String(failure) });
    }
  }

  // One question, or one category's odds or whole items, then a turn for
  // new messages.
  function step() {
    if (questions.length > 0) {
      answer(questions.shift());
    } else if (uncounted.length > 0) {
      const [count, letter] = uncounted.shift();
      library[count](letter);
      if (uncounted.length === 0) scope.postMessage({ counted: true });
    }
    busy = questions.length > 0 || uncounted.length > 0;
    if (busy) nextStep();
  }

  function wake() {
    if (busy || !library) return;
    busy = true;
    nextStep();
  }

  scope.addEventListener('message', async ({ data }) => {
    if (data.open === undefined) {
      questions.push(data);
    } else {
      library = await openLibrary(data.open);
      if (data.countAll) {
        uncounted = library.categories().flatMap(({ letter }) => [['odds', letter], ['countWholeItems', letter]]);
      }
    }
    wake();
  });
}
