// What the browser keeps: a setting and a result outlive a reload with the
// same profile, the results screen shows the result, and "Download results"
// saves the CSV of `quillon --results --csv`.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Suite, rowWith, settingsKey, resultsKey } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

test('a changed setting is kept across a reload', async () => {
  await suite.load();
  await suite.type(settingsKey);
  await suite.waitFor('Time limit');
  await suite.type('9');
  await suite.waitFor('New time limit');
  await suite.type('45');
  await suite.press('Enter');
  await suite.waitFor('45 seconds');
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  await suite.stored();
  await suite.load();
  await suite.type(settingsKey);
  const rows = await suite.waitFor('Time limit');
  assert.match(rowWith(rows, 'Time limit'), /45 seconds/);
  assert.deepStrictEqual(suite.errors, []);
});

test('a result is kept across a reload, shown and downloaded as CSV', async () => {
  await suite.load(7);
  await suite.type('6');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  const problem = await suite.waitFor('Esc-End');
  await suite.type(problem.some((row) => row.includes('(1-4)')) ? '1' : '7');
  await suite.press('Enter');
  await suite.waitFor(/Your answer is correct\.|Correct answer is/);
  await suite.waitFor('to continue');  // keys typed during the answer sound are dropped
  await suite.press('Escape');
  await suite.waitFor('Number answered:');
  await suite.stored();
  await suite.load();
  await suite.type(resultsKey);
  const shown = await suite.waitFor('Circles');
  assert.match(rowWith(shown, 'Circles'), /Circles +1 +(0|100) %/);

  const downloads = fs.mkdtempSync(path.join(suite.profile, 'downloads-'));
  const cdp = await suite.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await suite.page.click('#download');
  const file = path.join(downloads, 'quillon-results.csv');
  for (let tries = 0; !fs.existsSync(file) && tries < 200; ++tries) await new Promise((r) => setTimeout(r, 50));
  const lines = fs.readFileSync(file, 'utf8').trim().split('\n');
  assert.strictEqual(lines[0], 'when,user,program,topic_number,topic,answered,correct,percent,seconds,time_limit');
  assert.strictEqual(lines.length, 2);
  const fields = lines[1].split(',');
  assert.strictEqual(fields[2], 'geometry-drills');
  assert.strictEqual(fields[3], '1');
  assert.strictEqual(fields[5], '1');
  assert.deepStrictEqual(suite.errors, []);
});

test('"Download results" of a newer release\'s results file says what the native command says and saves nothing', async () => {
  await suite.load();
  await suite.page.evaluate(() => {
    Module.FS.writeFile('/home/web_user/.local/share/quillon/results', 'quillon-results 99\nwhatever comes next\n');
  });
  const downloads = fs.mkdtempSync(path.join(suite.profile, 'downloads-'));
  const cdp = await suite.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await suite.page.click('#download');
  const shown = await suite.page.$eval('#download-failed', (e) => (e.hidden ? '' : e.textContent));
  assert.strictEqual(shown,
    'quillon: /home/web_user/.local/share/quillon/results: written by a newer release of Quillon Drills');
  await new Promise((resolve) => setTimeout(resolve, 500));
  assert.deepStrictEqual(fs.readdirSync(downloads), []);
  assert.deepStrictEqual(suite.errors, []);
});

// Earlier releases kept the home in emscripten's IDBFS (a database named
// after the home, a FILE_DATA store of whole files): it is taken over once.
test("an earlier release's stored results and settings are taken over", async () => {
  const { serve } = require('../../web/serve.js');
  const { site } = require('./support.js');
  const server = await serve(site, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const page = await suite.browser.newPage();
  try {
    await page.goto(`${base}icon-192.png`);
    await page.evaluate(() => new Promise((resolve, reject) => {
      const r = indexedDB.open('/home/web_user', 21);
      r.onupgradeneeded = () => r.result.createObjectStore('FILE_DATA').createIndex('timestamp', 'timestamp');
      r.onsuccess = () => {
        const t = r.result.transaction(['FILE_DATA'], 'readwrite');
        const files = t.objectStore('FILE_DATA');
        const put = (p, text) => files.put({ timestamp: new Date(), mode: 0o100600, contents: new TextEncoder().encode(text) }, p);
        files.put({ timestamp: new Date(), mode: 0o40700 }, '/home/web_user/.local/share/quillon');
        put('/home/web_user/.local/share/quillon/results',
          'quillon-results 1\n2026-12-01T10:00:00Z\t0\tgeometry-drills\t2\tTriangles\t4\t3\t75\t40\t0\n');
        put('/home/web_user/.config/quillon/settings', '# Quillon Drills settings\nversion=1\ntime_limit=33\n');
        t.oncomplete = () => { r.result.close(); resolve(); };
        t.onerror = () => reject(t.error);
      };
      r.onerror = () => reject(r.error);
    }));
    const other = Object.create(suite);
    other.page = page;
    other.base = base;
    await other.load();
    await other.type('8');
    const results = await other.waitFor('Triangles');
    assert.match(results.find((row) => row.includes('Triangles')), /Triangles +4 +75 %/);
    await other.press('Escape');
    await other.waitFor('1 Introductory Algebra');
    await other.type('7');
    const settings = await other.waitFor('Colour scheme');
    assert.match(settings.find((row) => row.includes('Time limit')), /33 seconds/);
  } finally {
    await page.close();
    server.close();
  }
  assert.deepStrictEqual(suite.errors, []);
});
