// The page around the game: loading progress, the player's files kept in the
// browser's storage, the sound's start at the first touch, the service worker.
//
// Order at load: this file sets up `Module`; tirachinas.js then fetches the
// code and the content (progress shown); before main() runs, the data folder
// /data is mounted on the browser's IndexedDB and read back (a run
// dependency, so the start scene sees the saved progress). After each save
// the game calls Module.tirachinasSaved(), which writes the folder back.
//
// The page's query string gives the game's options: ?level=3&frames=120
// runs as `--level 3 --frames 120`; a key without a value is a flag.
'use strict';

(function () {
  const statusBox = document.getElementById('status');
  const statusText = document.getElementById('status-text');
  const statusBar = document.getElementById('status-progress');
  const notice = document.getElementById('notice');
  const canvas = document.getElementById('canvas');
  const dataDir = '/data';

  function showNotice(text) {
    notice.textContent = text;
    notice.style.display = 'block';
    console.warn('tirachinas: ' + text);
  }

  function argumentsFromQuery() {
    const args = [];
    for (const [key, value] of new URLSearchParams(location.search)) {
      args.push('--' + key);
      if (value !== '') args.push(value);
    }
    return args;
  }

  // One write-back at a time; a save that comes during one is written by
  // another right after it.
  let syncing = false;
  let again = false;
  let persistent = true;
  function writeBack() {
    if (!persistent) return;
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, (err) => {
      syncing = false;
      if (err) showNotice('Your progress could not be stored in this browser (' + err + ').');
      Module.tirachinasSyncs = (Module.tirachinasSyncs || 0) + 1;
      if (again) {
        again = false;
        writeBack();
      }
    });
  }

  // The browser's store is read once, before the game starts. A store that
  // cannot be read is left as it is (nothing is written over it) and the
  // game plays without keeping its progress, saying so.
  function mountData() {
    FS.mkdir(dataDir);
    FS.mount(IDBFS, {}, dataDir);
    Module.addRunDependency('tirachinas-data');
    FS.syncfs(true, (err) => {
      if (err) {
        persistent = false;
        showNotice('The saved progress in this browser cannot be read (' + err +
                   '); this game will not be kept.');
        try {
          FS.unmount(dataDir);
        } catch (e) { /* the mount point stays an empty folder */ }
      }
      Module.tirachinasStorage = persistent ? 'kept' : 'damaged';
      Module.removeRunDependency('tirachinas-data');
    });
  }

  // Browsers start sound only after a gesture on the page.
  function resumeSound() {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === 'suspended') audio.resume();
  }
  for (const type of ['pointerdown', 'touchend', 'keydown', 'mousedown'])
    window.addEventListener(type, resumeSound, { capture: true, passive: true });

  document.addEventListener('visibilitychange', () => {
    if (document.visibilityState === 'hidden') writeBack();
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('webglcontextlost', (e) => {
    e.preventDefault();
    showNotice('The graphics were lost; reload the page to go on.');
  });

  window.Module = {
    canvas: canvas,
    arguments: argumentsFromQuery(),
    preRun: [mountData],
    tirachinasDataDir: dataDir,
    tirachinasSaved: writeBack,
    print: (text) => console.log(text),
    printErr: (text) => console.error(text),
    setStatus: (text) => {
      const m = text.match(/\((\d+(?:\.\d+)?)\/(\d+)\)/);
      if (m) {
        statusBar.value = Number(m[1]) / Number(m[2]);
        statusText.textContent = 'Loading…';
      } else if (text) {
        statusText.textContent = text;
      }
    },
    // Called by the game once its first frame is drawn.
    tirachinasStarted: () => statusBox.classList.add('gone'),
    onAbort: (what) => {
      statusBox.classList.remove('gone');
      statusText.textContent = 'The game stopped: ' + what;
    },
  };

  if ('serviceWorker' in navigator && location.protocol !== 'file:') {
    window.addEventListener('load', () => {
      navigator.serviceWorker.register('sw.js').catch((e) => console.warn('service worker: ' + e));
    });
  }
})();
