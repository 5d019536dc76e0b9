// The same problem on the same seed shows the same 25 rows in the browser as
// in the native build (its first_problem_screen, from QUILLON_NATIVE_BIN or
// build/bin): the same C++ on another compiler, library and terminal.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { Suite, programs } = require('./support.js');

const native = path.join(process.env.QUILLON_NATIVE_BIN || path.join(__dirname, '../../build/bin'),
  'first_problem_screen');
const seeds = [1, 4242, 86399];

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

test('the first problem of every program on three seeds, row by row as native', {
  skip: fs.existsSync(native) ? false : `no native ${native}: build it with scripts/suite test`
}, async () => {
  for (const seed of seeds) {
    for (const [index, { program }] of programs.entries()) {
      const expected = execFileSync(native, [program, String(seed)], { encoding: 'utf8' }).split('\n').slice(0, 25);
      await suite.load(seed);
      await suite.type(String(index + 1));
      await suite.waitFor('to continue');
      await suite.press('Enter');
      const shown = await suite.waitFor('Esc-End');
      assert.deepStrictEqual(shown, expected, `${program} on seed ${seed}`);
    }
  }
  assert.deepStrictEqual(suite.errors, []);
});

// The seed is read as the worksheet program reads --seed: 0 to 2147483647.
test('a seed in the address out of range is ignored with a notice; one in range is taken without', async () => {
  const ignored = (seed) => `The seed in the address is ignored: it takes 0 to 2147483647, not "${seed}". The problems are random.`;
  const cases = [['2147483647', ''], ['2147483648', ignored('2147483648')], ['4294967303', ignored('4294967303')],
    ['-1', ignored('-1')]];
  for (const [seed, notice] of cases) {
    await suite.load(seed);
    const shown = await suite.page.$eval('#notice', (e) => (e.hidden ? '' : e.textContent));
    assert.strictEqual(shown, notice, seed);
  }
  assert.deepStrictEqual(suite.errors, []);
});
