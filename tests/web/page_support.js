// SPDX-License-Identifier: GPL-3.0-or-later
// What the page's tests share: a server for build-web/, a page loaded to its
// first screen, keys typed as the headless key scripts name them, the frames
// the program settled on and the headless backend's screenshots to hold them
// to, and the main thread's busy share while a page waits.
'use strict';

const assert = require('assert');
const fs = require('fs');
const http = require('http');
const path = require('path');
const zlib = require('zlib');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.join(ROOT, 'build-web');
const NATIVE = path.join(ROOT, 'build');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const START = 'Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>';   // name, date, sound on, the bundled disk
const TO_PROBLEM = '1<Enter>1<Enter>3<Enter><Enter>';       // Signed Numbers, Addition, Solve It, from 1
const PRAISES = ['Way to go!', 'Congratulations!', 'Far out!', 'Awesome!', 'All Right!'];

// The keys that answer record n of a course source (the bundled course's, or
// one in folder) right: the blanks of its two answer lines, the second reached
// with Down.
function courseAnswer(file, n, folder = path.join(ROOT, 'course')) {
  const source = fs.readFileSync(path.join(folder, file), 'latin1');
  const record = source.split(/^record /m).find(r => r.startsWith(n + '\n'));
  const lines = record.split('\n').filter(l => l.startsWith('answer:'));
  const blanks = lines.map(l => (l.match(/\[([^\]]*)\]/g) || []).map(b => b.slice(1, -1)).join(''));
  return blanks[0] + (blanks[0] && blanks[1] ? '<Down>' : '') + (blanks[1] || '') + '<Enter>';
}

// A key script (the headless syntax) as its keys, one token each.
function tokens(script) {
  return script.match(/<[^>]+>|[^<]/g);
}

const KEY_NAMES = { Enter: 'Enter', Esc: 'Escape', Down: 'ArrowDown', Up: 'ArrowUp',
                    Left: 'ArrowLeft', Right: 'ArrowRight', Bksp: 'Backspace', Del: 'Delete' };
function playwrightKey(token) {
  if (token.length === 1) return token;
  const name = token.slice(1, -1);
  if (/^C-.$/.test(name)) return 'Control+' + name[2];
  assert(KEY_NAMES[name], 'no key for ' + token);
  return KEY_NAMES[name];
}

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
                '.data': 'application/octet-stream', '.webmanifest': 'application/manifest+json',
                '.png': 'image/png' };

// A plain static server on a free port of localhost: the page needs nothing more.
function serve() {
  const server = http.createServer((request, response) => {
    const name = path.basename(new URL(request.url, 'http://localhost').pathname) || 'index.html';
    const file = path.join(SITE, name);
    if (!fs.existsSync(file)) {
      response.writeHead(404);
      response.end();
      return;
    }
    response.writeHead(200, { 'Content-Type': TYPES[path.extname(name)] || 'application/octet-stream' });
    fs.createReadStream(file).pipe(response);
  });
  return new Promise(resolve => server.listen(0, '127.0.0.1', () =>
    resolve({ server, url: `http://127.0.0.1:${server.address().port}/` })));
}

// A fresh page, loaded up to the first screen that waits for a key (or, for a
// demo, that is drawn).
async function openPage(browser, url, demo = false) {
  const page = await browser.newPage({ viewport: { width: 960, height: 720 }, acceptDownloads: true });
  const errors = [];
  page.on('console', m => { if (m.type() === 'error') errors.push(m.text()); });
  page.on('pageerror', e => errors.push(e.message));
  const started = Date.now();
  await page.goto(url);
  // A demo waits for a key to be heard.
  if (demo) {
    await page.waitForSelector('#hear', { state: 'visible' });
    await page.keyboard.press('Space');
  }
  await page.waitForFunction(() => window.Module && Module.framesDrawn > 0);
  const loadMs = Date.now() - started;
  if (!demo) await page.waitForFunction(() => Module._qc_settled_count() > 0);
  return { page, errors, loadMs };
}

const screenText = page => page.evaluate(() => Module.UTF8ToString(Module._qc_screen_text()));
const settledCount = page => page.evaluate(() => Module._qc_settled_count());

// Types one key and waits until the program has taken it and settled.
async function typeSettled(page, token) {
  const before = await settledCount(page);
  await page.keyboard.press(playwrightKey(token));
  await page.waitForFunction(n => Module._qc_settled_count() > n, before);
}

async function typeAll(page, script) {
  for (const token of tokens(script)) await typeSettled(page, token);
}

// The 200 rows of 80 bytes of a frame, top row first, from the two banks.
function frameRows(video) {
  const rows = Buffer.alloc(16000);
  for (let r = 0; r < 200; r++)
    Buffer.from(video).copy(rows, 80 * r, 80 * (r >> 1) + 8192 * (r & 1), 80 * (r >> 1) + 8192 * (r & 1) + 80);
  return rows;
}

const settledRows = async page => frameRows(await page.evaluate(() =>
  Array.from(Module.HEAPU8.subarray(Module._qc_settled_frame(), Module._qc_settled_frame() + 16384))));

// The rows of a screenshot of the headless backend: a 2-bit palette PNG whose
// rows are the frame's rows (filter byte first, one byte a filter step).
function pngRows(file) {
  const png = fs.readFileSync(file);
  const chunks = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const raw = zlib.inflateSync(Buffer.concat(chunks));
  const rows = Buffer.alloc(16000);
  for (let r = 0; r < 200; r++) {
    const filter = raw[r * 81];
    for (let x = 0; x < 80; x++) {
      const left = x > 0 ? rows[r * 80 + x - 1] : 0;
      const up = r > 0 ? rows[(r - 1) * 80 + x] : 0;
      const corner = x > 0 && r > 0 ? rows[(r - 1) * 80 + x - 1] : 0;
      const p = left + up - corner;
      const pa = Math.abs(p - left), pb = Math.abs(p - up), pc = Math.abs(p - corner);
      const predictor = [0, left, up, (left + up) >> 1,
                         pa <= pb && pa <= pc ? left : pb <= pc ? up : corner][filter];
      rows[r * 80 + x] = (raw[r * 81 + 1 + x] + predictor) & 0xFF;
    }
  }
  return rows;
}

// The main thread's busy share of the wall clock while the page waits for ms,
// in per cent.
async function cpuWhileWaiting(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const before = await busy(), from = Date.now();
  await page.waitForTimeout(ms);
  return +(100 * ((await busy()) - before) / ((Date.now() - from) / 1000)).toFixed(2);
}

module.exports = {
  ROOT, SITE, NATIVE, CHROMIUM, START, TO_PROBLEM, PRAISES, courseAnswer, tokens, serve, openPage,
  screenText, settledCount, typeSettled, typeAll, settledRows, pngRows, cpuWhileWaiting,
};
