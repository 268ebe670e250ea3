'use strict';
// On a web host, the service worker keeps the site for use with no network.
// Each load asks the host for a new build; once the new build's worker has
// stored it and taken this page over, the page says that it is ready and
// offers to load it.
if ('serviceWorker' in navigator) {
  const updating = Boolean(navigator.serviceWorker.controller);
  navigator.serviceWorker.addEventListener('controllerchange', () => {
    if (updating) showUpdateReady();
  });
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').then(
      // With no network the stored build serves on: nothing to tell.
      (registration) => registration.update().catch(() => {}),
      (failure) => console.warn(`The page will not work offline: ${failure}`));
  });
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
