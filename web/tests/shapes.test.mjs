// The canvas follows the page: a phone turned from landscape to portrait
// redraws at the display's pixel density, and the menu and the match keep on
// the screen every control they had there, the cards and their page control
// too.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';
import { call, pickPoint, pressPoint } from './play.mjs';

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

// The menu's map panel and level grid as a phone held upright shows them,
// turned to landscape and back: every control's centre on the page, and the
// touches that reach them open the grid, turn its page and start a level.
test('the menu keeps every control on the screen in portrait and through a rotation', async () => {
  const ctx = await s.browser.newContext(b.phone(390, 844));
  const page = await b.openGame(ctx, s.root);
  await b.frames(page, 120);  // the menu's entrance is over
  assert.deepEqual(await canvasSize(page), [780, 1688]);
  const touch = await b.touchSession(page);
  const bar = ['Coins', 'Diamantes', 'BotonMejoras', 'BotonCartas', 'BotonSkins', 'RewardVideo'];
  const mapPanel = [...bar, 'MusicaYSonido', 'Titulo', 'Mapa1', 'Mapa2'];
  const grid = [...bar, 'VolverMapas', 'Pagina1', 'Pagina2'];
  for (let n = 1; n <= 21; ++n) grid.push(`BotonNivel${n}`);
  async function expectOnPage(names, where) {
    for (const name of names) {
      const text = await call(page, 'tirachinas_press_point', ['string'], [name]);
      assert.match(text, /^[\d.-]+ [\d.-]+$/, `${name} ${where}: ${text}`);
      assert.ok(await inside(page, await pressPoint(page, name)), `${name} ${where}`);
    }
  }
  const panels = async () => (await b.dump(page)).menu.panels;

  assert.deepEqual(await panels(), ['PanelMapas']);
  await expectOnPage(mapPanel, 'on the map panel at 390x844');
  await touch.tap(...await pressPoint(page, 'Mapa1'));
  await b.frames(page, 40);
  assert.deepEqual(await panels(), ['PanelNiveles']);
  await expectOnPage(grid, 'on the level grid at 390x844');
  for (const [width, height] of [[844, 390], [390, 844]]) {
    await page.setViewportSize({ width, height });
    await b.frames(page, 20);
    assert.deepEqual(await canvasSize(page), [width * 2, height * 2]);
    await expectOnPage(grid, `on the level grid at ${width}x${height}`);
  }
  await touch.tap(...await pressPoint(page, 'Pagina2'));
  await b.frames(page, 40);
  assert.equal((await b.dump(page)).menu.levels[0].name, 'BotonNivel22');
  await touch.tap(...await pressPoint(page, 'Pagina1'));
  await b.frames(page, 40);
  await touch.tap(...await pressPoint(page, 'BotonNivel1'));
  await b.waitForScene(page, 'Partida');
  await ctx.close();
});
