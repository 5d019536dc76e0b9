// What the SCORM packages' tests share: the packages unzipped as a learning
// platform unzips them, served beside a platform page (scorm-again's run-time
// API, which a platform's player stands in for) and the opener's page, in
// headless Chromium; the suite's screen read back from whichever frame or
// window shows the package.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const { execFileSync } = require('child_process');
const puppeteer = require('puppeteer-core');
const { serve } = require('../../web/serve.js');
const { site, chromium, chromiumArguments } = require('./support.js');

const patience = 20000;
const built = path.dirname(site);

// The package of an edition ('12', '2004'): the one zip of it the build made.
function packageFile(edition) {
  const prefix = `quillon-scorm${edition}-`;
  const found = fs.readdirSync(built).filter((f) => f.startsWith(prefix) && f.endsWith('.zip'));
  if (found.length !== 1) throw new Error(`not one ${prefix}VERSION.zip in ${built}: ${found.join(', ')}`);
  return path.join(built, found[0]);
}

function unzip(zip, into) {
  fs.mkdirSync(into, { recursive: true });
  execFileSync('unzip', ['-q', '-o', zip, '-d', into]);
}

// The names in a zip, as unzip lists them.
function zipNames(zip) {
  return execFileSync('unzip', ['-Z1', zip], { encoding: 'utf8' }).split('\n').filter((n) => n !== '');
}

// scorm-again's build for a page (it sets window.Scorm12API and
// window.Scorm2004API), from the npm packages the tests run with.
function scormAgain() {
  const places = (process.env.NODE_PATH || '').split(path.delimiter).filter((p) => p !== '');
  places.push(path.join(built, 'npm/node_modules'));
  for (const place of places) {
    const file = path.join(place, 'scorm-again/dist/scorm-again.js');
    if (fs.existsSync(file)) return file;
  }
  throw new Error(`scorm-again is not in ${places.join(', ')}`);
}

const platformPage = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Platform</title>
<script src="scorm-again.js"></script></head>
<body><iframe id="sco" title="activity" style="width: 1000px; height: 700px; border: 0"></iframe></body></html>
`;

// A page between the platform's and the package's (a platform's player
// inside its course page): the package, named in ?package=, in its frame.
const nestPage = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Player</title></head>
<body><iframe id="inner" title="activity" style="width: 1000px; height: 700px; border: 0"></iframe>
<script>document.getElementById('inner').src = new URLSearchParams(location.search).get('package');</script>
</body></html>
`;

// A platform that opens the package in a window of its own.
const openerPage = `<!DOCTYPE html>
<html lang="en"><head><meta charset="utf-8"><title>Platform</title>
<script src="scorm-again.js"></script></head><body></body></html>
`;

class Platform {
  static async open() {
    const p = new Platform();
    p.root = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-scorm-'));
    for (const edition of ['12', '2004']) unzip(packageFile(edition), path.join(p.root, `scorm${edition}`));
    fs.copyFileSync(scormAgain(), path.join(p.root, 'scorm-again.js'));
    fs.writeFileSync(path.join(p.root, 'platform.html'), platformPage);
    fs.writeFileSync(path.join(p.root, 'nest.html'), nestPage);
    fs.writeFileSync(path.join(p.root, 'opener.html'), openerPage);
    p.server = await serve(p.root, 0);
    p.base = `http://127.0.0.1:${p.server.address().port}/`;
    p.profile = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-scorm-profile-'));
    p.browser = await puppeteer.launch({
      executablePath: chromium, headless: true, args: chromiumArguments(p.profile), defaultViewport: null
    });
    return p;
  }

  // A page of its own browser storage (an incognito context): whatever the
  // package finds again there came from the platform.
  async newPage() {
    const context = await this.browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1100, height: 800 });
    page.quillonErrors = [];
    page.on('pageerror', (e) => page.quillonErrors.push(`page error: ${e.message}`));
    return page;
  }

  async close() {
    await this.browser.close();
    this.server.close();
    fs.rmSync(this.root, { recursive: true, force: true });
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

// The suite's screen in a frame or page (anything puppeteer evaluates in).
class Screen {
  constructor(target, page) {
    this.target = target;
    this.page = page;
  }

  async rows() {
    return this.target.evaluate(() => {
      if (!window.quillonTerm) return [];
      const buffer = window.quillonTerm.buffer.active;
      const out = [];
      for (let i = 0; i < 25; ++i) out.push(buffer.getLine(i).translateToString());
      return out;
    });
  }

  async waitFor(wanted, timeout = patience) {
    const end = Date.now() + timeout;
    for (;;) {
      const rows = await this.rows();
      if (rows.some((row) => (typeof wanted === 'string' ? row.includes(wanted) : wanted.test(row)))) return rows;
      if (Date.now() > end) throw new Error(`"${wanted}" never shown; the screen:\n${rows.join('\n')}`);
      await new Promise((resolve) => setTimeout(resolve, 20));
    }
  }

  // Keys go to the suite's terminal in its frame.
  async focus() {
    await this.target.focus('.xterm-helper-textarea');
  }

  async type(text) {
    await this.page.keyboard.type(text);
  }

  async press(key) {
    await this.page.keyboard.press(key);
  }
}

module.exports = { Platform, Screen, packageFile, zipNames, unzip, patience };
