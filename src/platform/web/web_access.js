// SPDX-License-Identifier: GPL-3.0-or-later
// The page for those who listen and those who tap: the screen's text in a
// live region for a screen reader, and taps on the screen, which the C++ side
// turns into the keys of the place tapped.
mergeInto(LibraryManager.library, {
  // QCPage.wake, which a tap calls, is always in the program: QCPage names
  // this library among its own, so this one cannot name it back.
  $QCAccess: {
    taps: [],  // pixels of the screen tapped, not yet taken: x | y << 9

    start: function () {
      QCAccess.spoken = document.getElementById('spoken');
      QCAccess.text = document.getElementById('screen-text');
      document.getElementById('screen').addEventListener('pointerdown', QCAccess.onTap);
    },
    // The browser's own keys that the lesson has no use for: Tab and
    // Shift-Tab to go between the screen and the page's controls, the
    // function keys, and every Ctrl, Alt or Meta key but Ctrl-P (a hint),
    // Ctrl-A (the line before) and Alt-Enter (full screen).
    browsersKey: function (e) {
      if (e.key === 'Tab' || /^F[0-9]+$/.test(e.key)) return true;
      if (e.metaKey) return true;
      if (e.altKey && !e.ctrlKey) return e.code !== 'Enter' && e.code !== 'NumpadEnter';
      if (e.ctrlKey && !e.altKey) return e.code !== 'KeyP' && e.code !== 'KeyA';
      return false;
    },
    onTap: function (e) {
      if (e.button !== 0) return;
      var r = e.currentTarget.getBoundingClientRect();
      var x = Math.floor((e.clientX - r.left) * 320 / r.width);
      var y = Math.floor((e.clientY - r.top) * 200 / r.height);
      if (x < 0 || x > 319 || y < 0 || y > 199) return;
      e.preventDefault();  // no focus ring, no text selection, no synthetic mouse
      e.currentTarget.focus();
      if (QCAccess.taps.length < 8) QCAccess.taps.push(x | y << 9);
      QCPage.wake();
    },
  },

  qc_page_take_tap__deps: ['$QCAccess'],
  qc_page_take_tap: function () {
    return QCAccess.taps.length > 0 ? QCAccess.taps.shift() : -1;
  },

  // What the screen has to say now, and the whole screen's text, a line a text.
  qc_page_say__deps: ['$QCAccess'],
  qc_page_say: function (words, screen) {
    if (!QCAccess.spoken) QCAccess.start();
    QCAccess.spoken.textContent = UTF8ToString(words);
    QCAccess.text.textContent = UTF8ToString(screen);
  },
});
