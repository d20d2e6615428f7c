// SPDX-License-Identifier: GPL-3.0-or-later
// A teacher's disk picked on the page, as a folder or a zip file: its files go
// into the folder that the program's drives stand for.
mergeInto(LibraryManager.library, {
  $QCDisk__deps: ['$FS'],
  $QCDisk: {
    folder: '',  // where a teacher's disk picked on the page goes

    start: function (folder) {
      QCDisk.folder = folder;
      document.getElementById('disk-folder').onchange = function () { QCDisk.readFolder(this); };
      document.getElementById('disk-zip').onchange = function () { QCDisk.readZip(this); };
    },

    // A teacher's disk: no file larger than a diskette, and not many of them.
    MAX_DISK_FILE: 1474560, MAX_DISK_FILES: 512,

    // The files of a teacher's disk, replacing the last one: each by its own
    // name (the folders it came in do not matter to the lesson), the first of
    // a name kept.
    loadDisk: function (files) {
      var folder = QCDisk.folder, kept = {}, count = 0;
      // The readable sources of a disk (.qd) are not the disk: the tutor reads
      // the record files quad-disk builds from them.
      var names = files.map(function (f) { return f.name.split(/[\\/]/).pop().toLowerCase(); });
      if (names.indexOf('filefile') < 0 && names.some(function (n) { return /\.qd$/.test(n); })) {
        QCDisk.diskNote('These are the sources of a disk (.qd files), which the tutor cannot read: ' +
                        'build them with quad-disk first (quad-disk build *.qd -o my-disk), then ' +
                        'pick the folder it makes.');
        return;
      }
      FS.readdir(folder).forEach(function (name) {
        if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
      });
      files.forEach(function (file) {
        var name = file.name.split(/[\\/]/).pop();
        if (!name || name[0] === '.' || name.length > 64 || /[\x00-\x1f]/.test(name) ||
            kept[name.toLowerCase()]) return;
        if (count >= QCDisk.MAX_DISK_FILES || file.data.length > QCDisk.MAX_DISK_FILE) return;
        kept[name.toLowerCase()] = true;
        FS.writeFile(folder + '/' + name, file.data);
        count++;
      });
      QCDisk.diskNote(count + ' files. Answer Y to "Your own data disk?", then A.');
    },
    diskNote: function (text) {
      document.getElementById('disk-note').textContent = text;
      document.getElementById('screen').focus();
    },
    readFolder: function (input) {
      var picked = Array.prototype.slice.call(input.files, 0, QCDisk.MAX_DISK_FILES);
      input.value = '';
      Promise.all(picked.map(function (file) {
        if (file.size > QCDisk.MAX_DISK_FILE) return {name: '', data: new Uint8Array(0)};
        return file.arrayBuffer().then(function (buffer) {
          return {name: file.name, data: new Uint8Array(buffer)};
        });
      })).then(QCDisk.loadDisk, function () { QCDisk.diskNote('The folder could not be read.'); });
    },
    readZip: function (input) {
      var file = input.files[0];
      input.value = '';
      if (!file) return;
      file.arrayBuffer().then(QCDisk.unzip).then(QCDisk.loadDisk, function () {
        QCDisk.diskNote('That is not a zip file this page can read.');
      });
    },
    // The entries of a zip archive, stored or deflated; anything else in it,
    // or a directory that points outside the archive, makes it unreadable.
    unzip: function (buffer) {
      var view = new DataView(buffer), end = -1;
      for (var i = buffer.byteLength - 22; i >= 0 && i >= buffer.byteLength - 65557; i--) {
        if (view.getUint32(i, true) === 0x06054b50) { end = i; break; }
      }
      if (end < 0) return Promise.reject(new Error('no zip directory'));
      var entries = [], count = Math.min(view.getUint16(end + 10, true), QCDisk.MAX_DISK_FILES);
      for (var n = 0, at = view.getUint32(end + 16, true); n < count; n++) {
        if (view.getUint32(at, true) !== 0x02014b50) return Promise.reject(new Error('bad entry'));
        var method = view.getUint16(at + 10, true), packed = view.getUint32(at + 20, true);
        var size = view.getUint32(at + 24, true), nameLength = view.getUint16(at + 28, true);
        var local = view.getUint32(at + 42, true);
        var name = new TextDecoder().decode(new Uint8Array(buffer, at + 46, nameLength));
        at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
        if (name.endsWith('/') || size > QCDisk.MAX_DISK_FILE) continue;
        var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
        var data = new Uint8Array(buffer, start, packed);  // throws when outside the archive
        if (method === 0) entries.push(Promise.resolve({name: name, data: data.slice()}));
        else if (method === 8) entries.push(QCDisk.inflate(name, data));
      }
      return Promise.all(entries);
    },
    // Inflates at most a diskette's worth: a small entry cannot fill the memory.
    inflate: function (name, data) {
      var reader = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
      var parts = [], length = 0;
      function next() {
        return reader.read().then(function (chunk) {
          if (chunk.done || length > QCDisk.MAX_DISK_FILE) {
            reader.cancel();
            var whole = new Uint8Array(length > QCDisk.MAX_DISK_FILE ? 0 : length), at = 0;
            if (length <= QCDisk.MAX_DISK_FILE) parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return {name: length > QCDisk.MAX_DISK_FILE ? '' : name, data: whole};
          }
          parts.push(chunk.value);
          length += chunk.value.length;
          return next();
        });
      }
      return next();
    },
  },
});
