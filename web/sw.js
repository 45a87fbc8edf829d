// Keeps every file of the site, so that after one visit the game starts
// with the network gone. A new build brings a new cache and drops the old.
// The new cache never holds a file of another build. Every address that
// carries the build's version can hold only that build's file, so it is
// taken from the browser's HTTP cache wherever the page has just fetched
// it, and a first visit fetches each file once. The page is taken from
// there too only if it is of this build; it and the other files without a
// version are fetched from the server itself otherwise. A new worker takes
// over only when a page asks it to, at a moment when nothing is lost (see
// update.js), or once no page of the old build is open.
const version = '@SITE_VERSION@';
const cacheName = `pamuroko-${version}`;
const files = [
@SITE_FILES@];
const page = './';

const ofThisBuild = (file) => file.endsWith(`?v=${version}`);

async function fetched(file, cache) {
  const response = await fetch(file, { cache });
  if (!response.ok) throw new Error(`${file}: ${response.status}`);
  return response;
}

// The page names its scripts under its build's version; one that names
// another build's came from an older cache, or the server holds a newer
// build than this worker, whose own worker will follow.
async function pageOfThisBuild() {
  for (const cache of ['force-cache', 'reload']) {
    const response = await fetched(page, cache);
    if ((await response.clone().text()).includes(`?v=${version}`)) return response;
  }
  throw new Error('the server holds another build');
}

const keep = (file) => (file === page ? pageOfThisBuild()
  : fetched(file, ofThisBuild(file) ? 'force-cache' : 'reload'));

self.addEventListener('install', (event) => {
  event.waitUntil((async () => {
    const responses = await Promise.all(files.map(keep));
    const cache = await caches.open(cacheName);
    await Promise.all(files.map((file, n) => cache.put(file, responses[n])));
  })());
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
