// How the screen looks: at the fractional scales of laptops and browser
// zoom (125, 150, 175 %) no row join darker
// than the screen's background and the title box's lines unbroken; the
// cursor in the shape the cursor size asks for, in its cell's text colour,
// with no animation running while the page waits.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Suite } = require('./support.js');

let suite;
before(async () => {
  suite = await Suite.open();
});
after(async () => {
  await suite.close();
});

// The screen's pixels as the browser shows them, with the screen's place in
// device pixels and its cell size.
async function screenPixels() {
  await new Promise((resolve) => setTimeout(resolve, 300));
  const place = await suite.page.evaluate(() => {
    const r = document.querySelector('#screen .xterm-screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height, ratio: window.devicePixelRatio };
  });
  const png = await suite.page.screenshot({ encoding: 'base64' });
  const image = await suite.page.evaluate(async (data) => {
    const picture = new Image();
    picture.src = `data:image/png;base64,${data}`;
    await picture.decode();
    const canvas = new OffscreenCanvas(picture.width, picture.height);
    const context = canvas.getContext('2d');
    context.drawImage(picture, 0, 0);
    return { width: picture.width, height: picture.height,
      data: Array.from(context.getImageData(0, 0, picture.width, picture.height).data) };
  }, png);
  const d = (v) => v * place.ratio;
  return {
    left: Math.ceil(d(place.left)), top: Math.ceil(d(place.top)),
    right: Math.floor(d(place.left + place.width)), bottom: Math.floor(d(place.top + place.height)),
    cellWidth: d(place.width) / 80, cellHeight: d(place.height) / 25,
    pixel: (x, y) => image.data.slice((y * image.width + x) * 4, (y * image.width + x) * 4 + 3)
  };
}

// Brightness as the eye weighs the channels.
const luminance = ([r, g, b]) => 0.2126 * r + 0.7152 * g + 0.0722 * b;

for (const scale of [1.25, 1.5, 1.75]) {
  const name = `at ${scale * 100} % no pixel of the screen is darker than its background, and the title box is unbroken`;
  test(name, async () => {
    await suite.page.setViewport({ width: 1280, height: 720, deviceScaleFactor: scale });
    try {
      await suite.load(5);
      for (const where of ['main menu', 'title screen']) {
        if (where === 'title screen') {
          await suite.type('6');
          await suite.waitFor('to continue');
        }
        const shot = await screenPixels();
        const background = shot.pixel(shot.left + 1, shot.top + 1);
        assert.deepStrictEqual(background, [0, 0, 0xaa], 'the screen is the console blue');
        // Inside the screen's outline (its outer pixels blend with the page).
        const darker = [];
        for (let y = shot.top + 1; y < shot.bottom - 1; ++y) {
          for (let x = shot.left + 1; x < shot.right - 1; ++x) {
            if (luminance(shot.pixel(x, y)) < luminance(background) - 1) darker.push(`${x},${y}`);
          }
        }
        assert.deepStrictEqual(darker.slice(0, 10), [], `${where}: ${darker.length} darker pixels`);
        if (where !== 'title screen') continue;
        // The box's left side: in every device row from its top to its bottom
        // some pixel of its column is light.
        const rows = await suite.rows();
        const top = rows.findIndex((row) => row.includes('\u2554'));
        const bottom = rows.findIndex((row) => row.includes('\u255a'));
        const column = rows[top].indexOf('\u2554');
        const from = Math.ceil(shot.top + (top + 0.5) * shot.cellHeight);
        const to = Math.floor(shot.top + (bottom + 0.5) * shot.cellHeight);
        const gaps = [];
        for (let y = from; y <= to; ++y) {
          let light = false;
          const end = shot.left + (column + 1) * shot.cellWidth;
        for (let x = Math.floor(shot.left + column * shot.cellWidth); x < end; ++x) {
            if (luminance(shot.pixel(x, y)) > 128) light = true;
          }
          if (!light) gaps.push(y);
        }
        assert.deepStrictEqual(gaps, [], 'device rows where the box line breaks');
      }
    } finally {
      await suite.page.setViewport({ width: 1000, height: 760 });
    }
    assert.deepStrictEqual(suite.errors, []);
  });
}

// The cursor's cell: its class, the part of it painted and in what colour,
// and the cell's text colour.
async function cursorCell() {
  await new Promise((resolve) => setTimeout(resolve, 100));
  return suite.page.evaluate(() => {
    const cell = document.querySelector('#screen .xterm-rows .xterm-cursor');
    if (!cell) return null;
    const style = getComputedStyle(cell);
    return { painted: style.backgroundImage, colour: style.color, height: cell.getBoundingClientRect().height,
      animations: document.getAnimations().length, blink: cell.classList.contains('xterm-cursor-blink') };
  });
}

test('the cursor: a quarter of the cell at size 1, the whole cell at size 2, in the text colour, still', async () => {
  await suite.load();
  const small = await cursorCell();
  assert.ok(small, 'a cursor at the main menu');
  assert.strictEqual(small.painted, `linear-gradient(to top, ${small.colour} 25%, rgba(0, 0, 0, 0) 25%)`);
  assert.strictEqual(small.colour, 'rgb(255, 255, 255)', 'the text colour of the default scheme');
  assert.strictEqual(small.animations, 0);
  assert.strictEqual(small.blink, false);
  // Size 2 on the settings screen: the normal cursor a block.
  await suite.type('7');
  await suite.waitFor('Cursor size');
  await suite.type('8');
  await suite.waitFor(/Cursor size\s.*2/);
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  const large = await cursorCell();
  assert.strictEqual(large.painted, `linear-gradient(${large.colour}, ${large.colour})`);
  assert.strictEqual(large.animations, 0);
  // Back to size 1 for the tests after this one.
  await suite.type('7');
  await suite.waitFor('Cursor size');
  await suite.type('8');
  await suite.waitFor(/Cursor size\s.*1/);
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  assert.deepStrictEqual(suite.errors, []);
});

// The screen's size on the page and whether the typing keys show.
async function layout() {
  await new Promise((resolve) => setTimeout(resolve, 300));
  return suite.page.evaluate(() => {
    const r = document.querySelector('#screen .xterm-screen').getBoundingClientRect();
    const typing = document.querySelector('#keys .typing-keys');
    return { width: r.width, height: r.height, right: r.right, bottom: r.bottom,
      typingKeys: typing !== null && getComputedStyle(typing).display !== 'none',
      viewport: { width: innerWidth, height: innerHeight } };
  });
}

test('a phone: the digits, minus and point on the bar, the screen as large as the page leaves', async () => {
  const cases = [
    { width: 1280, height: 720, touch: false, typingKeys: false, screenHeight: 500 },
    { width: 1280, height: 800, touch: true, typingKeys: true, screenHeight: 500 },
    { width: 390, height: 844, touch: true, typingKeys: true, screenWidth: 370 },
    { width: 844, height: 390, touch: true, typingKeys: true, screenHeight: 350 }
  ];
  try {
    for (const wanted of cases) {
      await suite.page.setViewport({ width: wanted.width, height: wanted.height, deviceScaleFactor: 2, hasTouch: wanted.touch });
      await suite.load();
      const shown = await layout();
      const where = `${wanted.width} x ${wanted.height}: ${JSON.stringify(shown)}`;
      assert.strictEqual(shown.typingKeys, wanted.typingKeys, where);
      assert.ok(shown.right <= shown.viewport.width && shown.bottom <= shown.viewport.height, where);
      if (wanted.screenHeight) assert.ok(shown.height >= wanted.screenHeight, where);
      if (wanted.screenWidth) assert.ok(shown.width >= wanted.screenWidth, where);
    }
    // The typing keys type: 3 and Enter on the main menu start the linear
    // functions, and the minus and the point send their characters.
    await suite.page.click('#keys button[data-key="digit3"]');
    await suite.waitFor('to continue');
    await suite.page.evaluate(() => {
      window.sent = [];
      const queue = Module.quillonTyped;
      const push = queue.push;
      queue.push = function (bytes) {
        window.sent.push(String.fromCharCode(...bytes));
        return push.apply(this, arguments);
      };
    });
    for (const key of ['minus', 'point', 'digit0']) await suite.page.click(`#keys button[data-key="${key}"]`);
    assert.deepStrictEqual(await suite.page.evaluate(() => window.sent), ['-', '.', '0']);
    // A touch on a key leaves the focus off the screen's keyboard input, so
    // that the system keyboard does not open over the screen.
    await suite.page.evaluate(() => document.activeElement.blur());
    const key = await suite.page.$('#keys button[data-key="digit7"]');
    const box = await key.boundingBox();
    await suite.page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
    assert.deepStrictEqual(await suite.page.evaluate(() => window.sent), ['-', '.', '0', '7']);
    assert.notStrictEqual(await suite.page.evaluate(() => document.activeElement.className), 'xterm-helper-textarea');
  } finally {
    await suite.page.setViewport({ width: 1000, height: 760 });
  }
  assert.deepStrictEqual(suite.errors, []);
});

test('in every colour scheme the cursor shows and the terminal behind the cells is the screen colour', async () => {
  await suite.load();
  await suite.type('7');
  await suite.waitFor('Colour scheme');
  const seen = [];
  for (;;) {
    const rows = await suite.rows();
    const scheme = rows.find((row) => row.includes('Colour scheme')).split('Colour scheme')[1].trim();
    if (seen.includes(scheme)) break;
    seen.push(scheme);
    await new Promise((resolve) => setTimeout(resolve, 100));
    const look = await suite.page.evaluate(() => {
      const cursor = document.querySelector('#screen .xterm-rows .xterm-cursor');
      const style = getComputedStyle(cursor);
      return { cursor: style.color, painted: style.backgroundImage, cell: style.backgroundColor,
        behind: getComputedStyle(document.querySelector('#screen .xterm-scrollable-element')).backgroundColor };
    });
    assert.ok(look.painted.includes(look.cursor), `${scheme}: ${JSON.stringify(look)}`);
    assert.notStrictEqual(look.cursor, look.cell, `${scheme}: ${JSON.stringify(look)}`);
    assert.strictEqual(look.behind, look.cell, `${scheme}: ${JSON.stringify(look)}`);
    await suite.type('1');
    const next = new RegExp(`Colour scheme +(?!${scheme.replace(/[^A-Za-z ]/g, '.')} *$)`);
    await suite.waitFor(next);
  }
  assert.ok(seen.length >= 3, seen.join(', '));
  // Back at the first scheme, for the tests after this one.
  await suite.press('Escape');
  await suite.waitFor('Main Menu');
  assert.deepStrictEqual(suite.errors, []);
});
