// SPDX-License-Identifier: GPL-3.0-or-later
// The page for those who listen, point or tap: the live region's text, Tab
// between the screen and the page's controls, taps on the screen, the
// on-screen keyboard, and the page offline.
'use strict';

const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const {
  ROOT, NATIVE, START, TO_PROBLEM, PRAISES, courseAnswer, openPage, screenText, settledCount, typeAll,
} = require('./page_support');

const spoken = page => page.textContent('#spoken');

// A phone held upright, touched rather than typed at.
async function openPhone(browser, url) {
  const context = await browser.newContext({ viewport: { width: 390, height: 844 }, hasTouch: true, isMobile: true });
  const page = await context.newPage();
  const errors = [];
  page.on('pageerror', e => errors.push(e.message));
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  await page.goto(url);
  await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
  return { context, page, errors };
}

// Taps, then waits until the program has settled on what the tap did.
async function tapSettled(page, tap) {
  const before = await settledCount(page);
  await tap();
  await page.waitForFunction(n => Module._qc_settled_count() > n, before);
}

// A tap on a key of the on-screen keyboard, found by its name as a screen
// reader would find it.
const tapKey = (page, name) => tapSettled(page, () => page.getByRole('button', { name, exact: true }).tap());

// A tap on the screen at pixel x, y of its 320 x 200.
async function tapScreen(page, x, y) {
  const box = await page.locator('#screen').boundingBox();
  await tapSettled(page, () => page.touchscreen.tap(box.x + (x + 0.5) * box.width / 320, box.y + (y + 0.5) * box.height / 200));
}

