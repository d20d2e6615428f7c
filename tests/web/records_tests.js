// SPDX-License-Identifier: GPL-3.0-or-later
// The school's records in the browser's storage: a reload keeps the visit's
// reports, its scores and the student's place; the report numbers go on; a
// run asks before the page is left; the students can be forgotten.
'use strict';

const assert = require('assert');
const fs = require('fs');
const { START, TO_PROBLEM, courseAnswer, openPage, screenText, typeSettled, typeAll } =
  require('./page_support');

// Problem n of a topic answered, the score, a printed report, the menu: the report's name.
async function printedRun(page, n, file = '01-signed-add.qd') {
  await typeAll(page, courseAnswer(file, n) + '<Esc>');
  assert.strictEqual(await page.evaluate(() => window.onbeforeunload !== null), true,
    'no question before leaving in the middle of a run');
  await typeSettled(page, 'P');
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  await page.waitForFunction(() => /P to print/.test(Module.UTF8ToString(Module._qc_screen_text())));
  await typeSettled(page, '<Esc>');
  // The run ends on the way to the menu, after its records are read afresh
  // from the browser's storage: the question before leaving goes with it.
  await page.waitForFunction(() => window.onbeforeunload === null, null, { timeout: 10000 });
  return download.suggestedFilename();
}

const settled = page =>
  page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
const listed = page => page.$$eval('#reports a', links => links.map(a => a.textContent));
const scores = page =>
  page.evaluate(async () => (await fetch(document.getElementById('scores').href)).text());

module.exports = test => {
  test('a reload keeps the reports, the scores and the place; the numbers go on', async (browser, url) => {
    let { page, errors } = await openPage(browser, url);
    await typeAll(page, START + TO_PROBLEM);
    assert.strictEqual(await printedRun(page, 1), 'report-0001.txt');
    // Stored in the background: give it a moment, then come back.
    await page.waitForTimeout(500);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
    assert.deepStrictEqual(await listed(page), ['scores.csv', 'report-0001.txt']);
    assert.match(await scores(page), /\r\n"Ann",.*,yes\r\n$/);
    // The same student: the start question proposes problem 2.
    await typeAll(page, START + '1<Enter>1<Enter>3<Enter>');
    assert.match(await screenText(page), /Begin with problem\? <Enter> 2\n/);
    await typeSettled(page, '<Enter>');
    assert.strictEqual(await printedRun(page, 2), 'report-0002.txt');
    const lines = (await scores(page)).split('\r\n').filter(line => line.startsWith('"Ann"'));
    assert.strictEqual(lines.length, 2);

    // Forgotten, the student starts at problem 1 again; the reports stay.
    page.once('dialog', dialog => dialog.accept());
    await page.click('#forget');
    await page.waitForTimeout(500);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
    assert.deepStrictEqual(await listed(page), ['scores.csv', 'report-0001.txt', 'report-0002.txt']);
    await typeAll(page, START + '1<Enter>1<Enter>3<Enter>');
    assert.match(await screenText(page), /Begin with problem\? <Enter> 1\n/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('two tabs of one student each keep their run: no place, report or line is lost', async (browser, url) => {
    const context = await browser.newContext({ viewport: { width: 960, height: 720 }, acceptDownloads: true });
    const [one, two] = [await context.newPage(), await context.newPage()];
    for (const page of [one, two]) {
      await page.goto(url);
      await settled(page);
      await typeAll(page, START);
    }
    // Add in the first tab, Subtract in the second, each printed.
    await typeAll(one, '1<Enter>1<Enter>3<Enter><Enter>');
    await typeAll(two, '1<Enter>2<Enter>3<Enter><Enter>');
    const first = await printedRun(one, 1);
    await one.waitForTimeout(500);
    const second = await printedRun(two, 1, '02-signed-sub.qd');
    assert.notStrictEqual(first, second, 'two reports of one name');
    await two.waitForTimeout(500);
    const three = await context.newPage();
    await three.goto(url);
    await settled(three);
    assert.deepStrictEqual(await listed(three), ['scores.csv', first, second]);
    const lines = (await scores(three)).split('\r\n').filter(line => line.startsWith('"Ann"'));
    assert.strictEqual(lines.length, 2);
    // Both places are kept: each topic proposes its problem 2.
    await typeAll(three, START + '1<Enter>1<Enter>3<Enter>');
    assert.match(await screenText(three), /Begin with problem\? <Enter> 2\n/);
    await typeAll(three, '<Esc>5<Enter>2<Enter>3<Enter>');
    assert.match(await screenText(three), /Begin with problem\? <Enter> 2\n/);
    await context.close();
  });
};
