// SPDX-License-Identifier: GPL-3.0-or-later
// The page for those who listen and those who tap: the screen's text in a
// live region for a screen reader, and taps on the screen, which the C++ side
// turns into the keys of the place tapped.
mergeInto(LibraryManager.library, {
  // QCPage.wake, which a tap calls, is always in the program: QCPage names
  // this library among its own, so this one cannot name it back.
  $QCAccess__deps: ['$QCScreen'],
  $QCAccess: {
    taps: [],  // pixels of the screen tapped, not yet taken: x | y << 9
    spoken: null, text: null,

    // The on-screen keyboard's keys, a row of ten a line: what each shows,
    // its name (what it types), and the key a keyboard would send for it.
    // The lesson's own keys take the last rows; Hint is its Ctrl-P.
    KEYS: (function () {
      var codes = {'=': 'Equal', ',': 'Comma', '.': 'Period', '/': 'Slash', '+': 'Equal',
                   '-': 'Minus', '^': 'Digit6', '(': 'Digit9', ')': 'Digit0'};
      var keys = [];
      '1234567890qwertyuiopasdfghjkl=zxcvbnm,./+-^()'.split('').forEach(function (c) {
        var code = /[0-9]/.test(c) ? 'Digit' + c : /[a-z]/.test(c) ? 'Key' + c.toUpperCase() : codes[c];
        keys.push({show: c, name: c, code: code, key: c, shift: '+^()'.indexOf(c) >= 0});
      });
      [['\u2190', 'Left', 'ArrowLeft'], ['\u2191', 'Up', 'ArrowUp'], ['\u2193', 'Down', 'ArrowDown'],
       ['\u2192', 'Right', 'ArrowRight'], ['\u232b', 'Backspace', 'Backspace'],
       ['Hint', 'Hint', 'KeyP', 2], ['Esc', 'Esc', 'Escape', 2], ['space', 'space', 'Space', 3],
       ['Enter', 'Enter', 'Enter', 3]].forEach(function (k) {
        keys.push({show: k[0], name: k[1], code: k[2], key: k[2] === 'KeyP' ? 'p' : k[2] === 'Space' ? ' ' : k[2],
                   ctrl: k[2] === 'KeyP', wide: k[3] || 1});
      });
      return keys;
    })(),

    start: function () {
      QCAccess.spoken = document.getElementById('spoken');
      QCAccess.text = document.getElementById('screen-text');
      var screen = document.getElementById('screen');
      screen.addEventListener('pointerdown', QCAccess.onTap);
      var board = document.getElementById('keyboard');
      QCAccess.KEYS.forEach(function (k) {
        var b = document.createElement('button');
        b.type = 'button';
        b.textContent = k.show;
        if (k.show !== k.name) b.setAttribute('aria-label', k.name);
        if (k.wide > 1) b.className = 'wide' + k.wide;
        // A tap neither moves the focus nor repeats: a click types the key once.
        b.addEventListener('pointerdown', function (e) { e.preventDefault(); });
        b.addEventListener('click', function () { QCAccess.press(k); });
        board.appendChild(b);
      });
      var toggle = document.getElementById('keyboard-button');
      toggle.addEventListener('click', function () {
        QCAccess.showKeyboard(board.hidden);
        screen.focus();
      });
      // Shown by itself where the page is touched rather than typed at.
      var touch = navigator.maxTouchPoints > 0 || window.matchMedia('(any-pointer: coarse)').matches;
      QCAccess.showKeyboard(touch);
      // The screen takes what room the keyboard and the bar leave it.
      if (window.ResizeObserver) new ResizeObserver(function () { QCScreen.fit(); }).observe(screen);
    },
    showKeyboard: function (shown) {
      document.getElementById('keyboard').hidden = !shown;
      document.getElementById('keyboard-button').setAttribute('aria-pressed', shown ? 'true' : 'false');
    },
    // A key of the on-screen keyboard, typed as the real key would be.
    press: function (k) {
      QCPage.onKey({code: k.code, key: k.key, shiftKey: !!k.shift, ctrlKey: !!k.ctrl, altKey: false,
                    metaKey: false, target: null, preventDefault: function () {}});
    },
    // The browser's own keys that the lesson has no use for: Tab and
    // Shift-Tab to go between the screen and the page's controls, the
    // function keys, and every Ctrl, Alt or Meta key but Ctrl-P (a hint),
    // Ctrl-A (the line before) and Alt-Enter (full screen).
    browsersKey: function (e) {
      // A key typed at one of the page's controls is the control's.
      if (e.target && e.target.closest && e.target.closest('button, a, input, select')) return true;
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
    // The same words again ("blank 1 of 2") must still change the region, or
    // a screen reader would not say them again.
    var said = UTF8ToString(words);
    QCAccess.spoken.textContent = said === QCAccess.spoken.textContent ? said + '\u00a0' : said;
    QCAccess.text.textContent = UTF8ToString(screen);
  },
});
