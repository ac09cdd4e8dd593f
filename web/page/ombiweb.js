// The page's side of a session: an 80 x 25 terminal with the PC's colours,
// bridged over a WebSocket to a program on the server. Binary messages carry
// the keys and the screen; text messages are the two sides' own words.
(function () {
  'use strict';

  // The PC's sixteen colours, in the terminal's (ANSI) order.
  const theme = {
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55',
    brightYellow: '#ffff55', brightBlue: '#5555ff', brightMagenta: '#ff55ff',
    brightCyan: '#55ffff', brightWhite: '#ffffff',
  };
  const cols = 80, rows = 25;
  const teacher = location.pathname.startsWith('/teacher/');
  const panels = ['login', 'choose', 'ended', 'off'];
  const encoder = new TextEncoder();
  const term = new Terminal({
    cols, rows, theme, scrollback: 0, cursorBlink: true,
    fontFamily: '"DejaVu Sans Mono", "Liberation Mono", Consolas, monospace',
    fontSize: 16, drawBoldTextInBrightColors: false, minimumContrastRatio: 1,
  });
  let socket = null;
  const says = {
    full: 'Le serveur est complet : réessayez dans un moment.',
    busy: 'Trop de sessions depuis cette adresse : réessayez dans un moment.',
    connections: 'Trop de connexions depuis cette adresse : réessayez dans un moment.',
    origin: 'Accès refusé (403) : le serveur n\'accepte pas l\'adresse de cette page.',
    lost: 'La connexion au serveur est perdue.',
  };
  let program = teacher ? null : 'ombi';

  function show(id) {
    for (const p of panels) document.getElementById(p).hidden = p !== id;
    if (!id) term.focus();
  }

  // The terminal keeps its 80 x 25 cells; its font grows or shrinks to fill
  // the window.
  function fit() {
    const screen = document.querySelector('#terminal .xterm-screen');
    if (!screen || !screen.offsetWidth) return;
    const size = term.options.fontSize;
    const scale = Math.min(window.innerWidth / screen.offsetWidth,
                           window.innerHeight / screen.offsetHeight);
    const next = Math.max(6, Math.floor(size * scale * 0.98));
    if (next !== size) term.options.fontSize = next;
  }

  // A paste can be long: it goes in pieces the server takes in one message.
  function send(bytes) {
    if (!socket || socket.readyState !== WebSocket.OPEN) return;
    for (let i = 0; i < bytes.length; i += 1024) socket.send(bytes.subarray(i, i + 1024));
  }

  function ended(text) {
    socket = null;
    document.getElementById('ended-text').textContent = text;
    show('ended');
  }

  function connect() {
    term.reset();
    show(null);
    const path = (teacher ? '/teacher/ws/' + program : '/ws') + window.ombiSpeech.query();
    const scheme = location.protocol === 'https:' ? 'wss://' : 'ws://';
    const ws = new WebSocket(scheme + location.host + path);
    ws.binaryType = 'arraybuffer';
    let word = null;
    let opened = false;
    ws.onopen = () => {
      opened = true;
      ws.send('resize ' + term.cols + ' ' + term.rows);
      window.ombiSpeech.opened(ws);
      term.focus();
    };
    ws.onmessage = (e) => {
      if (typeof e.data === 'string') { if (!window.ombiSpeech.handle(e.data)) word = e.data; }
      else term.write(new Uint8Array(e.data));
    };
    ws.onclose = () => {
      if (socket !== ws) return;
      if (!opened) { refused(path); return; }
      if (word === 'idle') ended('La session a été fermée après une longue inactivité.');
      else if (word === 'full') ended(says.full);
      else if (word === 'busy') ended(says.busy);
      else if (word === 'shutdown') ended('Le serveur s\'est arrêté.');
      else if (word && word.startsWith('exit')) ended('La session est terminée.');
      else ended(says.lost);
    };
    socket = ws;
  }

  // A socket the server refused before it opened: the browser does not tell
  // why, a request to the same path does (a POST carries the page's origin).
  function refused(path) {
    socket = null;
    fetch(path, { method: 'POST', credentials: 'same-origin' }).then((r) => {
      if (r.status === 403) ended(says.origin);
      else if (r.status === 429) ended(says.connections);
      else if (r.status === 503) ended(says.full);
      else if (teacher) checkTeacher();
      else ended(says.lost);
    }, () => ended(says.lost));
  }

  function checkTeacher() {
    socket = null;
    fetch('/teacher/status', { credentials: 'same-origin' }).then((r) => {
      if (r.status === 204) show('choose');
      else if (r.status === 404) show('off');
      else if (r.status === 429) ended(says.connections);
      else show('login');
    }, () => ended(says.lost));
  }

  term.open(document.getElementById('terminal'));
  fit();
  window.addEventListener('resize', fit);
  term.onData((d) => send(encoder.encode(d)));
  // Mouse reports of the older encodings are bytes, not text.
  term.onBinary((d) => send(Uint8Array.from(d, (c) => c.charCodeAt(0) & 255)));
  term.onResize((s) => {
    if (socket && socket.readyState === WebSocket.OPEN) socket.send('resize ' + s.cols + ' ' + s.rows);
  });
  document.getElementById('terminal').addEventListener('mousedown', () => term.focus());

  document.getElementById('again').addEventListener('click', () => {
    if (teacher) checkTeacher(); else connect();
  });
  document.getElementById('login-form').addEventListener('submit', (e) => {
    e.preventDefault();
    const field = document.getElementById('password');
    fetch('/teacher/login', { method: 'POST', body: field.value, credentials: 'same-origin' })
      .then((r) => r.text().then((body) => {
        field.value = '';
        const error = document.getElementById('login-error');
        error.hidden = r.status === 204;
        if (r.status === 204) { show('choose'); return; }
        if (r.status === 429) {
          error.textContent = 'Trop de tentatives : réessayer dans ' +
            (r.headers.get('Retry-After') || '1') + ' s';
        } else if (r.status === 403 && body.startsWith('Origin')) {
          error.textContent = says.origin;
        } else {
          error.textContent = 'Mot de passe refusé.';
        }
      }), () => ended(says.lost));
  });
  for (const b of document.querySelectorAll('#choose button[data-program]')) {
    b.addEventListener('click', () => { program = b.dataset.program; connect(); });
  }
  document.getElementById('logout').addEventListener('click', () => {
    fetch('/teacher/logout', { method: 'POST', credentials: 'same-origin' })
      .then(() => show('login'), () => show('login'));
  });

  if (teacher) checkTeacher(); else connect();
})();
