// In each of the drill programs, the first problem of the first topic
// answered wrong and then right (the same problem again: the page's seed
// fixes it), with the verdict and the final score read back from the screen.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Suite, rowWith, programs } = require('./support.js');

const seed = 4242;

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

// From a fresh page: the program's first topic, its first problem.
async function firstProblem(program) {
  await suite.load(seed);
  await suite.type(String(program));
  await suite.waitFor('to continue');
  await suite.press('Enter');
  return suite.waitFor('Esc-End');
}

// Types the answer; the verdict's row and the final score's rows after Esc.
async function answer(text) {
  await suite.type(text);
  await suite.press('Enter');
  const verdict = await suite.waitFor(/Your answer is correct\.|Correct answer is/);
  // Keys typed while the answer sound plays are dropped: Esc waits for the
  // continue prompt.
  await suite.waitFor('to continue');
  await suite.press('Escape');
  const score = await suite.waitFor('Number answered:');
  return { verdict, score };
}

function scoreOf(rows) {
  const number = (label) => Number(rowWith(rows, label).split(label)[1].trim().split(/\s+/)[0]);
  return { answered: number('Number answered:'), correct: number('Number correct:'), percent: number('Score:') };
}

for (const [index, { subject: name }] of programs.entries()) {
  test(`${name}: a wrong answer, then the same problem answered right`, async () => {
    const problem = await firstProblem(index + 1);
    const choice = problem.some((row) => row.includes('(1-4)'));
    const guess = choice ? '1' : '7';
    const first = await answer(guess);
    let right;
    let wrong;
    const told = rowWith(first.verdict, 'Correct answer is');
    if (told) {
      right = told.split('Correct answer is')[1].trim().replace(/\.$/, '');
      wrong = first;
      assert.deepStrictEqual(scoreOf(first.score), { answered: 1, correct: 0, percent: 0 });
    } else {
      right = guess;
      assert.deepStrictEqual(scoreOf(first.score), { answered: 1, correct: 1, percent: 100 });
    }
    const again = await firstProblem(index + 1);
    assert.deepStrictEqual(again, problem, 'the seed gives the same problem');
    if (wrong) {
      const second = await answer(right);
      assert.ok(rowWith(second.verdict, 'Your answer is correct.'), second.verdict.join('\n'));
      assert.deepStrictEqual(scoreOf(second.score), { answered: 1, correct: 1, percent: 100 });
    } else {
      const other = choice ? String(Number(guess) % 4 + 1) : '8';
      const second = await answer(other);
      assert.ok(rowWith(second.verdict, 'Correct answer is'), second.verdict.join('\n'));
      assert.deepStrictEqual(scoreOf(second.score), { answered: 1, correct: 0, percent: 0 });
    }
    assert.deepStrictEqual(suite.errors, []);
  });
}
