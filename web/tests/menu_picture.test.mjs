// The menu as the page draws it, at a fixed frame, against the desktop
// build's picture of the same frame (tirachinas --frames N --screenshot, on
// SDL's offscreen driver): the same game, so the same picture, but for the
// two software rasterisers' rounding at the edges of shapes and glyphs.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { existsSync, mkdtempSync, readFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import * as b from './browser.mjs';

const kFrames = 150;  // the menu is in, its curtain gone
const kWidth = 960, kHeight = 540;

let s;
before(async () => { s = await b.start(); });
after(async () => { await s.close(); });

function desktopPicture() {
  const build = process.env.TIRACHINAS_DESKTOP_BUILD || join(b.sourceDir, 'build', 'release');
  const game = join(build, 'src', 'app', 'tirachinas');
  assert.ok(existsSync(game), `${game}: no desktop build (TIRACHINAS_DESKTOP_BUILD)`);
  const work = mkdtempSync(join(tmpdir(), 'tirachinas-web-'));
  const png = join(work, 'menu.png');
  execFileSync(game, ['--frames', String(kFrames), '--width', String(kWidth), '--height', String(kHeight),
                      '--data-dir', join(work, 'data'), '--screenshot', png],
               { env: { ...process.env, SDL_VIDEODRIVER: 'offscreen', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
  return readFileSync(png);
}

// Pixels of two PNGs (decoded by the browser) whose colour differs by more
// than `threshold` in a channel, counted outside and inside the rectangle
// `box` ([left, top, right, bottom] from the top-left).
async function differingPixels(page, a, b64b, threshold, box) {
  return page.evaluate(async ([x, y, t, box]) => {
    const load = async (data) => {
      const img = new Image();
      img.src = 'data:image/png;base64,' + data;
      await img.decode();
      const c = new OffscreenCanvas(img.width, img.height);
      const g = c.getContext('2d');
      g.drawImage(img, 0, 0);
      return g.getImageData(0, 0, img.width, img.height);
    };
    const [p, q] = [await load(x), await load(y)];
    if (p.width !== q.width || p.height !== q.height) return { size: [p.width, p.height, q.width, q.height] };
    let differ = 0, inBox = 0;
    for (let i = 0; i < p.data.length; i += 4) {
      const px = (i / 4) % p.width, py = Math.floor(i / 4 / p.width);
      const inside = px >= box[0] && px < box[2] && py >= box[1] && py < box[3];
      for (let k = 0; k < 3; ++k)
        if (Math.abs(p.data[i + k] - q.data[i + k]) > t) {
          if (inside) ++inBox; else ++differ;
          break;
        }
    }
    return { differ, inBox, total: p.width * p.height - (box[2] - box[0]) * (box[3] - box[1]) };
  }, [a.toString('base64'), b64b.toString('base64'), threshold, box]);
}

test('the menu at a fixed frame matches the desktop build\'s picture', async () => {
  const ctx = await s.browser.newContext({ viewport: { width: kWidth, height: kHeight }, deviceScaleFactor: 1 });
  const page = await ctx.newPage();
  await page.goto(s.root + `?frames=${kFrames}`);
  await page.waitForFunction(() => window.Module && Module.tirachinasDone === true, null, { timeout: 120000 });
  assert.equal(await page.evaluate(() => Module.tirachinasScene), 'Menu');
  const web = await page.locator('#canvas').screenshot();
  const desktop = desktopPicture();
  // The top-left corner holds the desktop's quit control (110 of 1920
  // reference pixels wide, centred 75 from the corner), which a browser's
  // page does not have.
  const quit = [0, 0, 80, 80];
  const result = await differingPixels(page, web, desktop, 40, quit);
  assert.equal(result.size, undefined, `sizes differ: ${result.size}`);
  // Under 0.1 % of the pixels: edges only; a wrong layout, a missing
  // sprite or label, or another frame differs in far more.
  assert.ok(result.differ < result.total * 0.001, `${result.differ} of ${result.total} pixels differ`);
  assert.ok(result.inBox > 1500, `the quit control is drawn on the page (${result.inBox} pixels differ there)`);
  console.log(`${result.differ} of ${result.total} pixels differ by more than 40 in a channel ` +
              `(${result.inBox} in the quit control's corner)`);
  await ctx.close();
});
