// SPDX-License-Identifier: GPL-3.0-or-later
// The page at rest, and its figures: idle CPU beside a page that only blinks
// one canvas cell, the finale's frame rate, the files' sizes.
'use strict';

const assert = require('assert');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const { SITE, START, TO_PROBLEM, courseAnswer, openPage, typeAll, cpuWhileWaiting } =
  require('./page_support');

// The least a page can do that shows a blinking cursor: one cell of a canvas
// of the same size, turned on and off four times a second.
const BLINKING_CELL = `<canvas id="c" width="960" height="720"></canvas><script>
  const g = document.getElementById('c').getContext('2d'); let on = false;
  setInterval(() => { on = !on; g.fillStyle = on ? '#fff' : '#000'; g.fillRect(480, 360, 24, 3); }, 250);
</script>`;
// Rounds of the idle figures, each page in turn, and the length of each look.
const IDLE_ROUNDS = Number(process.env.QC_IDLE_ROUNDS || 3);
const IDLE_LOOK_MS = 3000;

const median = values => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const spread = values => `${median(values)} (${values.join(', ')})`;

module.exports = (test, figures) => {
  test('at a blinking cursor the page wakes only to draw a blink', async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    await page.waitForTimeout(1000);
    // Every way the page could be woken, counted (with each timer's delay)
    // from here on.
    await page.evaluate(() => {
      window.wakes = { setTimeout: 0, setInterval: 0, requestAnimationFrame: 0 };
      window.delays = [];
      for (const name of Object.keys(window.wakes)) {
        const real = window[name];
        window[name] = function () {
          window.wakes[name]++;
          if (name !== 'requestAnimationFrame') window.delays.push(arguments[1]);
          return real.apply(this, arguments);
        };
      }
    });
    // The cursor changes four times a second: each change is one timer and
    // one frame drawn, in the timer's own task.
    const look = async () => {
      await page.evaluate(() => {
        for (const name of Object.keys(window.wakes)) window.wakes[name] = 0;
        window.delays = [];
        window.drawnBefore = Module.framesDrawn;
      });
      await page.waitForTimeout(3000);
      const { wakes, delays, drawn } = await page.evaluate(() =>
        ({ wakes: window.wakes, delays: window.delays, drawn: Module.framesDrawn - window.drawnBefore }));
      const seen = `${drawn} frames drawn in 3 s; ${JSON.stringify(wakes)}; timer delays ${delays.join(' ')}`;
      const kept = drawn >= 8 && drawn <= 16 && wakes.setTimeout <= drawn + 2 &&
        wakes.setInterval === 0 && wakes.requestAnimationFrame <= 2;
      return { kept, seen };
    };
    // A busy machine can hold the page back for a moment (a late timer makes
    // the program catch up in slices): what it does at rest must then hold
    // on a second look.
    const first = await look();
    const second = first.kept ? first : await look();
    assert(second.kept, `first look: ${first.seen}\nsecond look: ${second.seen}`);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('figures: CPU while waiting for a key, frames a second in the finale', async (browser, url) => {
    // The tab at the name prompt and the blinking cell beside it, in the same
    // run, taken in turns after both have settled.
    const { page } = await openPage(browser, url);
    const blink = await browser.newPage({ viewport: { width: 960, height: 720 } });
    await blink.setContent(BLINKING_CELL);
    await page.waitForTimeout(2000);
    const tab = [], cell = [];
    for (let round = 0; round < IDLE_ROUNDS; round++) {
      tab.push(await cpuWhileWaiting(page, IDLE_LOOK_MS));
      cell.push(await cpuWhileWaiting(blink, IDLE_LOOK_MS));
    }
    figures['CPU of the tab at the name prompt, cursor blinking (%, median of the rounds)'] = spread(tab);
    figures['CPU of a page that blinks one canvas cell, beside it (%, median of the rounds)'] = spread(cell);
    await blink.close();
    await typeAll(page, START + TO_PROBLEM + courseAnswer('01-signed-add.qd', 1) + '<Esc>');
    figures['CPU of the tab at the score screen, no cursor (%)'] = await cpuWhileWaiting(page, 5000);
    await page.close();

    // The finale moves for its first seconds and then plays its tune on a still
    // screen: the rate is taken over the moving part, from draw to last draw.
    const demo = await openPage(browser, url + '?demo=finale', true);
    const draws = [];
    while (!(await demo.page.isVisible('#ended')))
      draws.push([Date.now(), await demo.page.evaluate(() => Module.framesDrawn)]), await demo.page.waitForTimeout(50);
    const last = draws.findIndex(d => d[1] === draws[draws.length - 1][1]);
    figures['frames drawn during the finale'] = draws[last][1];
    figures['frames a second while the finale moves'] = +(draws[last][1] / ((draws[last][0] - draws[0][0]) / 1000)).toFixed(1);
    assert.deepStrictEqual(demo.errors, []);
    await demo.page.close();
  });

  // What a browser fetches, as it lies and as a server that compresses sends it.
  function sizeFigures() {
    let raw = 0, gzip = 0;
    for (const name of ['index.html', 'index.js', 'index.wasm', 'index.data']) {
      const bytes = fs.readFileSync(path.join(SITE, name));
      const packed = zlib.gzipSync(bytes, { level: 9 }).length;
      figures[`${name} (bytes, gzip -9)`] = `${bytes.length}, ${packed}`;
      raw += bytes.length;
      gzip += packed;
    }
    figures['all files (bytes, gzip -9)'] = `${raw}, ${gzip}`;
  }
  return { sizeFigures };
};
