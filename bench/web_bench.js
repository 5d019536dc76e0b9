// The web page's figures, beside the native build's sizes: the first screen
// after navigation (ms from the navigation's start to the main menu written
// into xterm.js), the key-to-frame time (a key's bytes taken by the page to
// its frame written), the .wasm's size and the whole page's, plain and
// gzipped. Then, each in a fresh profile with a cold cache, median of 10:
// the time to the first full main menu (every row drawn, in the page's font)
// unthrottled and at 10 Mbit/s with 40 ms latency (the DevTools protocol's
// network emulation), the bytes the server sent on a first load (the service
// worker's own fetches included) and on a reload; and the tab's CPU (its
// main thread's task time) over 10 s idle at a problem's countdown. Not a
// test: it prints, it asserts nothing.
//
//   NODE_PATH=build-web/npm/node_modules node bench/web_bench.js [SITE] [NATIVE_BIN]
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const puppeteer = require('puppeteer-core');
const { serve } = require('../web/serve.js');
const { chromiumArguments, chromium } = require('../tests/web/support.js');

const site = path.resolve(process.argv[2] || path.join(__dirname, '../build-web/site'));
const nativeBin = path.resolve(process.argv[3] || path.join(__dirname, '../build/bin'));
const navigations = 20;
const keys = 200;
const coldRuns = 10;

function median(values) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}
function percentile(values, p) {
  const sorted = values.slice().sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor(sorted.length * p))];
}
const kb = (bytes) => `${(bytes / 1024).toFixed(0)} KB`;

(async () => {
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-bench-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: chromiumArguments(profile) });
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 760 });

  const firsts = [];
  for (let i = 0; i < navigations; ++i) {
    await page.goto(`${base}?seed=${i + 1}`);
    await page.waitForFunction(() => window.quillonTiming && window.quillonTiming.firstFrame !== null);
    firsts.push(await page.evaluate(() => window.quillonTiming.firstFrame));
  }

  // Keys that each draw a new screen: the settings screen opened from the
  // main menu and left again, over and over.
  await page.evaluate(() => { window.quillonTiming.keyToFrame.length = 0; });
  for (let i = 0; i < keys; ++i) {
    if (i % 2 === 0) await page.keyboard.type('7');
    else await page.keyboard.press('Escape');
    await page.waitForFunction((n) => window.quillonTiming.keyToFrame.length > n, {}, i);
  }
  const frames = await page.evaluate(() => window.quillonTiming.keyToFrame);
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });

  let plain = 0;
  let gzipped = 0;
  // The site's files without their compressed copies.
  const files = fs.readdirSync(site).filter((f) => !/\.(gz|br)$/.test(f));
  for (const f of files) {
    const data = fs.readFileSync(path.join(site, f));
    plain += data.length;
    gzipped += zlib.gzipSync(data, { level: 9 }).length;
  }
  const wasm = fs.readFileSync(path.join(site, 'quillon.wasm'));
  const native = ['quillon', 'intro-drills', 'polynomial-drills', 'linear-drills', 'fraction-drills', 'trig-drills',
    'geometry-drills'].map((p) => path.join(nativeBin, p)).filter((p) => fs.existsSync(p));
  const nativeSize = native.reduce((sum, p) => sum + fs.statSync(p).size, 0);

  console.log('figure                          web                      native');
  console.log(`first screen after navigation   median ${median(firsts).toFixed(0)} ms, max ${Math.max(...firsts).toFixed(0)} ms  (scripts/suite bench: start-up)`);
  console.log(`key to frame                    median ${median(frames).toFixed(2)} ms, p95 ${percentile(frames, 0.95).toFixed(2)} ms  (scripts/suite bench: key to screen)`);
  console.log(`program size                    .wasm ${kb(wasm.length)} (${kb(zlib.gzipSync(wasm, { level: 9 }).length)} gzipped)   ${native.length ? `${native.length} programs ${kb(nativeSize)} (as built, debug information included)` : 'not built'}`);
  console.log(`page (${files.length} files)                 ${kb(plain)} (${kb(gzipped)} gzipped)`);
  console.log(`(${navigations} navigations, ${frames.length} key frames)`);

  const cold = await coldFigures();
  const ms = (values) => `median ${median(values).toFixed(0)} ms (${Math.min(...values).toFixed(0)} to ${Math.max(...values).toFixed(0)})`;
  console.log(`\ncold cache, fresh profile, median of ${coldRuns}         target`);
  console.log(`main menu, no throttling        ${ms(cold.menu)}`);
  console.log(`main menu, 10 Mbit/s, 40 ms     ${ms(cold.slowMenu)}   under 1.5 s`);
  console.log(`sent on a first load            median ${kb(median(cold.firstBytes))} (the service worker's fetches included)   under 400 KB`);
  console.log(`sent on a reload                median ${kb(median(cold.reloadBytes))}`);
  console.log(`idle CPU at a countdown, 10 s   median ${median(cold.idle).toFixed(2)} % of a core (${Math.min(...cold.idle).toFixed(2)} to ${Math.max(...cold.idle).toFixed(2)})   under 0.5 %`);
})();

