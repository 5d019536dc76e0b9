// 2000 random keys across the main menu and the programs (from a fixed seed,
// so a failure can be played again): no page error, no console error, no
// error in the suite's error log, and the suite still running at the end.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Suite } = require('./support.js');

const keys = ['1', '2', '3', '4', '5', '6', '7', '8', '9', '0', '.', '-', '+', 'S', 'T', 'y', 'n', 'x', ' ',
  'Enter', 'Enter', 'Enter', 'Escape', 'F4', 'F10', 'Backspace', 'Insert', 'Delete',
  'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown', 'Home', 'End', 'Tab'];

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

test('2000 random keys leave no error anywhere', async () => {
  await suite.load(99);
  let state = 20261225;
  const next = () => {
    state = (state * 1103515245 + 12345) % 2147483648;
    return state;
  };
  for (let i = 0; i < 2000; ++i) {
    const key = keys[next() % keys.length];
    if (key.length === 1) await suite.type(key);
    else await suite.press(key);
  }
  await suite.stored();
  const failed = await suite.page.$eval('#failed', (e) => (e.hidden ? '' : e.textContent));
  assert.strictEqual(failed, '');
  const log = await suite.page.evaluate(() => {
    try {
      return Module.FS.readFile('/home/web_user/.local/state/quillon/log', { encoding: 'utf8' });
    } catch (e) {
      return e.errno === 44 ? '' : String(e);  // 44: no such file
    }
  });
  assert.strictEqual(log, '');
  assert.ok((await suite.rows()).some((row) => row.trim() !== ''), 'the screen is still drawn');
  assert.deepStrictEqual(suite.errors, []);
});
