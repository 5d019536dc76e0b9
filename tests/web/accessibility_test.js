// The page with a screen reader and with the keyboard alone: the screen's
// text in the accessibility tree in reading order, a problem announced once
// and whole, the verdict after Enter, a countdown that says nothing while it
// counts, Tab leaving the screen for the keys and the download link, and
// axe-core's checks at the main menu, a problem, a verdict and the results.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const axe = require('axe-core');
const { Suite } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

// Every text of the accessibility tree, in the tree's order.
async function spokenTexts() {
  const texts = [];
  const walk = (node) => {
    if (node.name && ['StaticText', 'paragraph', 'text'].includes(node.role)) texts.push(node.name);
    for (const child of node.children || []) walk(child);
  };
  walk(await suite.page.accessibility.snapshot());
  return texts;
}

// Until the page's screen text holds `text` and the reader has said what
// the frame that shows it says.
async function readerHas(text) {
  await suite.page.waitForFunction((wanted) => {
    const screen = document.getElementById('reader-screen');
    return screen.textContent.includes(wanted) && screen.dataset.pending === undefined;
  }, { timeout: 20000, polling: 20 }, text);
}

// From now on (once the screen showing `shown` has been read), each text the
// live region is given; announced() takes them.
async function listen(shown) {
  await readerHas(shown);
  await suite.page.evaluate(() => {
    window.announced = [];
    new MutationObserver(() => {
      const lines = Array.from(document.getElementById('reader-said').children, (p) => p.textContent);
      if (lines.length > 0) window.announced.push(lines);
    }).observe(document.getElementById('reader-said'), { childList: true });
  });
}

// What was announced up to the frame that shows `shown`.
async function announced(shown) {
  await readerHas(shown);
  return suite.page.evaluate(() => window.announced.splice(0));
}

test('a problem is in the accessibility tree top to bottom, announced once and whole, then its verdict', async () => {
  await suite.load(5);
  await suite.type('6');
  await listen('to continue');
  await suite.press('Enter');
  assert.deepStrictEqual(await announced('Esc-End'), [['Circles', 'If the radius of a circle is 2,', 'then the circumference of the',
    'circle is', '1) 2π', '2) 4π', '3) 8π', '4) 1π', 'Enter an answer (1-4): [ ]', 'Esc-End']]);
  const texts = (await spokenTexts()).join('\n');
  const order = ['Circles', 'If the radius of a circle is 2,', 'then the circumference of the', 'circle is', '1) 2π',
    '4) 1π', 'Enter an answer (1-4): [ ]', 'Esc-End'];
  let at = -1;
  for (const text of order) {
    const found = texts.indexOf(text, at + 1);
    assert.ok(found > at, `"${text}" after the text before it in:\n${texts}`);
    at = found;
  }
  // The terminal's own rows stay hidden: the screen text and the spoken
  // line hold it, once each.
  assert.strictEqual(texts.split('Circles').length, 3, texts);

  await suite.type('2');
  assert.deepStrictEqual(await announced('[2]'), [['Enter an answer (1-4): [2]']]);
  await suite.press('Enter');
  const verdict = (await announced('to continue')).flat();
  assert.deepStrictEqual(verdict, ['Your answer is correct.', 'Press Enter to continue', 'F4-Scores Esc-End']);
  assert.ok((await spokenTexts()).includes('Your answer is correct.'));
  assert.deepStrictEqual(suite.errors, []);
});

test('a countdown is announced with its problem, not at each second', async () => {
  await suite.load(5);
  await suite.type('7');
  await suite.waitFor('Time limit');
  await suite.type('9');
  await suite.waitFor('New time limit');
  await suite.type('5');
  await suite.press('Enter');
  await suite.waitFor('5 seconds');
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  await suite.type('6');
  await listen('to continue');
  await suite.press('Enter');
  const said = await announced('2 seconds remaining');
  assert.strictEqual(said.length, 1, said.join('\n---\n'));
  // Said once the frame is whole: a second that ticks within those 60 ms
  // (the seconds are the clock's) is in it already.
  assert.ok(said[0].some((line) => /^[45] seconds remaining$/.test(line)), said[0].join('\n'));
  await suite.press('Escape');
  await suite.waitFor('Number answered:');
  assert.deepStrictEqual(suite.errors, []);
});

