// The page's voice in a real browser: the sound toggle, remembered across a
// reload, starts the program with its voice; when the program reads, the
// page calls the browser's speech (with a French voice) or plays the
// server's sound (without one). The browser's speech and audio are stood in
// for, so that what the page asks of them can be read.
//   node speech.js URL CHROMIUM PROFILE_DIR voice|audio
'use strict';
const { withBrowser, waitFor } = require('./browser_page');

const [url, chromium, profile, mode] = process.argv.slice(2);

withBrowser(chromium, profile, async (browser) => {
  const page = await browser.newPage();
  await page.evaluateOnNewDocument((withVoice) => {
    window.__said = [];
    window.__played = [];
    const voices = withVoice ? [{ lang: 'fr-FR', name: 'français' }] : [];
    Object.defineProperty(window, 'speechSynthesis', {
      value: {
        getVoices: () => voices,
        speak: (u) => window.__said.push(u.lang + ' ' + u.text),
        cancel: () => window.__said.push('(hush)'),
      },
    });
    window.SpeechSynthesisUtterance = class { constructor(text) { this.text = text; } };
    window.Audio = class {
      constructor(src) { window.__played.push(src); }
      play() { return Promise.resolve(); }
      pause() {}
    };
  }, mode === 'voice');
  await page.setViewport({ width: 1024, height: 700 });
  await page.goto(url, { waitUntil: 'load' });
  await waitFor(page, '[ENTREE]');
  const before = await page.$eval('#voice', (e) => e.textContent);
  await page.click('#voice');
  const after = await page.$eval('#voice', (e) => e.textContent);
  if (before !== 'Son : non' || after !== 'Son : oui') throw new Error('toggle: ' + before + ' / ' + after);
  await page.reload({ waitUntil: 'load' });
  await waitFor(page, '[ENTREE]');
  if ((await page.$eval('#voice', (e) => e.textContent)) !== 'Son : oui') throw new Error('not remembered');
  console.log('sound on, remembered');

  await page.keyboard.press('Enter');
  await waitFor(page, 'Eleve : ');
  await page.keyboard.type('lou', { delay: 80 });
  await page.keyboard.press('Enter');
  await waitFor(page, 'STATION');
  await page.keyboard.press('Enter');
  await waitFor(page, 'Commencer');
  await page.keyboard.type('c');
  await waitFor(page, 'LECTURE');
  if (mode === 'voice') {
    await page.waitForFunction(() => window.__said.length >= 2, { timeout: 15000 });
    const said = await page.evaluate(() => window.__said);
    console.log('spoken: ' + said.join(' | '));
  } else {
    await page.waitForFunction(() => window.__played.length >= 1, { timeout: 15000 });
    const played = await page.evaluate(() => window.__played[0].slice(0, 27));
    const said = await page.evaluate(() => window.__said.filter((s) => s !== '(hush)').length);
    console.log('played: ' + played + ', spoken: ' + said);
  }
});
