// The site as SCORM packages for learning platforms: node
// web/scorm_package.js SITE VERSION OUT writes OUT/quillon-scorm12-VERSION.zip
// (SCORM 1.2) and OUT/quillon-scorm2004-VERSION.zip (SCORM 2004 4th
// edition). Each holds the site's files as they are, under the package's
// own folder only, and an imsmanifest.xml beside index.html: one
// organization, one item, one resource (a SCO launched at index.html)
// listing every file. Zipped by Info-ZIP's zip, without the files' owners
// and times beyond what zip must keep.
'use strict';
const fs = require('fs');
const path = require('path');
const { execFileSync } = require('child_process');

// Every file under `dir`, as paths with '/' from `dir`, sorted.
function filesUnder(dir, prefix = '') {
  const out = [];
  for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
    const name = prefix + entry.name;
    if (entry.isDirectory()) out.push(...filesUnder(path.join(dir, entry.name), name + '/'));
    else if (entry.isFile()) out.push(name);
  }
  return out.sort();
}

function xml(text) {
  return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

// A file's href: its path as a relative URI.
function href(file) {
  return xml(file.split('/').map(encodeURIComponent).join('/'));
}

const editions = {
  '12': {
    schemaversion: '1.2',
    namespaces: [
      'xmlns="http://www.imsproject.org/xsd/imscp_rootv1p1p2"',
      'xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_rootv1p2"'
    ],
    scormType: 'adlcp:scormtype'
  },
  '2004': {
    schemaversion: '2004 4th Edition',
    namespaces: [
      'xmlns="http://www.imsglobal.org/xsd/imscp_v1p1"',
      'xmlns:adlcp="http://www.adlnet.org/xsd/adlcp_v1p3"',
      'xmlns:adlseq="http://www.adlnet.org/xsd/adlseq_v1p3"',
      'xmlns:adlnav="http://www.adlnet.org/xsd/adlnav_v1p3"',
      'xmlns:imsss="http://www.imsglobal.org/xsd/imsss"'
    ],
    scormType: 'adlcp:scormType'
  }
};

function manifest(edition, version, files) {
  const e = editions[edition];
  const id = `quillon-drills-scorm${edition}`;
  return [
    '<?xml version="1.0" encoding="UTF-8"?>',
    `<manifest identifier="${id}" version="${xml(version)}"`,
    ...e.namespaces.map((n, i) => `          ${n}${i + 1 === e.namespaces.length ? '>' : ''}`),
    '  <metadata>',
    '    <schema>ADL SCORM</schema>',
    `    <schemaversion>${e.schemaversion}</schemaversion>`,
    '  </metadata>',
    `  <organizations default="${id}-organization">`,
    `    <organization identifier="${id}-organization">`,
    '      <title>Quillon Drills</title>',
    `      <item identifier="${id}-item" identifierref="${id}-resource">`,
    '        <title>Quillon Drills</title>',
    '      </item>',
    '    </organization>',
    '  </organizations>',
    '  <resources>',
    `    <resource identifier="${id}-resource" type="webcontent" ${e.scormType}="sco" href="index.html">`,
    ...files.map((f) => `      <file href="${href(f)}"/>`),
    '    </resource>',
    '  </resources>',
    '</manifest>',
    ''
  ].join('\n');
}

function copyTree(from, to) {
  fs.mkdirSync(to, { recursive: true });
  for (const entry of fs.readdirSync(from, { withFileTypes: true })) {
    const a = path.join(from, entry.name);
    const b = path.join(to, entry.name);
    if (entry.isDirectory()) copyTree(a, b);
    else if (entry.isFile()) fs.copyFileSync(a, b);
  }
}

function build(site, version, out) {
  const files = filesUnder(site);
  if (!files.includes('index.html')) throw new Error(`${site} has no index.html`);
  if (files.includes('imsmanifest.xml')) throw new Error(`${site} has an imsmanifest.xml of its own`);
  const made = [];
  for (const edition of Object.keys(editions)) {
    const folder = path.join(out, `scorm${edition}`);
    fs.rmSync(folder, { recursive: true, force: true });
    copyTree(site, folder);
    fs.writeFileSync(path.join(folder, 'imsmanifest.xml'), manifest(edition, version, files));
    const zip = path.resolve(out, `quillon-scorm${edition}-${version}.zip`);
    fs.rmSync(zip, { force: true });
    // -X: no owners or extra times; -D: no folder entries. Run in the
    // package's folder, so that every name in the zip is inside it.
    execFileSync('zip', ['-q', '-X', '-D', zip, 'imsmanifest.xml', ...files], { cwd: folder });
    made.push(zip);
  }
  return made;
}

module.exports = { build, manifest, filesUnder };

if (require.main === module) {
  const [site, version, out] = process.argv.slice(2);
  if (!site || !version || !out) {
    console.error('usage: node web/scorm_package.js SITE VERSION OUT');
    process.exit(2);
  }
  try {
    for (const zip of build(site, version, out)) console.log(zip);
  } catch (error) {
    console.error(`web/scorm_package.js: ${error.message}`);
    process.exit(1);
  }
}
