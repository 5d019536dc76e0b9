// The page itself: the main menu first, the page's help and its word on where
// results are kept, the on-screen keys sending what the keyboard's send, the
// verdict's tones handed to WebAudio, and a countdown running out on the
// browser's clock with no key typed.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Suite, rowWith, settingsKey } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

test('the main menu is the first screen, on a page that says where results are kept', async () => {
  await suite.load();
  const rows = await suite.rows();
  assert.strictEqual(rows.length, 25);
  assert.match(rows[3], /^ {28}QUILLON DRILLS {38}$/);
  assert.match(rowWith(rows, '1 Introductory Algebra'), /^ {24}1 Introductory Algebra +$/);
  assert.ok(rowWith(rows, 'Esc-Exit'));
  assert.strictEqual(await suite.page.title(), 'Quillon Drills');
  const footer = await suite.page.$eval('footer', (e) => e.textContent);
  assert.match(footer, /kept in this browser only/);
  assert.match(footer, /Download results/);
  assert.deepStrictEqual(suite.errors, []);
});

// What each on-screen key puts in the program's queue, against the key of
// the keyboard it stands for.
test('each on-screen key sends what its keyboard key sends', async () => {
  const keys = { esc: 'Escape', f4: 'F4', f10: 'F10', enter: 'Enter', backspace: 'Backspace', ins: 'Insert',
    del: 'Delete', left: 'ArrowLeft', up: 'ArrowUp', down: 'ArrowDown', right: 'ArrowRight' };
  await suite.load();
  await suite.page.evaluate(() => {
    window.sent = [];
    const queue = Module.quillonTyped;
    const push = queue.push;
    queue.push = function (bytes) {
      window.sent.push(Array.from(bytes));
      return push.apply(this, arguments);
    };
  });
  for (const [button, key] of Object.entries(keys)) {
    await suite.page.evaluate(() => { window.sent = []; });
    await suite.press(key);
    const typed = await suite.page.evaluate(() => window.sent);
    await suite.page.evaluate(() => { window.sent = []; });
    await suite.page.click(`#keys button[data-key="${button}"]`);
    const clicked = await suite.page.evaluate(() => window.sent);
    assert.strictEqual(typed.length, 1, key);
    assert.deepStrictEqual(clicked, typed, button);
  }
  // And the program takes them: Esc on a drill program's title screen is its
  // way back to the main menu.
  await suite.load();
  await suite.type('3');
  await suite.waitFor('to continue');
  await suite.page.click('#keys button[data-key="esc"]');
  await suite.waitFor('Linear Functions Menu');
  await suite.page.click('#keys button[data-key="esc"]');
  await suite.waitFor('Main Menu');
  assert.deepStrictEqual(suite.errors, []);
});

test('a countdown runs out on the real clock with no key typed', async () => {
  await suite.load();
  await suite.type(settingsKey);
  await suite.waitFor('Time limit');
  await suite.type('9');
  await suite.waitFor('New time limit');
  await suite.type('3');
  await suite.press('Enter');
  await suite.waitFor('3 seconds');
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  await suite.type('6');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  await suite.waitFor('Esc-End');
  const asked = Date.now();
  await suite.waitFor('Correct answer is');
  // Not a measure of speed: only that the time limit was waited out. The
  // countdown counts the clock's whole seconds, so 3 seconds end 2 to 3
  // seconds after the question (less the moment it took to see it).
  assert.ok(Date.now() - asked >= 1800, `ended after ${Date.now() - asked} ms`);
  assert.deepStrictEqual(suite.errors, []);
});

test("a verdict's tones go to WebAudio, square waves made after the first key", async () => {
  await suite.load(5);
  await suite.page.evaluate(() => {
    window.tones = [];
    const play = Module.quillonTones;
    Module.quillonTones = function (tones, beep) {
      window.tones.push({ tones, beep });
      return play.apply(this, arguments);
    };
  });
  await suite.type('6');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  await suite.waitFor('Esc-End');
  await suite.type('1');
  await suite.press('Enter');
  await suite.waitFor(/Your answer is correct\.|Correct answer is/);
  const played = await suite.page.evaluate(() => window.tones);
  const verdict = played.filter((call) => !call.beep);
  assert.strictEqual(verdict.length, 1, JSON.stringify(played));
  assert.ok(verdict[0].tones.length > 0);
  for (const [hz, seconds] of verdict[0].tones) {
    assert.ok(hz >= 0 && hz < 20000 && seconds > 0 && seconds < 2, `${hz} Hz for ${seconds} s`);
  }
  assert.deepStrictEqual(suite.errors, []);
});

test('Esc on the main menu ends the suite with a word on where results are kept; Enter starts it again', async () => {
  await suite.load();
  await suite.press('Escape');
  const rows = await suite.waitFor('Quillon Drills has ended.');
  assert.match(rowWith(rows, 'Goodbye'), /^ {32}Goodbye +$/);
  assert.ok(rowWith(rows, 'Your settings and results are kept in this browser.'));
  assert.match(rowWith(rows, 'to start again'), /Press ◄─┘ to start again/);
  await suite.type('5');
  await suite.press('Enter');
  await suite.waitFor('Main Menu');
  assert.ok(rowWith(await suite.rows(), 'Esc-Exit'));
  assert.deepStrictEqual(suite.errors, []);
});
