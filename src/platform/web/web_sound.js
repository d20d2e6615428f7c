// SPDX-License-Identifier: GPL-3.0-or-later
// The speaker through Web Audio: the samples the C++ side hands over, scheduled
// close behind the audio clock.
mergeInto(LibraryManager.library, {
  $QCSound: {
    audio: null, nextTime: 0,
    rate: 0,  // the samples' rate, from the C++ side
    // Sound is scheduled this far ahead of the audio clock, and what would
    // end further ahead than the limit is dropped (the silence of a time the
    // program skipped), so what is heard stays close to the program.
    LEAD: 0.03, MAX_LEAD: 0.08,
    // This long after the last sound has played the context is suspended, so
    // that the browser's audio thread sleeps while the speaker is silent; the
    // next sound, key or click resumes it.
    REST_AFTER: 1.0, restTimer: 0,
    waiting: [],     // sound that came while the context was waking up
    waking: false,

    start: function () {
      // Browsers let a page sound only after a key or a click.
      if (QCSound.audio) {
        if (QCSound.audio.state !== 'running') QCSound.wake();
        return;
      }
      var Context = window.AudioContext || window.webkitAudioContext;
      if (!Context) return;
      try {
        QCSound.audio = new Context({latencyHint: 'interactive', sampleRate: QCSound.rate});
      } catch (e) {
        QCSound.audio = new Context({latencyHint: 'interactive'});
      }
      Module['audio'] = QCSound.audio;  // for the page's tests: its latency
      QCSound.restLater();
    },
    // A piece of sound, right after the last one or afresh LEAD ahead.
    schedule: function (piece) {
      var audio = QCSound.audio, now = audio.currentTime, rate = QCSound.rate;
      if (QCSound.nextTime < now + 0.005) QCSound.nextTime = now + QCSound.LEAD;
      var late = QCSound.nextTime + piece.length / rate - (now + QCSound.MAX_LEAD);
      var skip = late > 0 ? Math.min(piece.length, Math.ceil(late * rate)) : 0;
      if (skip >= piece.length) return;
      var n = piece.length - skip;
      var buffer = audio.createBuffer(1, n, rate);
      buffer.getChannelData(0).set(piece.subarray(skip));
      var node = audio.createBufferSource();
      node.buffer = buffer;
      node.connect(audio.destination);
      node.start(QCSound.nextTime);
      QCSound.nextTime += n / rate;
      Module['soundPlayed'] += n;  // for the page's tests
      QCSound.restLater();
    },
    restLater: function () {
      var ahead = Math.max(0, QCSound.nextTime - QCSound.audio.currentTime);
      clearTimeout(QCSound.restTimer);
      QCSound.restTimer = setTimeout(QCSound.rest, 1000 * (ahead + QCSound.REST_AFTER));
    },
    rest: function () {
      var audio = QCSound.audio;
      if (audio.state === 'running' && audio.currentTime >= QCSound.nextTime) audio.suspend();
    },
    // Resumes the context, then plays what waited for it.
    wake: function () {
      QCSound.waking = true;
      QCSound.audio.resume().then(function () {
        QCSound.waking = false;
        var pieces = QCSound.waiting;
        QCSound.waiting = [];
        pieces.forEach(QCSound.schedule);
        QCSound.restLater();
      }, function () { QCSound.waking = false; });
    },
    // Sound for a context that is not running: kept (its last MAX_LEAD at
    // most) until the context has woken up.
    wait: function (piece) {
      var waiting = QCSound.waiting;
      waiting.push(piece);
      var kept = 0, limit = Math.floor(QCSound.MAX_LEAD * QCSound.rate);
      for (var i = waiting.length - 1; i >= 0; i--) {
        if (kept + waiting[i].length > limit) {
          waiting[i] = waiting[i].subarray(waiting[i].length - (limit - kept));
          waiting.splice(0, i);
          break;
        }
        kept += waiting[i].length;
      }
      if (!QCSound.waking) QCSound.wake();
    },
  },

  // count 16-bit samples, at the rate qc_page_start was given, that follow the
  // ones given before.
  qc_page_play__deps: ['$QCSound'],
  qc_page_play: function (samples, count) {
    var audio = QCSound.audio;
    if (!audio || audio.state === 'closed' || count <= 0) return;
    var piece = new Float32Array(count), first = samples >> 1, peak = Module['soundPeak'];
    for (var i = 0; i < count; i++) {
      var sample = HEAP16[first + i];
      piece[i] = sample / 32768;
      if (sample > peak) peak = sample;
    }
    Module['soundPeak'] = peak;  // for the page's tests: something was heard
    if (audio.state === 'running' && QCSound.waiting.length === 0) QCSound.schedule(piece);
    else QCSound.wait(piece);
  },
});
