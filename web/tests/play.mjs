// Playing the page as a player does, by touch: the points come from the
// game (Module.ccall of main_web.cpp's helpers), the touches go through the
// DevTools protocol as a phone's screen sends them.
import * as b from './browser.mjs';

export function call(page, fn, types = [], args = []) {
  return page.evaluate(([f, t, a]) => Module.ccall(f, 'string', t, a), [fn, types, args]);
}

// "X Y" of a helper as a page point; a helper's refusal is an error.
async function pointOf(page, text) {
  const [x, y] = text.split(' ').map(Number);
  if (Number.isNaN(x) || Number.isNaN(y)) throw new Error(text);
  return b.pagePoint(page, { x, y });
}

export const pickPoint = async (page, tipo) => pointOf(page, await call(page, 'tirachinas_pick_point', ['number'], [tipo]));
export const pressPoint = async (page, name) => pointOf(page, await call(page, 'tirachinas_press_point', ['string'], [name]));
export const worldPoint = async (page, x, y) =>
  pointOf(page, await call(page, 'tirachinas_world_point', ['number', 'number'], [x, y]));

// Waits until the match clock (the dump's time) reaches `seconds`; the page
// runs fixed 1/60 s frames (?fixed).
export async function untilClock(page, seconds) {
  const d = await b.dump(page);
  const left = Math.round((seconds - d.time) * 60);
  if (left > 0) await b.frames(page, left);
}

// A stored solution's lines: its expected score, the times of its events
// and its first pull.
export function readSolution(text) {
  const expect = text.match(/^# expect won score=(\d+) seconds=([\d.]+)$/m);
  const event = (verb) => text.match(new RegExp(`^([\\d.]+) ${verb}(.*)$`, 'm'));
  const pick = event('pick'), drag = event('drag'), release = event('release'), tap = event('tap');
  const [dx, dy, steps] = drag[2].trim().split(/\s+/).map(Number);
  return {
    score: Number(expect[1]), seconds: Number(expect[2]),
    pick: { at: Number(pick[1]), tipo: Number(pick[2]) },
    drag: { at: Number(drag[1]), dx, dy, steps: steps || 10 },
    release: Number(release[1]), tap: tap ? Number(tap[1]) : null,
  };
}

// Plays a solution's first launch by touch: the card, the pull from the
// pouch to the anchor plus the solution's offset in its steps (one a frame),
// the release, and a tap on the flying character at its time.
export async function playLaunch(page, s) {
  const touch = await b.touchSession(page);
  await untilClock(page, s.pick.at);
  await touch.tap(...await pickPoint(page, s.pick.tipo));
  await untilClock(page, s.drag.at);
  const { honda } = await b.dump(page);
  const from = await b.pagePoint(page, honda.screen);
  const to = await worldPoint(page, honda.anchor.x + s.drag.dx, honda.anchor.y + s.drag.dy);
  await touch.start([from]);
  for (let i = 1; i <= s.drag.steps; i++) {
    await b.frames(page, 1);
    await touch.move([[from[0] + (to[0] - from[0]) * i / s.drag.steps, from[1] + (to[1] - from[1]) * i / s.drag.steps]]);
  }
  await untilClock(page, s.release);
  const pulled = (await b.dump(page)).honda;
  await touch.end();
  const tap = s.tap !== null ? await tapFlying(page, s.tap) : null;
  return { honda, pulled, tap };
}

// Holds the game once it has run `count` frames (undefined: lets it run).
export async function hold(page, count) {
  await page.evaluate((n) => { if (n === undefined) delete Module.tirachinasHold; else Module.tirachinasHold = n; },
    count);
}

// Runs one frame of a held game.
async function stepHeld(page) {
  const next = (await b.frame(page)) + 1;
  await hold(page, next);
  await page.waitForFunction((n) => Module.tirachinasFrame >= n, next, { timeout: 30000 });
}

// Taps the flying character (the roster's first) at the match time `at` or,
// if it cannot fire its ability yet (the page may run ahead of the touches),
// as soon as it can,
// `beside` CSS pixels off its centre across its flight (or `beside(radius)`
// of the target's width there), the game held still while the finger lands
// and lifts. Gives the width of the character's own tap target on the page
// (radius 1.2), whether the ability fired (the character could fire one and
// can no longer) and its speed before and after.
export async function tapFlying(page, at, beside = 0) {
  await untilClock(page, at);
  await hold(page, await b.frame(page));
  let r = (await b.dump(page)).roster[0];
  for (let i = 0; i < 60 && !r.activableHabilidad; ++i) {
    await stepHeld(page);
    r = (await b.dump(page)).roster[0];
  }
  const centre = await worldPoint(page, r.x, r.y);
  const above = await worldPoint(page, r.x, r.y + 1.2);
  const ahead = await worldPoint(page, r.x + r.vx / 60, r.y + r.vy / 60);
  const radius = Math.hypot(above[0] - centre[0], above[1] - centre[1]);
  const along = [ahead[0] - centre[0], ahead[1] - centre[1]];
  const n = Math.hypot(...along) || 1;
  const across = [-along[1] / n, along[0] / n];
  const off = typeof beside === 'function' ? beside(radius) : beside;
  const touch = await b.touchSession(page);
  await touch.start([[centre[0] + across[0] * off, centre[1] + across[1] * off]]);
  await stepHeld(page);
  await stepHeld(page);
  await touch.end();
  await stepHeld(page);
  await hold(page, undefined);
  await b.frames(page, 6);
  const then = (await b.dump(page)).roster[0];
  return {
    radius,
    beside: off,
    fired: r.activableHabilidad && !then.activableHabilidad,
    speedBefore: Math.hypot(r.vx, r.vy),
    speedAfter: Math.hypot(then.vx, then.vy),
  };
}
