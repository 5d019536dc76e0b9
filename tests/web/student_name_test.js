// A page without a learning platform asks once for the student's name: given,
// it is kept in the browser, becomes the user of the results and names the
// downloaded results (a name cut down to what a file name may hold); skipped,
// the page never asks again and the download keeps its plain name.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { Suite } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

function today() {
  const d = new Date();
  const two = (n) => String(n).padStart(2, '0');
  return `${d.getFullYear()}-${two(d.getMonth() + 1)}-${two(d.getDate())}`;
}

async function download(expected) {
  const downloads = fs.mkdtempSync(path.join(suite.profile, 'downloads-'));
  const cdp = await suite.page.createCDPSession();
  await cdp.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
  await suite.page.click('#download');
  const file = path.join(downloads, expected);
  for (let tries = 0; !fs.existsSync(file) && tries < 200; ++tries) await new Promise((r) => setTimeout(r, 50));
  assert.deepStrictEqual(fs.readdirSync(downloads), [expected]);
  return fs.readFileSync(file, 'utf8').trim().split('\n');
}

test('file names: letters and digits of any script kept, every other run one dash', async () => {
  await suite.load();
  const cases = [
    ['Ana', 'Ana'],
    ["Ana María / O'Neil", 'Ana-María-O-Neil'],
    ['../../etc/passwd', 'etc-passwd'],
    ['  Zoë\t\u0000 Ng.  ', 'Zoë-Ng'],
    ['李 小龍', '李-小龍'],
    ['***', ''],
    ['a'.repeat(39) + ' bc', 'a'.repeat(39)]
  ];
  for (const [name, expected] of cases) {
    assert.strictEqual(await suite.page.evaluate((n) => window.quillonFileName(n), name), expected, name);
  }
});

test('the name is asked once, kept, the results\' user, and names the download', async () => {
  await suite.load(7);
  assert.ok(await suite.page.$('#student-name'), 'asked on the first visit');
  await suite.page.type('#student-name input', "Ana María / O'Neil");
  await suite.page.click('#student-name button[type=submit]');
  assert.strictEqual(await suite.page.$('#student-name'), null);
  // The keys go to the suite again.
  await suite.type('6');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  const problem = await suite.waitFor('Esc-End');
  await suite.type(problem.some((row) => row.includes('(1-4)')) ? '1' : '7');
  await suite.press('Enter');
  await suite.waitFor(/Your answer is correct\.|Correct answer is/);
  await suite.waitFor('to continue');
  await suite.press('Escape');
  await suite.waitFor('Number answered:');
  await suite.stored();

  await suite.load();
  assert.strictEqual(await suite.page.$('#student-name'), null, 'never asked again');
  await suite.type('8');
  await suite.waitFor("Results of Ana María / O'Neil");
  const lines = await download(`quillon-results-Ana-María-O-Neil-${today()}.csv`);
  assert.strictEqual(lines.length, 2);
  assert.strictEqual(lines[1].split(',')[1], "Ana María / O'Neil");
  assert.deepStrictEqual(suite.errors, []);
});

test('skipped, the name is never asked again and the download keeps its plain name', async () => {
  await suite.page.evaluate(() => localStorage.clear());
  await suite.load();
  await suite.page.click('#student-name button[type=button]');
  assert.strictEqual(await suite.page.$('#student-name'), null);
  await suite.load();
  assert.strictEqual(await suite.page.$('#student-name'), null);
  await download('quillon-results.csv');
  assert.deepStrictEqual(suite.errors, []);
});
