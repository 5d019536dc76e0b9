// How the page finds a learning platform's run-time API: on none the page is
// as it is on its own; on its frame's parents, however many pages lie
// between (a platform's player in its course page); on the window that
// opened it. An error the platform answers is shown in one line and logged.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const { Platform, Screen } = require('./scorm_support.js');

let platform;
before(async () => {
  platform = await Platform.open();
});
after(async () => {
  await platform.close();
});

async function frameOf(page, part) {
  for (let tries = 0; tries < 400; ++tries) {
    const frame = page.frames().find((f) => f.url().includes(part));
    if (frame) return frame;
    await new Promise((r) => setTimeout(r, 25));
  }
  throw new Error(`no frame of ${part}`);
}

test('without a platform the package is the page on its own: no session, the name asked', async () => {
  const page = await platform.newPage();
  const messages = [];
  page.on('console', (m) => messages.push(m.text()));
  await page.goto(`${platform.base}scorm12/index.html`);
  await new Screen(page, page).waitFor('Main Menu');
  assert.strictEqual(await page.evaluate(() => window.quillonScorm), null);
  assert.strictEqual(await page.$('#platform-error'), null);
  assert.ok(await page.$('#student-name'), 'the page asks for the name');
  assert.match(await page.$eval('#download', (a) => a.parentNode.textContent), /^Your settings and results are kept in this browser only\./);
  assert.deepStrictEqual(page.quillonErrors, []);
  assert.deepStrictEqual(messages.filter((t) => t.includes('Quillon Drills')), []);
  await page.browserContext().close();
});

test('an API two parents up is found (SCORM 1.2), and the session is started', async () => {
  const page = await platform.newPage();
  await page.goto(`${platform.base}platform.html`);
  await page.evaluate(() => {
    window.API = new Scorm12API({ logLevel: 5 });
    window.API.loadFromJSON({ core: { student_id: 's2', student_name: 'Noether, Emmy' } });
    document.getElementById('sco').src = 'nest.html?package=scorm12/index.html';
  });
  const frame = await frameOf(page, '/scorm12/index.html');
  await new Screen(frame, page).waitFor('Main Menu');
  assert.strictEqual(await frame.evaluate(() => window.quillonScorm.version), '1.2');
  assert.strictEqual(await frame.evaluate(() => Module.quillonUser), 'Noether, Emmy');
  assert.ok(await page.evaluate(() => window.API.isInitialized()));
  assert.strictEqual(await page.evaluate(() => window.API.cmi.core.lesson_status), 'incomplete');
  assert.match(await frame.$eval('#download', (a) => a.parentNode.textContent), /^Your results go to the learning platform;/);
  assert.deepStrictEqual(page.quillonErrors, []);
  await page.browserContext().close();
});

test('an API on the opener is found (SCORM 2004), and the session is started', async () => {
  const page = await platform.newPage();
  await page.goto(`${platform.base}opener.html`);
  await page.evaluate(() => {
    window.API_1484_11 = new Scorm2004API({ logLevel: 5 });
    window.API_1484_11.loadFromJSON({ learner_id: 's3', learner_name: 'Germain, Sophie' });
  });
  const popup = new Promise((resolve) => page.once('popup', resolve));
  await page.evaluate(() => { window.open('scorm2004/index.html', 'activity'); });
  const opened = await popup;
  await new Screen(opened, opened).waitFor('Main Menu');
  assert.strictEqual(await opened.evaluate(() => window.quillonScorm.version), '2004');
  assert.strictEqual(await opened.evaluate(() => Module.quillonUser), 'Germain, Sophie');
  assert.ok(await page.evaluate(() => window.API_1484_11.isInitialized()));
  await page.browserContext().close();
});

test('an error the platform answers is shown in one line and logged', async () => {
  const page = await platform.newPage();
  const logged = [];
  page.on('console', (m) => {
    if (m.type() === 'error') logged.push(m.text());
  });
  await page.goto(`${platform.base}opener.html`);
  // A platform that starts the session but refuses every value written.
  await page.evaluate(() => {
    let last = '0';
    window.API = {
      LMSInitialize: () => 'true',
      LMSFinish: () => 'true',
      LMSGetValue: (element) => { last = '0'; return element === 'cmi.core.student_name' ? 'Hopper, Grace' : ''; },
      LMSSetValue: () => { last = '351'; return 'false'; },
      LMSCommit: () => 'true',
      LMSGetLastError: () => last,
      LMSGetErrorString: (code) => (code === '351' ? 'General set failure' : ''),
      LMSGetDiagnostic: () => ''
    };
    document.body.innerHTML = '<iframe id="sco" title="activity" style="width: 1000px; height: 700px"></iframe>';
    document.getElementById('sco').src = 'scorm12/index.html';
  });
  const frame = await frameOf(page, '/scorm12/index.html');
  await new Screen(frame, page).waitFor('Main Menu');
  const shown = await frame.$eval('#platform-error', (p) => ({ text: p.textContent, height: p.clientHeight,
    line: parseFloat(getComputedStyle(p).lineHeight) || parseFloat(getComputedStyle(p).fontSize) * 1.5 }));
  assert.match(shown.text, /error 351 \(General set failure\) to writing cmi\.core\.lesson_status/);
  assert.ok(shown.height <= shown.line, `one line: ${JSON.stringify(shown)}`);
  assert.ok(logged.some((t) => t.includes('error 351')), logged.join('\n'));
  // The learner is still the results' user: only the report failed.
  assert.strictEqual(await frame.evaluate(() => Module.quillonUser), 'Hopper, Grace');
  await page.browserContext().close();
});

test('a platform that will not start the session leaves the page on its own, and says so', async () => {
  const page = await platform.newPage();
  await page.goto(`${platform.base}opener.html`);
  await page.evaluate(() => {
    window.API_1484_11 = {
      Initialize: () => 'false', Terminate: () => 'false', GetValue: () => '', SetValue: () => 'false',
      Commit: () => 'false', GetLastError: () => '103', GetErrorString: () => 'Already Initialized',
      GetDiagnostic: () => ''
    };
    document.body.innerHTML = '<iframe id="sco" title="activity" style="width: 1000px; height: 700px"></iframe>';
    document.getElementById('sco').src = 'scorm2004/index.html';
  });
  const frame = await frameOf(page, '/scorm2004/index.html');
  await new Screen(frame, page).waitFor('Main Menu');
  assert.strictEqual(await frame.evaluate(() => window.quillonScorm), null);
  assert.match(await frame.$eval('#platform-error', (p) => p.textContent), /did not start the session/);
  assert.ok(await frame.$('#student-name'), 'the name asked, as without a platform');
  await page.browserContext().close();
});
