// The history's list: its entries by evening, each evening under a heading
// with its count, the older ones folded until opened. A campaign holds
// thousands of entries: an evening renders its entries a part at a time, as
// its end comes near the history's box in view, so that neither the load
// nor a draw nor a keystroke of the filter renders more than a screen's worth.
const PART = 40;            // entries rendered at a time
const ENTRY_HEIGHT = 150;   // px an entry not yet rendered holds the place of

export class HistoryList {
  // `entryOf(item)` gives an entry's element (the same while its record
  // lives); `headingOf(date)` an evening's heading, `countOf(shown, of)` its count.
  constructor(box, { entryOf, headingOf, countOf }) {
    Object.assign(this, { box, entryOf, headingOf, countOf });
    this.groups = new Map();   // date → { details, count, list, more, entries, shown }
    this.opened = new Map();   // date → whether the person opened or closed it
    this.filtered = false;
    this.nearEnd = new IntersectionObserver((sightings) => this.partsSeen(sightings),
      { root: box, rootMargin: '600px 0px' });
  }

  // The evenings to show, [{ date, entries, of }], `of` the evening's
  // entries unfiltered; with a filter every evening that holds a match
  // stands open.
  render(evenings, filtered) {
    this.filtered = filtered;
    const dates = new Set(evenings.map(({ date }) => date));
    for (const [date, group] of this.groups) {
      if (dates.has(date)) continue;
      this.nearEnd.unobserve(group.more);
      group.details.remove();
      this.groups.delete(date);
    }
    // The first part renders at once, the rest as it comes near the view.
    let budget = PART;
    evenings.forEach((evening, at) => {
      const group = this.group(evening, at === 0);
      if (this.box.children[at] !== group.details) this.box.insertBefore(group.details, this.box.children[at] ?? null);
      // A folded evening that shows nothing is left as it is.
      if (group.details.open || group.shown > 0) {
        budget -= this.fill(group, group.details.open ? Math.max(group.shown, Math.min(budget, PART)) : 0);
      }
    });
  }

  // An evening's group, made once and kept; whether it stands open.
  group({ date, entries, of }, newest) {
    let group = this.groups.get(date);
    if (!group) {
      group = this.newGroup(date);
      this.groups.set(date, group);
    }
    group.entries = entries;
    const count = this.countOf(entries.length, of);
    if (group.count.textContent !== count) group.count.textContent = count;
    const open = this.filtered || (this.opened.get(date) ?? newest);
    if (group.details.open !== open) {
      group.settingOpen = true;
      group.details.open = open;
    }
    return group;
  }

  newGroup(date) {
    const details = document.createElement('details');
    details.className = 'evening';
    details.dataset.evening = date;
    const summary = document.createElement('summary');
    const heading = document.createElement('h3');
    heading.textContent = this.headingOf(date);
    const count = document.createElement('span');
    count.className = 'evening-count';
    summary.append(heading, count);
    const list = document.createElement('ol');
    list.className = 'evening-entries';
    const more = document.createElement('div');
    more.className = 'more';
    more.setAttribute('aria-hidden', 'true');
    details.append(summary, list, more);
    const group = { details, count, list, more, entries: [], shown: 0, settingOpen: false };
    details.addEventListener('toggle', () => {
      if (group.settingOpen) {
        group.settingOpen = false;
        return;
      }
      if (!this.filtered) this.opened.set(date, details.open);
      this.fill(group, details.open ? Math.max(group.shown, PART) : 0);
    });
    this.nearEnd.observe(more);
    return group;
  }

  // Renders the first `count` entries of a group in their order, and holds
  // the place of the rest; how many it rendered.
  fill(group, count) {
    const { list, entries, more } = group;
    const shown = Math.min(count, entries.length);
    for (let at = 0; at < shown; ++at) {
      const entry = this.entryOf(entries[at]);
      if (list.children[at] !== entry) list.insertBefore(entry, list.children[at] ?? null);
    }
    while (list.children.length > shown) list.lastElementChild.remove();
    group.shown = shown;
    const height = `${(entries.length - shown) * ENTRY_HEIGHT}px`;
    if (more.style.height !== height) more.style.height = height;
    more.hidden = shown === entries.length;
    return shown;
  }

  partsSeen(sightings) {
    for (const sighting of sightings) {
      if (!sighting.isIntersecting) continue;
      const group = [...this.groups.values()].find(({ more }) => more === sighting.target);
      if (!group || !group.details.open) continue;
      this.fill(group, group.shown + PART);
      // Looked at anew: a part shorter than the box leaves the end in view.
      this.nearEnd.unobserve(group.more);
      this.nearEnd.observe(group.more);
    }
  }

  // Every entry shown, every evening open: for paper.
  renderAll() {
    for (const group of this.groups.values()) {
      group.settingOpen = !group.details.open;
      group.details.open = true;
      this.fill(group, group.entries.length);
    }
  }
}
