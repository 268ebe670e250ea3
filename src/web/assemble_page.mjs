// Writes the page: page.html with its style, its scripts, the module's loader
// and the module itself (as base64) in the places that name them.
//   node assemble_page.mjs SOURCE_DIR MODULE_SCRIPT MODULE_BINARY PAGE
import { mkdirSync, readFileSync, writeFileSync } from 'node:fs';
import { dirname, join } from 'node:path';

const [sourceDir, moduleScript, moduleBinary, page] = process.argv.slice(2);
const read = (path) => readFileSync(path, 'utf8');
const parts = {
  PAGE_STYLE: read(join(sourceDir, 'page.css')),
  LIBRARY_SCRIPT: read(join(sourceDir, 'library.js')),
  COUNTING_SCRIPT: read(join(sourceDir, 'counting.js')),
  PAGE_SCRIPT: read(join(sourceDir, 'page.js')),
  MODULE_SCRIPT: read(moduleScript),
  MODULE_BINARY: readFileSync(moduleBinary).toString('base64'),
};
let text = read(join(sourceDir, 'page.html'));
for (const [name, part] of Object.entries(parts)) {
  // Inside a style or script element, only "</" could end it early.
  if (part.includes('</')) throw new Error(`the page's ${name} holds "</", which would end its element`);
  const marker = `/*@${name}@*/`;
  if (!text.includes(marker)) throw new Error(`page.html has no place ${marker}`);
  text = text.replace(marker, () => part);
}
mkdirSync(dirname(page), { recursive: true });
writeFileSync(page, text);
