// What the browser scripts share: Debian's chromium started headless on a
// profile of its own, and the terminal's rows as the page shows them.
'use strict';
const puppeteer = require('puppeteer-core');

// Runs body(browser) on a fresh headless browser, closed afterwards; a
// failure is printed and ends the script with status 1.
function withBrowser(chromium, profile, body) {
  (async () => {
    const browser = await puppeteer.launch({
      executablePath: chromium,
      headless: true,
      userDataDir: profile,
      args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
    });
    try {
      await body(browser);
    } finally {
      await browser.close();
    }
  })().catch((e) => {
    console.error(String(e && e.stack || e));
    process.exit(1);
  });
}

async function rows(page) {
  return page.$$eval('.xterm-rows > div',
                     (divs) => divs.map((d) => d.textContent.replace(/\u00a0/g, ' ')));
}

// Waits until a row shows text; gives the rows then.
async function waitFor(page, text, ms = 15000) {
  const end = Date.now() + ms;
  let seen = [];
  while (Date.now() < end) {
    seen = await rows(page);
    if (seen.some((r) => r.includes(text))) return seen;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page never showed "' + text + '":\n' + seen.join('\n'));
}

module.exports = { withBrowser, rows, waitFor };
