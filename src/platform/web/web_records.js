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
    store: function () {
      FS.syncfs(false, function (error) {
        if (error) console.warn('QUAD-CRUSHER: the browser\'s storage could not be written: ' + error);
      });
    },
    // Every student's places gone from this browser; the reports stay.
    forget: function (event) {
      event.preventDefault();
      if (!window.confirm('Forget where every student of this browser stopped?')) return;
      FS.readdir('/places').forEach(function (name) {
        if (name !== '.' && name !== '..') FS.unlink('/places/' + name);
      });
      QCRecords.store();
      document.getElementById('forget').textContent = 'This browser\'s students are forgotten';
    },
  },

  // A record was written (a report, a run's line, a place): into the storage.
  qc_page_keep_records__deps: ['$QCRecords'],
  qc_page_keep_records: function () {
    QCRecords.store();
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
