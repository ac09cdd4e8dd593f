// Cross-site WebSocket hijacking, tried in a real browser: the teacher logs
// in, then a page served from another port of 127.0.0.1 (the same site to
// the browser, which sends it the teacher's cookie) opens the teacher's
// sockets and the pupils' one, and posts a logout. Each must fail, and the
// teacher must still be logged in.
//   node cross_origin.js URL CHROMIUM PROFILE_DIR PASSWORD
'use strict';
const http = require('http');
const { withBrowser } = require('./browser_page');

const [url, chromium, profile, password] = process.argv.slice(2);
const wsBase = url.replace(/^http:/, 'ws:');

// Opens each socket and reports for each whether it opened and what came.
const attack = `<!doctype html><meta charset="utf-8"><script>
window.result = null;
const paths = ['teacher/ws/ombiedit', 'teacher/ws/ombitut', 'ws'];
Promise.all(paths.map((p) => new Promise((done) => {
  const ws = new WebSocket(${JSON.stringify(wsBase)} + p);
  const seen = { path: p, opened: false, bytes: 0 };
  ws.binaryType = 'arraybuffer';
  ws.onopen = () => { seen.opened = true; ws.send(new Uint8Array([13])); ws.send(new Uint8Array([13])); };
  ws.onmessage = (e) => { seen.bytes += e.data.byteLength || e.data.length; };
  ws.onclose = () => done(seen);
  setTimeout(() => { ws.close(); done(seen); }, 4000);
}))).then((all) => fetch(${JSON.stringify(url)} + 'teacher/logout',
    { method: 'POST', mode: 'no-cors', credentials: 'include' })
  .then(() => all, () => all)).then((all) => { window.result = all; });
</script>`;

function serveAttack() {
  return new Promise((resolve) => {
    const server = http.createServer((req, res) => {
      res.writeHead(200, { 'Content-Type': 'text/html; charset=utf-8' });
      res.end(attack);
    });
    server.listen(0, '127.0.0.1', () => resolve(server));
  });
}

withBrowser(chromium, profile, async (browser) => {
  const page = await browser.newPage();
  await page.goto(url + 'teacher/', { waitUntil: 'load' });
  await page.waitForSelector('#login:not([hidden])', { timeout: 15000 });
  await page.type('#password', password);
  await page.click('#login-form button');
  await page.waitForSelector('#choose:not([hidden])', { timeout: 15000 });
  console.log('teacher logged in');

  const server = await serveAttack();
  try {
    const other = 'http://127.0.0.1:' + server.address().port + '/';
    if (other.startsWith(url)) throw new Error('the attack is served by ombiweb itself');
    const evil = await browser.newPage();
    await evil.goto(other, { waitUntil: 'load' });
    await evil.waitForFunction('window.result !== null', { timeout: 15000 });
    const result = await evil.evaluate('window.result');
    for (const r of result) {
      if (r.opened || r.bytes > 0) throw new Error('the other page opened ' + JSON.stringify(r));
    }
    console.log('sockets refused to the other page');
  } finally {
    server.close();
  }

  // The teacher's own page still has its session.
  const status = await page.evaluate(() => fetch('/teacher/status').then((r) => r.status));
  if (status !== 204) throw new Error('the teacher was logged out: ' + status);
  console.log('teacher still logged in');
});
