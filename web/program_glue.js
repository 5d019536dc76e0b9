// Put before the program's own loader: the home directory on the browser's
// IndexedDB, read in before main() starts and written back after every
// change, so that the settings, the state, the results and the error log
// outlive the tab. (Plain ES5 here: the loader's minifier breaks newer forms.)
var quillonHome = '/home/web_user';
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  FS.mount(IDBFS, {}, quillonHome);
  addRunDependency('quillon-home');
  FS.syncfs(true, function () {
    // The page's last word on the files before the suite reads them (the
    // settings a learning platform keeps for the student).
    if (Module.quillonHomeRead) Module.quillonHomeRead(FS, quillonHome);
    removeRunDependency('quillon-home');
  });
  var syncing = false;
  var again = false;
  var waiting = [];
  function sync() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function () {
      syncing = false;
      if (again) {
        again = false;
        sync();
        return;
      }
      var done = waiting;
      waiting = [];
      for (var i = 0; i < done.length; ++i) done[i]();
    });
  }
  var scheduled = false;
  function changed() {
    // Written back once the program waits, with the file whole.
    if (scheduled) return;
    scheduled = true;
    setTimeout(function () {
      scheduled = false;
      sync();
    }, 0);
  }
  ['write', 'rename', 'unlink', 'mkdir', 'rmdir', 'truncate', 'ftruncate', 'symlink'].forEach(function (name) {
    var call = FS[name];
    FS[name] = function () {
      changed();
      return call.apply(this, arguments);
    };
  });
  // Resolves once everything written so far is in IndexedDB.
  Module.quillonStored = function () {
    return new Promise(function (resolve) {
      if (!syncing && !scheduled) {
        resolve();
        return;
      }
      waiting.push(resolve);
    });
  };
});
