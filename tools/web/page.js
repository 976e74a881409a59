// The page around the game: loading progress, the start buttons (the click
// is also the gesture the browser wants before it plays sound or goes full
// screen), one tab at a time with the saves, and the way back to this front
// page when the game quits.
(function () {
  var $ = function (id) { return document.getElementById(id); };
  var front = $('front'), status = $('status'), progress = $('progress');
  var canvas = $('canvas'), stage = $('stage');
  // The threaded build where the host's headers isolate the page (the
  // shared memory its workers need), the single-threaded one elsewhere.
  var threads = self.crossOriginIsolated === true;
  var state = { loaded: false, lock: 'waiting', started: false, ended: false, firstFrameMs: -1, threads: threads };
  window.korvanePage = state;

  function say(text) { status.textContent = text; }
  function ready() {
    var ok = state.loaded && state.lock === 'held';
    $('start').disabled = $('start-full').disabled = !ok;
    if (state.loaded && state.lock === 'held') say('Ready.');
    if (state.lock === 'taken')
      say('Korvane is open in another tab of this browser. Close it to play here: one tab at a time keeps the saves.');
  }

  // One tab at a time: a second tab would write its own saves over the first's.
  if (navigator.locks) {
    navigator.locks.request('korvane-saves', { ifAvailable: true }, function (lock) {
      state.lock = lock ? 'held' : 'taken';
      ready();
      if (!lock) return undefined;
      return new Promise(function () {});  // held until the tab closes
    });
  } else {
    state.lock = 'held';
  }

  function fullScreen() {
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch(function () {});
  }
  $('fullscreen').addEventListener('click', fullScreen);

  function start(full) {
    if (state.started) return;
    state.started = true;
    front.hidden = true;
    if (full) fullScreen();
    canvas.focus();
    var t0 = performance.now();
    requestAnimationFrame(function () { state.startMs = performance.now() - t0; });
    if (Module.KorvaneFiles.songs.inAt < 0) Module._KorvaneSoundFilesLate();  // silence until they come
    Module.callMain([]);
  }
  $('start').addEventListener('click', function () { start(false); });
  $('start-full').addEventListener('click', function () { start(true); });

  window.Module = {
    canvas: canvas,
    arguments: [],
    print: function (t) { console.log(t); },
    printErr: function (t) { console.warn(t); },
    setStatus: function (text) {
      var m = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || '');
      if (m) {
        progress.value = Number(m[1]) / Number(m[2]);
        say('Loading ' + (Number(m[1]) / 1048576).toFixed(1) + ' of ' + (Number(m[2]) / 1048576).toFixed(1) + ' MB');
      }
    },
    onRuntimeInitialized: function () {
      state.loaded = true;
      state.loadedMs = performance.now();
      progress.value = 1;
      ready();
      Module.KorvaneFiles.fetchSongs(function () {
        if (state.started && !state.ended) Module._KorvaneSoundFilesIn();
      });
    },
    // Escape or QUIT: the game has saved; once the files are in IndexedDB
    // this page comes back, and starting again starts the page afresh.
    onGameEnd: function () {
      state.ended = true;
      if (document.fullscreenElement) document.exitFullscreen();
      say('Saving…');
      front.hidden = false;
      Module.KorvaneFiles.whenSaved(function () {
        state.saved = true;
        say('Saved. Start to play again.');
        $('start').disabled = $('start-full').disabled = false;
        // The game's state is gone with its loop: a fresh page starts it again.
        $('start').onclick = $('start-full').onclick = function () { location.reload(); };
      });
    }
  };
  // The game's script; a host that isolates the page but lacks the
  // threaded build's files gets the other one.
  function run(name) {
    state.script = name;
    state.threads = name === 'korvane-mt.js';
    $('build').textContent = state.threads ? 'Threads: pictures are decoded on a worker thread.'
      : threads ? 'Without threads: this host does not have the threaded build, so pictures are decoded between frames.'
      : 'Without threads: this host does not send the headers that allow them, so pictures are decoded between frames.';
    var script = document.createElement('script');
    script.async = true;
    script.src = name;
    script.onerror = function () {
      script.remove();
      if (state.threads) run('korvane.js');
      else say('The game could not be loaded from this site.');
    };
    document.body.appendChild(script);
  }
  run(threads ? 'korvane-mt.js' : 'korvane.js');
})();
