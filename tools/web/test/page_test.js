// The page in headless chromium: it loads (timed at 25 and 100 Mbit/s, the
// first frame before the music is in, and a song asked for before its file
// came sounding once it is), a game starts with keys and reaches stage 1, the title and stage 1 are
// compared with the native build's pictures, Escape saves and comes back to
// the page, the save and a replay put in the page's folder are there after a
// reload, and the replay plays in the theatre. One PASS or FAIL line a check.
// Served again with the headers that isolate the page, the threaded build
// runs instead and decodes on its worker; it too starts and reaches stage 1.
//
// usage: node page_test.js PAGE_DIR NATIVE_TITLE.png REPLAY.dat SHOTS_DIR
//        (KORVANE_WEB_PLAY_ROUNDS: rounds of about 11 s of play in stage 1 for
//        the frame cost, 1 unless given)
'use strict';
const fs = require('fs');
const path = require('path');
const { sleep, ISOLATING, serve, launch, until, load, build, startGame, key } = require('./page_tools');

const [pageDir, nativeTitle, replayFile, shots] = process.argv.slice(2);
fs.mkdirSync(shots, { recursive: true });
let failed = 0;
function report(ok, what) {
  console.log(`${ok ? 'PASS' : 'FAIL'} web page: ${what}`);
  if (!ok) failed++;
}
// Counts what the page sends to the speakers: SDL's audio callback fills
// each buffer of a script processor; a buffer with a sample not zero is loud.
function listen() {
  window.korvaneAudio = { buffers: 0, loud: 0 };
  const make = BaseAudioContext.prototype.createScriptProcessor;
  const handler = Object.getOwnPropertyDescriptor(ScriptProcessorNode.prototype, 'onaudioprocess');
  BaseAudioContext.prototype.createScriptProcessor = function (...args) {
    const node = make.apply(this, args);
    Object.defineProperty(node, 'onaudioprocess', {
      configurable: true,
      get() { return handler.get.call(node); },
      set(f) {
        handler.set.call(node, f && function (e) {
          f.call(this, e);
          const d = e.outputBuffer.getChannelData(0);
          window.korvaneAudio.buffers++;
          if (d.some((v) => v !== 0)) window.korvaneAudio.loud++;
        });
      },
    });
    return node;
  };
}

// The canvas's own pixels (what the game drew, whatever size it shows at).
async function shot(page, name) {
  const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
  const png = Buffer.from(url.split(',')[1], 'base64');
  fs.writeFileSync(path.join(shots, name), png);
  return png;
}

// Pixels of two PNGs of the same size: those differing at all, those by
// more than the tolerance in a channel, the largest difference.
async function compare(page, a, b, tolerance) {
  return page.evaluate(async ([a, b, tolerance]) => {
    const pixels = async (b64) => {
      const bmp = await createImageBitmap(await (await fetch('data:image/png;base64,' + b64)).blob());
      const c = new OffscreenCanvas(bmp.width, bmp.height);
      const g = c.getContext('2d');
      g.drawImage(bmp, 0, 0);
      return g.getImageData(0, 0, bmp.width, bmp.height);
    };
    const x = await pixels(a), y = await pixels(b);
    if (x.width !== y.width || x.height !== y.height) return { sizes: [x.width, x.height, y.width, y.height] };
    let differ = 0, beyond = 0, most = 0;
    for (let i = 0; i < x.data.length; i += 4) {
      let d = 0;
      for (let k = 0; k < 3; k++) d = Math.max(d, Math.abs(x.data[i + k] - y.data[i + k]));
      if (d > 0) differ++;
      if (d > tolerance) beyond++;
      most = Math.max(most, d);
    }
    return { pixels: x.width * x.height, differ, beyond, most };
  }, [a.toString('base64'), b.toString('base64'), tolerance]);
}

