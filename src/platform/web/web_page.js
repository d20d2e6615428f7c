// The page's side of the web backend: the canvas, the keys, the sound and the
// reports, as functions the C++ side calls (an emscripten JS library).
mergeInto(LibraryManager.library, {
  $QCPage__deps: ['$callUserCallback'],
  $QCPage: {
    keys: [],             // packed keystrokes not yet taken: scan | mods << 8 | char << 16
    waker: null,          // wakes the program from qc_page_wait
    timer: 0,
    image: null,          // the 320 x 200 frame, as the C++ side last gave it
    framePending: false,  // a frame waits for the next animation frame
    screen: null, source: null, upscaled: null,
    audio: null, nextTime: 0,
    // DOM key positions to PC scan codes, for the keys that have no text of
    // their own or that Ctrl and Alt turn into other keys (as in the window).
    scans: (function () {
      var s = {Escape: 1, Backspace: 14, Tab: 15, Enter: 28, NumpadEnter: 28, Space: 57,
               Home: 71, ArrowUp: 72, PageUp: 73, ArrowLeft: 75, ArrowRight: 77, End: 79,
               ArrowDown: 80, PageDown: 81, Insert: 82, Delete: 83};
      var letters = [30, 48, 46, 32, 18, 33, 34, 35, 23, 36, 37, 38, 50, 49, 24, 25, 16, 19,
                     31, 20, 22, 47, 17, 45, 21, 44];
      for (var i = 0; i < 26; i++) s['Key' + String.fromCharCode(65 + i)] = letters[i];
      for (var d = 1; d <= 10; d++) s['Digit' + (d % 10)] = d + 1;
      for (var f = 1; f <= 10; f++) s['F' + f] = 58 + f;
      return s;
    })(),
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
    },
    onKey: function (e) {
      QCPage.startAudio();
      if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
        e.preventDefault();
        if (document.fullscreenElement) document.exitFullscreen();
        else QCPage.screen.requestFullscreen();
        return;
      }
      var scan = QCPage.scans[e.code] || 0;
      var altGr = e.getModifierState && e.getModifierState('AltGraph');
      var text = 0;
      if (e.key.length === 1 && ((!e.ctrlKey && !e.altKey) || altGr)) {
        text = e.key.charCodeAt(0);
        if (text < 32 || text > 126) text = 0;
      }
      if (scan === 0 && text === 0) return;  // the browser's own keys stay its own
      e.preventDefault();
      var mods = altGr ? (e.shiftKey ? 1 : 0)
                       : (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
      if (QCPage.keys.length < 64) QCPage.keys.push(scan | mods << 8 | text << 16);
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
      QCPage.draw();
    },
    draw: function () {
      QCPage.framePending = false;
      var src = QCPage.source, up = QCPage.upscaled, c = QCPage.screen;
      src.getContext('2d').putImageData(QCPage.image, 0, 0);
      // Sharp at any size: an integer upscale without smoothing to at least
      // the canvas's size, then one smooth scale that only shrinks a little.
      var uw = 320 * Math.ceil(c.width / 320), uh = 200 * Math.ceil(c.height / 200);
      if (up.width !== uw || up.height !== uh) {
        up.width = uw;
        up.height = uh;
      }
      var u = up.getContext('2d');
      u.imageSmoothingEnabled = false;
      u.drawImage(src, 0, 0, uw, uh);
      var g = c.getContext('2d');
      g.imageSmoothingEnabled = true;
      g.imageSmoothingQuality = 'low';
      g.drawImage(up, 0, 0, c.width, c.height);
      Module['framesDrawn']++;
    },
  },

  qc_page_start__deps: ['$QCPage'],
  qc_page_start: function () {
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

  // pixels: 320 x 200 words whose bytes are R, G, B, A.
  qc_page_show_frame__deps: ['$QCPage'],
  qc_page_show_frame: function (pixels) {
    QCPage.image.data.set(HEAPU8.subarray(pixels, pixels + 320 * 200 * 4));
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

  // A printed report, offered as a text file to download.
  qc_page_offer_report__deps: ['$QCPage'],
  qc_page_offer_report: function (name, text, length) {
    var blob = new Blob([HEAPU8.slice(text, text + length)], {type: 'text/plain'});
    var link = document.createElement('a');
    link.href = URL.createObjectURL(blob);
    link.download = UTF8ToString(name);
    link.textContent = link.download;
    var list = document.getElementById('reports');
    list.appendChild(link);
    list.hidden = false;
    link.click();
  },

  qc_page_ended__deps: ['$QCPage'],
  qc_page_ended: function (status) {
    window.removeEventListener('keydown', QCPage.onKey);
    document.getElementById('ended').hidden = false;
  },
});
