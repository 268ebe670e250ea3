'use strict';
// The site's service worker: it stores the site's files on the first visit
// and serves them from the store, so that the page works with no network.
// Each build names its store after its own files: a new build stores them
// anew on the next visit and drops the stores of the builds before it.
const STORE = '/*@STORE_NAME@*/';
const FILES = /*@SITE_FILES@*/;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(STORE)
    .then((store) => store.addAll(FILES.map((file) => new Request(file, { cache: 'reload' }))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== STORE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  event.respondWith(caches.open(STORE)
    .then((store) => store.match(event.request, { ignoreSearch: true }))
    .then((stored) => stored ?? fetch(event.request)));
});