test('Tab and Shift+Tab move the focus between the screen, the keys and the download link', async () => {
  await suite.load();
  const focused = () => suite.page.evaluate(() => {
    const e = document.activeElement;
    return e.dataset.key || e.id || e.className;
  });
  assert.match(await focused(), /xterm-helper-textarea/);
  const sent = await suite.page.evaluate(() => {
    window.sent = [];
    const queue = Module.quillonTyped;
    const push = queue.push;
    queue.push = function (bytes) {
      window.sent.push(Array.from(bytes));
      return push.apply(this, arguments);
    };
    return window.sent;
  });
  assert.deepStrictEqual(sent, []);
  const seen = [];
  for (let i = 0; i < 12; ++i) {
    await suite.press('Tab');
    seen.push(await focused());
  }
  assert.deepStrictEqual(seen, ['esc', 'f4', 'f10', 'enter', 'backspace', 'ins', 'del', 'left', 'up', 'down', 'right',
    'download']);
  await suite.page.keyboard.down('Shift');
  for (let i = 0; i < 12; ++i) await suite.press('Tab');
  await suite.page.keyboard.up('Shift');
  assert.match(await focused(), /xterm-helper-textarea/);
  assert.deepStrictEqual(await suite.page.evaluate(() => window.sent), [], 'no Tab reached the program');
  assert.match(await suite.page.$eval('#help', (e) => e.textContent), /Tab and Shift\+Tab move/);
});

// What axe-core cannot decide alone and why it holds here; anything else
// it leaves undecided fails the test.
const explained = {
  // The arrows of the arrow keys are pictures (their names are read out),
  // drawn in the keys' own colours, which axe-core checks on the other keys;
  // so are the results screen's trend bars, shades and blocks of code page
  // 437 in the screen's text colour, which it checks on the screen's text.
  'color-contrast': (node) => /^button\[data-key="[a-z]+"\] > span\[aria-hidden="true"\]$/.test(node.target) ||
    /^[\u2591\u2592\u2593\u2588]+$/.test(node.text)
};

async function axeFindings() {
  await suite.page.evaluate(axe.source);
  return suite.page.evaluate(async () => {
    const results = await window.axe.run(document, { resultTypes: ['violations', 'incomplete'] });
    const text = (target) => document.querySelector(target)?.textContent.trim() ?? '';
    const brief = (list) => list.map((r) => ({
      id: r.id,
      nodes: r.nodes.map((n) => ({ target: n.target.join(' '), text: text(n.target.join(' ')) }))
    }));
    return { violations: brief(results.violations), incomplete: brief(results.incomplete) };
  });
}

async function checkWithAxe(where) {
  const { violations, incomplete } = await axeFindings();
  assert.deepStrictEqual(violations, [], `${where}: ${JSON.stringify(violations, null, 1)}`);
  const unexplained = incomplete.map((r) => ({ id: r.id, nodes: r.nodes.filter((n) => !explained[r.id]?.(n)) }))
    .filter((r) => r.nodes.length > 0);
  assert.deepStrictEqual(unexplained, [], `${where}: ${JSON.stringify(unexplained, null, 1)}`);
}

test('axe-core finds nothing at the main menu, a problem, a verdict and the results, and on a phone', async () => {
  await suite.load(5);
  await checkWithAxe('main menu');
  await suite.type('6');
  await suite.waitFor('to continue');
  await suite.press('Enter');
  await suite.waitFor('Esc-End');
  await checkWithAxe('problem');
  await suite.type('1');
  await suite.press('Enter');
  await suite.waitFor('to continue');
  await checkWithAxe('verdict');
  await suite.press('Escape');
  await suite.waitFor('Number answered:');
  await suite.press('Enter');
  await suite.waitFor('Geometry');
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  await suite.type('8');
  await suite.waitFor('Results');
  await checkWithAxe('results');
  // A phone's page, with the typing keys and the screen beside the keys.
  for (const [width, height] of [[390, 844], [844, 390]]) {
    await suite.page.setViewport({ width, height, hasTouch: true });
    try {
      await suite.load();
      await checkWithAxe(`main menu at ${width} x ${height}`);
    } finally {
      await suite.page.setViewport({ width: 1000, height: 760 });
    }
  }
  assert.deepStrictEqual(suite.errors, []);
});
