// SPDX-License-Identifier: GPL-3.0-or-later
// The school's records in the browser's storage: the students' places and the
// reports and scores.csv of every visit, kept in IndexedDB (emscripten's IDBFS)
// under the folders the tutor writes them to, loaded before the tutor starts
// and stored again after each write.
mergeInto(LibraryManager.library, {
  $QCRecords__deps: ['$FS', '$IDBFS', '$QCReports'],
  $QCRecords__postset: 'addOnPreRun(QCRecords.load);',
  $QCRecords: {
    // As the shell's arguments name them: --progress=/places, reports in /reports.
    folders: ['/places', '/reports'],
    load: function () {
      QCRecords.folders.forEach(function (folder) {
        FS.mkdirTree(folder);
        FS.mount(IDBFS, {}, folder);
      });
      addRunDependency('qc-records');
      FS.syncfs(true, function (error) {
        if (error) console.warn('QUAD-CRUSHER: the browser\'s storage could not be read: ' + error);
        QCRecords.offerKept();
        removeRunDependency('qc-records');
      });
      var forget = document.getElementById('forget');
      if (forget) forget.onclick = QCRecords.forget;
    },
    // The reports of earlier visits, listed as this visit's are (not
    // downloaded again), and the scores file with all their lines.
    offerKept: function () {
      var names = FS.readdir('/reports').filter(function (name) {
        return /^report-\d+\.txt$/.test(name);
      });
      names.sort(function (a, b) { return parseInt(a.slice(7), 10) - parseInt(b.slice(7), 10); });
      names.forEach(function (name) {
        QCReports.listReport(name, FS.readFile('/reports/' + name), false);
      });
      if (FS.analyzePath('/reports/scores.csv').exists)
        QCReports.listScores(FS.readFile('/reports/scores.csv'));
    },
    // What this tab wrote goes into the storage, and only that: a file another
    // tab of this browser stored since (a report, a student's places) is never
    // taken away or put back to an older copy, as a whole syncfs would.
    store: function () {
      QCRecords.folders.forEach(function (folder) {
        var mount = FS.lookupPath(folder).node.mount;
        IDBFS.getLocalSet(mount, function (error, local) {
          if (error) return QCRecords.unstored(error);
          IDBFS.getRemoteSet(mount, function (error, remote) {
            if (error) return QCRecords.unstored(error);
            var store = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readwrite')
              .objectStore(IDBFS.DB_STORE_NAME);
            Object.keys(local.entries).forEach(function (path) {
              var kept = remote.entries[path];
              if (kept && kept.timestamp.getTime() >= local.entries[path].timestamp.getTime()) return;
              IDBFS.loadLocalEntry(path, function (error, entry) {
                if (!error) IDBFS.storeRemoteEntry(store, path, entry, function () {});
              });
            });
          });
        });
      });
    },
    unstored: function (error) {
      console.warn('QUAD-CRUSHER: the browser\'s storage could not be written: ' + error);
    },
    // What other tabs stored since this one read it, taken before the tutor
    // reads a file or a folder (a student's places to add to, scores.csv to
    // add a line to, the reports folder to number a report in): every stored
    // file at or under path that is missing here or newer than the copy here.
    fresh: function (path, done) {
      var folder = QCRecords.folders.filter(function (f) {
        return path === f || path.indexOf(f + '/') === 0;
      })[0];
      if (!folder) return done();
      var mount = FS.lookupPath(folder).node.mount;
      IDBFS.getRemoteSet(mount, function (error, remote) {
        if (error) return done();
        var newer = Object.keys(remote.entries).filter(function (name) {
          if (name !== path && name.indexOf(path + '/') !== 0) return false;
          var here = FS.analyzePath(name);
          return !here.exists ||
            FS.stat(name).mtime.getTime() < remote.entries[name].timestamp.getTime();
        });
        if (newer.length === 0) return done();
        var store = remote.db.transaction([IDBFS.DB_STORE_NAME], 'readonly')
          .objectStore(IDBFS.DB_STORE_NAME);
        var left = newer.length;
        newer.sort().forEach(function (name) {
          IDBFS.loadRemoteEntry(store, name, function (error, entry) {
            if (!error && entry) IDBFS.storeLocalEntry(name, entry, function () {});
            if (--left === 0) done();
          });
        });
      });
    },
    // Every student's places gone from this browser; the reports stay.
    forget: function (event) {
      event.preventDefault();
      if (!window.confirm('Forget where every student of this browser stopped?')) return;
      FS.readdir('/places').forEach(function (name) {
        if (name !== '.' && name !== '..') FS.unlink('/places/' + name);
      });
      // The stored copies go too, every tab's.
      IDBFS.getDB('/places', function (error, db) {
        if (error) return QCRecords.unstored(error);
        var store = db.transaction([IDBFS.DB_STORE_NAME], 'readwrite').objectStore(IDBFS.DB_STORE_NAME);
        var keys = store.getAllKeys();
        keys.onsuccess = function () {
          keys.result.forEach(function (key) {
            if (String(key).indexOf('/places/') === 0) store.delete(key);
          });
        };
      });
      document.getElementById('forget').textContent = 'This browser\'s students are forgotten';
    },
  },

  // A record was written (a report, a run's line, a place): into the storage.
  qc_page_keep_records__deps: ['$QCRecords'],
  qc_page_keep_records: function () {
    QCRecords.store();
  },

  // A record file is about to be read: the latest copy any tab stored.
  qc_page_fresh_record__deps: ['$QCRecords'],
  qc_page_fresh_record: function (path) {
    var name = UTF8ToString(path);
    return Asyncify.handleSleep(function (wakeUp) {
      QCRecords.fresh(name, wakeUp);
    });
  },

  // Leaving or reloading the page during a run asks first.
  qc_page_run_going: function (going) {
    window.onbeforeunload = going ? function (event) {
      event.preventDefault();
      event.returnValue = '';
      return '';
    } : null;
  },
});
