// The page's frame cost over a long stretch of play, each build in turn: a
// replay (a whole bot game) plays in the theatre from stage 1 for SECONDS,
// stage changes and their pictures included; the display callbacks' mean,
// worst, and those longer than a 60 Hz display frame. Figures, not a test.
//
// usage: node frame_bench.js PAGE_DIR REPLAY.dat [SECONDS [SHOTS_DIR]]   (120 s
//        unless given; the last frame of each build's stretch into SHOTS_DIR)
'use strict';
const fs = require('fs');
const { sleep, ISOLATING, serve, launch, until, load, build, startGame, key } = require('./page_tools');

const [pageDir, replayFile, secondsArg, shots] = process.argv.slice(2);
const seconds = Number(secondsArg) || 120;

async function bench(browser, label, headers) {
  const server = await serve(pageDir, headers);
  const context = await browser.newContext();
  const page = await context.newPage();
  await load(page, `http://127.0.0.1:${server.address().port}/index.html`);
  const b = await build(page);
  await page.evaluate((b64) => {
    window.Module.FS.writeFile('/korvane/replay/replay_02.dat', Uint8Array.from(atob(b64), (c) => c.charCodeAt(0)));
  }, fs.readFileSync(replayFile).toString('base64'));
  await startGame(page);
  await sleep(2000);
  for (const k of ['ArrowDown', 'ArrowDown', 'z', 'ArrowDown', 'z', 'z']) await key(page, k);  // REPLAY, slot 2, stage 1
  await until(page, () => window.Module.frameCost, 5000, 'the frame cost');
  const from = await page.evaluate(() => ({ ...window.Module.frameCost }));
  let worst = 0;
  for (const end = Date.now() + seconds * 1000; Date.now() < end;) {
    await sleep(500);
    worst = Math.max(worst, await page.evaluate(() => window.Module.frameCost.recentWorstMicros));
  }
  const to = await page.evaluate(() => ({ ...window.Module.frameCost }));
  if (shots) {
    const url = await page.evaluate(() => document.getElementById('canvas').toDataURL('image/png'));
    fs.mkdirSync(shots, { recursive: true });
    fs.writeFileSync(`${shots}/bench_${label}.png`, Buffer.from(url.split(',')[1], 'base64'));
  }
  const calls = to.calls - from.calls;
  const mean = (to.meanMicros * to.calls - from.meanMicros * from.calls) / calls;
  console.log(`frame bench: ${label} (${b.script}, worker ${to.decodeWorker}), ${calls} display callbacks of a replay ` +
    `in ${seconds} s: mean ${(mean / 1000).toFixed(2)} ms, worst ${(worst / 1000).toFixed(2)} ms, ` +
    `${to.hitches - from.hitches} over 16.7 ms`);
  await context.close();
  server.close();
}

(async () => {
  const browser = await launch();
  await bench(browser, 'single-threaded', {});
  await bench(browser, 'threaded', ISOLATING);
  await browser.close();
})().catch((e) => { console.log(`frame bench: ${e.stack || e}`); process.exit(1); });
