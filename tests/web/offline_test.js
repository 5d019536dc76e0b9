
test('a new release on the server replaces the kept one whole, once no tab runs the old', async () => {
  const fsp = require('fs/promises');
  const os = require('os');
  const { serve } = require('../../web/serve.js');
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-release-'));
  fs.cpSync(site, copy, { recursive: true });
  const server = await serve(copy, 0);
  const base = `http://127.0.0.1:${server.address().port}/`;
  const kept = (page) => page.evaluate(async () => (await caches.keys()).filter((n) => n.startsWith('quillon-')));
  try {
    let page = await suite.browser.newPage();
    await page.goto(base);
    await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 20000 });
    const first = await kept(page);
    assert.strictEqual(first.length, 1);

    // The next release: a changed style, so a worker of another name.
    for (const f of fs.readdirSync(copy).filter((f) => f.startsWith('page.css'))) fs.rmSync(path.join(copy, f));
    fs.writeFileSync(path.join(copy, 'page.css'), `${fs.readFileSync(path.join(site, 'page.css'), 'utf8')}\n/* next */\n`);
    const worker = path.join(copy, 'service_worker.js');
    for (const f of ['service_worker.js.gz', 'service_worker.js.br']) fs.rmSync(path.join(copy, f));
    await fsp.writeFile(worker, (await fsp.readFile(worker, 'utf8')).replace(/var release = '[0-9a-f]+';/,
      "var release = 'feedfacefeedface';"));
    await page.evaluate(async () => (await navigator.serviceWorker.getRegistration()).update());
    // The old release still serves the open tab.
    await page.reload();
    const during = await page.evaluate(async () => (await fetch('page.css')).text());
    assert.doesNotMatch(during, /next/);
    await page.close();

    page = await suite.browser.newPage();
    await page.goto(base);
    const end = Date.now() + 20000;
    while (JSON.stringify(await kept(page)) !== '["quillon-feedfacefeedface"]') {
      assert.ok(Date.now() < end, `kept: ${JSON.stringify(await kept(page))}`);
      await new Promise((resolve) => setTimeout(resolve, 100));
    }
    await page.reload();
    assert.match(await page.evaluate(async () => (await fetch('page.css')).text()), /next/);
    await page.close();
  } finally {
    server.close();
    fs.rmSync(copy, { recursive: true, force: true });
  }
});
