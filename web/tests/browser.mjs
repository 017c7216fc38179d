// What the browser tests share: the page served on 127.0.0.1, headless
// Chromium driven by playwright-core, and the game's state read off the page.
//
// Chromium is the machine's own: $TIRACHINAS_CHROMIUM, else `chromium` or
// `chromium-browser` on PATH (playwright-core downloads no browser). WebGL 2
// runs on SwiftShader, Chromium's software renderer. The sandbox is turned
// off only when the tests run as root, where Chromium refuses to start with it.
import { execFileSync } from 'node:child_process';
import { existsSync } from 'node:fs';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';
import { chromium } from 'playwright-core';
import { serve } from '../serve.mjs';

const here = dirname(fileURLToPath(import.meta.url));
export const sourceDir = resolve(here, '..', '..');

export function findChromium() {
  if (process.env.TIRACHINAS_CHROMIUM) return process.env.TIRACHINAS_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim();
    } catch { /* not on PATH */ }
  }
  throw new Error('no Chromium: install Debian\'s chromium or set TIRACHINAS_CHROMIUM');
}

// The page folder of the web build (build/web/page unless $TIRACHINAS_WEB_PAGE).
export function pageDir() {
  const dir = process.env.TIRACHINAS_WEB_PAGE || join(sourceDir, 'build', 'web', 'page');
  if (!existsSync(join(dir, 'tirachinas.wasm'))) throw new Error(`${dir}: no web build (scripts/web.sh build)`);
  return dir;
}

// Starts the server and the browser; `close()` ends both.
export async function start() {
  const server = await serve(pageDir(), 0);
  const root = `http://127.0.0.1:${server.address().port}/`;
  const asRoot = process.getuid?.() === 0;
  const browser = await chromium.launch({
    executablePath: findChromium(),
    headless: true,
    chromiumSandbox: !asRoot,
    args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
           '--disable-background-networking', '--disable-component-update', '--disable-sync',
           '--no-first-run', '--disable-quic'],
  });
  return {
    root,
    browser,
    async close() {
      await browser.close();
      await new Promise((ok) => server.close(ok));
    },
  };
}

// A phone: touch, a high pixel density; `width` x `height` in CSS pixels.
export function phone(width, height) {
  return { viewport: { width, height }, deviceScaleFactor: 2, hasTouch: true, isMobile: true };
}

// Opens the game in a new page of `context`, with the page's query `query`,
// and waits until the scene `scene` is shown. Messages of the page go to
// `log` (an array) so that a failing test can show them.
export async function openGame(context, root, { query = '', scene = 'Menu', log = [] } = {}) {
  const page = await context.newPage();
  page.on('console', (m) => log.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => log.push(`pageerror: ${e.message}`));
  await page.goto(root + (query ? '?' + query : ''));
  await waitForScene(page, scene);
  return page;
}

export async function waitForScene(page, scene, timeout = 90000) {
  await page.waitForFunction((s) => window.Module && Module.tirachinasScene === s, scene, { timeout });
}

// The frames run so far.
export function frame(page) {
  return page.evaluate(() => Module.tirachinasFrame || 0);
}

// Waits until `count` more frames have run.
export async function frames(page, count, timeout = 60000) {
  const from = await frame(page);
  await page.waitForFunction((n) => (Module.tirachinasFrame || 0) >= n, from + count, { timeout });
}

// The runner's dump of the moment (runner/match_dump.h), parsed.
export async function dump(page) {
  return JSON.parse(await page.evaluate(() => Module.ccall('tirachinas_dump', 'string', [], [])));
}

// Touches through the DevTools protocol, as a phone's screen sends them:
// points are CSS pixels of the page from its top-left.
export async function touchSession(page) {
  const cdp = await page.context().newCDPSession(page);
  const send = (type, points) => cdp.send('Input.dispatchTouchEvent', {
    type, touchPoints: points.map(([x, y], id) => ({ x, y, id })),
  });
  return {
    start: (points) => send('touchStart', points),
    move: (points) => send('touchMove', points),
    end: () => send('touchEnd', []),
    async tap(x, y) {
      await send('touchStart', [[x, y]]);
      await page.waitForTimeout(60);
      await send('touchEnd', []);
    },
  };
}

// A control of the dump's outcome or menu as a point on the page: the dump
// gives screen pixels from the bottom-left of the canvas's drawing buffer.
export async function pagePoint(page, screen) {
  const box = await page.evaluate(() => {
    const c = document.getElementById('canvas');
    const r = c.getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, pw: c.width, ph: c.height };
  });
  return [box.left + screen.x * box.width / box.pw, box.top + (box.ph - screen.y) * box.height / box.ph];
}
