// The SCORM packages as a learning platform checks them on upload: a
// well-formed imsmanifest.xml at the top of the zip, of the edition's schema
// version and namespaces, with one organization, one item and one resource
// launched at index.html; the resource lists every file of the package and
// nothing that is not there, and the package holds the whole site and no
// name outside its folder.
'use strict';
const { test, before, after } = require('node:test');
const assert = require('node:assert');
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');
const { Platform, packageFile, zipNames } = require('./scorm_support.js');
const { site } = require('./support.js');
const os = require('os');
const { build, filesUnder } = require('../../web/scorm_package.js');

let platform;
let page;
before(async () => {
  platform = await Platform.open();
  page = await platform.newPage();
});
after(async () => {
  await platform.close();
});

const editions = [
  { edition: '12', schemaversion: '1.2', namespace: 'http://www.imsproject.org/xsd/imscp_rootv1p1p2',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_rootv1p2', scormType: 'scormtype' },
  { edition: '2004', schemaversion: '2004 4th Edition', namespace: 'http://www.imsglobal.org/xsd/imscp_v1p1',
    adlcp: 'http://www.adlnet.org/xsd/adlcp_v1p3', scormType: 'scormType' }
];

// The manifest as the browser's XML parser reads it; null when it is not
// well-formed.
function readManifest(text, adlcp, scormType) {
  return page.evaluate((xml, adlcpNs, typeName) => {
    const doc = new DOMParser().parseFromString(xml, 'application/xml');
    if (doc.getElementsByTagName('parsererror').length > 0) return null;
    const root = doc.documentElement;
    const ns = root.namespaceURI;
    const all = (name) => Array.from(doc.getElementsByTagNameNS(ns, name));
    const resources = all('resource');
    return {
      root: root.localName, namespace: ns,
      schema: all('schema').map((e) => e.textContent),
      schemaversion: all('schemaversion').map((e) => e.textContent),
      organizations: all('organization').length, items: all('item').length,
      defaultOrganization: all('organizations')[0].getAttribute('default'),
      organizationId: all('organization')[0].getAttribute('identifier'),
      itemRef: all('item')[0].getAttribute('identifierref'),
      resources: resources.map((r) => ({
        identifier: r.getAttribute('identifier'), href: r.getAttribute('href'), type: r.getAttribute('type'),
        scormType: r.getAttributeNS(adlcpNs, typeName)
      })),
      files: Array.from(resources[0].getElementsByTagNameNS(ns, 'file')).map((f) => f.getAttribute('href'))
    };
  }, text, adlcp, scormType);
}

for (const e of editions) {
  test(`SCORM ${e.schemaversion}: the manifest lists the package, and the package is the site`, async () => {
    const zip = packageFile(e.edition);
    assert.match(path.basename(zip), new RegExp(`^quillon-scorm${e.edition}-\\d+\\.\\d+\\.\\d+\\.zip$`));
    const names = zipNames(zip);
    for (const name of names) {
      assert.ok(!name.startsWith('/') && !name.split('/').includes('..') && !name.endsWith('/'), name);
    }
    assert.ok(names.includes('imsmanifest.xml'), 'the manifest at the top of the package');
    const text = execFileSync('unzip', ['-p', zip, 'imsmanifest.xml'], { encoding: 'utf8' });
    const m = await readManifest(text, e.adlcp, e.scormType);
    assert.ok(m, 'well-formed');
    assert.strictEqual(m.root, 'manifest');
    assert.strictEqual(m.namespace, e.namespace);
    assert.deepStrictEqual(m.schema, ['ADL SCORM']);
    assert.deepStrictEqual(m.schemaversion, [e.schemaversion]);
    assert.strictEqual(m.organizations, 1);
    assert.strictEqual(m.items, 1);
    assert.strictEqual(m.defaultOrganization, m.organizationId);
    assert.strictEqual(m.resources.length, 1);
    assert.deepStrictEqual(m.resources[0], { identifier: m.itemRef, href: 'index.html', type: 'webcontent', scormType: 'sco' });

    const listed = m.files.map(decodeURIComponent).sort();
    const packed = names.filter((n) => n !== 'imsmanifest.xml').sort();
    assert.deepStrictEqual(listed, packed, 'every file listed, nothing listed that is missing');
    assert.deepStrictEqual(packed, filesUnder(site), 'the whole site');
    assert.ok(listed.includes('index.html'));
    // The files are the site's own.
    for (const name of ['index.html', 'scorm.js']) {
      const inside = execFileSync('unzip', ['-p', zip, name]);
      assert.ok(inside.equals(fs.readFileSync(path.join(site, name))), name);
    }
  });
}

test('a file in a folder or with a blank in its name is packed and listed as a relative URI', async () => {
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'quillon-scorm-fixture-'));
  try {
    const fixture = path.join(work, 'site');
    fs.mkdirSync(path.join(fixture, 'img'), { recursive: true });
    fs.writeFileSync(path.join(fixture, 'index.html'), '<!DOCTYPE html><title>t</title>');
    fs.writeFileSync(path.join(fixture, 'img', 'a b&c.png'), 'x');
    const zips = build(fixture, '9.8.7', work);
    assert.deepStrictEqual(zips.map((z) => path.basename(z)), ['quillon-scorm12-9.8.7.zip', 'quillon-scorm2004-9.8.7.zip']);
    for (const [i, zip] of zips.entries()) {
      assert.deepStrictEqual(zipNames(zip).sort(), ['img/a b&c.png', 'imsmanifest.xml', 'index.html']);
      const text = execFileSync('unzip', ['-p', zip, 'imsmanifest.xml'], { encoding: 'utf8' });
      const m = await readManifest(text, editions[i].adlcp, editions[i].scormType);
      assert.deepStrictEqual(m.files, ['img/a%20b%26c.png', 'index.html']);
    }
    fs.rmSync(path.join(fixture, 'index.html'));
    assert.throws(() => build(fixture, '9.8.7', work), /no index\.html/);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
});
