// A phone's finger in the page: the flying character's tap target is never
// narrower on the screen than 9 mm, reckoned at the phone's own density (a
// touch screen's CSS pixel is about 1/160 inch, at the device pixel ratio),
// so that a tap just beside the character still fires its ability and one
// well away does not.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import { join } from 'node:path';
import * as b from './browser.mjs';
import { playLaunch, readSolution, tapFlying } from './play.mjs';

let s;
before(async () => { s = await b.start(); });
after(async () => { await s.close(); });

const halfFinger = (4.5 / 25.4) * 160;  // CSS pixels: 28.3

test('a tap within half a finger of the flying character fires its ability, one beyond does not', async () => {
  const solution = readSolution(readFileSync(join(b.sourceDir, 'content/solutions/level_001.events'), 'utf8'));
  assert.notEqual(solution.tap, null, 'level 1\'s stored solution taps the character');
  const cases = [
    { beside: (radius) => (radius + halfFinger) / 2, fires: true },  // past the target, within half a finger
    { beside: () => halfFinger + 8, fires: false },
  ];
  for (const c of cases) {
    const ctx = await s.browser.newContext(b.phone(844, 390));
    const page = await b.openGame(ctx, s.root, { query: 'level=1&fixed', scene: 'Partida' });
    await playLaunch(page, { ...solution, tap: null });
    const tap = await tapFlying(page, solution.tap, c.beside);
    const said = `a tap ${tap.beside.toFixed(1)} CSS pixels beside a target of ${tap.radius.toFixed(1)}`;
    assert.ok(tap.radius < halfFinger - 6, `${said}: the target alone leaves no room beside it`);
    assert.equal(tap.fired, c.fires, said);
    await ctx.close();
  }
});
