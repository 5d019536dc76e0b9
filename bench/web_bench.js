// The web page's figures, beside the native build's sizes: the first screen
// after navigation (ms from the navigation's start to the main menu written
// into xterm.js), the key-to-frame time (a key's bytes taken by the page to
// its frame written), the .wasm's size and the whole page's, plain and
// gzipped. Not a test: it prints, it asserts nothing.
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
  const files = fs.readdirSync(site);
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
})();
