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

    start: function () {
      // Browsers let a page sound only after a key or a click.
      if (QCSound.audio) {
        if (QCSound.audio.state === 'suspended') QCSound.audio.resume();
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
    },
  },

  // count 16-bit samples, at the rate qc_page_start was given, that follow the
  // ones given before.
  qc_page_play__deps: ['$QCSound'],
  qc_page_play: function (samples, count) {
    var audio = QCSound.audio;
    if (!audio || audio.state !== 'running' || count <= 0) return;
    var now = audio.currentTime, rate = QCSound.rate;
    if (QCSound.nextTime < now + 0.005) QCSound.nextTime = now + QCSound.LEAD;
    var late = QCSound.nextTime + count / rate - (now + QCSound.MAX_LEAD);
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
    node.start(QCSound.nextTime);
    QCSound.nextTime += n / rate;
  },
});
