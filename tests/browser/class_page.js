// The class page in a real browser, from the teacher's page: the grid's
// cells, a pupil's chart points and a lesson's page, each kept as a
// screenshot; any request outside the server fails the script.
//   node class_page.js URL CHROMIUM PROFILE_DIR PASSWORD SHOT_DIR PUPIL
'use strict';
const path = require('path');
const { withBrowser } = require('./browser_page');

const [url, chromium, profile, password, shots, pupil] = process.argv.slice(2);

withBrowser(chromium, profile, async (browser) => {
  const page = await browser.newPage();
  await page.setViewport({ width: 1366, height: 768 });
  const outside = [];
  page.on('request', (r) => {
    if (!r.url().startsWith(url)) outside.push(r.url());
  });
  await page.goto(url + 'teacher/', { waitUntil: 'load' });
  await page.waitForSelector('#login:not([hidden])', { timeout: 15000 });
  await page.type('#password', password);
  await page.click('#login-form button');
  await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('#class-link')]);
  console.log('grid at ' + new URL(page.url()).pathname);

  const cells = await page.$$eval('table.grid', (tables) => {
    const t = tables[0];
    const lessons = [...t.querySelectorAll('thead th a')].map((a) => a.textContent);
    const out = [];
    for (const tr of t.querySelectorAll('tbody tr')) {
      const name = tr.querySelector('th').textContent;
      [...tr.querySelectorAll('td')].forEach((td, i) => {
        const b = td.querySelector('b');
        if (b) out.push('cell ' + name + '|' + lessons[i] + '|' + b.textContent);
      });
    }
    return out;
  });
  cells.forEach((c) => console.log(c));
  await page.screenshot({ path: path.join(shots, 'class_grid.png'), fullPage: true });

  const links = await page.$$('tbody th a');
  let link = null;
  for (const a of links) if ((await a.evaluate((e) => e.textContent)) === pupil) link = a;
  if (!link) throw new Error('no link for ' + pupil);
  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), link.click()]);
  console.log('points ' + (await page.$$eval('svg.chart circle.run', (c) => c.length)));
  await page.screenshot({ path: path.join(shots, 'class_pupil.png'), fullPage: true });

  await Promise.all([page.waitForNavigation({ waitUntil: 'load' }), page.click('h2 a')]);
  const hardest = await page.$$eval('tr.hardest', (r) => r.length);
  console.log('lesson page, hardest rows ' + hardest);
  await page.screenshot({ path: path.join(shots, 'class_lesson.png'), fullPage: true });

  // A tablet held upright: the grid scrolls inside its box, the page does not.
  await page.setViewport({ width: 768, height: 1024 });
  await page.goto(url + 'teacher/class', { waitUntil: 'load' });
  const wider = await page.evaluate(() => document.documentElement.scrollWidth > innerWidth);
  console.log('tablet page wider than the screen: ' + wider);
  await page.screenshot({ path: path.join(shots, 'class_grid_tablet.png') });

  if (outside.length) throw new Error('loaded from outside: ' + outside.join(' '));
  console.log('nothing from outside');
});
