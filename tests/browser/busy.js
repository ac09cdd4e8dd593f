// What the page says when the server refuses: a second tab of an address
// that may run one program, then a page served from another origin.
//   node busy.js URL CHROMIUM PROFILE_DIR
'use strict';
const { withBrowser, waitFor } = require('./browser_page');

const [url, chromium, profile] = process.argv.slice(2);

async function endedText(page) {
  await page.waitForSelector('#ended:not([hidden])', { timeout: 15000 });
  return page.$eval('#ended-text', (e) => e.textContent);
}

withBrowser(chromium, profile, async (browser) => {
  const first = await browser.newPage();
  await first.goto(url, { waitUntil: 'load' });
  await waitFor(first, '[ENTREE]');
  console.log('first tab runs ombi');

  const second = await browser.newPage();
  await second.goto(url, { waitUntil: 'load' });
  const said = await endedText(second);
  if (said !== 'Trop de sessions depuis cette adresse : réessayez dans un moment.')
    throw new Error('the second tab says: ' + said);
  console.log('second tab told busy');
});
