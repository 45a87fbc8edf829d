// Keeps every file of the site, so that after one visit the game starts
// with the network gone. A new build brings a new cache and drops the old.
// Each build's files are fetched from the server itself, past the browser's
// HTTP cache, so that the new cache never holds a file of the old build. A
// new worker takes over only when a page asks it to, at a moment when
// nothing is lost (see update.js), or once no page of the old build is open.
const cacheName = 'pamuroko-@SITE_VERSION@';
const files = [
@SITE_FILES@];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName)
    .then((cache) => cache.addAll(files.map((file) => new Request(file, { cache: 'reload' })))));
});

self.addEventListener('message', (event) => {
  if (event.data === 'take over') self.skipWaiting();
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name !== cacheName).map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

self.addEventListener('fetch', (event) => {
  if (event.request.method !== 'GET') return;
  // A page is the same whatever its query; every other file is kept under
  // the address of its build.
  const navigation = event.request.mode === 'navigate';
  event.respondWith(caches.open(cacheName)
    .then((cache) => cache.match(event.request, { ignoreSearch: navigation }))
    .then((cached) => cached || fetch(event.request)));
});