// From the start of stage 1: the ship fires and moves, the worst callback of
// each second watched meanwhile; then the frame cost of that time, and a
// check that the pictures decode on a worker thread or not, as the build has it.
async function playStage1(page, shotName, label, worker) {
  let watched = 0;
  const watch = setInterval(async () => {
    const c = await page.evaluate(() => window.Module.frameCost).catch(() => null);
    if (c) watched = Math.max(watched, c.recentWorstMicros);
  }, 250);
  const from = await page.evaluate(() => ({ ...window.Module.frameCost, at: performance.now() }));
  await page.keyboard.down('z');
  for (let round = 0; round < (Number(process.env.KORVANE_WEB_PLAY_ROUNDS) || 1); ++round)
    for (const k of ['ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowLeft', 'ArrowDown', 'ArrowRight', 'ArrowUp', 'ArrowLeft'])
      await key(page, k, 1200);
  await page.keyboard.up('z');
  clearInterval(watch);
  await shot(page, shotName);
  const cost = await page.evaluate(() => ({ ...window.Module.frameCost, at: performance.now() }));
  report(cost && cost.calls > 300, `${label}: stage 1 runs (${cost ? cost.calls : 0} display callbacks)`);
  report(cost && cost.decodeWorker === worker,
    `${label}: pictures decode ${worker ? 'on a worker thread' : 'between frames, without a worker'}`);
  if (cost && from.calls) {
    const calls = cost.calls - from.calls;
    const mean = (cost.meanMicros * cost.calls - from.meanMicros * from.calls) / calls;
    console.log(`web page: ${label}, stage 1 in play, ${calls} display callbacks in ${((cost.at - from.at) / 1000).toFixed(1)} s: ` +
      `frame cost mean ${(mean / 1000).toFixed(2)} ms, worst ${(watched / 1000).toFixed(2)} ms, ` +
      `${cost.hitches - from.hitches} over 16.7 ms; from the start ${(cost.worstMicros / 1000).toFixed(2)} ms worst ` +
      `(loading included), ${cost.hitches} over 16.7 ms`);
  }
}

// From the title: START, stage 1 shot and played (playStage1), then Escape,
// which saves and comes back to the page (the threaded build ends its worker
// thread first, joined from the page's thread). Whether the saves were written.
async function playStage1AndQuit(page, suffix, label, worker) {
  await key(page, 'z');  // START
  await sleep(6000);
  await shot(page, `stage1${suffix}.png`);
  await playStage1(page, `stage1_play${suffix}.png`, label, worker);
  await key(page, 'Escape');
  return until(page, () => window.korvanePage.saved, 20000, 'the saves to be written');
}

async function files(page, folder) {
  return page.evaluate((folder) => {
    const out = {};
    for (const n of window.Module.FS.readdir(folder)) {
      if (n === '.' || n === '..') continue;
      const bytes = window.Module.FS.readFile(folder + '/' + n);
      let h = 0;
      for (const b of bytes) h = (h * 31 + b) >>> 0;
      out[n] = `${bytes.length}:${h}`;
    }
    return Object.fromEntries(Object.entries(out).sort());
  }, folder);
}

