// Keeps the site for offline use and brings a new build in whole. The
// service worker of a new build waits; the page lets it take over, and loads
// itself afresh from it, only while the menu window shows, so a game in
// progress is never swapped. Until then the page runs its own build alone.
export function keepUpdated(shell) {
  if (!('serviceWorker' in navigator)) return;
  const workers = navigator.serviceWorker;
  // The first visit's worker takes the page over without a reload: the page
  // and the worker are of the same build.
  const returning = workers.controller !== null;
  const takeOver = (worker) => shell.whenMenuShown(() => worker.postMessage('take over'));
  const whenInstalled = (worker) => {
    if (!worker || !returning) return;
    if (worker.state === 'installed') takeOver(worker);
    else worker.addEventListener('statechange', () => { if (worker.state === 'installed') takeOver(worker); });
  };
  workers.register('./sw.js').then((registration) => {
    whenInstalled(registration.waiting ?? registration.installing);
    registration.addEventListener('updatefound', () => whenInstalled(registration.installing));
  }).catch(() => {});
  let reloading = false;
  workers.addEventListener('controllerchange', () => {
    if (!returning || reloading) return;
    reloading = true;
    shell.whenMenuShown(() => location.reload());
  });
}
