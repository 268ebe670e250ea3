// Writes the page, and the site folder for a static web host. The page is
// page.html with its style, its scripts, the module's loader and the module
// itself (as base64) in the places that name them: one file that asks for
// nothing. The page's script is page.js with every module it imports, and
// the module's loader, bundled and minified by esbuild; its workers run the
// same script. The site holds the same page as index.html, with the manifest,
// the icons and the service worker that let a phone install it and use it
// with no network.
//   node assemble_page.mjs SOURCE_DIR MODULE_SCRIPT MODULE_BINARY PAGE SITE_DIR ESBUILD
import { createHash } from 'node:crypto';
import { copyFileSync, mkdirSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { dirname, join, resolve } from 'node:path';

const [sourceDir, moduleScript, moduleBinary, page, siteDir, esbuild] = process.argv.slice(2);
const siteSources = join(sourceDir, 'site');
const read = (path) => readFileSync(path, 'utf8');
const SITE_COPIES = ['manifest.webmanifest', 'robots.txt', 'icon-192.png', 'icon-512.png', 'icon-maskable-512.png'];
// Only the page's own scripts run: the policy names each by its digest.
const scriptSource = (text) => `'sha256-${createHash('sha256').update(text).digest('base64')}'`;
const policy = (scripts) =>
  `default-src 'none'; script-src ${scripts.map(scriptSource).join(' ')} 'wasm-unsafe-eval'; style-src 'unsafe-inline'`;

// The page's script: page.js and what it imports, the module's loader among
// them, as one minified script, so that the page stays small; the sources
// keep their layout and comments. Its global magicItemPage holds what
// page.js exports.
function pageScript() {
  return execFileSync(esbuild, [join(sourceDir, 'page.js'), '--bundle', '--minify', '--format=iife',
    '--global-name=magicItemPage', '--charset=utf8', '--legal-comments=none', '--log-level=warning',
    `--alias:magic-item-module=${resolve(moduleScript)}`], { encoding: 'utf8' });
}

// The page's style, minified by esbuild as the script is; the source keeps
// its comments.
function pageStyle() {
  return execFileSync(esbuild, [join(sourceDir, 'page.css'), '--minify', '--charset=utf8', '--log-level=warning'],
    { encoding: 'utf8' });
}

// The texts of style and script elements: inside them only "</" could end
// the element early.
const elementTexts = {
  PAGE_STYLE: pageStyle(),
  PAGE_SCRIPT: pageScript(),
  MODULE_BINARY: readFileSync(moduleBinary).toString('base64'),
};
const registerScript = read(join(siteSources, 'register.js'));
for (const [name, text] of Object.entries({ ...elementTexts, registerScript })) {
  if (text.includes('</')) throw new Error(`the page's ${name} holds "</", which would end its element`);
}

function fill(template, parts) {
  let text = template;
  for (const [name, part] of Object.entries(parts)) {
    const marker = `/*@${name}@*/`;
    if (!text.includes(marker)) throw new Error(`no place ${marker} in the template`);
    text = text.replace(marker, () => part);
  }
  return text;
}

// The markup's comments are for its source alone.
const template = read(join(sourceDir, 'page.html')).replace(/[ \t]*<!--[\s\S]*?-->\n?/g, '');
const onePage = fill(template, {
  ...elementTexts,
  // Everything is in the file, the workers' scripts included.
  CONTENT_SECURITY_POLICY: `${policy([elementTexts.PAGE_SCRIPT])}; img-src data:; worker-src blob:`,
  HEAD_LINKS: '<link rel="icon" href="data:,">',
  SITE_SCRIPT: '',
});
const sitePage = fill(template, {
  ...elementTexts,
  // The icons, the manifest and the service worker come from the site itself;
  // and a crawler's check reads the site's robots file in the page's place.
  CONTENT_SECURITY_POLICY: `${policy([elementTexts.PAGE_SCRIPT, registerScript])}; img-src 'self'; manifest-src 'self'; worker-src 'self' blob:; connect-src 'self'`,
  HEAD_LINKS: ['<link rel="manifest" href="manifest.webmanifest">', '<link rel="icon" href="icon-192.png">',
    '<link rel="apple-touch-icon" href="icon-192.png">', '<meta name="theme-color" content="#7a3b00">'].join('\n'),
  SITE_SCRIPT: `<script id="magic-item-site">${registerScript}</script>`,
});

mkdirSync(dirname(page), { recursive: true });
writeFileSync(page, onePage);

rmSync(siteDir, { recursive: true, force: true });
mkdirSync(siteDir, { recursive: true });
writeFileSync(join(siteDir, 'index.html'), sitePage);
for (const file of SITE_COPIES) copyFileSync(join(siteSources, file), join(siteDir, file));
writeServiceWorker(['index.html', ...SITE_COPIES]);

// The service worker knows the digest of each file it keeps ('./' is the
// host's index.html), and names its store after them and its own code, so
// that each build has its own store.
function writeServiceWorker(stored) {
  const workerCode = read(join(siteSources, 'service_worker.js'));
  const digestOf = (file) => createHash('sha256').update(readFileSync(join(siteDir, file))).digest('hex');
  const digests = Object.fromEntries([['./', digestOf('index.html')], ...stored.map((file) => [file, digestOf(file)])]);
  const storeName = createHash('sha256').update(JSON.stringify(digests)).update(workerCode).digest('hex');
  writeFileSync(join(siteDir, 'service-worker.js'), fill(workerCode, {
    STORE_NAME: `magic-item-${storeName.slice(0, 16)}`,
    SITE_DIGESTS: JSON.stringify(digests, null, 2),
  }));
}
