// The face of the message a refused page shows (index.html's #refusal).
// Where the browser refuses the page's scripts, it may refuse its faces
// too (over file://), and a device may have no Japanese face of its own:
// the message carries the few characters it needs inside the page.
// Run under node at build time:
//   node refusal_face.mjs characters INDEX_HTML OUT   the message's characters
//   node refusal_face.mjs css WOFF2 OUT               the face as a style rule
import { readFileSync, writeFileSync } from 'node:fs';

const [what, input, out] = process.argv.slice(2);
if (what === 'characters') {
  const markup = readFileSync(input, 'utf8').match(/<div id="refusal"[^>]*>([\s\S]*?)<\/div>/);
  if (!markup) throw new Error(`${input} has no #refusal`);
  writeFileSync(out, `${markup[1].replace(/<[^>]*>/g, '').trim()}\n`);
} else if (what === 'css') {
  const face = readFileSync(input).toString('base64');
  writeFileSync(out, `@font-face {\n  font-family: "Pamuroko Notice";\n`
    + `  src: url("data:font/woff2;base64,${face}") format("woff2");\n}\n`);
} else {
  throw new Error(`refusal_face.mjs: characters or css, not ${what}`);
}
