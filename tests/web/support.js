// What the page's tests share: the site served on the loopback address,
// Debian's chromium driven headless by puppeteer-core (never a downloaded
// browser), a profile of its own for each suite, the screen read back from
// xterm.js's buffer, and every page error and console error kept.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../web/serve.js');

const site = process.env.QUILLON_SITE || path.join(__dirname, '../../build-web/site');
// The drill programs as the web build's registry lists them, in the main
// menu's order (drill_programs.json beside the site), and the main menu's
// keys after them.
const programs = JSON.parse(fs.readFileSync(process.env.QUILLON_PROGRAM_LIST ||
  path.join(path.dirname(site), 'drill_programs.json'), 'utf8'));
const settingsKey = String(programs.length + 1);
const resultsKey = String(programs.length + 2);
const chromium = process.env.QUILLON_CHROMIUM || '/usr/bin/chromium';
const patience = 20000;  // for a busy machine; nothing here measures speed

function chromiumArguments(profile) {
  const args = ['--headless', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', `--user-data-dir=${profile}`, '--window-size=1000,760'];
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  return args;
}

class Suite {
  static async open() {
    const suite = new Suite();
    suite.server = await serve(site, 0);
    suite.base = `http://127.0.0.1:${suite.server.address().port}/`;
    suite.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-web-'));
    suite.browser = await puppeteer.launch({
      executablePath: chromium, headless: true, args: chromiumArguments(suite.profile), defaultViewport: null
    });
    suite.page = await suite.browser.newPage();
    await suite.page.setViewport({ width: 1000, height: 760 });
    suite.errors = [];
    suite.page.on('pageerror', (e) => suite.errors.push(`page error: ${e.message}`));
    suite.page.on('console', (m) => {
      if (m.type() === 'error') suite.errors.push(`console error: ${m.text()}`);
    });
    return suite;
  }

  // The page afresh (the same profile: the browser's storage is kept); with
  // a seed, every title screen seeds the problems with it.
  async load(seed) {
    await this.page.goto(seed === undefined ? this.base : `${this.base}?seed=${seed}`);
    await this.waitFor('Main Menu');
  }

  async rows() {
    return this.page.evaluate(() => {
      const buffer = window.quillonTerm.buffer.active;
      const out = [];
      for (let i = 0; i < 25; ++i) out.push(buffer.getLine(i).translateToString());
      return out;
    });
  }

  async text() {
    return (await this.rows()).join('\n');
  }

  // Until a row holds `wanted` (a text or a regular expression); the rows then.
  async waitFor(wanted, timeout = patience) {
    const end = Date.now() + timeout;
    for (;;) {
      const rows = await this.rows();
      if (rows.some((row) => (typeof wanted === 'string' ? row.includes(wanted) : wanted.test(row)))) return rows;
      if (Date.now() > end) throw new Error(`"${wanted}" never shown; the screen:\n${rows.join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // Characters as typed on the keyboard; keys by puppeteer's names.
  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }

  // Until everything written so far is in the browser's storage.
  async stored() {
    await this.page.evaluate(() => Module.quillonStored());
  }

  async close() {
    await this.browser.close();
    this.server.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// The row holding `text`, or undefined.
function rowWith(rows, text) {
  return rows.find((row) => row.includes(text));
}

module.exports = { Suite, rowWith, site, chromium, chromiumArguments, programs, settingsKey, resultsKey };
