// The page's folders, set up before the game starts: /korvane is the game's
// run folder, with data/ packed into the page and save/ and replay/ kept in
// the browser's IndexedDB. They are read back from there before the game
// starts, and written out after every change to a file in them (the game
// replaces a file by writing a temporary one and renaming it over the old)
// and when the page is hidden or closed.
var KorvaneFiles = { syncing: false, again: false, syncs: 0, failures: 0, idle: [] };

KorvaneFiles.persist = function () {
  if (KorvaneFiles.syncing) { KorvaneFiles.again = true; return; }
  KorvaneFiles.syncing = true;
  FS.syncfs(false, function (err) {
    KorvaneFiles.syncing = false;
    if (err) KorvaneFiles.failures++; else KorvaneFiles.syncs++;
    if (KorvaneFiles.again) { KorvaneFiles.again = false; KorvaneFiles.persist(); return; }
    var idle = KorvaneFiles.idle; KorvaneFiles.idle = [];
    idle.forEach(function (f) { f(); });
  });
};

// Calls done() once every change so far is in IndexedDB.
KorvaneFiles.whenSaved = function (done) {
  if (!KorvaneFiles.syncing && !KorvaneFiles.pending) { done(); return; }
  KorvaneFiles.idle.push(done);
};

KorvaneFiles.changed = function (path) {
  if (!/^\/korvane\/(save|replay)\//.test(path || '')) return;
  if (KorvaneFiles.pending) return;
  KorvaneFiles.pending = true;
  setTimeout(function () { KorvaneFiles.pending = false; KorvaneFiles.persist(); }, 0);
};

Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mkdir('/korvane', 448);
  ['save', 'replay'].forEach(function (name) {
    var dir = '/korvane/' + name;
    FS.mkdir(dir, 448);
    FS.mount(IDBFS, {}, dir);
    FS.chmod(dir, 448);  // 0700: the game keeps its records only in folders of the player's alone
  });
  FS.chdir('/korvane');
  addRunDependency('korvane-saves');
  FS.syncfs(true, function (err) {
    if (err) KorvaneFiles.failures++;
    ['save', 'replay'].forEach(function (name) { FS.chmod('/korvane/' + name, 448); });
    removeRunDependency('korvane-saves');
  });

  var rename = FS.rename, unlink = FS.unlink, close = FS.close;
  FS.rename = function (from, to) { var r = rename.apply(FS, arguments); KorvaneFiles.changed(to); return r; };
  FS.unlink = function (path) { var r = unlink.apply(FS, arguments); KorvaneFiles.changed(path); return r; };
  FS.close = function (stream) {
    var writing = (stream.flags & 3) !== 0, path = stream.path;
    var r = close.apply(FS, arguments);
    if (writing) KorvaneFiles.changed(path);
    return r;
  };
  var hidden = function () { KorvaneFiles.persist(); };
  document.addEventListener('visibilitychange', function () { if (document.hidden) hidden(); });
  window.addEventListener('pagehide', hidden);
});
// The music comes after what the first frame needs: korvane_songs.json
// names the songs of korvane_songs.data in order with their sizes. Once the
// whole file is in, each song is written into data/bgm (which the first
// package leaves empty) and done() is called; until then the game plays
// silence where a song is asked for.
KorvaneFiles.songs = { bytes: 0, total: 0, inAt: -1, failed: '' };
KorvaneFiles.fetchSongs = function (done) {
  var songs = KorvaneFiles.songs, folder = '/korvane/data/bgm';
  if (!FS.analyzePath(folder).exists) FS.mkdir(folder);
  var where = function (name) { return Module.locateFile ? Module.locateFile(name, '') : name; };
  var get = function (name) {
    return fetch(where(name)).then(function (r) {
      if (!r.ok) throw new Error(name + ': ' + r.status);
      return r;
    });
  };
  get('korvane_songs.json').then(function (r) { return r.json(); }).then(function (list) {
    songs.total = list.reduce(function (n, song) { return n + song[1]; }, 0);
    return get('korvane_songs.data').then(function (r) {
      var reader = r.body.getReader(), bytes = new Uint8Array(songs.total);
      var pump = function () {
        return reader.read().then(function (chunk) {
          if (chunk.done) return bytes;
          if (songs.bytes + chunk.value.length > songs.total) throw new Error('korvane_songs.data is too long');
          bytes.set(chunk.value, songs.bytes);
          songs.bytes += chunk.value.length;
          return pump();
        });
      };
      return pump();
    }).then(function (bytes) {
      if (songs.bytes !== songs.total) throw new Error('korvane_songs.data is too short');
      var at = 0;
      list.forEach(function (song) {
        FS.writeFile(folder + '/' + song[0], bytes.subarray(at, at + song[1]));
        at += song[1];
      });
      songs.inAt = performance.now();
      done();
    });
  }).catch(function (e) {
    songs.failed = String(e);
    console.warn('Korvane: the music did not come, the game plays without it (' + e + ')');
  });
};
Module.KorvaneFiles = KorvaneFiles;
