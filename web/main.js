// Start-up: the menu window shows at once; the core loads meanwhile and
// gets the page's clock and random source; a menu item picked before it is
// there waits for it. The service worker keeps the site for offline use.
import { loadCore } from './core.js';
import { pageSources } from './sources.js';
import { Shell, makeMenu, fitToViewport } from './shell.js';
import { testHooks } from './config.js';
import { keepUpdated } from './update.js';

const root = document.getElementById('app');
const sources = pageSources();
const loading = loadCore(sources);
let shell = null;
const waiting = [];
const menu = makeMenu(root, (event) => (shell ? shell.forward(event) : waiting.push(event)));
menu.frame.show();
fitToViewport(menu);
document.documentElement.dataset.menu = 'shown';

// The core's start-up waits for the menu's first frame, not the other way.
await new Promise((resolve) => requestAnimationFrame(() => setTimeout(resolve, 0)));
shell = new Shell(await loading, root, menu);
if (testHooks) (await import('./test_hooks.js')).install(shell, sources);
shell.start();
for (const event of waiting) shell.forward(event);
document.documentElement.dataset.ready = 'true';
(window.requestIdleCallback ?? setTimeout)(() => shell.prepareGame());

keepUpdated(shell);
