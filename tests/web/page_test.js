// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in Debian's chromium, served from build-web/ on localhost: typed
// keys drive the lesson through the start-up dialog, a problem answered right
// and a printed report; the screens match the headless backend's key for key;
// and the figures of the page (load time, frames a second, idle CPU) are printed.
// Arguments: a part of a test's name, to run only the tests whose name has it.
'use strict';

const { chromium } = require('playwright-core');
const { CHROMIUM, serve } = require('./page_support');

const tests = [];
const test = (name, body) => tests.push({ name, body });
const figures = {};
require('./lesson_tests')(test, figures);
require('./access_tests')(test);
require('./records_tests')(test);
const { sizeFigures } = require('./figure_tests')(test, figures);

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
