// The service worker: every file of the game is kept in the browser's cache
// at the first visit, so that the game then starts with no network (as an
// installed app on a phone's home screen does). The build writes the list
// and a version made from the files' contents: a new build is a new cache,
// fetched whole at the next visit, and the old one is dropped once the new
// one has taken over.
'use strict';

const VERSION = '@VERSION@';
const FILES = @FILES@;
const CACHE = 'tirachinas-' + VERSION;

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((n) => n.startsWith('tirachinas-') && n !== CACHE)
      .map((n) => caches.delete(n))))
    .then(() => self.clients.claim()));
});

// The game's own files come from the cache; the page itself is looked up
// without its query string (the query gives the game's options).
self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== location.origin) return;
  event.respondWith(caches.open(CACHE).then((cache) =>
    cache.match(request, { ignoreSearch: true }).then((hit) => hit || fetch(request))));
});
