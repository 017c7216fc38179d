// What the page adds around the game: it plays offline once visited, a store
// it cannot read is left alone and said so, a hidden tab pauses the match,
// the sound starts at the first touch, and a page has no quit control.
import { test, before, after } from 'node:test';
import assert from 'node:assert/strict';
import * as b from './browser.mjs';

let s;
before(async () => { s = await b.start(); });
after(async () => { await s.close(); });

test('once visited, the game starts with no network', async () => {
  const ctx = await s.browser.newContext({ viewport: { width: 960, height: 540 } });
  const page = await b.openGame(ctx, s.root);
  // The service worker has every file in its cache once it is active.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null || true);
  await ctx.setOffline(true);
  const log = [];
  const again = await b.openGame(ctx, s.root, { log });
  await b.frames(again, 10);
  assert.equal(await again.evaluate(() => Module.tirachinasScene), 'Menu', log.join('\n'));
  assert.ok(await again.evaluate(() => navigator.serviceWorker.controller !== null), 'the page is the worker\'s');
  await ctx.close();
});

// Puts `record` into the data folder's IndexedDB store under `key` (the
// store is the page's database named after the folder); returns the store's name.
async function putRecord(page, key, record) {
  return page.evaluate(([key, record]) => new Promise((ok, fail) => {
    const open = indexedDB.open('/data');
    open.onerror = () => fail(open.error);
    open.onsuccess = () => {
      const db = open.result;
      const name = db.objectStoreNames[0];
      const tx = db.transaction(name, 'readwrite');
      if (record.contents) record.contents = new Uint8Array(record.contents);
      tx.objectStore(name).put({ timestamp: new Date(), ...record }, key);
      tx.oncomplete = () => ok(name);
      tx.onerror = () => fail(tx.error);
    };
  }), [key, record]);
}

async function records(page) {
  return page.evaluate(() => new Promise((ok) => {
    indexedDB.open('/data').onsuccess = (e) => {
      const db = e.target.result;
      const store = db.transaction(db.objectStoreNames[0]).objectStore(db.objectStoreNames[0]);
      const all = {};
      store.openCursor().onsuccess = (c) => {
        const cursor = c.target.result;
        if (!cursor) return ok(all);
        const v = cursor.value;
        all[cursor.key] = { mode: v.mode, bytes: v.contents ? Array.from(v.contents) : null };
        cursor.continue();
      };
    };
  }));
}

// Writes a record into the store once the game has made it: from the game's
// page, after its last write-back, with its write-backs then stopped, so
// that none lands over the record (a write-back makes the store's records
// those of the folder's files).
async function storeEdit(ctx, key, record) {
  const game = await b.openGame(ctx, s.root);
  await b.frames(game, 10);
  await game.evaluate(() => new Promise((ok) => FS.syncfs(false, ok)));
  await game.evaluate(() => { FS.syncfs = (populate, done) => done(null); });
  await putRecord(game, key, record);
  assert.ok((await records(game))[key], 'the record is in the store');
  await game.close();
}

const kGarbage = [0x12, 0x34, 0x00, 0xff, 0x7f, 0x01, 0x02, 0x03];

test('a damaged progress file in the browser\'s store is set aside as on the desktop, and the game starts fresh', async () => {
  const ctx = await s.browser.newContext({ viewport: { width: 960, height: 540 } });
  await storeEdit(ctx, '/data/12122222.json', { mode: 33206, contents: kGarbage });
  const log = [];
  const again = await b.openGame(ctx, s.root, { log });
  await b.frames(again, 30);
  assert.equal(await again.evaluate(() => Module.tirachinasStorage), 'kept');
  assert.equal((await b.dump(again)).menu.balances.coins, '0');
  assert.ok(log.some((l) => /12122222\.json/.test(l)), `no message names the file:\n${log.join('\n')}`);
  // The file the game refused is kept, under the name the desktop gives it.
  await again.waitForFunction(() => (Module.tirachinasSyncs || 0) > 0, null, { timeout: 30000 });
  const kept = Object.entries(await records(again)).filter(([k]) => /12122222\.json\.refused-/.test(k));
  assert.equal(kept.length, 1, JSON.stringify(Object.keys(await records(again))));
  assert.deepEqual(kept[0][1].bytes, kGarbage);
  await ctx.close();
});

test('a store that cannot be read is left as it is, and the game plays on, saying so', async () => {
  const ctx = await s.browser.newContext({ viewport: { width: 960, height: 540 } });
  // A record of no kind of file the folder can hold.
  await storeEdit(ctx, '/data/settings.json', { mode: 0, contents: kGarbage });
  const log = [];
  const again = await b.openGame(ctx, s.root, { log });
  assert.equal(await again.evaluate(() => Module.tirachinasStorage), 'damaged', log.join('\n'));
  assert.match(await again.locator('#notice').textContent(), /cannot be read/);
  await b.frames(again, 30);
  // Nothing was written over the store: the record is still there as it was.
  assert.deepEqual((await records(again))['/data/settings.json'], { mode: 0, bytes: kGarbage });
  await ctx.close();
});

test('a hidden tab pauses the match, as a window losing its focus does', async () => {
  const ctx = await s.browser.newContext({ viewport: { width: 960, height: 540 } });
  const page = await b.openGame(ctx, s.root, { query: 'level=1', scene: 'Partida' });
  await b.frames(page, 240);  // past the start-up, the game running
  assert.equal((await b.dump(page)).outcome.timeScale, 1);
  await page.evaluate(() => {
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
  });
  await b.frames(page, 10);
  const { outcome } = await b.dump(page);
  assert.equal(outcome.timeScale, 0);
  assert.equal(outcome.panels.Pause.shown, true);
  await ctx.close();
});

test('the sound starts at the first touch, and the page has no quit control', async () => {
  const ctx = await s.browser.newContext(b.phone(844, 390));
  const page = await b.openGame(ctx, s.root);
  // Headless Chromium lets sound start without a gesture; a phone's browser
  // holds it suspended until one, as the page finds it here.
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  assert.equal(await page.evaluate(() => Module.SDL2.audioContext.state), 'suspended');
  await (await b.touchSession(page)).tap(420, 200);
  await page.waitForFunction(() => Module.SDL2.audioContext.state === 'running', null, { timeout: 10000 });
  const why = await page.evaluate(() => Module.ccall('tirachinas_press_point', 'string', ['string'], ['Salir']));
  assert.match(why, /not shown|no element|missing|hidden/i, `the quit control: ${why}`);
  await ctx.close();
});
