// SPDX-License-Identifier: GPL-3.0-or-later
// The program's printed reports and its scores file, offered on the page.
mergeInto(LibraryManager.library, {
  $QCReports: {
    // A report listed as a text file to download and for the browser's print
    // dialog; a fresh one (printed just now) is downloaded at once too.
    listReport: function (name, bytes, fresh) {
      var blob = new Blob([bytes], {type: 'text/plain'});
      var entry = document.createElement('div');
      var link = document.createElement('a');
      link.href = URL.createObjectURL(blob);
      link.download = name;
      link.textContent = link.download;
      var print = document.createElement('button');
      print.textContent = 'print';
      print.onclick = function () {
        var sheet = document.getElementById('print-sheet');
        sheet.textContent = new TextDecoder('latin1').decode(bytes).replace(/\r\n/g, '\n');
        window.print();
        document.getElementById('screen').focus();
      };
      entry.appendChild(link);
      entry.appendChild(print);
      var list = document.getElementById('reports');
      list.appendChild(entry);
      list.hidden = false;
      if (fresh) link.click();
    },

    // scores.csv, a line for each run of every visit, offered above the
    // reports and brought up to date with each run.
    listScores: function (bytes) {
      var blob = new Blob([bytes], {type: 'text/csv'});
      var link = document.getElementById('scores');
      if (link) {
        URL.revokeObjectURL(link.href);
      } else {
        var entry = document.createElement('div');
        link = document.createElement('a');
        link.id = 'scores';
        link.download = 'scores.csv';
        link.textContent = 'scores.csv';
        entry.appendChild(link);
        var list = document.getElementById('reports');
        list.insertBefore(entry, list.firstChild);
        list.hidden = false;
      }
      link.href = URL.createObjectURL(blob);
    },
  },

  qc_page_offer_report__deps: ['$QCReports'],
  qc_page_offer_report: function (name, text, length) {
    QCReports.listReport(UTF8ToString(name), HEAPU8.slice(text, text + length), true);
  },

  qc_page_offer_scores__deps: ['$QCReports'],
  qc_page_offer_scores: function (text, length) {
    QCReports.listScores(HEAPU8.slice(text, text + length));
  },
});
