// SPDX-License-Identifier: GPL-3.0-or-later
// The page's canvas: the frame the C++ side hands over, drawn sharp at any size.
mergeInto(LibraryManager.library, {
  $QCScreen: {
    image: null,          // the 320 x 200 frame, as the C++ side last gave it
    framePending: false,  // a frame waits for the next animation frame
    // A frame after a still spell (a cursor's blink) is drawn at once, in the
    // task that made it; one that comes sooner than this after the last draw
    // waits for the next animation frame, so that at most one is drawn a
    // display frame.
    drawnAt: -1e9, FRAME_MS: 16,
    screen: null, source: null, upscaled: null,

    start: function () {
      QCScreen.screen = document.getElementById('screen');
      QCScreen.source = document.createElement('canvas');
      QCScreen.source.width = 320;
      QCScreen.source.height = 200;
      QCScreen.upscaled = document.createElement('canvas');
      QCScreen.image = QCScreen.source.getContext('2d').createImageData(320, 200);
      window.addEventListener('resize', QCScreen.fit);
      QCScreen.fit();
    },
    fit: function () {
      // The canvas's pixels match the device's, so the final scale is the
      // page's own and nothing is scaled twice.
      var c = QCScreen.screen, ratio = window.devicePixelRatio || 1;
      var w = Math.max(1, Math.round(c.clientWidth * ratio));
      var h = Math.max(1, Math.round(c.clientHeight * ratio));
      if (c.width !== w || c.height !== h) {
        c.width = w;
        c.height = h;
      }
      QCScreen.dirtyTop = 0;
      QCScreen.dirtyRows = 200;
      QCScreen.draw();
    },
    dirtyTop: 0, dirtyRows: 200,  // the rows of the frame not drawn yet
    // Draws the rows that changed (all of them after a resize).
    draw: function () {
      QCScreen.framePending = false;
      QCScreen.drawnAt = performance.now();
      var top = QCScreen.dirtyTop, rows = QCScreen.dirtyRows;
      QCScreen.dirtyTop = 0;
      QCScreen.dirtyRows = 0;
      if (rows <= 0) return;
      var src = QCScreen.source, up = QCScreen.upscaled, c = QCScreen.screen;
      src.getContext('2d').putImageData(QCScreen.image, 0, 0, 0, top, 320, rows);
      // Sharp at any size: an integer upscale without smoothing to at least
      // the canvas's size, then one smooth scale that only shrinks a little.
      var kx = Math.ceil(c.width / 320), ky = Math.ceil(c.height / 200);
      var uw = 320 * kx, uh = 200 * ky;
      if (up.width !== uw || up.height !== uh) {
        up.width = uw;
        up.height = uh;
        top = 0;
        rows = 200;
        src.getContext('2d').putImageData(QCScreen.image, 0, 0);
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
  },

  qc_page_frame_due__deps: ['$QCScreen'],
  qc_page_frame_due: function () {
    return QCScreen.framePending ? 0 : 1;
  },

  // pixels: 320 x 200 words whose bytes are R, G, B, A; rows from top changed.
  qc_page_show_frame__deps: ['$QCScreen'],
  qc_page_show_frame: function (pixels, top, rows) {
    QCScreen.image.data.set(HEAPU8.subarray(pixels + top * 1280, pixels + (top + rows) * 1280), top * 1280);
    var end = Math.max(QCScreen.dirtyTop + QCScreen.dirtyRows, top + rows);
    QCScreen.dirtyTop = QCScreen.dirtyRows > 0 ? Math.min(QCScreen.dirtyTop, top) : top;
    QCScreen.dirtyRows = end - QCScreen.dirtyTop;
    if (QCScreen.framePending) return;
    if (performance.now() - QCScreen.drawnAt >= QCScreen.FRAME_MS) {
      QCScreen.draw();
    } else {
      QCScreen.framePending = true;
      requestAnimationFrame(QCScreen.draw);
    }
  },
});