// Until every row of the main menu is on the screen in the page's font:
// the time since the navigation's start, on the page's clock.
async function mainMenuTime(page) {
  const handle = await page.waitForFunction(() => {
    const term = window.quillonTerm;
    if (!term || !document.fonts || document.fonts.status !== 'loaded') return false;
    const rows = [];
    for (let i = 0; i < 25; ++i) rows.push(term.buffer.active.getLine(i).translateToString());
    const text = rows.join('\n');
    return /QUILLON DRILLS/.test(text) && /Esc-Exit/.test(text) && /8 /.test(text) ? performance.now() : false;
  }, { polling: 'raf', timeout: 60000 });
  return handle.jsonValue();
}

// One fresh profile: the figures of its first load, its reload and a
// countdown left alone.
async function coldRun(throttled) {
  const server = await serve(site, 0);
  let sent = 0;
  const sockets = new Set();
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => { sent += socket.bytesWritten; sockets.delete(socket); });
  });
  const sentSoFar = () => sent + [...sockets].reduce((sum, s) => sum + s.bytesWritten, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-bench-'));
  const browser = await puppeteer.launch({ executablePath: chromium, headless: true, args: chromiumArguments(profile) });
  const page = await browser.newPage();
  await page.setViewport({ width: 1000, height: 760 });
  const cdp = await page.createCDPSession();
  await cdp.send('Network.enable');
  if (throttled) {
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 40, downloadThroughput: 10e6 / 8, uploadThroughput: 10e6 / 8 });
  }
  await page.goto(base);
  const menu = await mainMenuTime(page);
  const out = { menu };
  if (!throttled) {
    // The first load ends once the service worker has its cache.
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 60000 });
    await new Promise((resolve) => setTimeout(resolve, 500));
    out.firstBytes = sentSoFar();
    await page.reload();
    await mainMenuTime(page);
    await new Promise((resolve) => setTimeout(resolve, 500));
    out.reloadBytes = sentSoFar() - out.firstBytes;
    // A countdown: a time limit of 60 s, then a problem, left alone.
    await page.keyboard.type('7');
    await page.waitForFunction(() => window.quillonTerm.buffer.active.getLine(5).translateToString().length > 0);
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.keyboard.type('9');
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.keyboard.type('60');
    await page.keyboard.press('Enter');
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.keyboard.press('Escape');
    await new Promise((resolve) => setTimeout(resolve, 200));
    await page.keyboard.type('6');
    await new Promise((resolve) => setTimeout(resolve, 300));
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => {
      const b = window.quillonTerm.buffer.active;
      for (let i = 0; i < 25; ++i) if (b.getLine(i).translateToString().includes('Esc-End')) return true;
      return false;
    }, { timeout: 20000 });
    await new Promise((resolve) => setTimeout(resolve, 1000));
    await cdp.send('Performance.enable');
    const task = async () => (await cdp.send('Performance.getMetrics')).metrics.find((m) => m.name === 'TaskDuration').value;
    const before = await task();
    const start = process.hrtime.bigint();
    await new Promise((resolve) => setTimeout(resolve, 10000));
    const after = await task();
    const seconds = Number(process.hrtime.bigint() - start) / 1e9;
    out.idle = (after - before) / seconds * 100;
  }
  await browser.close();
  server.close();
  fs.rmSync(profile, { recursive: true, force: true });
  return out;
}

async function coldFigures() {
  const figures = { menu: [], slowMenu: [], firstBytes: [], reloadBytes: [], idle: [] };
  for (let i = 0; i < coldRuns; ++i) {
    const plain = await coldRun(false);
    figures.menu.push(plain.menu);
    figures.firstBytes.push(plain.firstBytes);
    figures.reloadBytes.push(plain.reloadBytes);
    figures.idle.push(plain.idle);
    figures.slowMenu.push((await coldRun(true)).menu);
  }
  return figures;
}
