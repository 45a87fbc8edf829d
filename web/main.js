// Start-up: the menu window shows at once; the core and the windows' faces
// load meanwhile, and the core gets the page's clock and random source; a
// menu item picked before they are there, even before this module ran,
// waits for them. The service worker keeps the site for offline use.
import { loadCore } from './core.js';
import { pageSources } from './sources.js';
import { Shell, makeMenu, fitToViewport } from './shell.js';
import { testHooks } from './config.js';
import { keepUpdated } from './update.js';

const root = document.getElementById('app');
const sources = pageSources();
const loading = loadCore(sources);
// A core the browser cannot load, compile or start is said in the page
// (index.html).
loading.catch(() => window.pamurokoRefuse());
// Every face a window draws in is there before any window can show.
const faces = ['bold 1em "Pamuroko Gothic"', 'bold 1em "Pamuroko Mincho"']
  .map((face) => document.fonts.load(face).catch(() => {}));
let shell = null;
const waiting = [];
const menu = makeMenu(root, (element) => (shell ? shell.menuClicked(element) : waiting.push(element)));
menu.frame.show();
fitToViewport(menu);
document.documentElement.dataset.menu = 'shown';
for (const id of window.pamurokoEarlyPresses ?? []) document.getElementById(id).click();

// The core's start-up waits for the menu's first frame, not the other way.
await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
const [core] = await Promise.all([loading, ...faces]);
shell = new Shell(core, root, menu);
if (testHooks) (await import('./test_hooks.js')).install(shell, sources);
shell.start();
for (const element of waiting) shell.menuClicked(element);
document.documentElement.dataset.ready = 'true';
const whenIdle = window.requestIdleCallback ?? setTimeout;
whenIdle(() => shell.prepareGame());

keepUpdated(shell);
