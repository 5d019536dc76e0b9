// The page around the suite: the 80 x 25 screen in xterm.js (drawn as
// web/screen_look.js says), the keys from the keyboard and the
// on-screen bar, the tones in WebAudio, and the results as a download. The
// program (quillon.js) finds what it needs on `Module`.
'use strict';

// The old console's sixteen colours, in the terminal's order.
var consoleColours = {
  background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa',
  black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
  blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
  brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
  brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff'
};

var term = new Terminal({
  cols: 80, rows: 25, scrollback: 0, fontFamily: '"DejaVu Sans Mono", monospace', fontSize: 16,
  lineHeight: 1, letterSpacing: 0, cursorBlink: false, cursorStyle: 'underline', cursorInactiveStyle: 'underline',
  theme: consoleColours, customGlyphs: true,
  allowTransparency: false, drawBoldTextInBrightColors: false
});
window.quillonTerm = term;

// What the program waits for: the bytes of each key, one entry a key.
var typed = [];
var typedWaiter = null;
var encoder = new TextEncoder();
// For the benchmark: when the first frame was on the screen, and how long
// each key took to its frame.
var timing = { firstFrame: null, keyToFrame: [], keyAt: null };
window.quillonTiming = timing;

function type(bytes) {
  startAudio();
  typed.push(encoder.encode(bytes));
  if (timing.keyAt === null) timing.keyAt = performance.now();
  if (typedWaiter) {
    var wake = typedWaiter;
    typedWaiter = null;
    wake();
  }
}

var audio = null;
var toneEnd = 0;
var beepEnd = 0;
var sounding = [];

// Browsers let a page sound only after a gesture: the first key makes it.
function startAudio() {
  if (audio) return;
  var Context = window.AudioContext || window.webkitAudioContext;
  if (!Context) return;
  audio = new Context();
  if (audio.resume) audio.resume();
}

var Module = {
  arguments: [],
  quillonTyped: typed,
  quillonShow: function (bytes) {
    term.write(bytes, function () {
      var now = performance.now();
      if (timing.firstFrame === null) timing.firstFrame = now;
      if (timing.keyAt !== null) {
        timing.keyToFrame.push(now - timing.keyAt);
        timing.keyAt = null;
      }
    });
  },
  quillonWaitTyped: function (timeout) {
    return new Promise(function (resolve) {
      var timer = null;
      typedWaiter = function () {
        if (timer !== null) clearTimeout(timer);
        resolve(1);
      };
      if (timeout >= 0) {
        timer = setTimeout(function () {
          typedWaiter = null;
          resolve(0);
        }, timeout);
      }
    });
  },
  quillonTones: function (tones, beep) {
    if (!audio) return;
    var now = audio.currentTime;
    if (beep && beepEnd > now) return;
    var at = Math.max(now, toneEnd);
    for (var i = 0; i < tones.length; ++i) {
      var hz = tones[i][0];
      var seconds = tones[i][1];
      if (hz > 0) {
        var osc = audio.createOscillator();
        var gain = audio.createGain();
        osc.type = 'square';
        osc.frequency.value = hz;
        gain.gain.value = 0.08;
        osc.connect(gain);
        gain.connect(audio.destination);
        osc.start(at);
        osc.stop(at + seconds);
        sounding.push(osc);
        osc.onended = function () {
          sounding.splice(sounding.indexOf(this), 1);
        };
      }
      at += seconds;
    }
    toneEnd = at;
    if (beep) beepEnd = at;
  },
  quillonSilence: function () {
    sounding.slice().forEach(function (osc) { osc.stop(); });
    toneEnd = beepEnd = 0;
  },
  quillonFailed: function (why) {
    var failed = document.getElementById('failed');
    failed.textContent = 'The suite stopped: ' + why + ' Reload the page to start again.';
    failed.hidden = false;
  },
  quillonNotice: function (text) {
    var notice = document.getElementById('notice');
    notice.textContent = notice.textContent ? notice.textContent + ' ' + text : text;
    notice.hidden = false;
  },
  onAbort: function (why) {
    Module.quillonFailed(String(why));
  }
};

// The seed of the page's tests: ?seed=N, read by the program as --seed.
var seed = new URLSearchParams(location.search).get('seed');
if (seed !== null) Module.arguments = ['--seed', seed];

term.open(document.getElementById('screen'));
term.onData(type);

// The on-screen keys send what the keyboard's keys send.
var keyBytes = {
  esc: '\x1b', f4: '\x1bOS', f10: '\x1b[21~', enter: '\r', backspace: '\x7f',
  ins: '\x1b[2~', del: '\x1b[3~', left: '\x1b[D', up: '\x1b[A', down: '\x1b[B', right: '\x1b[C'
};
document.getElementById('keys').addEventListener('click', function (event) {
  var button = event.target.closest('button');
  if (!button) return;
  type(keyBytes[button.dataset.key]);
  // The focus back on the screen, but not after a touch: there it would
  // open the system keyboard over the screen.
  if (event.pointerType !== 'touch') term.focus();
});

// "Download results" saves what `quillon --results --csv` prints; where that
// command fails, the page says what it says and saves nothing.
document.getElementById('download').addEventListener('click', function (event) {
  var failed = document.getElementById('download-failed');
  var csv = Module._quillon_results_csv();
  if (!csv) {
    event.preventDefault();
    failed.textContent = Module.UTF8ToString(Module._quillon_results_errors()).trim();
    failed.hidden = false;
    return;
  }
  failed.hidden = true;
  this.href = URL.createObjectURL(new Blob([Module.UTF8ToString(csv)], { type: 'text/csv' }));
});

term.focus();