// The contrast of two CSS colours, as WCAG counts it.
function contrast(a, b) {
  const luminance = c => {
    const [r, g, bl] = c.match(/\d+(\.\d+)?/g).slice(0, 3).map(v => {
      const s = v / 255;
      return s <= 0.03928 ? s / 12.92 : ((s + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * r + 0.7152 * g + 0.0722 * bl;
  };
  const [hi, lo] = [luminance(a), luminance(b)].sort((x, y) => y - x);
  return (hi + 0.05) / (lo + 0.05);
}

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
    // Without a touch screen the keyboard shows on request.
    assert(!(await page.isVisible('#keyboard')));
    await page.click('#keyboard-button');
    assert(await page.isVisible('#keyboard'));
    assert.strictEqual(await page.getAttribute('#keyboard-button', 'aria-pressed'), 'true');
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test('a phone, by taps alone: from the name to a right answer and its praise', async (browser, url) => {
    const { context, page, errors } = await openPhone(browser, url);
    assert(await page.isVisible('#keyboard'), 'the keyboard shows by itself on a touch screen');
    for (const key of ['a', 'n', 'n', 'Enter', '1', '2', '/', '0', '1', '/', '8', '8', 'Enter'])
      await tapKey(page, key);
    await tapScreen(page, 147, 88);   // Y of "Sound effects? (Y/N)"
    await tapScreen(page, 203, 108);  // N of "Your own data disk? (Y/N)"
    assert.match(await screenText(page), /SUBJECTS:/);
    await tapScreen(page, 60, 67);    // 1. Positive/ Negative Numbers
    await tapScreen(page, 30, 83);    // 1. Add
    await tapScreen(page, 100, 104);  // 3. Solve It
    await tapKey(page, 'Enter');      // from problem 1
    assert.match(await spoken(page), /^negative 4 plus negative 3\./);
    await tapScreen(page, 164, 80);   // the second blank of -7
    await tapKey(page, '7');
    await tapScreen(page, 148, 80);   // its sign
    await tapKey(page, '-');
    await tapSettled(page, () => page.getByRole('button', { name: 'Enter', exact: true }).tap());
    await page.waitForFunction(praises => praises.some(p => document.getElementById('spoken').textContent.startsWith(p)),
      PRAISES, { timeout: 10000 });
    // Every key of the keyboard is a button named for what it types.
    const names = await page.$$eval('#keyboard button', bs => bs.map(b => b.getAttribute('aria-label') || b.textContent));
    for (const name of ['a', 'z', '0', '+', '-', '^', '/', '(', ')', '=', ',', '.', 'space', 'Enter', 'Esc',
                        'Backspace', 'Left', 'Right', 'Up', 'Down', 'Hint'])
      assert(names.includes(name), `no key named ${name}`);
    assert.deepStrictEqual(errors, []);
    await context.close();
  });

  test("the page's controls leave the screen whole, their text readable, in both orientations", async (browser, url) => {
    for (const viewport of [{ width: 390, height: 844 }, { width: 1024, height: 768 }, { width: 844, height: 390 }]) {
      const context = await browser.newContext({ viewport, hasTouch: true, isMobile: true });
      const page = await context.newPage();
      await page.goto(url + '?seed=abc');
      await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
      const found = await page.evaluate(() => {
        const screen = document.getElementById('screen').getBoundingClientRect();
        const over = [], texts = [];
        for (const e of document.querySelectorAll('#bar *, #keyboard *')) {
          const r = e.getBoundingClientRect();
          if (r.width === 0 || r.height === 0 || e.classList.contains('unseen')) continue;
          if (r.left < screen.right && screen.left < r.right && r.top < screen.bottom && screen.top < r.bottom)
            over.push(e.id || e.textContent);
          if (![...e.childNodes].some(n => n.nodeType === 3 && n.textContent.trim())) continue;
          let back = e;
          while (back && getComputedStyle(back).backgroundColor.match(/rgba\(.*, 0\)|transparent/)) back = back.parentElement;
          texts.push([e.textContent.trim().slice(0, 40), getComputedStyle(e).color,
                      back ? getComputedStyle(back).backgroundColor : 'rgb(0, 0, 0)']);
        }
        return { over, texts, screen: [screen.width, screen.height] };
      });
      assert.deepStrictEqual(found.over, [], `${viewport.width}x${viewport.height}: over the screen`);
      const faint = found.texts.filter(([, fg, bg]) => contrast(fg, bg) < 4.5);
      assert.deepStrictEqual(faint, [], `${viewport.width}x${viewport.height}: text below 4.5:1`);
      assert(found.texts.some(([text]) => text.startsWith('The address gives seed=abc')), 'the bad seed is said on the page');
      assert(found.screen[0] >= 0.55 * viewport.width || found.screen[1] >= 0.55 * viewport.height, 'a small screen');
      await context.close();
    }
  });

  test('an address it cannot use is said on the page and the tutor runs with its defaults', async (browser, url) => {
    const page = await browser.newPage();
    await page.goto(url + '?seed=abc&demo=bogus');
    await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0);
    const notice = await page.textContent('#notice');
    assert.match(notice, /seed=abc, but seed must be a whole number/);
    assert.match(notice, /demo=bogus, but demo must be one of fireworks0/);
    assert.match(await screenText(page), /Name: <Enter>/);
    assert(!(await page.isVisible('#ended')), 'the tutor ended');
    await page.close();
  });

  test("a teacher's folder of sources is named as sources to build with quad-disk", async (browser, url) => {
    const { page, errors } = await openPage(browser, url);
    await page.setInputFiles('#disk-folder', path.join(ROOT, 'examples'));
    await page.waitForFunction(() => document.getElementById('disk-note').textContent !== '');
    assert.match(await page.textContent('#disk-note'), /sources of a disk \(\.qd files\).*quad-disk build/);
    assert.deepStrictEqual(errors, []);
    await page.close();
  });

  test("a listed file that cannot be read is said on the page", async (browser, url) => {
    const work = fs.mkdtempSync(path.join(os.tmpdir(), 'qc-web-unread-'));
    const examples = fs.readdirSync(path.join(ROOT, 'examples')).filter(n => n.endsWith('.qd'))
      .map(n => path.join(ROOT, 'examples', n));
    const build = childProcess.spawnSync(path.join(NATIVE, 'quad-disk'), ['build', ...examples, '-o', work]);
    assert.strictEqual(build.status, 0, String(build.stderr));
    fs.rmSync(path.join(work, 'order.prb'));  // the list's first file
    const { page, errors } = await openPage(browser, url);
    await page.setInputFiles('#disk-folder', work);
    await page.waitForFunction(() => /^\d+ files/.test(document.getElementById('disk-note').textContent));
    await typeAll(page, 'Ann<Enter>12/01/88<Enter>y<Enter>y<Enter>a<Enter><Enter>1<Enter><Enter><Enter>');
    // The screen's message comes and goes before the menu is back; it was said.
    assert.match(await spoken(page), /This file cannot be read\./);
    assert.match(await page.textContent('#notice'), /The file order\.prb could not be read from the teacher's disk\./);
    assert.deepStrictEqual(errors, []);
    fs.rmSync(work, { recursive: true });
    await page.close();
  });

  test('a demo waits for a key or a tap, then plays from its start and is heard', async (browser, url) => {
    const page = await browser.newPage();
    await page.goto(url + '?demo=jingles');
    await page.waitForSelector('#hear', { state: 'visible' });
    assert.match(await page.textContent('#hear'), /press a key or tap to hear it/i);
    await page.waitForTimeout(500);
    assert.strictEqual(await page.evaluate(() => Module.framesDrawn), 0, 'the demo began before the key');
    await page.mouse.click(10, 10);
    await page.waitForFunction(() => Module.soundPlayed > 4800, null, { timeout: 10000 });
    assert(!(await page.isVisible('#hear')));
    await page.close();
  });

  test('a page loaded once reloads without the network, and names what a home screen needs', async (browser, url) => {
    const context = await browser.newContext();
    const page = await context.newPage();
    const errors = [];
    page.on('pageerror', e => errors.push(e.message));
    await page.goto(url);
    await page.waitForFunction(() => navigator.serviceWorker && navigator.serviceWorker.controller !== null,
      null, { timeout: 20000 });
    const manifest = await page.evaluate(async () =>
      (await fetch(document.querySelector('link[rel=manifest]').href)).json());
    assert.strictEqual(manifest.name, 'QUAD-CRUSHER');
    assert.strictEqual(manifest.display, 'standalone');
    assert(manifest.icons.some(i => i.sizes === '256x256'), 'no large icon');
    await context.setOffline(true);
    await page.reload();
    await page.waitForFunction(() => window.Module && Module.framesDrawn > 0 && Module._qc_settled_count() > 0,
      null, { timeout: 20000 });
    assert.match(await screenText(page), /Name: <Enter>/);
    await typeAll(page, START);
    assert.match(await screenText(page), /SUBJECTS:/);
    assert.deepStrictEqual(errors, []);
    await context.close();
  });
};
