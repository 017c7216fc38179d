// Level 1 played by touch in a phone's shape, with the pull of its stored
// solution (content/solutions/level_001.events), to the win; then a reload
// of the page keeps the stars and the coins the win gave.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import * as b from './browser.mjs';
import { playLaunch, pressPoint, readSolution, untilClock } from './play.mjs';

let s;
const log = [];
before(async () => { s = await b.start(); });
after(async () => { await s.close(); });
const context = () => s.browser.newContext(b.phone(844, 390));
const show = () => log.slice(-30).join('\n');

test('a touch run picks a card, pulls, throws and wins level 1; a reload keeps its stars and coins', async () => {
  const solution = readSolution(readFileSync(join(b.sourceDir, 'content/solutions/level_001.events'), 'utf8'));
  const ctx = await context();
  const page = await b.openGame(ctx, s.root, { query: 'level=1&fixed', scene: 'Partida', log });
  const { honda, pulled, tap } = await playLaunch(page, solution);
  // The touches came to the pouch at the solution's offset from the anchor,
  // to within the rounding of the page's pixels.
  assert.ok(Math.abs(pulled.pouch.x - (honda.anchor.x + solution.drag.dx)) < 0.05, JSON.stringify(pulled));
  assert.ok(Math.abs(pulled.pouch.y - (honda.anchor.y + solution.drag.dy)) < 0.05, JSON.stringify(pulled));
  // Level 1's first character bursts ahead when its ability fires.
  assert.ok(tap.fired && tap.speedAfter > 1.2 * tap.speedBefore, `the tap fired the ability: ${JSON.stringify(tap)}`);
  await untilClock(page, solution.seconds);
  const won = await b.dump(page);
  assert.equal(won.enemies, 0, show());
  // The stored score comes from the runner's exact pull; a touch lands on
  // whole page pixels, so the score may differ by an enemy's remainder.
  assert.ok(Math.abs(won.score - solution.score) <= 1000, `score ${won.score}, stored ${solution.score}`);

  // The win screen pays the stars and the coins (counted into the balance)
  // and saves them.
  await (await b.touchSession(page)).tap(...await pressPoint(page, 'Continue'));
  await page.waitForFunction(() => {
    const d = JSON.parse(Module.ccall('tirachinas_dump', 'string', [], []));
    return d.outcome.stars > 0 && d.outcome.coins > 0 && d.files.levels && d.files.levels.score[0] > 0 &&
        d.files.progress && d.files.progress.coins === d.outcome.coins;
  }, null, { timeout: 60000 });
  const paid = await b.dump(page);
  const syncs = await page.evaluate(() => Module.tirachinasSyncs || 0);
  await page.waitForFunction((n) => (Module.tirachinasSyncs || 0) > n, syncs - 1, { timeout: 30000 });

  // A new tab of the same browser profile: the menu shows the same.
  await page.close();
  const again = await b.openGame(ctx, s.root, { log });
  await b.frames(again, 30);
  const menu = await b.dump(again);
  assert.equal(menu.files.progress.coins, paid.files.progress.coins, show());
  assert.ok(menu.files.progress.coins > 0);
  assert.deepEqual(menu.files.levels.score, paid.files.levels.score);
  assert.equal(menu.menu.balances.coins, String(paid.files.progress.coins));
  assert.equal(menu.menu.totals.stars, `${paid.outcome.stars}/252`);
  await ctx.close();
});
