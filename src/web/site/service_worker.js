'use strict';
// The site's service worker: it stores the site's files on the first visit
// and serves them from the store, so that the page works with no network.
// Each build names its store after its own files and knows the digest of
// each: it stores them only when every file it fetched is its build's, so
// that a host caught halfway through copying a new build keeps serving the
// old one whole; the next visit tries again. A build that has stored its
// files takes over at once and drops the stores of the builds before it: the
// next load shows it, and an open page is told that it is ready.
const STORE = '/*@STORE_NAME@*/';
const DIGESTS = /*@SITE_DIGESTS@*/;

async function digestOf(response) {
  const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
  return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// A failure to keep the build, with why: 'missing' (the host lacks a file),
// 'changed' (it serves another build's, or rewrites what it serves), 'room'
// (the browser could not store it).
function notKept(reason, message) {
  return Object.assign(new Error(message), { reason });
}

async function fetchOfThisBuild(file) {
  const response = await fetch(new Request(file, { cache: 'reload' }));
  if (!response.ok) throw notKept('missing', `${file}: the host answered ${response.status}`);
  if (await digestOf(response) !== DIGESTS[file]) {
    throw notKept('changed', `${file} is not this build's: the host holds part of another build, or changes it`);
  }
  return [file, response];
}

async function storeThisBuild() {
  const fetched = await Promise.all(Object.keys(DIGESTS).map(fetchOfThisBuild));
  const store = await caches.open(STORE);
  try {
    await Promise.all(fetched.map(([file, response]) => store.put(file, response)));
  } catch (failure) {
    await caches.delete(STORE);
    throw notKept('room', String(failure));
  }
}

// The pages open on the site hear why this build was not kept.
async function tellWhyNotKept(failure) {
  const pages = await self.clients.matchAll({ includeUncontrolled: true, type: 'window' });
  for (const page of pages) page.postMessage({ notKept: failure.reason ?? 'missing' });
  throw failure;
}

self.addEventListener('install', (event) => {
  event.waitUntil(storeThisBuild().then(() => self.skipWaiting(), tellWhyNotKept));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== STORE).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // Matched in this build's store alone, which a look does not make anew
  // once a newer build has dropped it.
  event.respondWith(caches.match(event.request, { cacheName: STORE, ignoreSearch: true })
    .then((stored) => stored ?? fetch(event.request)));
});
