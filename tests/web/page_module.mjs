// Opens the library of a built page under Node, from the page's own script
// and the module's code that it holds, as the browser runs them.
import { readFileSync } from 'node:fs';
import vm from 'node:vm';

function scriptOf(page, id) {
  const match = page.match(new RegExp(`<script[^>]* id="${id}"[^>]*>([\\s\\S]*?)</script>`));
  if (!match) throw new Error(`the page has no script with the id ${id}`);
  return match[1];
}

export async function openPageLibrary(pagePath) {
  const page = readFileSync(pagePath, 'utf8');
  const context = vm.createContext({ atob, TextDecoder, TextEncoder, WebAssembly, console });
  vm.runInContext(scriptOf(page, 'magic-item-page'), context);
  return vm.runInContext('magicItemPage', context).openLibrary(scriptOf(page, 'magic-item-binary'));
}