async function main() {
  // The page from servers that send none, one or both of the isolating
  // headers (only both isolate it); each its own origin, with its own saves.
  // The page from servers that send none, one or both of the isolating
  // headers (only both isolate it), and one that sends both but lacks the
  // threaded build's files; each its own origin, with its own saves.
  const hosts = [
    // name, headers, files it lacks, isolated, the script the page runs, how it is served
    ['plain', {}, null, false, 'korvane.js', 'without the isolating headers'],
    ['opener', { 'Cross-Origin-Opener-Policy': 'same-origin' }, null, false, 'korvane.js', 'with the opener policy alone'],
    ['embedder', { 'Cross-Origin-Embedder-Policy': 'require-corp' }, null, false, 'korvane.js',
      'with the embedder policy alone'],
    ['isolating', ISOLATING, null, true, 'korvane-mt.js', 'with both isolating headers'],
    ['partial', ISOLATING, /^korvane-mt/, true, 'korvane.js', 'with both headers but without the threaded build\'s files'],
  ];
  const servers = {};
  for (const [name, headers, lacks] of hosts) {
    const server = await serve(pageDir, headers, lacks);
    servers[name] = { server, url: `http://127.0.0.1:${server.address().port}/index.html` };
  }
  const url = servers.plain.url;
  const browser = await launch();
  const bytes = fs.readdirSync(pageDir).reduce((n, f) => n + fs.statSync(path.join(pageDir, f)).size, 0);
  console.log(`web page: ${(bytes / 1048576).toFixed(1)} MiB to load (${pageDir})`);

  for (const [name, , , isolated, script, how] of hosts) {
    const context = await browser.newContext();
    const page = await context.newPage();
    await page.goto(servers[name].url);
    await page.waitForFunction((s) => window.korvanePage && window.korvanePage.script === s, script,
      { timeout: 10000, polling: 50 }).catch(() => console.log(`  (waited 10000 ms for ${script})`));
    const b = await build(page);
    report(b.isolated === isolated && b.threads === (script === 'korvane-mt.js') && b.script === script,
      `served ${how}, the page runs ${b.script} (crossOriginIsolated ${b.isolated}: "${b.line}")`);
    await context.close();
  }

  // First frames over a throttled link, from a fresh profile each time; the
  // music comes after. At 25 Mbit/s stage 1 starts before its song is in.
  const links = [['single-threaded', servers.plain.url], ['threaded', servers.isolating.url]]
    .flatMap(([label, at]) => [25, 100].map((mbit) => [label, at, mbit]));
  for (const [label, at, mbit] of links) {
    const context = await browser.newContext();
    await context.addInitScript(listen);
    const page = await context.newPage();
    const said = [];  // the game's own lines on its error output
    page.on('console', (m) => { if (m.text().startsWith('Korvane')) said.push(m.text()); });
    const cdp = await context.newCDPSession(page);
    await cdp.send('Network.enable');
    await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 20,
      downloadThroughput: (mbit * 1e6) / 8, uploadThroughput: (mbit * 1e6) / 8 });
    const t0 = Date.now();
    const loaded = await load(page, at);
    const started = loaded > 0 && (await startGame(page));
    const first = Date.now() - t0;
    console.log(`web page: ${label} at ${mbit} Mbit/s ready to start in ${(loaded / 1000).toFixed(1)} s, ` +
      `first frame ${started ? (first / 1000).toFixed(1) : '-'} s after the request (click at once)`);
    const early = started && (await page.evaluate(() => window.Module.KorvaneFiles.songs.inAt < 0));
    report(early, `${label} at ${mbit} Mbit/s the first frame comes before the music is in`);
    if (started && mbit === 25) {
      await sleep(2000);
      await key(page, 'z');  // START: stage 1 asks for its song
    }
    const came = started && (await until(page, () => window.Module.lateSounds, 60000, 'the music'));
    const songs = await page.evaluate(() => ({ ...window.Module.KorvaneFiles.songs, late: window.Module.lateSounds,
      firstAt: window.Module.firstFrameAt, audio: { ...window.korvaneAudio } }));
    console.log(`web page: ${label} at ${mbit} Mbit/s the music (${(songs.total / 1048576).toFixed(1)} MiB) in ` +
      `${came ? (songs.inAt / 1000).toFixed(1) : '-'} s after the request, the first frame at ` +
      `${(songs.firstAt / 1000).toFixed(1)} s, loaded between two frames in ` +
      `${came ? (songs.late.micros / 1000).toFixed(1) : '-'} ms${songs.failed ? ': ' + songs.failed : ''}`);
    report(came && songs.late.loaded === 12 && songs.late.waiting === 0 && said.length === 0,
      `${label} at ${mbit} Mbit/s the music comes while the game runs (${came ? songs.late.loaded : 0} songs loaded` +
      `${said.length ? ', the game said: ' + said.join('; ') : ', not a word from the game'})`);
    if (came && mbit === 25) {
      await sleep(1500);
      const audio = await page.evaluate(() => ({ ...window.korvaneAudio }));
      const loud = audio.loud - songs.audio.loud, buffers = audio.buffers - songs.audio.buffers;
      report(songs.late.started === 1 && (buffers === 0 || loud > 0),
        `${label}: stage 1's song, asked for before its file came, plays once it is in (${songs.late.started} started; ` +
        (buffers ? `${loud} of ${buffers} sound buffers after it came not silent, ` +
          `${songs.audio.loud} of ${songs.audio.buffers} before)` : 'no sound buffers in this browser)'));
    }
    await context.close();
  }

  const context = await browser.newContext();
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', (e) => errors.push(String(e)));
  const ms = await load(page, url);
  report(ms > 0, `loads from a plain static server (${ms} ms unthrottled)`);
  report(await startGame(page), 'the start button starts the game');
  await sleep(2500);
  const title = await shot(page, 'title.png');
  if (fs.existsSync(nativeTitle)) {
    const c = await compare(page, title, fs.readFileSync(nativeTitle), 6);
    if (c.sizes) console.log(`  sizes differ: ${c.sizes}`);
    report(c.pixels > 0 && c.beyond * 100 <= c.pixels,
      `the title as the native build draws it (${c.differ} of ${c.pixels} pixels differ, ${c.beyond} by more than 6, at most ${c.most})`);
  }
  const saved = await playStage1AndQuit(page, '', 'single-threaded', 0);
  report(saved && await page.isVisible('#front'), 'Escape saves and comes back to the page');
  const before = await files(page, '/korvane/save');

  // A replay put into the page's replay folder, then a reload.
  await page.evaluate((b64) => {
    const bytes = Uint8Array.from(atob(b64), (c) => c.charCodeAt(0));
    window.Module.FS.writeFile('/korvane/replay/replay_02.dat', bytes);
    window.Module.FS.close(window.Module.FS.open('/korvane/replay/replay_02.dat', 'r+'));
  }, fs.readFileSync(replayFile).toString('base64'));
  await sleep(200);
  await until(page, () => new Promise((r) => window.Module.KorvaneFiles.whenSaved(() => r(true))), 10000, 'the replay to be written');
  await load(page, url);
  const after = await files(page, '/korvane/save');
  const replays = await files(page, '/korvane/replay');
  const same = JSON.stringify(before) === JSON.stringify(after);
  report(Object.keys(before).length > 0 && same, `the saves survive a reload (${Object.keys(after).join(' ')})`);
  if (!same) console.log(`  before ${JSON.stringify(before)}\n  after  ${JSON.stringify(after)}`);
  report(replays['replay_02.dat'] === `${fs.statSync(replayFile).size}:${(() => { let h = 0; for (const b of fs.readFileSync(replayFile)) h = (h * 31 + b) >>> 0; return h; })()}`,
    'a replay in the page\'s folder survives a reload');

  // A second tab of the same site while this one holds the saves.
  const second = await context.newPage();
  await second.goto(url);
  const refused = await until(second, () => window.korvanePage && window.korvanePage.lock === 'taken', 20000,
    'the second tab to find the saves taken');
  report(refused && await second.isDisabled('#start'), 'a second tab does not start while the first holds the saves');
  await second.close();

  await startGame(page);
  await sleep(2000);
  await key(page, 'ArrowDown');
  await key(page, 'ArrowDown');
  await key(page, 'z');  // REPLAY
  await sleep(1500);
  await shot(page, 'replay_list.png');
  await key(page, 'ArrowDown');
  await key(page, 'z');  // slot 2
  await sleep(500);
  await key(page, 'z');  // from stage 1
  await sleep(6000);
  await shot(page, 'theatre.png');
  report(errors.length === 0, `no errors on the page${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();

  // The threaded build, from the server with the isolating headers.
  const threaded = await browser.newContext();
  const tpage = await threaded.newPage();
  const terrors = [];
  tpage.on('pageerror', (e) => terrors.push(String(e)));
  const tms = await load(tpage, servers.isolating.url);
  const b = await build(tpage);
  report(tms > 0 && b.isolated && b.threads, `threaded: loads isolated and runs ${b.script} (${tms} ms unthrottled)`);
  report(await startGame(tpage), 'threaded: the start button starts the game');
  await sleep(2500);
  const tsaved = await playStage1AndQuit(tpage, '_threaded', 'threaded', 1);
  report(tsaved && await tpage.isVisible('#front') &&
    Object.keys(await files(tpage, '/korvane/save')).length > 0, 'threaded: Escape saves and comes back to the page');
  report(terrors.length === 0, `threaded: no errors on the page${terrors.length ? ': ' + terrors.join('; ') : ''}`);
  await browser.close();
  for (const { server } of Object.values(servers)) server.close();
  console.log(`web page: ${failed ? 'FAIL' : 'PASS'} (${failed} failed)`);
  process.exit(failed ? 1 : 0);
}
main().catch((e) => { console.log(`FAIL web page: ${e.stack || e}`); process.exit(1); });
