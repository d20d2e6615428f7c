// SPDX-License-Identifier: GPL-3.0-or-later
// The page for those who listen, point or tap: the live region's text, Tab
// between the screen and the page's controls, taps on the screen, the
// on-screen keyboard, and the page offline.
'use strict';

const assert = require('assert');
const {
  START, TO_PROBLEM, PRAISES, courseAnswer, openPage, screenText, typeAll,
} = require('./page_support');

const spoken = page => page.textContent('#spoken');

module.exports = (test) => {
  test('the live region says a problem as words, then the praise of a right answer', async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    assert.match(await spoken(page), /QUAD-CRUSHER! Name: <Enter>/);
    await typeAll(page, START + TO_PROBLEM);
    // The first problem of signed addition, its answer's blanks, where the cursor is.
    assert.match(await spoken(page), /^negative 4 plus negative 3\. blank blank\. Find the sum\..*blank 1 of 2$/);
    assert.match(await page.textContent('#screen-text'), /negative 4 plus negative 3\n/);
    await typeAll(page, courseAnswer('01-signed-add.qd', 1));
    const said = await spoken(page);
    assert(PRAISES.some(p => said.startsWith(p)), `no praise first in: ${said}`);
    // The canvas is a picture with a name, described by the screen's text.
    assert.strictEqual(await page.getAttribute('#screen', 'role'), 'img');
    assert.match(await page.getAttribute('#screen', 'aria-label'), /QUAD-CRUSHER/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test("Tab leaves the screen for the page's controls and Shift-Tab comes back; the browser keeps its keys", async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    const focused = () => page.evaluate(() => document.activeElement.id || document.activeElement.textContent);
    assert.strictEqual(await focused(), 'screen');
    await page.keyboard.press('Tab');
    assert.notStrictEqual(await focused(), 'screen');
    assert.strictEqual(await page.evaluate(() => document.activeElement.closest('#disk') !== null), true);
    await page.keyboard.press('Shift+Tab');
    assert.strictEqual(await focused(), 'screen');
    // Keys the lesson has no use for are not taken from the browser.
    const taken = await page.evaluate(() => ['KeyW', 'KeyR', 'KeyF', 'KeyL'].map(code => {
      const e = new KeyboardEvent('keydown', { code, key: code[3].toLowerCase(), ctrlKey: true, cancelable: true });
      window.dispatchEvent(e);
      return e.defaultPrevented;
    }).concat([['F5', 'F5', false], ['ArrowLeft', 'ArrowLeft', true]].map(([code, key, altKey]) => {
      const e = new KeyboardEvent('keydown', { code, key, altKey, cancelable: true });
      window.dispatchEvent(e);
      return e.defaultPrevented;
    })));
    assert.deepStrictEqual(taken, [false, false, false, false, false, false]);
    assert.match(await screenText(page), /Name: <Enter>/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });
};
