// The site without the network and while it loads: once opened, the page
// comes back offline from the service worker's cache and a topic is played
// and recorded; the program's download shows its progress; a page opened
// from a file says it must be served; the files go compressed to a browser
// that takes them; the worker's cache holds every file of the site.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Suite, site } = require('./support.js');

// Whether the page's word on loading is what shows at its middle (not
// under the screen).
function loadingOnTop(page) {
  return page.evaluate(() => {
    const box = document.getElementById('loading').getBoundingClientRect();
    const top = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
    return document.getElementById('loading').contains(top);
  });
}

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

async function playFractions() {
  await suite.type('4');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  const problem = await suite.waitFor('Esc-End');
  await suite.type(problem.some((row) => /\(1-[0-9]\)/.test(row)) ? '1' : '7');
  await suite.press('Enter');
  await suite.waitFor(/Your answer is correct\.|Correct answer is/);
  await suite.waitFor('to continue');
  await suite.press('Escape');
  await suite.waitFor('Number answered:');
  await suite.stored();
}

test('opened once, the page comes back offline and a topic is played and recorded', async () => {
  await suite.load();
  await suite.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  await suite.page.setOfflineMode(true);
  try {
    await suite.load(5);
    await playFractions();
    await suite.load();
    await suite.type('8');
    const results = await suite.waitFor('%');
    assert.ok(results.some((row) => /Fraction|Ratio/i.test(row) && /%/.test(row)), results.join('\n'));
  } finally {
    await suite.page.setOfflineMode(false);
  }
  assert.deepStrictEqual(suite.errors, []);
});

