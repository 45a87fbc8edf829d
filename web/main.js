// Start-up: the core gets the page's clock and random source, the menu
// window is shown, and the service worker keeps the site for offline use.
import { loadCore } from './core.js';
import { pageSources } from './sources.js';
import { Shell } from './shell.js';
import { testHooks } from './config.js';

const sources = pageSources();
const core = await loadCore(sources);
const shell = new Shell(core, document.getElementById('app'));
if (testHooks) (await import('./test_hooks.js')).install(shell, sources);
shell.start();
document.documentElement.dataset.ready = 'true';

if ('serviceWorker' in navigator) navigator.serviceWorker.register('./sw.js').catch(() => {});
