// The page's side of the web backend: the canvas, the keys, the sound and the
// reports, as functions the C++ side calls (an emscripten JS library).
mergeInto(LibraryManager.library, {
  $QCPage__deps: ['$callUserCallback', '$FS'],
  $QCPage: {
    keys: [],             // packed keystrokes not yet taken: position | mods << 8 | char << 16
    waker: null,          // wakes the program from qc_page_wait
    timer: 0,
    image: null,          // the 320 x 200 frame, as the C++ side last gave it
    framePending: false,  // a frame waits for the next animation frame
    screen: null, source: null, upscaled: null,
    audio: null, nextTime: 0,
    teacherFolder: '',    // where a teacher's disk picked on the page goes
    // The DOM's key positions by the numbers the C++ side's table gives them
    // (qc_page_key_position); it turns them into the PC's keys.
    positions: {},
    // Sound is scheduled this far ahead of the audio clock, and what would
    // end further ahead than the limit is dropped (the silence of a time the
    // program skipped), so what is heard stays close to the program.
    LEAD: 0.03, MAX_LEAD: 0.08, RATE: 48000,

    wake: function () {
      if (!QCPage.waker) return;
      var wakeUp = QCPage.waker;
      QCPage.waker = null;
      clearTimeout(QCPage.timer);
      // As emscripten's own timers do: the program's end, thrown from here,
      // is its end and not an error of the page.
      callUserCallback(wakeUp);
    },
    startAudio: function () {
      // Browsers let a page sound only after a key or a click.
      if (QCPage.audio) {
        if (QCPage.audio.state === 'suspended') QCPage.audio.resume();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        QCPage.audio = new Context({latencyHint: 'interactive', sampleRate: QCPage.RATE});
      } catch (e) {
        QCPage.audio = new Context({latencyHint: 'interactive'});
      }
      Module['audio'] = QCPage.audio;  // for the page's tests: its latency
    },
    onKey: function (e) {
      QCPage.startAudio();
      if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
        e.preventDefault();
        if (document.fullscreenElement) document.exitFullscreen();
        else QCPage.screen.requestFullscreen();
        return;
      }
      var position = QCPage.positions[e.code] || 0;
      var altGr = e.getModifierState && e.getModifierState('AltGraph');
      var text = 0;
      if (e.key.length === 1 && ((!e.ctrlKey && !e.altKey) || altGr)) {
        text = e.key.charCodeAt(0);
        if (text < 32 || text > 126) text = 0;
      }
      if (position === 0 && text === 0) return;  // the browser's own keys stay its own
      e.preventDefault();
      var mods = altGr ? (e.shiftKey ? 1 : 0)
                       : (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
      if (e.getModifierState && e.getModifierState('NumLock')) mods |= 8;
      if (QCPage.keys.length < 64) QCPage.keys.push(position | mods << 8 | text << 16);
      QCPage.wake();
    },
    fit: function () {
      // The canvas's pixels match the device's, so the final scale is the
      // page's own and nothing is scaled twice.
      var c = QCPage.screen, ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(c.clientWidth * ratio));
      var h = Math.max(1, Math.round(c.clientHeight * ratio));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
      QCPage.dirtyTop = 0;
      QCPage.dirtyRows = 200;
      QCPage.draw();
    },
    dirtyTop: 0, dirtyRows: 200,  // the rows of the frame not drawn yet
    // Draws the rows that changed (all of them after a resize).
    draw: function () {
      QCPage.framePending = false;
      var top = QCPage.dirtyTop, rows = QCPage.dirtyRows;
      QCPage.dirtyTop = 0;
      QCPage.dirtyRows = 0;
      if (rows <= 0) return;
      var src = QCPage.source, up = QCPage.upscaled, c = QCPage.screen;
      src.getContext('2d').putImageData(QCPage.image, 0, 0, 0, top, 320, rows);
      // Sharp at any size: an integer upscale without smoothing to at least
      // the canvas's size, then one smooth scale that only shrinks a little.
      var kx = Math.ceil(c.width / 320), ky = Math.ceil(c.height / 200);
      var uw = 320 * kx, uh = 200 * ky;
      if (up.width !== uw || up.height !== uh) {
        up.width = uw;
        up.height = uh;
        top = 0;
        rows = 200;
        src.getContext('2d').putImageData(QCPage.image, 0, 0);
      }
      var u = up.getContext('2d');
      u.imageSmoothingEnabled = false;
      u.drawImage(src, 0, top, 320, rows, 0, top * ky, uw, rows * ky);
      // The smooth scale of a band draws a row more on each side, clipped to
      // the band, so that its edges come out as a whole redraw's would.
      var from = Math.max(0, top - 1), to = Math.min(200, top + rows + 1);
      var g = c.getContext('2d'), sy = c.height / 200;
      g.save();
      g.beginPath();
      g.rect(0, Math.floor(top * sy), c.width, Math.ceil((top + rows) * sy) - Math.floor(top * sy));
      g.clip();
      g.imageSmoothingEnabled = true;
      g.imageSmoothingQuality = 'low';
      g.drawImage(up, 0, from * ky, uw, (to - from) * ky, 0, from * sy, c.width, (to - from) * sy);
      g.restore();
      Module['framesDrawn']++;
    },

    // A teacher's disk: no file larger than a diskette, and not many of them.
    MAX_DISK_FILE: 1474560, MAX_DISK_FILES: 512,

    // The files of a teacher's disk, replacing the last one: each by its own
    // name (the folders it came in do not matter to the lesson), the first of
    // a name kept.
    loadDisk: function (files) {
      var folder = QCPage.teacherFolder, kept = {}, count = 0;
      FS.readdir(folder).forEach(function (name) {
        if (name !== '.' && name !== '..') FS.unlink(folder + '/' + name);
      });
      files.forEach(function (file) {
        var name = file.name.split(/[\\/]/).pop();
        if (!name || name[0] === '.' || name.length > 64 || /[\x00-\x1f]/.test(name) ||
            kept[name.toLowerCase()]) return;
        if (count >= QCPage.MAX_DISK_FILES || file.data.length > QCPage.MAX_DISK_FILE) return;
        kept[name.toLowerCase()] = true;
        FS.writeFile(folder + '/' + name, file.data);
        count++;
      });
      QCPage.diskNote(count + ' files. Answer Y to "Your own data disk?", then A.');
    },
    diskNote: function (text) {
      document.getElementById('disk-note').textContent = text;
      QCPage.screen.focus();
    },
    readFolder: function (input) {
      var picked = Array.prototype.slice.call(input.files, 0, QCPage.MAX_DISK_FILES);
      input.value = '';
      Promise.all(picked.map(function (file) {
        if (file.size > QCPage.MAX_DISK_FILE) return {name: '', data: new Uint8Array(0)};
        return file.arrayBuffer().then(function (buffer) {
          return {name: file.name, data: new Uint8Array(buffer)};
        });
      })).then(QCPage.loadDisk, function () { QCPage.diskNote('The folder could not be read.'); });
    },
    readZip: function (input) {
      var file = input.files[0];
      input.value = '';
      if (!file) return;
      file.arrayBuffer().then(QCPage.unzip).then(QCPage.loadDisk, function () {
        QCPage.diskNote('That is not a zip file this page can read.');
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
      var entries = [], count = Math.min(view.getUint16(end + 10, true), QCPage.MAX_DISK_FILES);
      for (var n = 0, at = view.getUint32(end + 16, true); n < count; n++) {
        if (view.getUint32(at, true) !== 0x02014b50) return Promise.reject(new Error('bad entry'));
        var method = view.getUint16(at + 10, true), packed = view.getUint32(at + 20, true);
        var size = view.getUint32(at + 24, true), nameLength = view.getUint16(at + 28, true);
        var local = view.getUint32(at + 42, true);
        var name = new TextDecoder().decode(new Uint8Array(buffer, at + 46, nameLength));
        at += 46 + nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
        if (name.endsWith('/') || size > QCPage.MAX_DISK_FILE) continue;
        var start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
        var data = new Uint8Array(buffer, start, packed);  // throws when outside the archive
        if (method === 0) entries.push(Promise.resolve({name: name, data: data.slice()}));
        else if (method === 8) entries.push(QCPage.inflate(name, data));
      }
      return Promise.all(entries);
    },
    // Inflates at most a diskette's worth: a small entry cannot fill the memory.
    inflate: function (name, data) {
      var reader = new Blob([data]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
      var parts = [], length = 0;
      function next() {
        return reader.read().then(function (chunk) {
          if (chunk.done || length > QCPage.MAX_DISK_FILE) {
            reader.cancel();
            var whole = new Uint8Array(length > QCPage.MAX_DISK_FILE ? 0 : length), at = 0;
            if (length <= QCPage.MAX_DISK_FILE) parts.forEach(function (p) { whole.set(p, at); at += p.length; });
            return {name: length > QCPage.MAX_DISK_FILE ? '' : name, data: whole};
          }
          parts.push(chunk.value);
          length += chunk.value.length;
          return next();
        });
      }
      return next();
    },
  },

  qc_page_key_position__deps: ['$QCPage'],
  qc_page_key_position: function (code, usage) {
    QCPage.positions[UTF8ToString(code)] = usage;
  },
  qc_page_start__deps: ['$QCPage'],
  qc_page_start: function (teacherFolder) {
    QCPage.teacherFolder = UTF8ToString(teacherFolder);
    document.getElementById('disk-folder').onchange = function () { QCPage.readFolder(this); };
    document.getElementById('disk-zip').onchange = function () { QCPage.readZip(this); };
    QCPage.screen = document.getElementById('screen');
    QCPage.source = document.createElement('canvas');
    QCPage.source.width = 320;
    QCPage.source.height = 200;
    QCPage.upscaled = document.createElement('canvas');
    QCPage.image = QCPage.source.getContext('2d').createImageData(320, 200);
    window.addEventListener('keydown', QCPage.onKey);
    window.addEventListener('pointerdown', QCPage.startAudio);
    window.addEventListener('resize', QCPage.fit);
    QCPage.fit();
  },

  // Sleeps until a key comes or ms have passed.
  qc_page_wait__deps: ['$QCPage'],
  qc_page_wait: function (ms) {
    return Asyncify.handleSleep(function (wakeUp) {
      if (QCPage.keys.length > 0) {
        wakeUp();
        return;
      }
      QCPage.waker = wakeUp;
      QCPage.timer = setTimeout(QCPage.wake, ms);
    });
  },

  qc_page_take_key__deps: ['$QCPage'],
  qc_page_take_key: function () {
    return QCPage.keys.length > 0 ? QCPage.keys.shift() : -1;
  },

  qc_page_frame_due__deps: ['$QCPage'],
  qc_page_frame_due: function () {
    return QCPage.framePending ? 0 : 1;
  },

  // pixels: 320 x 200 words whose bytes are R, G, B, A; rows from top changed.
  qc_page_show_frame__deps: ['$QCPage'],
  qc_page_show_frame: function (pixels, top, rows) {
    QCPage.image.data.set(HEAPU8.subarray(pixels + top * 1280, pixels + (top + rows) * 1280), top * 1280);
    var end = Math.max(QCPage.dirtyTop + QCPage.dirtyRows, top + rows);
    QCPage.dirtyTop = QCPage.dirtyRows > 0 ? Math.min(QCPage.dirtyTop, top) : top;
    QCPage.dirtyRows = end - QCPage.dirtyTop;
    if (!QCPage.framePending) {
      QCPage.framePending = true;
      requestAnimationFrame(QCPage.draw);
    }
  },

  // count 16-bit samples at 48 kHz that follow the ones given before.
  qc_page_play__deps: ['$QCPage'],
  qc_page_play: function (samples, count) {
    var audio = QCPage.audio;
    if (!audio || audio.state !== 'running' || count <= 0) return;
    var now = audio.currentTime, rate = QCPage.RATE;
    if (QCPage.nextTime < now + 0.005) QCPage.nextTime = now + QCPage.LEAD;
    var late = QCPage.nextTime + count / rate - (now + QCPage.MAX_LEAD);
    var skip = late > 0 ? Math.min(count, Math.ceil(late * rate)) : 0;
    if (skip >= count) return;
    var n = count - skip;
    var buffer = audio.createBuffer(1, n, rate);
    var out = buffer.getChannelData(0);
    var first = (samples >> 1) + skip;
    var peak = Module['soundPeak'];
    for (var i = 0; i < n; i++) {
      var sample = HEAP16[first + i];
      out[i] = sample / 32768;
      if (sample > peak) peak = sample;
    }
    Module['soundPeak'] = peak;  // for the page's tests: something was heard
    var node = audio.createBufferSource();
    node.buffer = buffer;
    node.connect(audio.destination);
    node.start(QCPage.nextTime);
    QCPage.nextTime += n / rate;
  },

  // A printed report, offered as a text file to download and to the
  // browser's print dialog.
  qc_page_offer_report__deps: ['$QCPage'],
  qc_page_offer_report: function (name, text, length) {
    var bytes = HEAPU8.slice(text, text + length);
    var blob = new Blob([bytes], {type: 'text/plain'});
    var entry = document.createElement('div');
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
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
    link.click();
  },

  // scores.csv, a line for each report of this visit, offered above the
  // reports and brought up to date with each one.
  qc_page_offer_scores: function (text, length) {
    var blob = new Blob([HEAPU8.slice(text, text + length)], {type: 'text/csv'});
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
    }
    link.href = URL.createObjectURL(blob);
  },

  qc_page_ended__deps: ['$QCPage'],
  qc_page_ended: function (status) {
    window.removeEventListener('keydown', QCPage.onKey);
    document.getElementById('ended').hidden = false;
  },
});
