// The web page in Debian's chromium, served from build-web/ on localhost: typed
// keys drive the lesson through the start-up dialog, a problem answered right
// and a printed report; the screens match the headless backend's key for key;
// and the figures of the page (load time, frames a second, idle CPU) are printed.
'use strict';

const { chromium } = require('playwright-core');
const assert = require('assert');
const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const zlib = require('zlib');

const ROOT = path.resolve(__dirname, '../..');
const SITE = path.join(ROOT, 'build-web');
const NATIVE = path.join(ROOT, 'build');
const CHROMIUM = process.env.CHROMIUM || '/usr/bin/chromium';

const START = 'Ann<Enter>12/01/88<Enter>y<Enter>n<Enter>';   // name, date, sound on, the bundled disk
const TO_PROBLEM = '1<Enter>1<Enter>3<Enter><Enter>';       // Signed Numbers, Addition, Solve It, from 1
const PRAISES = ['Way to go!', 'Congratulations!', 'Far out!', 'Awesome!', 'All Right!'];

// The keys that answer record n of a course source right: the blanks of its
// two answer lines, the second reached with Down.
function courseAnswer(file, n) {
  const source = fs.readFileSync(path.join(ROOT, 'course', file), 'latin1');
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
                '.data': 'application/octet-stream' };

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

const tests = [];
const test = (name, body) => tests.push({ name, body });
const figures = {};

test('typed keys: dialog, subjects, a right answer praised, the report downloaded, the end', async (browser, url) => {
  const { page, errors, loadMs } = await openPage(browser, url);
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
  assert.match(await screenText(page), /Be sure printer is on/);
  const [download] = await Promise.all([page.waitForEvent('download'), page.keyboard.press('Enter')]);
  assert.match(download.suggestedFilename(), /^report-\d{4}\.txt$/);
  const report = fs.readFileSync(await download.path(), 'latin1');
  assert.match(report, /Ann/);
  assert.match(report, /\r\n/);
  // The scores file of the visit, its line for the report included.
  const scores = await page.evaluate(async () => (await fetch(document.getElementById('scores').href)).text());
  assert.match(scores, /^name,date,file,.*\r\n"Ann",/);
  // Its print button hands the same text to the browser's print dialog.
  await page.evaluate(() => { window.print = () => { window.printed = document.getElementById('print-sheet').textContent; }; });
  await page.click('#reports button');
  const printed = await page.evaluate(() => window.printed);
  assert.equal(printed, report.replace(/\r\n/g, '\n'));
  await page.focus('#screen');
  await page.waitForFunction(() => Module._qc_screen_text && /P to print/.test(Module.UTF8ToString(Module._qc_screen_text())));
  await page.keyboard.press('Escape');
  await page.waitForFunction(() => /Exit/.test(Module.UTF8ToString(Module._qc_screen_text())));
  await page.keyboard.press('6');
  await page.keyboard.press('Enter');
  await page.waitForSelector('#ended', { state: 'visible', timeout: 10000 });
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
  const run = childProcess.spawnSync(path.join(NATIVE, 'quad-crusher'),
    ['--backend', 'headless', '--disk', path.join(NATIVE, 'disk'), '--screenshots', shots, '--keys', shotScript],
    { cwd: shots });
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

// The main thread's busy share of the wall clock while the page waits for ms.
test('options in the address it does not know are left alone, with a word on the console', async (browser, url) => {
  const page = await browser.newPage();
  const warnings = [];
  page.on('console', m => { if (m.type() === 'warning') warnings.push(m.text()); });
  await page.goto(url + '?utm_source=class&seed=5');
  await page.waitForFunction(() => window.Module && Module._qc_settled_count && Module._qc_settled_count() > 0);
  assert.match(await screenText(page), /Name: <Enter>/);
  assert(!(await page.isVisible('#ended')), 'the tutor ended');
  assert(warnings.some(w => /utm_source/.test(w)), `no warning: ${warnings}`);
  await page.close();
});

async function cpuWhileWaiting(page, ms) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send('Performance.enable');
  const busy = async () => (await cdp.send('Performance.getMetrics')).metrics.find(m => m.name === 'TaskDuration').value;
  const before = await busy(), from = Date.now();
  await page.waitForTimeout(ms);
  return +(100 * ((await busy()) - before) / ((Date.now() - from) / 1000)).toFixed(1);
}

test('figures: CPU while waiting for a key, frames a second in the finale', async (browser, url) => {
  const { page } = await openPage(browser, url);
  figures['CPU of the tab at the name prompt, cursor blinking (%)'] = await cpuWhileWaiting(page, 5000);
  // Beside it, in the same run: a page that only blinks one cell of a canvas
  // of the same size, four times a second.
  const blink = await browser.newPage({ viewport: { width: 960, height: 720 } });
  await blink.setContent(`<canvas id="c" width="960" height="720"></canvas><script>
    const g = document.getElementById('c').getContext('2d'); let on = false;
    setInterval(() => { on = !on; g.fillStyle = on ? '#fff' : '#000'; g.fillRect(480, 360, 24, 3); }, 250);
  </script>`);
  figures['CPU of a page that blinks one canvas cell, beside it (%)'] = await cpuWhileWaiting(blink, 5000);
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

(async () => {
  sizeFigures();
  const { server, url } = await serve();
  const browser = await chromium.launch({ executablePath: CHROMIUM, args: ['--no-sandbox'] });
  let failed = 0;
  const only = process.argv[2];
  for (const { name, body } of tests) {
    if (only && !name.includes(only)) continue;
    const started = Date.now();
    try {
      await body(browser, url);
      console.log(`ok    ${name} (${Date.now() - started} ms)`);
    } catch (e) {
      failed++;
      console.log(`FAIL  ${name}\n${e.stack || e}`);
    }
  }
  await browser.close();
  server.close();
  for (const [name, value] of Object.entries(figures)) console.log(`figure: ${name}: ${value}`);
  process.exit(failed ? 1 : 0);
})();
