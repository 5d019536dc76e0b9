// Two tabs of the site share the student's files: each tab's results and
// each tab's settings are kept, whichever tab saves last, and a result is in
// the browser's storage even when its tab is closed the moment the score is
// shown.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Suite, rowWith } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

// A second tab of the same browser, with the suite's helpers.
async function secondTab() {
  const tab = Object.create(suite);
  tab.page = await suite.browser.newPage();
  await tab.page.setViewport({ width: 1000, height: 760 });
  tab.page.on('pageerror', (e) => suite.errors.push(`page error: ${e.message}`));
  return tab;
}

// One problem of the first topic of the main menu's program `choice`,
// answered, and the topic ended; back at the main menu.
async function playOne(tab, choice) {
  await tab.type(choice);
  await tab.waitFor('to continue');
  await tab.press('Enter');
  const problem = await tab.waitFor('Esc-End');
  await tab.type(problem.some((row) => /\(1-[0-9]\)/.test(row)) ? '1' : '7');
  await tab.press('Enter');
  await tab.waitFor(/Your answer is correct\.|Correct answer is/);
  await tab.waitFor('to continue');
  await tab.press('Escape');
  await tab.waitFor('Number answered:');
  await tab.press('F10');
  await tab.waitFor('Main Menu');
}

async function setSetting(tab, item, value, shown) {
  await tab.type('7');
  await tab.waitFor('Time limit');
  await tab.type(item);
  await tab.waitFor('New ');
  await tab.type(value);
  await tab.press('Enter');
  await tab.waitFor(shown);
  await tab.press('Escape');
  await tab.waitFor('Main Menu');
}

test('two tabs both play and change a setting: after a reload both results and both settings are there', async () => {
  await suite.load(3);
  const other = await secondTab();
  await other.load(4);
  await playOne(suite, '6');
  await suite.stored();
  await playOne(other, '5');
  await other.stored();
  await setSetting(suite, '9', '45', '45 seconds');
  await suite.stored();
  // The other tab is told: its copy of the settings is the one just saved.
  await other.page.waitForFunction(() => {
    try {
      return /time_limit=45/.test(new TextDecoder().decode(Module.FS.readFile('/home/web_user/.config/quillon/settings')));
    } catch (e) {
      return false;
    }
  }, { timeout: 20000 });
  await setSetting(other, '7', '12', /Left margin +12/);
  await other.stored();
  await other.page.close();

  await suite.load();
  await suite.type('8');
  const results = await suite.waitFor('Circles');
  assert.match(rowWith(results, 'Circles'), /Circles +1 +(0|100) %/);
  assert.ok(results.some((row) => /Trig/i.test(row)), results.join('\n'));
  await suite.press('Escape');
  await suite.waitFor('1 Introductory Algebra');
  await suite.type('7');
  const settings = await suite.waitFor('Colour scheme');
  assert.match(rowWith(settings, 'Time limit'), /45 seconds/);
  assert.match(rowWith(settings, 'Left margin'), /12/);
  assert.deepStrictEqual(suite.errors, []);
});

test('a tab closed the moment its score is shown has its result kept', async () => {
  await suite.load();
  // A tab the page opens itself, which it may close again from a script.
  const opened = new Promise((resolve) => suite.browser.once('targetcreated', resolve));
  await suite.page.evaluate((address) => {
    window.open(address);
  }, `${suite.base}?seed=9`);
  const tab = Object.create(suite);
  tab.page = await (await opened).page();
  await tab.page.waitForFunction(() => window.quillonTerm, { timeout: 20000 });
  await tab.waitFor('Main Menu');
  // Closed in the same turn as the score's frame.
  await tab.page.evaluate(() => {
    const show = Module.quillonShow;
    Module.quillonShow = function(bytes) {
      show.apply(this, arguments);
      if (new TextDecoder().decode(bytes).includes('Number answered:')) window.close();
    };
  });
  const closed = new Promise((resolve) => tab.page.once('close', resolve));
  await tab.type('4');
  await tab.waitFor('to continue');
  await tab.press('Enter');
  const problem = await tab.waitFor('Esc-End');
  await tab.type(problem.some((row) => /\(1-[0-9]\)/.test(row)) ? '1' : '7');
  await tab.press('Enter');
  await tab.waitFor(/Your answer is correct\.|Correct answer is/);
  await tab.waitFor('to continue');
  // The page is gone before the key's release reaches it.
  await tab.press('Escape').catch(() => {});
  await closed;

  await suite.load();
  await suite.type('8');
  const results = await suite.waitFor('%');
  assert.ok(results.some((row) => /Fraction|Ratio/i.test(row) && /%/.test(row)), results.join('\n'));
  assert.deepStrictEqual(suite.errors, []);
});

// Two tabs that each start the results file at the same moment each write
// its version line: the file read back has one.
test('a results file two tabs started at once reads as one file with both results', async () => {
  const { serve } = require('../../web/serve.js');
  const { site } = require('./support.js');
  const server = await serve(site, 0);
  const tab = Object.create(suite);
  tab.base = `http://127.0.0.1:${server.address().port}/`;
  tab.page = await suite.browser.newPage();
  try {
    await tab.load();
    await tab.page.evaluate(() => new Promise((resolve, reject) => {
      const r = indexedDB.open('quillon', 1);
      r.onsuccess = () => {
        const t = r.result.transaction(['appends'], 'readwrite');
        const add = (line) => t.objectStore('appends').add({
          path: '/home/web_user/.local/share/quillon/results', fresh: true,
          bytes: new TextEncoder().encode(`quillon-results 1\n${line}\n`)
        });
        add('2026-12-01T10:00:00Z\t0\tgeometry-drills\t2\tTriangles\t4\t3\t75\t40\t0');
        add('2026-12-01T10:00:01Z\t0\ttrig-drills\t1\tTrigonometric Functions\t2\t2\t100\t20\t0');
        t.oncomplete = () => { r.result.close(); resolve(); };
        t.onerror = () => reject(t.error);
      };
      r.onerror = () => reject(r.error);
    }));
    await tab.load();
    const file = await tab.page.evaluate(() =>
      new TextDecoder().decode(Module.FS.readFile('/home/web_user/.local/share/quillon/results')));
    assert.deepStrictEqual(file.split('\n').filter((line) => line.startsWith('quillon-results')), ['quillon-results 1']);
    await tab.type('8');
    const results = await tab.waitFor('Triangles');
    assert.match(rowWith(results, 'Triangles'), /Triangles +4 +75 %/);
    assert.ok(results.some((row) => /Trig/.test(row) && /100 %/.test(row)), results.join('\n'));
  } finally {
    await tab.page.close();
    server.close();
  }
  assert.deepStrictEqual(suite.errors, []);
});