test("the service worker's cache holds every file of the site, under a name made from their contents", async () => {
  const worker = fs.readFileSync(path.join(site, 'service_worker.js'), 'utf8');
  const listed = JSON.parse(worker.match(/var files = (\[.*\]);/)[1].replace(/'/g, '"')).sort();
  const files = fs.readdirSync(site).filter((f) => !/\.(gz|br)$/.test(f) && f !== 'service_worker.js').sort();
  assert.deepStrictEqual(listed, files);
  assert.match(worker, /var release = '[0-9a-f]{16}';/);
});

test('while the program downloads, the page shows how much has come; then the main menu', async () => {
  const page = await suite.browser.newPage();
  const seen = [];
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    await cdp.send('Network.setCacheDisabled', { cacheDisabled: true });
    await cdp.send('Network.emulateNetworkConditions',
      { offline: false, latency: 20, downloadThroughput: 400 * 1024, uploadThroughput: 100000 });
    page.goto(suite.base).catch(() => {});
    const end = Date.now() + 30000;
    for (;;) {
      const state = await page.evaluate(() => {
        const box = document.getElementById('loading');
        const screen = window.quillonTerm && window.quillonTerm.buffer.active.getLine(3).translateToString();
        return { shown: box && !box.hidden ? box.textContent : null, menu: !!screen && screen.includes('QUILLON') };
      }).catch(() => ({ shown: null, menu: false }));
      if (state.shown) seen.push(state.shown);
      if (state.menu) break;
      assert.ok(Date.now() < end, `no main menu; shown: ${seen.join(' | ')}`);
      await new Promise((resolve) => setTimeout(resolve, 50));
    }
    assert.ok(seen.some((text) => /Loading Quillon Drills… [0-9.]+ (KB|MB)/.test(text)), seen.join(' | '));
    assert.strictEqual(await page.$eval('#loading', (e) => e.hidden), true);
  } finally {
    await page.close();
  }
});

test('a page opened from a file says that it must be served, and how', async () => {
  const page = await suite.browser.newPage();
  try {
    await page.goto(`file://${path.resolve(site, 'index.html')}`);
    await page.waitForFunction(() => !document.getElementById('loading').hidden &&
      document.getElementById('loading').textContent.includes('must be served'));
    const said = await page.$eval('#loading', (e) => e.textContent);
    assert.ok(await loadingOnTop(page));
    assert.match(said, /python3 -m http\.server 8080/);
    assert.match(said, /http:\/\/127\.0\.0\.1:8080\//);
  } finally {
    await page.close();
  }
});

test('the program and the page go compressed to a browser that takes it', async () => {
  const page = await suite.browser.newPage();
  const encodings = {};
  try {
    const cdp = await page.createCDPSession();
    await cdp.send('Network.enable');
    await cdp.send('Network.setBypassServiceWorker', { bypass: true });
    cdp.on('Network.responseReceived', (e) => {
      encodings[new URL(e.response.url).pathname] = e.response.headers['Content-Encoding'] ||
        e.response.headers['content-encoding'];
    });
    await page.goto(suite.base);
    await page.waitForFunction(() => window.quillonTiming && window.quillonTiming.firstFrame !== null);
    for (const file of ['/', '/quillon.wasm', '/quillon.js', '/xterm.js']) {
      assert.match(String(encodings[file]), /^(br|gzip)$/, `${file}: ${JSON.stringify(encodings)}`);
    }
  } finally {
    await page.close();
  }
});

test('a new release on the server replaces the kept one whole, once no tab runs the old', async () => {
  const os = require('os');
  const { serve } = require('../../web/serve.js');
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-release-'));
  fs.cpSync(site, copy, { recursive: true });
  const server = await serve(copy, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const kept = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('quillon-')));
  const style = (page) => page.evaluate(async () => (await fetch('page.css')).text());
  try {
    let page = await suite.browser.newPage();
    await page.goto(base);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    assert.strictEqual((await kept(page)).length, 1);

    // The next release: a changed style, and so a worker of another name.
    for (const f of fs.readdirSync(copy).filter((f) => /^(page\.css|service_worker\.js)\./.test(f))) {
      fs.rmSync(path.join(copy, f));
    }
    fs.appendFileSync(path.join(copy, 'page.css'), '/* the next release */\n');
    const worker = path.join(copy, 'service_worker.js');
    fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/var release = '[0-9a-f]+';/,
      "var release = 'feedfacefeedface';"));
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The open tab keeps the release it runs.
    await page.reload();
    assert.doesNotMatch(await style(page), /the next release/);
    await page.close();

    // Every tab of it closed, the next visit has the next release only.
    const end = Date.now() + 20000;
    for (;;) {
      page = await suite.browser.newPage();
      await page.goto(base);
      const now = await kept(page);
      if (JSON.stringify(now) === '["quillon-feedfacefeedface"]') break;
      assert.ok(Date.now() < end, `kept: ${JSON.stringify(now)}`);
      await page.close();
      await new Promise((resolve) => setTimeout(resolve, 200));
    }
    await page.reload();
    assert.match(await style(page), /the next release/);
    await page.close();
  } finally {
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});

test('the page can be installed (a Chromebook, a tablet): its manifest and worker as the browser wants them', async () => {
  await suite.load();
  await suite.page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
  const cdp = await suite.page.createCDPSession();
  const manifest = await cdp.send('Page.getAppManifest');
  assert.deepStrictEqual(manifest.errors, []);
  assert.strictEqual(JSON.parse(manifest.data).name, 'Quillon Drills');
  const { installabilityErrors } = await cdp.send('Page.getInstallabilityErrors');
  assert.deepStrictEqual(installabilityErrors, []);
});

test('a program that cannot be fetched leaves a sentence on the page, not a black screen', async () => {
  const os = require('os');
  const { serve } = require('../../web/serve.js');
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-broken-'));
  fs.cpSync(site, copy, { recursive: true });
  for (const f of fs.readdirSync(copy).filter((f) => f.startsWith('quillon.wasm'))) fs.rmSync(path.join(copy, f));
  const server = await serve(copy, 0);
  const page = await suite.browser.newPage();
  try {
    await page.goto(`http://127.0.0.1:${server.address().port}/`);
    await page.waitForFunction(() => document.getElementById('loading').classList.contains('failed'));
    assert.strictEqual(await page.$eval('#loading', (e) => e.textContent.trim()),
      'Quillon Drills could not start: quillon.wasm: 404 Not Found. Check the network and reload the page.');
    assert.ok(await loadingOnTop(page));
  } finally {
    await page.close();
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
