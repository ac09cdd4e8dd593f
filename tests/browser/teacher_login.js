// The teacher's page in a real browser: a wrong password is refused, the
// right one shows the programs, and the results viewer starts.
//   node teacher_login.js URL CHROMIUM PROFILE_DIR PASSWORD
'use strict';
const puppeteer = require('puppeteer-core');

const [url, chromium, profile, password] = process.argv.slice(2);

async function waitForText(page, text, ms = 15000) {
  const end = Date.now() + ms;
  let seen = [];
  while (Date.now() < end) {
    seen = await page.$$eval('.xterm-rows > div',
                             (divs) => divs.map((d) => d.textContent.replace(/\u00a0/g, ' ')));
    if (seen.some((r) => r.includes(text))) return;
    await new Promise((r) => setTimeout(r, 100));
  }
  throw new Error('the page never showed "' + text + '":\n' + seen.join('\n'));
}

async function login(page, typed) {
  await page.$eval('#password', (e) => { e.value = ''; });
  await page.type('#password', typed);
  await page.click('#login-form button');
}

(async () => {
  const browser = await puppeteer.launch({
    executablePath: chromium,
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-dev-shm-usage', '--no-first-run'],
  });
  try {
    const page = await browser.newPage();
    await page.goto(url + 'teacher/', { waitUntil: 'load' });
    await page.waitForSelector('#login:not([hidden])', { timeout: 15000 });
    console.log('password asked');

    await login(page, password + 'x');
    await page.waitForSelector('#login-error:not([hidden])', { timeout: 15000 });
    if (!(await page.$eval('#choose', (e) => e.hidden))) throw new Error('programs shown');
    console.log('wrong password refused');

    await login(page, password);
    await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
    console.log('programs offered');
    // The session is the browser's: a reload needs no password again.
    await page.reload({ waitUntil: 'load' });
    await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
    await page.click('#choose button[data-program="ombitut"]');
    await waitForText(page, 'tuteur');
    console.log('viewer started');
  } finally {
    await browser.close();
  }
})().catch((e) => {
  console.error(String(e && e.stack || e));
  process.exit(1);
});
