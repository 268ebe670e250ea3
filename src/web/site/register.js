'use strict';
// On a web host, the service worker keeps the site for use with no network.
// Each load asks the host for a new build; once the new build's worker has
// stored it and taken this page over, the page says that it is ready and
// offers to load it. Where no build could be kept, the page says why, once.
if ('serviceWorker' in navigator) {
  const updating = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) showUpdateReady();
  });
  navigator.serviceWorker.addEventListener('message', (event) => {
    if (event.data && event.data.notKept) showNotKept(event.data.notKept);
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').then(
      // With no network the stored build serves on: nothing to tell.
      (registration) => registration.update().catch(() => {}),
      () => showNotKept('refused'));
  });
} else {
  window.addEventListener('load', () => showNotKept('refused'));
}

// Why the site is not kept for use offline, in plain words.
const NOT_KEPT = {
  changed: 'the host changes the files it serves (as some hosts rewrite pages), so they are not the files of this '
    + 'version.',
  missing: 'the host did not serve every file of the site.',
  room: 'the browser had no room to keep it.',
  refused: 'this browser does not let the site keep itself (as in a private window, or where sites may not store '
    + 'data).',
};

// Told once, over the page, and only where no build is kept: a build that
// an older visit kept still serves offline.
async function showNotKept(reason) {
  const note = document.getElementById('offline-note');
  if (!note || note.dataset.told) return;
  const registration = await navigator.serviceWorker?.getRegistration().catch(() => undefined);
  if (registration && registration.active) return;
  if (note.dataset.told) return;
  note.dataset.told = reason;
  const close = document.createElement('button');
  close.type = 'button';
  close.className = 'small';
  close.textContent = 'Close';
  close.addEventListener('click', () => {
    note.hidden = true;
  });
  note.replaceChildren(`This site could not be kept for use offline: ${NOT_KEPT[reason]} It works while the host `
    + 'can be reached. ', close);
  note.hidden = false;
}

function showUpdateReady() {
  if (document.getElementById('update-ready')) return;
  const notice = document.createElement('div');
  notice.id = 'update-ready';
  notice.setAttribute('role', 'status');
  const load = document.createElement('button');
  load.type = 'button';
  load.textContent = 'Load the new version';
  load.addEventListener('click', () => window.location.reload());
  notice.append('A new version of the page is ready. ', load);
  document.querySelector('header').append(notice);
}
