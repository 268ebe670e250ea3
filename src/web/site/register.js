'use strict';
// On a web host, the service worker keeps the site for use with no network.
if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('service-worker.js').catch((failure) => {
      console.warn(`The page will not work offline: ${failure}`);
    });
  });
}
