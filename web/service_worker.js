// The site kept for a visit without the network: every file of one release
// in a cache of that release's name, filled whole before the release is
// used and served from there. A new release (its files changed) is a new
// worker script with a new cache: the browser installs it beside the old,
// it takes over once no page runs the old, and the old cache goes. A page is
// never served half of one release and half of another.
// The build writes the release's name and its files in place of the two
// lines below (written so that the template is JavaScript too).
'use strict';
var release = '@QUILLON_SITE_RELEASE@';
var files = ['@QUILLON_SITE_FILES@'];
var cacheName = 'quillon-' + release;

self.addEventListener('install', function (event) {
  event.waitUntil(caches.open(cacheName).then(function (cache) {
    // Checked with the server (a copy the browser's HTTP cache holds is
    // taken only where the server says it is the same): the files as this
    // release has them, without fetching again what the page just fetched.
    return cache.addAll(['./'].concat(files).map(function (f) { return new Request(f, { cache: 'no-cache' }); }));
  }));
});

self.addEventListener('activate', function (event) {
  event.waitUntil(caches.keys().then(function (names) {
    return Promise.all(names.filter(function (n) { return n.indexOf('quillon-') === 0 && n !== cacheName; })
      .map(function (n) { return caches.delete(n); }));
  }).then(function () { return self.clients.claim(); }));
});

self.addEventListener('fetch', function (event) {
  var request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  // The page's address may carry a query (?seed=N): it is the same page.
  event.respondWith(caches.open(cacheName).then(function (cache) {
    return cache.match(request, { ignoreSearch: true }).then(function (kept) {
      return kept || fetch(request);
    });
  }));
});
