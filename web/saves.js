// The player's files in IndexedDB: the game plays in /glimb3, an IDBFS
// folder filled from IndexedDB before the game starts. The game syncs
// every file it replaces, and the folder after the rename; under ASYNCIFY
// that sync (fsync) writes the folder back to IndexedDB and waits for it,
// so a replaced file is stored before the game goes on. The archives lie
// in /data, linked in as ./data, and are never stored.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  var HOME = '/glimb3';
  var DATA = HOME + '/data';

  // IDBFS would follow the link and store the archives with the saves.
  var localSet = IDBFS.getLocalSet;
  IDBFS.getLocalSet = function (mount, callback) {
    localSet(mount, function (err, set) {
      if (set) for (var path in set.entries) if (path === DATA || path.indexOf(DATA + '/') === 0) delete set.entries[path];
      callback(err, set);
    });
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
