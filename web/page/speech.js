// The page's voice: the sound toggle, remembered in the browser, and the
// texts the program asks to be said, spoken with the browser's French voice
// or, without one, played from the sound the server makes.
(function () {
  'use strict';
  const key = 'ombi-voix';
  const button = document.getElementById('voice');
  let on = localStorage.getItem(key) === '1';
  const sounds = [];  // the server's sounds waiting their turn
  let playing = null;

  function draw() {
    button.textContent = on ? 'Son : oui' : 'Son : non';
    button.setAttribute('aria-pressed', on ? 'true' : 'false');
  }

  function frenchVoice() {
    if (!('speechSynthesis' in window)) return null;
    return speechSynthesis.getVoices().find((v) => /^fr\b/i.test(v.lang)) || null;
  }

  function say(text, dictation) {
    const voice = frenchVoice();
    if (!voice) return;
    const u = new SpeechSynthesisUtterance(text);
    u.lang = 'fr-FR';
    u.voice = voice;
    u.rate = dictation ? 0.7 : 0.85;
    speechSynthesis.speak(u);
  }

  function playNext() {
    if (playing || !sounds.length) return;
    playing = new Audio('data:audio/wav;base64,' + sounds.shift());
    playing.onended = playing.onerror = () => { playing = null; playNext(); };
    playing.play().catch(() => { playing = null; playNext(); });
  }

  function hush() {
    if ('speechSynthesis' in window) speechSynthesis.cancel();
    sounds.length = 0;
    if (playing) { playing.pause(); playing = null; }
  }

  window.ombiSpeech = {
    // Added to the session's address: the program starts with its voice.
    query() { return on ? '?voix=1' : ''; },
    // Without a French voice the page asks for the server's sound.
    opened(ws) { if (on && !frenchVoice()) ws.send('audio'); },
    // The server's words about speech; false for the others.
    handle(word) {
      if (word.startsWith('say ')) { say(word.slice(6), word[4] === 'd'); return true; }
      if (word === 'hush') { hush(); return true; }
      if (word.startsWith('audio ')) { sounds.push(word.slice(6)); playNext(); return true; }
      return false;
    },
  };

  // The choice holds from the next session on.
  button.addEventListener('click', () => {
    on = !on;
    localStorage.setItem(key, on ? '1' : '0');
    draw();
  });
  draw();
})();
