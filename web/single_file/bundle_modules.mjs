// The page's ES modules as one module's text: each module, in the order
// its imports need, runs in a function of its own and returns what it
// exports; an import takes those values. The page's modules use only the
// plain forms of import and export, which is all this understands; a form
// it does not know stops the build.
import { readFileSync } from 'node:fs';
import { join } from 'node:path';

const specifier = `'\\./([A-Za-z0-9_]+\\.js)(?:\\?v=[0-9a-f]+)?'`;
const importNames = new RegExp(`^import\\s*\\{([^}]*)\\}\\s*from\\s*${specifier};?$`, 'gm');
const importDefault = new RegExp(`^import\\s+([A-Za-z_$][\\w$]*)\\s+from\\s*${specifier};?$`, 'gm');
const reExport = new RegExp(`^export\\s*\\{([^}]*)\\}\\s*from\\s*${specifier};?$`, 'gm');
const dynamicImport = new RegExp(`import\\(${specifier}\\)`, 'g');
const declaration = /^export\s+((?:async\s+)?function\*?|class|const|let)\s+([A-Za-z_$][\w$]*)/gm;
const exportDefault = /^export\s+default\s+/m;

const names = (list) => list.split(',').map((n) => n.trim()).filter(Boolean)
  .map((n) => { const [from, as = from] = n.split(/\s+as\s+/); return { from, as }; });
const variable = (file) => `$${file.replace(/\W/g, '_')}`;

// The text of `entry` and every module it imports, from `folder`. `special`
// gives per module what else it needs: { wasmBase64 } for the compiled
// core, whose factory then starts from those bytes instead of fetching its
// module beside itself. `beforeEntry` runs once the imports have, before
// the entry's own code.
export function bundle(folder, entry, special = {}, beforeEntry = '') {
  const order = [];
  const seen = new Set();
  const visit = (file) => {
    if (seen.has(file)) return;
    seen.add(file);
    const source = readFileSync(join(folder, file), 'utf8');
    for (const pattern of [importNames, importDefault, reExport])
      for (const match of source.matchAll(pattern)) visit(match[2]);
    order.push({ file, source });
  };
  visit(entry);

  const parts = order.map(({ file, source }) => {
    const exported = [];
    let body = source
      .replace(importNames, (_, list, from) => `const { ${names(list).map((n) => `${n.from}: ${n.as}`).join(', ')} } = ${variable(from)};`)
      .replace(importDefault, (_, name, from) => `const ${name} = ${variable(from)}.default;`)
      .replace(reExport, (_, list, from) => {
        for (const n of names(list)) exported.push(`${n.as}: ${variable(from)}.${n.from}`);
        return '';
      })
      // A module left out of the bundle, such as the tests' hooks, is never there.
      .replace(dynamicImport, (_, name) => (seen.has(name) ? `Promise.resolve(${variable(name)})`
        : `Promise.reject(new Error('${name} is not in this page'))`))
      .replace(declaration, (_, kind, name) => {
        exported.push(name);
        return `${kind} ${name}`;
      });
    if (exportDefault.test(body)) {
      body = body.replace(exportDefault, 'const $default = ');
      if (special[file]?.wasmBase64) {
        body += `\nconst $wasmText = atob('${special[file].wasmBase64}');\n`
          + 'const $wasm = new Uint8Array($wasmText.length);\n'
          + 'for (let i = 0; i < $wasmText.length; ++i) $wasm[i] = $wasmText.charCodeAt(i);\n'
          + 'const $factory = $default;\n'
          + 'const $withModule = (options) => $factory({ ...options, wasmBinary: $wasm });\n';
        exported.push('default: $withModule');
      } else {
        exported.push('default: $default');
      }
    }
    const left = body.match(/^\s*(?:import|export)\b.*$/m);
    if (left) throw new Error(`${file}: a form of import or export this bundler does not know: ${left[0]}`);
    const isEntry = file === entry;
    if (isEntry) return `${beforeEntry}// ${file}\n${body}`;
    return `// ${file}\nconst ${variable(file)} = await (async () => {\n${body}\nreturn { ${exported.join(', ')} };\n})();\n`;
  });
  return parts.join('\n');
}
