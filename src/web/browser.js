// What the page asks of the browser beyond its own document: the clipboard,
// a file to download, today's date, printing, the share sheet, and the
// address with the tab's history of places (the browser's history, not the
// log of draws).
import { HistoryLog } from './history_log.js';

// The clipboard, or where the browser refuses it, a copy from a scratch
// field that no one sees.
export async function copyText(text) {
  try {
    await navigator.clipboard.writeText(text);
    return true;
  } catch {
    const scratch = document.createElement('textarea');
    scratch.value = text;
    scratch.setAttribute('readonly', '');
    scratch.className = 'scratch';
    document.body.append(scratch);
    scratch.select();
    const copied = document.execCommand('copy');
    scratch.remove();
    return copied;
  }
}

// The day as a file's name gives it, by this place's clock: 2026-12-31.
export const today = () => HistoryLog.localDate(Date.now());

// Offers a text as a file to download.
export function download(name, type, text) {
  const link = document.createElement('a');
  link.href = URL.createObjectURL(new Blob([text], { type }));
  link.download = name;
  document.body.append(link);
  link.click();
  link.remove();
  setTimeout(() => URL.revokeObjectURL(link.href), 0);
}

export const print = () => window.print();

// The browser's share sheet, where there is one; a page opened from disk
// shares no address, which no other device could open.
export function share(text) {
  if (!navigator.share) return;
  const link = navigation.isLocalFile() ? {} : { url: location.href };
  navigator.share({ title: 'magic-item', text, ...link }).catch(() => {});
}

// The page's address, and its place in the tab's history: a place the page
// has drawn at is marked, so that back, forward and a reload, which come
// back to a marked place, can tell.
export const navigation = {
  address: () => location.hash,
  href: () => location.href,
  // A new place of the tab's history at the address, marked as drawn; false
  // where the browser refused it (or let it lapse, as it does when a page
  // changes its address too often).
  goMarked: (address) => {
    try {
      history.pushState({ drawn: true }, '', address);
    } catch {
      return false;
    }
    return location.hash === address;
  },
  isMarked: () => history.state !== null,
  // The address as given, or the same address as the page writes it;
  // where the browser refuses even this, the place stays unmarked.
  mark: (address) => {
    try {
      history.replaceState({ drawn: true }, '', address);
    } catch {
      // A reload of this place would record its draw once more; nothing is lost.
    }
  },
  isLocalFile: () => location.protocol === 'file:',
};
