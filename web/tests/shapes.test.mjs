// The canvas follows the page: a phone turned from landscape to portrait
// redraws at the display's pixel density, and the match keeps on the screen
// every control it had there, the cards and their page control too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';
import { pickPoint, pressPoint } from './play.mjs';

let s;
before(async () => { s = await b.start(); });
after(async () => { await s.close(); });

async function canvasSize(page) {
  return page.evaluate(() => [canvas.width, canvas.height]);
}

async function inside(page, [x, y]) {
  const [w, h] = await page.evaluate(() => [innerWidth, innerHeight]);
  return x >= 0 && y >= 0 && x <= w && y <= h;
}

test('a rotation to portrait keeps every control of the match on the screen', async () => {
  const ctx = await s.browser.newContext(b.phone(844, 390));
  const page = await b.openGame(ctx, s.root, { query: 'level=1', scene: 'Partida' });
  await b.frames(page, 200);  // the interface is in
  assert.deepEqual(await canvasSize(page), [1688, 780]);
  const onScreen = (outcome) => Object.keys(outcome.controls).filter((n) => outcome.controls[n].onScreen).sort();
  const landscape = onScreen((await b.dump(page)).outcome);
  assert.ok(landscape.includes('Pause'), landscape.join());
  for (const [width, height] of [[390, 844], [844, 390], [390, 844]]) {
    await page.setViewportSize({ width, height });
    await b.frames(page, 20);
    assert.deepEqual(await canvasSize(page), [width * 2, height * 2], 'the canvas follows the page');
    const { outcome } = await b.dump(page);
    assert.deepEqual(onScreen(outcome), landscape, `at ${width}x${height}: ${JSON.stringify(outcome.controls)}`);
    for (const tipo of [0, 1, 2])
      assert.ok(await inside(page, await pickPoint(page, tipo)), `card ${tipo} at ${width}x${height}`);
    assert.ok(await inside(page, await pressPoint(page, 'BotonSiguienteCartas')), `page control at ${width}x${height}`);
  }
  await ctx.close();
});
