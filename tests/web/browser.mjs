// Headless Chromium for the browser tests and the benchmark: Debian's
// chromium (CHROMIUM, else the first of chromium and chromium-browser on
// PATH) driven by puppeteer-core, with a profile of its own. puppeteer-core
// is installed in the build tree, in the folder G3_WEB_NPM names.
import { mkdtempSync, rmSync } from 'node:fs';
import { execFileSync } from 'node:child_process';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const puppeteer = createRequire(join(resolve(process.env.G3_WEB_NPM || '.'), 'package.json'))('puppeteer-core');

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch {}
  }
  throw new Error('no chromium on PATH (set CHROMIUM)');
}

// Resolves with { browser, close }; close also removes the profile.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'glimb3-chromium-'));
  const args = [
    '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`,
    // The tests listen to the sound without pressing a key first.
    '--autoplay-policy=no-user-gesture-required',
  ];
  // Chromium's sandbox refuses to run as root.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, args });
  return {
    browser,
    close: async () => {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}
