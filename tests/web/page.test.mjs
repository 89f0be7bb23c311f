// The game's page in headless Chromium: the picture against the native
// game's frames, keys and a pad through to level 1, remapped keys, the
// end of the game, sound, saves across a reload, and a console without
// errors.
//   G3_WEB_BUILD=build-web G3_FRAMES=DIR G3_WEB_NPM=build-web/npm node page.test.mjs
// DIR holds the native frames of webframes (warning.raw, level1.raw).
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import { after, before, test } from 'node:test';

import { startBrowser } from './browser.mjs';
import { serve } from '../../web/serve.mjs';

const W = 320;
const H = 240;
const frames = process.env.G3_FRAMES;
const sleep = (ms) => new Promise((ok) => setTimeout(ok, ms));

let server, url, chromium;
const problems = [];   // every console error and page error of every page

before(async () => {
  ({ server, url } = await serve(process.env.G3_WEB_BUILD || 'build-web'));
  chromium = await startBrowser();
});

after(async () => {
  await chromium?.close();
  server?.close();
});

// A page in a browser context of its own: storage of its own, so that the
// saves of one test (remapped keys) never reach another.
async function openPage(setup) {
  const page = await (await chromium.browser.createBrowserContext()).newPage();
  page.on('console', (m) => { if (m.type() === 'error') problems.push(`console: ${m.text()} ${m.location()?.url || ''}`); });
  page.on('pageerror', (e) => problems.push(`page: ${e.message}`));
  page.on('requestfailed', (r) => problems.push(`request: ${r.url()} ${r.failure()?.errorText}`));
  if (setup) await page.evaluateOnNewDocument(setup);
  await page.setViewport({ width: 1100, height: 760 });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.calledRun && Module.g3web.sound.rate > 0, { timeout: 30000 });
  return page;
}

// A native frame (16-bit 5-6-5) as RGBA, each channel widened by repeating
// its top bits: what the page's conversion must give for every pixel.
function nativeFrame(name) {
  const raw = readFileSync(join(frames, name));
  const rgba = new Uint8Array(W * H * 4);
  for (let i = 0; i < W * H; i++) {
    const p = raw.readUInt16LE(2 * i);
    const r = p >> 11, g = (p >> 5) & 63, b = p & 31;
    rgba.set([(r << 3) | (r >> 2), (g << 2) | (g >> 4), (b << 3) | (b >> 2), 255], 4 * i);
  }
  return rgba;
}

async function canvasPixels(page) {
  const b64 = await page.evaluate(() => {
    const c = Module.canvas;
    const d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
    let s = '';
    for (let i = 0; i < d.length; i += 0x8000) s += String.fromCharCode.apply(null, d.subarray(i, i + 0x8000));
    return btoa(s);
  });
  return new Uint8Array(Buffer.from(b64, 'base64'));
}

// The share of pixels that are exactly the same.
function sameShare(a, b) {
  if (a.length !== b.length) return 0;
  let same = 0;
  for (let i = 0; i < a.length; i += 4) if (a[i] === b[i] && a[i + 1] === b[i + 1] && a[i + 2] === b[i + 2]) same++;
  return same / (a.length / 4);
}

// Samples the canvas until its share of pixels equal to want reaches at
// least share; resolves with the best share seen.
async function waitForPicture(page, want, share, ms) {
  let best = 0;
  for (const end = Date.now() + ms; Date.now() < end && best < share; await sleep(100)) best = Math.max(best, sameShare(await canvasPixels(page), want));
  return best;
}

async function tap(page, key) {
  await page.keyboard.down(key);
  await sleep(120);
  await page.keyboard.up(key);
}

// The maker's logo takes no key before it has come to rest: press (with
// press, a key by default) until the warning shows, exactly as the native
// game draws it. Resolves with the best share of equal pixels seen.
async function pastLogo(page, press = () => tap(page, 'Enter')) {
  const warning = nativeFrame('warning.raw');
  let share = 0;
  for (let i = 0; i < 10 && share < 1; i++) {
    await press();
    share = await waitForPicture(page, warning, 1, 1500);
  }
  return share;
}

// A text screen, left with Up: pressed until the picture is another.
async function pastText(page) {
  const before = await canvasPixels(page);
  for (let i = 0; i < 5; i++) {
    await tap(page, 'ArrowUp');
    for (const end = Date.now() + 1000; Date.now() < end; await sleep(100)) if (sameShare(await canvasPixels(page), before) < 0.9) return;
  }
  assert.fail('Up did not leave the screen');
}

// From the start to the title: the logo, the warning, the notice.
async function toTitle(page) {
  assert.equal(await pastLogo(page), 1, 'the warning never showed');
  await pastText(page);
  await pastText(page);
}

