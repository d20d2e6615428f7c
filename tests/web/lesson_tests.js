// SPDX-License-Identifier: GPL-3.0-or-later
// The lesson through the page: typed keys, the same screens as the headless
// backend, the keypad, a teacher's disk and the options in the address.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  ROOT, NATIVE, START, TO_PROBLEM, PRAISES, courseAnswer, tokens, openPage, screenText,
  settledCount, typeSettled, typeAll, settledRows, pngRows,
} = require('./page_support');

module.exports = (test, figures) => {
  test('typed keys: dialog, subjects, a right answer praised, the report downloaded, the end', async (browser, url) => {
    const { page, errors, loadMs } = await openPage(browser, url);
    const said = [];
    page.on('console', m => said.push(m.text()));
    figures['page load to title (ms)'] = loadMs;
    assert.match(await screenText(page), /Name: <Enter>/);
    await typeAll(page, START);
    assert.match(await screenText(page), /SUBJECTS:/);
    await typeAll(page, TO_PROBLEM);
    const answer = tokens(courseAnswer('01-signed-add.qd', 1));
    for (const token of answer.slice(0, -1)) await typeSettled(page, token);
    // The praise shows while the jingle plays: look for it from the Enter on.
    const before = await settledCount(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(praises => praises.some(p =>
      Module.UTF8ToString(Module._qc_screen_text()).includes(p)), PRAISES, { polling: 5, timeout: 5000 });
    await page.waitForFunction(n => Module._qc_settled_count() > n, before);
    // The jingle reached Web Audio, which the first key had started.
    assert(await page.evaluate(() => Module.soundPeak) > 1000, 'no sound was played');
    figures['sound: the audio context\'s own latency, beyond what the page schedules ahead (ms)'] =
      await page.evaluate(() => Math.round(1000 * (Module.audio.baseLatency + (Module.audio.outputLatency || 0))));
    await typeSettled(page, '<Esc>');
    assert.match(await screenText(page), /P to print\./);
    await typeSettled(page, 'P');
    assert.match(await screenText(page), /No printer on this page:/);
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.match(download.suggestedFilename(), /^report-\d{4}\.txt$/);
    // The page's console names the download, and no folder the student never sees.
    assert(said.some(t => /report-\d{4}\.txt offered as a download/.test(t)), said.join('\n'));
    assert(!said.some(t => /reports\//.test(t)), said.join('\n'));
    const report = fs.readFileSync(await download.path(), 'latin1');
    assert.match(report, /Ann/);
    assert.match(report, /\r\n/);
    // Its print button hands the same text to the browser's print dialog.
    await page.evaluate(() => { window.print = () => { window.printed = document.getElementById('print-sheet').textContent; }; });
    await page.click('#reports button');
    const printed = await page.evaluate(() => window.printed);
    assert.equal(printed, report.replace(/\r\n/g, '\n'));
    await page.focus('#screen');
    await page.waitForFunction(() => Module._qc_screen_text && /P to print/.test(Module.UTF8ToString(Module._qc_screen_text())));
    await page.keyboard.press('Escape');
    await page.waitForFunction(() => /Exit/.test(Module.UTF8ToString(Module._qc_screen_text())));
    // The scores file of the visit: the run's line, once the run is over, printed.
    const scores = await page.evaluate(async () => (await fetch(document.getElementById('scores').href)).text());
    assert.match(scores, /^name,date,file,.*\r\n"Ann",.*,yes\r\n$/);
    await page.keyboard.press('6');
    await page.keyboard.press('Enter');
    await page.waitForSelector('#ended', { state: 'visible', timeout: 10000 });
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('the sound context rests while the speaker is silent and wakes for the next sound', async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    await typeAll(page, START + TO_PROBLEM);
    const state = () => page.evaluate(() => Module.audio.state);
    // The first right answer's jingle; then silence, and the context rests.
    await typeAll(page, courseAnswer('01-signed-add.qd', 1));
    await page.waitForFunction(() => Module.audio.state === 'suspended', null, { timeout: 10000 });
    const rested = await page.evaluate(() => Module.soundPlayed);
    assert(rested > 0, 'no sound was played before the rest');
    // The next right answer's jingle wakes it, and is played.
    await typeAll(page, courseAnswer('01-signed-add.qd', 2));
    await page.waitForFunction(n => Module.soundPlayed > n + 4800, rested, { timeout: 5000 });
    assert.strictEqual(await state(), 'running');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('the same keys give the same screens as the headless backend', async (browser, url) => {
    // A Solve It problem answered, the score, then Build Your Skill with the
    // keys a window types through the key table: arrows, Backspace, Ctrl-P.
    const script = START + TO_PROBLEM + courseAnswer('01-signed-add.qd', 1) + '<Esc><Esc>' +
      '2<Enter><Enter>9<Left><Bksp>-<Right><Up><Down><C-p><C-p>';
    const keys = tokens(script);
    const shots = fs.mkdtempSync(path.join(os.tmpdir(), 'qc-web-'));
    const shotScript = '<shot:k0>' + keys.map((k, i) => k + `<shot:k${i + 1}>`).join('');
    // Places kept, as the page keeps them, so that both propose today's date.
    const run = childProcess.spawnSync(path.join(NATIVE, 'quad-crusher'),
      ['--backend', 'headless', '--disk', path.join(NATIVE, 'disk'), '--screenshots', shots, '--keys', shotScript,
        '--progress', path.join(shots, 'places')],
      { cwd: shots, env: { ...process.env, LC_ALL: 'C' } });
    assert.strictEqual(run.status, 3, 'the headless run ends waiting for a key: ' + run.stderr);
    const { page, errors } = await openPage(browser, url);
    const differ = [];
    for (let i = 0; i <= keys.length; i++) {
      if (i > 0) await typeSettled(page, keys[i - 1]);
      if (!(await settledRows(page)).equals(pngRows(path.join(shots, `k${i}.png`))))
        differ.push(`after ${i} keys (${keys.slice(0, i).join('')})`);
    }
    assert.deepStrictEqual(differ, []);
    assert.deepStrictEqual(errors, []);
    fs.rmSync(shots, { recursive: true });
    await page.close();
  });

  test('the keypad: the cursor pad without Num Lock, digits with it', async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    await typeAll(page, START);
    // What a browser reports of a keypad key: its place, its key's name, Num Lock.
    const keypad = async (code, key, numLock) => {
      const before = await settledCount(page);
      await page.evaluate(([code, key, numLock]) => window.dispatchEvent(
        new KeyboardEvent('keydown', { code, key, modifierNumLock: numLock })), [code, key, numLock]);
      await page.waitForFunction(n => Module._qc_settled_count() > n, before);
      return screenText(page);
    };
    assert.match(await keypad('Numpad2', 'ArrowDown', false), /choice\? <Enter> 2/);
    assert.match(await keypad('Numpad2', 'ArrowDown', false), /choice\? <Enter> 3/);
    assert.match(await keypad('Numpad8', 'ArrowUp', false), /choice\? <Enter> 2/);
    assert.match(await keypad('Numpad4', '4', true), /choice\? <Enter> 4/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test("a teacher's disk picked as a folder, and as a zip file", async (browser, url) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'qc-web-disk-'));
    const disk = path.join(work, 'my-disk');
    const examples = fs.readdirSync(path.join(ROOT, 'examples')).filter(n => n.endsWith('.qd'))
      .map(n => path.join(ROOT, 'examples', n));
    const build = childProcess.spawnSync(path.join(NATIVE, 'quad-disk'), ['build', ...examples, '-o', disk]);
    assert.strictEqual(build.status, 0, String(build.stderr));
    // Deflated, in a folder of its own, as a teacher's zip program makes it.
    const zip = path.join(work, 'my-disk.zip');
    childProcess.execFileSync('python3', ['-c', 'import sys, shutil; shutil.make_archive(sys.argv[1], "zip", sys.argv[2], "my-disk")',
      zip.slice(0, -4), work]);
    for (const [input, source] of [['#disk-folder', disk], ['#disk-zip', zip]]) {
      const { page, errors } = await openPage(browser, url);
      await page.setInputFiles(input, source);
      await page.waitForFunction(() => /^\d+ files/.test(document.getElementById('disk-note').textContent));
      assert.match(await page.textContent('#disk-note'), /^11 files/);
      await typeAll(page, 'Ann<Enter>12/01/88<Enter>y<Enter>y<Enter>a<Enter><Enter>');
      assert.match(await screenText(page), /order\.prb/, input);
      assert.deepStrictEqual(errors, []);
      await page.close();
    }
    fs.rmSync(work, { recursive: true });
  });

  test('?course=N: the course of that seed, made at the start, its report naming the seed', async (browser, url) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'qc-course-'));
    childProcess.execFileSync(path.join(NATIVE, 'course-gen'), ['--seed', '11', '-o', work]);
    const { page, errors, loadMs } = await openPage(browser, url + '?course=11');
    figures['page load to title, course of a seed made first (ms)'] = loadMs;
    // Factoring, Factor Polynomials, Solve It from problem 1: the seed's problem.
    await typeAll(page, START + '3<Enter>2<Enter>3<Enter><Enter>');
    const answer = tokens(courseAnswer('13-fac-pol.qd', 1, work));
    for (const token of answer.slice(0, -1)) await typeSettled(page, token);
    await page.keyboard.press('Enter');
    await page.waitForFunction(praises => praises.some(p =>
      Module.UTF8ToString(Module._qc_screen_text()).includes(p)), PRAISES, { polling: 5, timeout: 5000 });
    await page.waitForFunction(() => /Score/.test(Module.UTF8ToString(Module._qc_screen_text())));
    await typeSettled(page, '<Esc>');
    await typeSettled(page, 'P');
    const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
    assert.match(fs.readFileSync(await download.path(), 'latin1'), /FILE: Factor Polynomials, course 11\r\n/);
    assert.deepStrictEqual(errors, []);
    await page.close();
    fs.rmSync(work, { recursive: true });
  });

  test('options in the address it does not know are left alone, with a word on the console', async (browser, url) => {
    const page = await browser.newPage();
    const warnings = [];
    page.on('console', m => { if (m.type() === 'warning') warnings.push(m.text()); });
    await page.goto(url + '?utm_source=class&seed=5');
    await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
    assert.match(await screenText(page), /Name: <Enter>/);
    assert(!(await page.isVisible('#ended')), 'the tutor ended');
    assert(warnings.some(w => /utm_source/.test(w)), `no warning: ${warnings}`);
    await page.close();
  });
};
