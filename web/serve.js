// Serves the site's folder on the loopback address only, for a student on
// this machine and for the page's tests: node web/serve.js SITE [PORT].
// Prints the address once it listens. Files only, no listing, nothing
// outside the folder. A file's precompressed copy beside it (.br, .gz) is
// sent in its place, with Content-Encoding, to a browser that takes it.
'use strict';
const http = require('http');
const fs = require('fs');
const path = require('path');

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript; charset=utf-8', '.css': 'text/css; charset=utf-8',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.csv': 'text/csv; charset=utf-8',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png', '.zip': 'application/zip'
};
const encodings = [['br', '.br'], ['gzip', '.gz']];

// The copy to send: the first precompressed one the browser accepts and the
// folder has, else the file itself.
function chosen(file, accepted, done) {
  const takes = (accepted || '').split(',').map((e) => e.split(';')[0].trim());
  const tries = encodings.filter(([name]) => takes.includes(name));
  (function next(i) {
    if (i === tries.length) {
      done(file, null);
      return;
    }
    fs.stat(file + tries[i][1], (error, info) => {
      if (!error && info.isFile()) done(file + tries[i][1], tries[i][0]);
      else next(i + 1);
    });
  })(0);
}

function serve(site, port) {
  const root = path.resolve(site);
  const server = http.createServer((request, response) => {
    let name;
    try {
      name = decodeURIComponent(new URL(request.url, 'http://127.0.0.1').pathname);
    } catch (e) {
      response.writeHead(400).end();
      return;
    }
    if (name.endsWith('/')) name += 'index.html';
    const file = path.join(root, path.normalize(name));
    if (!file.startsWith(root + path.sep) || request.method !== 'GET' && request.method !== 'HEAD') {
      response.writeHead(404).end();
      return;
    }
    fs.stat(file, (missing, info) => {
      if (missing || !info.isFile()) {
        response.writeHead(404).end();
        return;
      }
      chosen(file, request.headers['accept-encoding'], (sent, encoding) => {
        fs.readFile(sent, (error, data) => {
          if (error) {
            response.writeHead(404).end();
            return;
          }
          // Checked on every use (no-cache), and unchanged copies answered
          // with 304 by the file's size and time.
          const tag = `"${info.size.toString(16)}-${Math.floor(info.mtimeMs).toString(16)}-${encoding || 'identity'}"`;
          const headers = {
            'Content-Type': types[path.extname(file)] || 'application/octet-stream',
            'Cache-Control': 'no-cache',
            ETag: tag,
            Vary: 'Accept-Encoding'
          };
          if (encoding) headers['Content-Encoding'] = encoding;
          if (request.headers['if-none-match'] === tag) {
            response.writeHead(304, headers).end();
            return;
          }
          headers['Content-Length'] = data.length;
          response.writeHead(200, headers);
          response.end(request.method === 'HEAD' ? undefined : data);
        });
      });
    });
  });
  return new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => resolve(server));
  });
}

module.exports = { serve };

if (require.main === module) {
  const site = process.argv[2];
  const port = Number(process.argv[3] || 8080);
  if (!site) {
    console.error('usage: node web/serve.js SITE [PORT]');
    process.exit(2);
  }
  serve(site, port).then((server) => {
    console.log(`Quillon Drills is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
  }, (error) => {
    console.error(`web/serve.js: ${error.message}`);
    process.exit(1);
  });
}