test('the page shows the intro exactly as the native game draws it, at a whole scale with crisp pixels', async (t) => {
  const page = await openPage();
  const look = await page.evaluate(() => {
    const c = Module.canvas;
    return { w: c.width, h: c.height, css: parseFloat(c.style.width), cssH: parseFloat(c.style.height), rendering: getComputedStyle(c).imageRendering };
  });
  assert.deepEqual([look.w, look.h], [W, H]);
  assert.ok(look.css >= W && look.css % W === 0 && look.cssH === (look.css / W) * H, `shown ${look.css}x${look.cssH}`);
  assert.equal(look.rendering, 'pixelated');
  const share = await pastLogo(page);
  assert.equal(share, 1, `at best ${(100 * share).toFixed(2)}% of the pixels equal`);

  await t.test('keys reach the title menu and start level 1', async () => {
    await pastText(page);   // the warning
    await pastText(page);   // the notice, then the title
    await sleep(1000);
    const level1 = nativeFrame('level1.raw');
    // The title, its menu, the story pages, then level 1's prompt, which
    // Return skips. Monsters walk and the clock runs, so a frame of play
    // is never the native one exactly; nothing before it is near.
    let share = 0;
    for (let i = 0; i < 16 && share < 0.95; i++) {
      await tap(page, 'Enter');
      share = await waitForPicture(page, level1, 0.95, 900);
    }
    assert.ok(share >= 0.95, `at best ${(100 * share).toFixed(1)}% of level 1's pixels`);
    await page.screenshot({ path: process.env.G3_SHOT || join(frames, 'level1.png') });
  });

  await t.test('sound plays at the game\'s rate and is not silence', async () => {
    const sound = await page.evaluate(() => Module.g3web.sound);
    assert.equal(sound.rate, 22050);
    assert.ok(sound.buffers > 20, `${sound.buffers} buffers`);
    assert.ok(sound.loud > 5, `${sound.loud} of ${sound.buffers} buffers held sound`);
  });
  await page.browserContext().close();
});

test('a pad\'s Start button goes past the logo as on the desktop', async () => {
  // A pad of the standard layout whose buttons the test presses.
  const page = await openPage(() => {
    const pad = { connected: true, mapping: 'standard', axes: [0, 0, 0, 0], buttons: Array.from({ length: 17 }, () => ({ pressed: false, value: 0 })) };
    window.testPad = pad;
    navigator.getGamepads = () => [pad];
  });
  const share = await pastLogo(page, async () => {
    await page.evaluate(() => { testPad.buttons[9].pressed = true; });
    await sleep(150);
    await page.evaluate(() => { testPad.buttons[9].pressed = false; });
  });
  assert.equal(share, 1, `at best ${(100 * share).toFixed(2)}% of the pixels equal`);
  await page.browserContext().close();
});

test('EXIT in the title menu ends the game, and the page says so', async () => {
  const page = await openPage();
  await toTitle(page);
  await sleep(1000);
  await tap(page, 'Enter');   // the title's menu: NEW GAME, CONTINUE, HISCORES, OPTIONS, EXIT
  for (let i = 0; i < 4; i++) {
    await sleep(300);
    await tap(page, 'ArrowDown');
  }
  await sleep(300);
  await tap(page, 'Enter');
  await page.waitForFunction(() => /has ended/.test(document.getElementById('status').textContent), { timeout: 10000 });
  await page.browserContext().close();
});

test('keys remapped in OPTIONS drive the menu and are written as the desktop writes them', async () => {
  const page = await openPage();
  await toTitle(page);
  await sleep(1000);
  const steps = async (keys) => {
    for (const key of keys) {
      await sleep(400);
      await tap(page, key);
    }
  };
  // The title's menu down to OPTIONS, then CONFIGURE KEYS: start, left,
  // right, up, down, jump, pause.
  await steps(['Enter', 'ArrowDown', 'ArrowDown', 'ArrowDown', 'Enter', 'Enter']);
  await steps(['KeyE', 'KeyA', 'KeyD', 'KeyW', 'KeyS', 'Space', 'KeyP']);
  // With the new keys only: down to BACK TO MENU, and start chooses it.
  await steps(['KeyS', 'KeyS', 'KeyS', 'KeyS', 'KeyS', 'KeyE']);
  await page.waitForFunction(() => FS.analyzePath('/glimb3/glimb3.cfg').exists, { timeout: 10000 });
  const cfg = await page.evaluate(() => FS.readFile('/glimb3/glimb3.cfg', { encoding: 'utf8' }));
  for (const line of ['k_start=e', 'k_left=a', 'k_right=d', 'k_up=w', 'k_down=s', 'k_jump=32', 'k_pause=p'])
    assert.ok(cfg.split('\n').includes(line), `${line} not in:\n${cfg}`);
  await page.browserContext().close();
});

// The keys of the saves' IndexedDB store.
function storedKeys(page) {
  return page.evaluate(() => new Promise((ok, fail) => {
    const open = indexedDB.open('/glimb3');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const keys = open.result.transaction('FILE_DATA').objectStore('FILE_DATA').getAllKeys();
      keys.onsuccess = () => { open.result.close(); ok(keys.result); };
      keys.onerror = () => fail(keys.error);
    };
  }));
}

test('the hiscores the game wrote are there after a reload, and only the player\'s files are stored', async () => {
  const page = await openPage();
  // The table is read, or made and written, once the intro screens are over.
  const pastIntro = async () => {
    await toTitle(page);
    await page.waitForFunction(() => FS.analyzePath('/glimb3/hiscores.dat').exists, { timeout: 20000 });
    return page.evaluate(() => Array.from(FS.readFile('/glimb3/hiscores.dat')));
  };
  // A first start makes the table, its default names drawn from the clock,
  // and the game goes on only once its write is stored.
  const first = await pastIntro();
  assert.ok(first.length > 0);
  const stored = await storedKeys(page);
  assert.ok(stored.includes('/glimb3/hiscores.dat'), stored.join(' '));
  assert.deepEqual(stored.filter((k) => k.startsWith('/glimb3/data') || k.endsWith('.tmp')), []);
  await page.reload();
  await page.waitForFunction(() => window.Module && Module.calledRun && Module.g3web.sound.rate > 0, { timeout: 30000 });
  assert.ok(await page.evaluate(() => FS.analyzePath('/glimb3/hiscores.dat').exists), 'no table before the game starts');
  assert.deepEqual(await pastIntro(), first);
  await page.browserContext().close();
});

test('no page had an error in its console', () => {
  assert.deepEqual(problems, []);
});
