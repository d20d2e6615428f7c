// SPDX-License-Identifier: GPL-3.0-or-later
// The page's side of the web backend, as functions the C++ side calls (an
// emscripten JS library): the keys, the program's sleeps and its start and end.
// The canvas, the sound, a teacher's disk and the reports have libraries of
// their own beside this one (web_screen.js, web_sound.js, web_disk.js,
// web_reports.js).
mergeInto(LibraryManager.library, {
  $QCPage__deps: ['$callUserCallback', '$QCScreen', '$QCSound', '$QCAccess'],
  $QCPage: {
    keys: [],     // packed keystrokes not yet taken: position | mods << 8 | char << 16
    waker: null,  // wakes the program from qc_page_wait
    timer: 0,
    // The DOM's key positions by the numbers the C++ side's table gives them
    // (qc_page_key_position); it turns them into the PC's keys.
    positions: {},

    wake: function () {
      if (!QCPage.waker) return;
      var wakeUp = QCPage.waker;
      QCPage.waker = null;
      clearTimeout(QCPage.timer);
      // As emscripten's own timers do: the program's end, thrown from here,
      // is its end and not an error of the page.
      callUserCallback(wakeUp);
    },
    onKey: function (e) {
      QCSound.start();
      if (e.altKey && (e.code === 'Enter' || e.code === 'NumpadEnter')) {
        e.preventDefault();
        if (document.fullscreenElement) document.exitFullscreen();
        else QCScreen.screen.requestFullscreen();
        return;
      }
      if (QCAccess.browsersKey(e)) return;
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
  },

  qc_page_key_position__deps: ['$QCPage'],
  qc_page_key_position: function (code, usage) {
    QCPage.positions[UTF8ToString(code)] = usage;
  },

  // The program starts: its teacher's disk folder, and the rate of the sound
  // it will hand over (qc_page_play).
  qc_page_start__deps: ['$QCPage', '$QCScreen', '$QCSound', '$QCDisk', '$QCAccess'],
  qc_page_start: function (teacherFolder, sampleRate) {
    QCDisk.start(UTF8ToString(teacherFolder));
    QCSound.rate = sampleRate;
    QCScreen.start();
    QCAccess.start();
    // A key or tap before the start (a demo waits for one) lets it sound now.
    if (navigator.userActivation && navigator.userActivation.hasBeenActive) QCSound.start();
    window.addEventListener('keydown', QCPage.onKey);
    window.addEventListener('pointerdown', QCSound.start);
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

  qc_page_ended__deps: ['$QCPage'],
  qc_page_ended: function (status) {
    window.removeEventListener('keydown', QCPage.onKey);
    document.getElementById('ended').hidden = false;
  },
});
