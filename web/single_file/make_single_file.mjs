// Makes the page that plays from a folder or a single file, opened over
// file:// where a browser fetches nothing beside it: the served site's
// page with its modules bundled into one inline script, the compiled core
// and the faces as data, and the licence page carried inside.
// Run under node: node make_single_file.mjs SITE LICENCE_OPENER OUT
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { bundle } from './bundle_modules.mjs';

const [site, licenceOpener, out] = process.argv.slice(2);
const read = (name) => readFileSync(join(site, name));
const text = (name) => read(name).toString('utf8');

const unversioned = (url) => url.replace(/\?v=[0-9a-f]+$/, '');
const types = { woff2: 'font/woff2', svg: 'image/svg+xml' };
const dataUrl = (name) => `data:${types[name.split('.').pop()]};base64,${read(unversioned(name)).toString('base64')}`;
// Every face and icon a page names beside itself, as data.
const embedFiles = (html) => html.replace(/\.\/((?:fonts|icons)\/[A-Za-z0-9_.-]+\.(?:woff2|svg)(?:\?v=[0-9a-f]+)?)/g,
  (_, name) => dataUrl(name));

// A script's text may hold anything but its own end tag.
const inlineScript = (code) => code.replace(/<\/(script)/gi, '<\\/$1');
const escapeHtml = (s) => s.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');

// The licence page with the faces' licence text in it, rather than fetched
// from the file beside the faces, and its link back to the game pointing at
// the page it was opened from (its base).
function licencePage() {
  let html = text('licences.html');
  const ipaLicence = text('fonts/IPA_Font_License_Agreement_v1.0.txt');
  html = html.replace(/<script type="module">[\s\S]*?<\/script>\n?/g, '');
  html = html.replace(/(<pre[^>]*id="ipa-font-license"[^>]*>)(<\/pre>)/, (_, open, close) => `${open}${escapeHtml(ipaLicence)}${close}`);
  html = html.replace(/href="\.\/fonts\/IPA_Font_License_Agreement_v1\.0\.txt"/g, 'href="#ipa-font-license"');
  html = html.replace(/href="\.\/"/g, 'href=""');
  return embedFiles(html);
}

let page = text('index.html');
// What only a served site uses: the web app's manifest, the home screen's
// icon, and the preloads of files that are now in the page.
page = page.replace(/<link rel="(?:manifest|apple-touch-icon|modulepreload|preload)"[^>]*>\n/g, '');
// The message for a page opened from a folder is the served site's own.
page = page.replace(/<p data-when="folder">[\s\S]*?<\/p>\n/, '');
const main = page.match(/<script type="module" src="\.\/([^"?]+)[^"]*"[^>]*><\/script>/);
const wasm = read('pamuroko_core.wasm').toString('base64');
// The scripts give the browser one turn before they build the menu, as on
// the served site, whose modules come later: WebKit then lays the page out
// for its first frame, far faster than for a script that asks first (a first
// visit to a dealt board some 40 to 80 ms sooner); a frame's wait would cost
// Chromium and Firefox one.
const firstTurn = 'await new Promise((resolve) => setTimeout(resolve, 0));\n';
const code = bundle(site, main[1], { 'pamuroko_core.js': { wasmBase64: wasm } }, firstTurn);
// The scripts go last, so that the menu above them is parsed and drawn
// without waiting for the parser to read past the core.
page = page.replace(`${main[0]}\n`, '');
// Both pages must stand alone.
const besideIt = (html) => {
  const left = html.match(/(?:href|src)="\.\/[^"]*"|url\("?\.\/[^)]*\)/g);
  if (left) throw new Error(`a page still names files beside it: ${left.join(', ')}`);
  return html;
};
// The licence link opens the page carried here.
const licence = JSON.stringify(besideIt(licencePage())).replace(/</g, '\\u003c');
page = page.replace(/<a href="\.\/licences\.html"[^>]*>/, '<a href="#licences">');
page = page.replace('</body>', () => `<script type="module">\n${inlineScript(code)}</script>\n`
  + `<script type="application/json" id="licence-page">${licence}</script>\n`
  + `<script>\n${inlineScript(readFileSync(licenceOpener, 'utf8'))}</script>\n</body>`);
page = embedFiles(page);

writeFileSync(out, besideIt(page));
