// The teacher's page in a real browser: a wrong password is refused, the
// sixth in a row is told to wait, the right one after the wait shows the
// programs, and the results viewer starts.
//   node teacher_login.js URL CHROMIUM PROFILE_DIR PASSWORD
'use strict';
const { withBrowser, waitFor } = require('./browser_page');

const [url, chromium, profile, password] = process.argv.slice(2);

async function login(page, typed) {
  await page.$eval('#password', (e) => { e.value = ''; });
  await page.type('#password', typed);
  await page.click('#login-form button');
}

withBrowser(chromium, profile, async (browser) => {
  const page = await browser.newPage();
  await page.goto(url + 'teacher/', { waitUntil: 'load' });
  await page.waitForSelector('#login:not([hidden])', { timeout: 15000 });
  console.log('password asked');

  await login(page, password + 'x');
  await page.waitForSelector('#login-error:not([hidden])', { timeout: 15000 });
  if (!(await page.$eval('#choose', (e) => e.hidden))) throw new Error('programs shown');
  console.log('wrong password refused');

  for (let i = 2; i <= 6; ++i) {
    await login(page, password + i);
    await page.waitForFunction(() => document.getElementById('password').value === '' &&
                               !document.getElementById('login-error').hidden);
  }
  const wait = await page.$eval('#login-error', (e) => e.textContent);
  if (wait !== 'Trop de tentatives : réessayer dans 1 s') throw new Error('the sixth: ' + wait);
  console.log('told to wait');
  await new Promise((r) => setTimeout(r, 1100));

  await login(page, password);
  await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
  console.log('programs offered');
  // The session is the browser's: a reload needs no password again.
  await page.reload({ waitUntil: 'load' });
  await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
  await page.click('#choose button[data-program="ombitut"]');
  await waitFor(page, 'tuteur');
  console.log('viewer started');
});
