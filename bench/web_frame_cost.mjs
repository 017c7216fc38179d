// The frame cost of the web game in headless Chromium beside the desktop
// game's under Xvfb, on the same work: the match of level 1 (--level N for
// another) run for fixed 1/60 s frames as fast as each draws them (the
// browser with its frame-rate limit off), at --size WxH (default 1280x800,
// the page at one pixel a CSS pixel). Each run's wall time between frame
// 120 (past the start-up) and its last frame gives the milliseconds per
// frame; the runs alternate, one of each in turn, so that a change in the
// machine's load falls on both; the medians of --runs R (default 3) are
// printed with their ratio and the load average before and after, and the
// state each run ends in (the runner's dump, without the clock, the sounds
// and the ledger) must be the same on both, which shows the work was the same.
//
//   node bench/web_frame_cost.mjs [--level N] [--frames N] [--size WxH] [--runs R]
//
// Needs the web build (build/web/page, or TIRACHINAS_WEB_PAGE), the desktop
// build (TIRACHINAS_DESKTOP_BUILD, default build/release), xvfb-run, and
// web/node_modules (npm ci in web/).
import { execFileSync } from 'node:child_process';
import { mkdtempSync, readFileSync } from 'node:fs';
import { cpus, loadavg, tmpdir } from 'node:os';
import { join } from 'node:path';
import { createRequire } from 'node:module';

const here = new URL('.', import.meta.url).pathname;
const require = createRequire(join(here, '..', 'web', 'package.json'));
const b = await import(join(here, '..', 'web', 'tests', 'browser.mjs'));
const { chromium } = require('playwright-core');

const args = Object.fromEntries(process.argv.slice(2).reduce((a, v, i, all) =>
  (v.startsWith('--') ? [...a, [v.slice(2), all[i + 1]]] : a), []));
const level = Number(args.level || 1), frames = Number(args.frames || 720), runs = Number(args.runs || 3);
const [width, height] = (args.size || '1280x800').split('x').map(Number);
const warm = 120;
const median = (v) => [...v].sort((x, y) => x - y)[Math.floor(v.length / 2)];
// Left out: the clock (the page's match clock starts a frame later), the
// sounds and the ledger (kept by the desktop's recorder only) and the files.
const comparable = (d) => { const { sounds, time, files, ledger, ...rest } = d; return JSON.stringify(rest); };

function desktopRun(n) {
  const build = process.env.TIRACHINAS_DESKTOP_BUILD || join(b.sourceDir, 'build', 'release');
  const work = mkdtempSync(join(tmpdir(), 'tirachinas-bench-'));
  const start = process.hrtime.bigint();
  execFileSync('xvfb-run', ['-a', '-s', `-screen 0 ${width}x${height}x24`, join(build, 'src', 'app', 'tirachinas'),
                            '--level', String(level), '--frames', String(n), '--width', String(width),
                            '--height', String(height), '--data-dir', join(work, 'data'),
                            '--dump', join(work, 'dump.json')],
               { env: { ...process.env, SDL_VIDEODRIVER: 'x11', SDL_AUDIODRIVER: 'dummy' }, stdio: 'pipe' });
  return { seconds: Number(process.hrtime.bigint() - start) / 1e9, dump: JSON.parse(readFileSync(join(work, 'dump.json'))) };
}

const server = await (await import(join(here, '..', 'web', 'serve.mjs'))).serve(b.pageDir(), 0);
const browser = await chromium.launch({
  executablePath: b.findChromium(), headless: true, chromiumSandbox: process.getuid?.() !== 0,
  args: ['--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--disable-frame-rate-limit', '--disable-gpu-vsync',
         '--disable-background-networking', '--no-first-run'],
});

async function webRun() {
  const ctx = await browser.newContext({ viewport: { width, height }, deviceScaleFactor: 1 });
  const page = await ctx.newPage();
  await page.goto(`http://127.0.0.1:${server.address().port}/?level=${level}&frames=${frames}`);
  await page.waitForFunction((n) => window.Module && (Module.tirachinasFrame || 0) >= n, warm, { timeout: 180000, polling: 'raf' });
  const t0 = await page.evaluate(() => [performance.now(), Module.tirachinasFrame]);
  await page.waitForFunction(() => Module.tirachinasDone === true, null, { timeout: 600000, polling: 'raf' });
  const t1 = await page.evaluate(() => [performance.now(), Module.tirachinasFrame]);
  const dump = JSON.parse(await page.evaluate(() => Module.ccall('tirachinas_dump', 'string', [], [])));
  await ctx.close();
  return { ms: (t1[0] - t0[0]) / (t1[1] - t0[1]), dump };
}

const loadBefore = loadavg();
const desktop = [], web = [];
let desktopDump, webDump;
for (let r = 0; r < runs; r++) {
  // The difference of a long and a short run leaves out the start-up.
  const short = desktopRun(warm), long = desktopRun(frames);
  desktop.push((long.seconds - short.seconds) * 1000 / (frames - warm));
  desktopDump = long.dump;
  const w = await webRun();
  web.push(w.ms);
  webDump = w.dump;
}
const loadAfter = loadavg();
await browser.close();
server.close();

const same = comparable(desktopDump) === comparable(webDump);
console.log(`level ${level}, ${frames} frames at ${width}x${height} (frames ${warm} on timed), ${runs} runs`);
console.log(`desktop (Xvfb, Mesa): ${median(desktop).toFixed(2)} ms a frame  [${desktop.map((v) => v.toFixed(2)).join(', ')}]`);
console.log(`web (headless Chromium, SwiftShader): ${median(web).toFixed(2)} ms a frame  [${web.map((v) => v.toFixed(2)).join(', ')}]`);
const load = (l) => l.map((v) => v.toFixed(1)).join(' ');
console.log(`load average before: ${load(loadBefore)}, after: ${load(loadAfter)} (${cpus().length} cores)`);
console.log(`ratio web / desktop: ${(median(web) / median(desktop)).toFixed(2)}`);
console.log(`end states the same: ${same ? 'yes' : 'NO'}`);
process.exit(same ? 0 : 1);
