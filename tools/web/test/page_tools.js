// What the page's test and its frame benchmark share: a static server for
// the page folder (with headers of the caller's choosing), chromium, and the
// page's steps: loading, the build it picked, starting, keys.
'use strict';
const fs = require('fs');
const http = require('http');
const path = require('path');
const { execFileSync } = require('child_process');
const { chromium } = require('playwright-core');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.data': 'application/octet-stream', '.json': 'application/json' };
// What makes a page cross-origin isolated, and so able to run the threaded build.
const ISOLATING = { 'Cross-Origin-Opener-Policy': 'same-origin', 'Cross-Origin-Embedder-Policy': 'require-corp' };
// Files whose names match lacks (a RegExp) are not found.
function serve(pageDir, headers = {}, lacks = null) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://x').pathname).replace(/^\/+/, '') || 'index.html';
    const file = path.join(path.resolve(pageDir), path.normalize(name));
    if (!file.startsWith(path.resolve(pageDir)) || !fs.existsSync(file) || (lacks && lacks.test(name))) {
      res.writeHead(404);
      res.end();
      return;
    }
    const body = fs.readFileSync(file);
    res.writeHead(200, { 'Content-Type': types[path.extname(file)] || 'application/octet-stream',
      'Content-Length': body.length, 'Cache-Control': 'no-store', ...headers });
    res.end(body);
  });
  return new Promise((r) => server.listen(0, '127.0.0.1', () => r(server)));
}

// Debian's headless chromium (CHROMIUM: another).
function launch() {
  const executablePath = process.env.CHROMIUM ||
    execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser']).toString().trim();
  return chromium.launch({ executablePath, headless: true,
    args: ['--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'] });
}

async function until(page, test, ms, what) {
  try {
    await page.waitForFunction(test, null, { timeout: ms, polling: 50 });
    return true;
  } catch (e) {
    console.log(`  (waited ${ms} ms for ${what})`);
    return false;
  }
}

// Loads the page afresh and waits until it can start; the milliseconds.
async function load(page, url) {
  const t0 = Date.now();
  await page.goto(url);
  const ok = await until(page, () => window.korvanePage && window.korvanePage.loaded && window.korvanePage.lock === 'held',
    120000, 'the page to load');
  return ok ? Date.now() - t0 : -1;
}

// The build the page picked, once its script runs.
async function build(page) {
  await until(page, () => window.korvanePage && window.korvanePage.threads !== undefined, 10000, 'the page script');
  return page.evaluate(() => ({ isolated: self.crossOriginIsolated, threads: window.korvanePage.threads,
    script: [...document.scripts].map((s) => s.src.replace(/.*\//, '')).filter((s) => /^korvane/.test(s)).join(' '),
    line: document.getElementById('build').textContent }));
}

async function startGame(page) {
  await page.click('#start');
  return until(page, () => window.Module.firstFrameAt > 0, 20000, 'the first frame');
}

async function key(page, name, holdMs = 120) {
  await page.keyboard.down(name);
  await sleep(holdMs);
  await page.keyboard.up(name);
  await sleep(150);
}

module.exports = { sleep, ISOLATING, serve, launch, until, load, build, startGame, key };
