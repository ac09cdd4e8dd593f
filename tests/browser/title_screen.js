// The page in a real browser: Debian's chromium, driven by puppeteer-core.
// The title screen shows, a click on [ENTREE] goes on, typing reaches the
// name prompt; when the program ends the page says so, and a new session
// starts on the title screen again.
//   node title_screen.js URL CHROMIUM PROFILE_DIR [SCREENSHOT.png]
'use strict';
const { withBrowser, waitFor } = require('./browser_page');

const [url, chromium, profile, shot] = process.argv.slice(2);

withBrowser(chromium, profile, async (browser) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1024, height: 700 });
  await page.goto(url, { waitUntil: 'load' });
  const title = await waitFor(page, '[ENTREE]');
  if (!title.some((r) => r.includes('O.M.B.I'))) throw new Error('no title:\n' + title.join('\n'));
  if (title.length !== 25) throw new Error('the terminal has ' + title.length + ' rows');
  console.log('title screen');

  // The button's cell, then its place in the page.
  const row = title.findIndex((r) => r.includes('[ENTREE]'));
  const col = title[row].indexOf('[ENTREE]');
  const box = await page.$eval('.xterm-screen', (e) => {
    const r = e.getBoundingClientRect();
    return { x: r.x, y: r.y, w: r.width, h: r.height };
  });
  // Held a moment, as a hand holds it.
  await page.mouse.click(box.x + (col + 4) * box.w / 80, box.y + (row + 0.5) * box.h / 25,
                         { delay: 150 });
  await waitFor(page, 'Eleve : ');
  console.log('name prompt');

  await page.keyboard.type('demo', { delay: 80 });
  await waitFor(page, 'Eleve : demo');
  console.log('typed at the name prompt');
  if (shot) await page.screenshot({ path: shot });

  // The lesson picker, Escape, then "Fin": the program ends.
  await page.keyboard.press('Enter');
  await waitFor(page, 'Sélectionner la leçon');
  await page.keyboard.press('Escape');
  await waitFor(page, 'Commencer');
  await page.keyboard.type('f');
  await page.waitForSelector('#ended:not([hidden])', { timeout: 15000 });
  const said = await page.$eval('#ended-text', (e) => e.textContent);
  if (said !== 'La session est terminée.') throw new Error('the end says: ' + said);
  console.log('session ended');
  await page.click('#again');
  await page.waitForSelector('#ended', { hidden: true, timeout: 5000 });
  await waitFor(page, '[ENTREE]');
  console.log('new session');
});
