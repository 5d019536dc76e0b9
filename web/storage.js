// The student's home directory (settings, menu state, results, error log)
// kept in the browser's IndexedDB, shared by every tab of the site.
//
// The program sees its home as ordinary files (emscripten's in-memory file
// system). After every change the files are compared with what this tab last
// stored, and each difference goes to IndexedDB at once, as its own
// transaction, in one of two forms:
//   - text added at the end of a journal (the results, the error log: the
//     files outside the configuration directory, which the programs only
//     append to) is a record of its own in `appends`: a single put, with
//     nothing read first, so that two tabs never overwrite each other's
//     results, and the write is under way before a tab closed at once is gone;
//   - any other change (the settings and the menu state, written whole) is
//     read back, merged and written in one read-write transaction, which
//     IndexedDB runs after every other tab's: in a key=value file only the
//     keys this tab changed go onto what is stored, as the native store does;
//     other files are written as this tab has them.
// Each tab tells the others on a BroadcastChannel what it stored; they read
// those files again, so that the main menu of one tab saves its settings onto
// what another tab saved.
'use strict';

(function () {
  var home = '/home/web_user';
  var configuration = home + '/.config/';
  var databaseName = 'quillon';
  // The home as emscripten's IDBFS kept it in earlier releases: read once,
  // into this store, the first time it is opened.
  var earlierDatabase = home;

  var database = null;
  // What this tab last stored or read, by path: the base of every merge.
  var stored = new Map();
  // How many times each file was stored from this tab.
  var generation = new Map();
  var pending = 0;
  var waiting = [];
  var quiet = false;
  var scanning = false;
  var channel = typeof BroadcastChannel === 'function' ? new BroadcastChannel('quillon-home') : null;
  var decoder = new TextDecoder();
  var encoder = new TextEncoder();

  function same(a, b) {
    if (a === b) return true;
    if (!a || !b || a.length !== b.length) return false;
    for (var i = 0; i < a.length; ++i) if (a[i] !== b[i]) return false;
    return true;
  }

  function startsWith(bytes, start) {
    return bytes.length >= start.length && same(bytes.subarray(0, start.length), start);
  }

  function joined(a, b) {
    var out = new Uint8Array(a.length + b.length);
    out.set(a, 0);
    out.set(b, a.length);
    return out;
  }

  function firstLine(bytes) {
    var end = bytes.indexOf(10);
    return end < 0 ? bytes : bytes.subarray(0, end + 1);
  }

  // A file from its stored whole and its appended records, in the order
  // they were stored (undefined: no such file). A file that two tabs started
  // at once starts twice with the same first line (a results file's version
  // line): the second copy of that line is left out.
  function assemble(whole, appends) {
    if (whole === undefined && appends.length === 0) return undefined;
    var content = whole || new Uint8Array(0);
    appends.forEach(function (record) {
      var bytes = record.bytes;
      if (record.fresh && content.length > 0 && same(firstLine(bytes), firstLine(content))) {
        bytes = bytes.subarray(firstLine(bytes).length);
      }
      content = joined(content, bytes);
    });
    return content;
  }

  // key=value lines: the key of each, or null where a line is none.
  function keyOf(line) {
    var at = line.indexOf('=');
    if (at < 0 || /^\s*#/.test(line)) return null;
    return line.slice(0, at).trim();
  }

  function isKeyValueText(text) {
    return text.split('\n').every(function (line) {
      return line.trim() === '' || /^\s*#/.test(line) || keyOf(line) !== null;
    });
  }

  function linesByKey(text) {
    var map = new Map();
    text.split('\n').forEach(function (line) {
      var key = keyOf(line);
      if (key) map.set(key, line);
    });
    return map;
  }

  // What is to be stored when this tab changed `base` into `mine` while the
  // store came to hold `theirs`.
  function merged(base, mine, theirs) {
    if (theirs === undefined || same(theirs, base) || mine === undefined) return mine;
    var baseText = decoder.decode(base || new Uint8Array(0));
    var mineText = decoder.decode(mine);
    var theirText = decoder.decode(theirs);
    if (!isKeyValueText(baseText) || !isKeyValueText(mineText) || !isKeyValueText(theirText)) return mine;
    var before = linesByKey(baseText);
    var after = linesByKey(mineText);
    var lines = theirText.split('\n');
    if (lines[lines.length - 1] === '') lines.pop();
    function place(key, line) {
      var i = lines.findIndex(function (l) { return keyOf(l) === key; });
      if (line === null) {
        if (i >= 0) lines.splice(i, 1);
      } else if (i >= 0) {
        lines[i] = line;
      } else {
        lines.push(line);
      }
    }
    after.forEach(function (line, key) {
      if (before.get(key) !== line) place(key, line);
    });
    before.forEach(function (line, key) {
      if (!after.has(key)) place(key, null);
    });
    return encoder.encode(lines.length ? lines.join('\n') + '\n' : '');
  }

  function request(r) {
    return new Promise(function (resolve, reject) {
      r.onsuccess = function () { resolve(r.result); };
      r.onerror = function () { reject(r.error); };
    });
  }

  function done(transaction) {
    return new Promise(function (resolve, reject) {
      transaction.oncomplete = function () { resolve(); };
      transaction.onabort = transaction.onerror = function () { reject(transaction.error); };
    });
  }

  // Sent at once rather than when the page next gets its turn.
  function commit(transaction) {
    if (transaction.commit) transaction.commit();
  }

  // The stored files by path (all of them, or those of `paths`, a missing
  // one undefined), read in one transaction.
  function readStored(paths) {
    var t = database.transaction(['files', 'appends'], 'readonly');
    var files = t.objectStore('files');
    return Promise.all([request(files.getAllKeys()), request(files.getAll()),
      request(t.objectStore('appends').getAll())]).then(function (got) {
      var wholes = new Map();
      got[0].forEach(function (p, i) { wholes.set(p, got[1][i]); });
      var appends = new Map();
      got[2].forEach(function (record) {
        if (!appends.has(record.path)) appends.set(record.path, []);
        appends.get(record.path).push(record);
      });
      var out = new Map();
      var wanted = paths || Array.from(new Set(Array.from(wholes.keys()).concat(Array.from(appends.keys()))));
      wanted.forEach(function (p) { out.set(p, assemble(wholes.get(p), appends.get(p) || [])); });
      return out;
    });
  }

  // Every file under the home directory as the program has it now.
  function localFiles() {
    var FS = Module.FS;
    var out = new Map();
    var dirs = [home];
    while (dirs.length) {
      var dir = dirs.pop();
      var names;
      try {
        names = FS.readdir(dir);
      } catch (e) {
        continue;
      }
      names.forEach(function (name) {
        if (name === '.' || name === '..') return;
        var p = dir + '/' + name;
        var mode = FS.lstat(p).mode;
        if (FS.isDir(mode)) dirs.push(p);
        else if (FS.isFile(mode)) out.set(p, FS.readFile(p));
      });
    }
    return out;
  }

  function localOf(p) {
    try {
      return Module.FS.readFile(p);
    } catch (e) {
      return undefined;
    }
  }

  // This tab's copy of a file made what is stored, unnoticed by the scan.
  function writeLocal(p, bytes) {
    var FS = Module.FS;
    quiet = true;
    try {
      if (bytes === undefined) {
        try {
          FS.unlink(p);
        } catch (e) {
          // already gone
        }
      } else {
        FS.mkdirTree(p.slice(0, p.lastIndexOf('/')), 448);
        FS.writeFile(p, bytes);
      }
    } finally {
      quiet = false;
    }
  }

  function track(promise) {
    ++pending;
    return promise.catch(function (error) {
      console.warn('Quillon Drills: a change could not be kept in this browser: ' + error);
    }).then(function () {
      if (--pending > 0) return;
      var ready = waiting;
      waiting = [];
      ready.forEach(function (resolve) { resolve(); });
    });
  }

  function tell(paths) {
    if (channel) channel.postMessage({ paths: paths });
  }

  // Text added at the end: a record of its own. `fresh`: the file was new.
  function storeAppend(p, bytes, fresh) {
    var t = database.transaction(['appends'], 'readwrite');
    t.objectStore('appends').add({ path: p, bytes: bytes, fresh: fresh });
    commit(t);
    return done(t).then(function () { tell([p]); });
  }

  // Any other change, merged with what is stored (mine undefined: the file
  // is gone); the appended records become part of the whole.
  function storeWhole(p, base, mine) {
    var t = database.transaction(['files', 'appends'], 'readwrite');
    var files = t.objectStore('files');
    var appends = t.objectStore('appends').index('path');
    var result = mine;
    Promise.all([request(files.get(p)), request(appends.getAll(p)), request(appends.getAllKeys(p))]).then(function (got) {
      result = merged(base, mine, assemble(got[0], got[1]));
      got[2].forEach(function (key) { t.objectStore('appends').delete(key); });
      if (result === undefined) files.delete(p);
      else files.put(result, p);
      commit(t);
    });
    return done(t).then(function () {
      if (!same(result, mine) && same(localOf(p), mine)) {
        writeLocal(p, result);
        stored.set(p, result);
      }
      tell([p]);
    });
  }

  // Every file that differs from what this tab last stored, on its way to
  // IndexedDB.
  function scan() {
    scanning = false;
    if (!database || quiet) return;
    var now = localFiles();
    now.forEach(function (bytes, p) {
      var base = stored.get(p);
      if (same(bytes, base)) return;
      var journal = p.indexOf(configuration) !== 0;
      if (journal && base === undefined && bytes.length > 0) {
        track(storeAppend(p, bytes.slice(), true));
      } else if (journal && base !== undefined && bytes.length > base.length && startsWith(bytes, base)) {
        track(storeAppend(p, bytes.slice(base.length), base.length === 0));
      } else {
        track(storeWhole(p, base, bytes.slice()));
      }
      stored.set(p, bytes);
      generation.set(p, (generation.get(p) || 0) + 1);
    });
    stored.forEach(function (base, p) {
      if (now.has(p)) return;
      track(storeWhole(p, base, undefined));
      stored.delete(p);
      generation.set(p, (generation.get(p) || 0) + 1);
    });
  }

  // Compared once the program waits: it changes its files in whole steps
  // (a line appended, a file written beside and renamed over) in between.
  function changed() {
    if (quiet || scanning) return;
    scanning = true;
    Promise.resolve().then(scan);
  }

  // Another tab stored these files: this tab's copies become what is stored,
  // but for one changed here meanwhile, which is stored (and merged) next.
  function refresh(paths) {
    if (!database) return;
    scan();
    var before = new Map(paths.map(function (p) { return [p, generation.get(p)]; }));
    track(readStored(paths).then(function (files) {
      files.forEach(function (bytes, p) {
        var local = localOf(p);
        if (generation.get(p) !== before.get(p) || !same(local, stored.get(p)) || same(local, bytes)) return;
        stored.set(p, bytes);
        writeLocal(p, bytes);
      });
    }));
  }

  // The database of that name (upgrade: made at version 1 when new; none:
  // opened at whatever version it has).
  function open(name, upgrade) {
    return new Promise(function (resolve, reject) {
      var r = upgrade ? indexedDB.open(name, 1) : indexedDB.open(name);
      var created = false;
      r.onupgradeneeded = function () {
        created = true;
        if (upgrade) upgrade(r.result);
      };
      r.onsuccess = function () { resolve({ db: r.result, created: created }); };
      r.onerror = function () { reject(r.error); };
      r.onblocked = function () { reject(new Error('the storage is held by an older page of this site')); };
    });
  }

  // The files of an earlier release's home, as whole files.
  function takeEarlier() {
    return open(earlierDatabase, null).then(function (opened) {
      var db = opened.db;
      if (opened.created || !db.objectStoreNames.contains('FILE_DATA')) {
        db.close();
        if (opened.created) indexedDB.deleteDatabase(earlierDatabase);
        return undefined;
      }
      var s = db.transaction(['FILE_DATA'], 'readonly').objectStore('FILE_DATA');
      return Promise.all([request(s.getAllKeys()), request(s.getAll())]).then(function (kv) {
        db.close();
        var w = database.transaction(['files'], 'readwrite');
        kv[0].forEach(function (p, i) {
          var entry = kv[1][i];
          if (typeof p === 'string' && p.indexOf(home + '/') === 0 && entry && entry.contents &&
              Module.FS.isFile(entry.mode)) {
            w.objectStore('files').put(new Uint8Array(entry.contents), p);
          }
        });
        return done(w);
      });
    }).catch(function () {
      // nothing earlier to take
    });
  }

  function load() {
    return open(databaseName, function (db) {
      db.createObjectStore('files');
      db.createObjectStore('appends', { autoIncrement: true }).createIndex('path', 'path');
    }).then(function (opened) {
      database = opened.db;
      database.onversionchange = function () { database.close(); };
      return opened.created ? takeEarlier() : undefined;
    }).then(function () {
      return readStored(null);
    }).then(function (files) {
      files.forEach(function (bytes, p) {
        if (bytes === undefined || p.indexOf(home + '/') !== 0) return;
        writeLocal(p, bytes);
        stored.set(p, bytes);
      });
    });
  }

  Module.preRun = Module.preRun || [];
  Module.preRun.push(function () {
    var FS = Module.FS;
    Module.addRunDependency('quillon-home');
    load().catch(function (error) {
      database = null;
      Module.quillonNotice('This browser keeps nothing for this page (' + error +
        '): settings and results last until the page is closed.');
    }).then(function () {
      // The page's last word on the files before the suite reads them (the
      // settings a learning platform keeps for the student).
      if (Module.quillonHomeRead) Module.quillonHomeRead(FS, home);
      ['write', 'rename', 'unlink', 'mkdir', 'rmdir', 'truncate', 'ftruncate', 'symlink'].forEach(function (name) {
        var call = FS[name];
        FS[name] = function () {
          var result = call.apply(this, arguments);
          changed();
          return result;
        };
      });
      if (channel) channel.onmessage = function (event) { refresh(event.data.paths); };
      Module.removeRunDependency('quillon-home');
    });
  });

  // A page closed or hidden: whatever changed is on its way before it goes.
  window.addEventListener('pagehide', scan);
  document.addEventListener('visibilitychange', function () {
    if (document.visibilityState === 'hidden') scan();
  });

  // Resolves once everything changed so far is in IndexedDB.
  Module.quillonStored = function () {
    scan();
    return new Promise(function (resolve) {
      if (pending === 0) resolve();
      else waiting.push(resolve);
    });
  };
})();
