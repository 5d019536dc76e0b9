// What the browser keeps: a setting and a result outlive a reload with the
// same profile, the results screen shows the result, and "Download results"
// saves the CSV of `quillon --results --csv`.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Suite, rowWith } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

test('a changed setting is kept across a reload', async () => {
  await suite.load();
  await suite.type('7');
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
  await suite.type('7');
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
  await suite.type('8');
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
