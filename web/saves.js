// The player's files in IndexedDB: the game plays in /glimb3, an IDBFS
// folder filled from IndexedDB before the game starts, and every file the
// game replaces (its writes end in a rename) is written back at once. The
// archives lie in /data, linked in as ./data, and are never stored.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var HOME = '/glimb3';
  var DATA = HOME + '/data';
  var syncing = false;
  var again = false;

  // IDBFS would follow the link and store the archives with the saves.
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    localSet(mount, function (err, set) {
      if (set) for (var path in set.entries) if (path === DATA || path.indexOf(DATA + '/') === 0) delete set.entries[path];
      callback(err, set);
    });
  };

  // One write-back at a time; a file replaced meanwhile asks for another.
  function store() {
    if (syncing) {
      again = true;
      return;
    }
    syncing = true;
    FS.syncfs(false, function (err) {
      syncing = false;
      if (err) console.error('Glimb 3: saving to IndexedDB failed:', err);
      if (again) {
        again = false;
        store();
      }
    });
  }
  Module.g3web.saved = function () { return !syncing && !again; };

  var rename = FS.rename;
  FS.rename = function (from, to) {
    rename(from, to);
    if (to.indexOf(HOME + '/') === 0) store();
  };

  FS.mkdir(HOME);
  FS.mount(IDBFS, {}, HOME);
  addRunDependency('saves');
  FS.syncfs(true, function (err) {
    if (err) console.error('Glimb 3: reading the saves from IndexedDB failed:', err);
    FS.symlink('/data', DATA);
    FS.chdir(HOME);
    removeRunDependency('saves');
  });
});
