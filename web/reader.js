// The screen for a screen reader. The terminal's own rows are hidden from
// assistive technology (they are drawn glyph by glyph, in the order the
// program paints them), so the page keeps two texts of its own beside it,
// read from the screen the program has drawn, top to bottom:
// - the screen text: every row that is not blank, always current, for a
//   student who reads the screen again line by line;
// - the spoken line, a polite live region: after each change, what changed
//   in reading order, the whole screen when most of it is new (a new problem
//   is announced once, whole), and nothing for a countdown that only counts.
'use strict';

(function () {
  var term = window.quillonTerm;
  var rowCount = 25;

  // What a row says: the Enter-key picture as the word, the frame and block
  // characters (the title boxes, the triangle figure) left out, the blanks
  // of the layout folded.
  function spokenText(row) {
    return row.replace(/\u25c4\u2500\u2518/g, 'Enter')
      .replace(/[\u2500-\u259f]/g, ' ')
      .replace(/ +/g, ' ')
      .trim();
  }

  // The remaining seconds of a countdown, alone on their row.
  function isCountdown(text) {
    return /^\d+ seconds? remaining$/.test(text);
  }

  function screenRows() {
    var buffer = term.buffer.active;
    var rows = [];
    for (var i = 0; i < rowCount; ++i) {
      var line = buffer.getLine(buffer.viewportY + i);
      rows.push(line ? spokenText(line.translateToString(true)) : '');
    }
    return rows;
  }

  var reader = document.createElement('div');
  reader.id = 'reader';
  reader.className = 'visually-hidden';
  var shown = document.createElement('div');
  shown.id = 'reader-screen';
  shown.setAttribute('role', 'region');
  shown.setAttribute('aria-label', 'Screen text');
  var said = document.createElement('div');
  said.id = 'reader-said';
  said.setAttribute('role', 'status');
  said.setAttribute('aria-live', 'polite');
  said.setAttribute('aria-atomic', 'true');
  reader.appendChild(shown);
  reader.appendChild(said);
  document.getElementById('screen').insertAdjacentElement('afterend', reader);
  // The keyboard's place on the screen says what the screen last said.
  term.textarea.setAttribute('aria-label', 'Type your choice or answer');
  term.textarea.setAttribute('aria-describedby', 'reader-said');

  var spoken = [];
  for (var i = 0; i < rowCount; ++i) spoken.push('');

  // The lines as the paragraphs of `into`; those already there are kept
  // (only a changed text is written), so that a countdown's second changes
  // one text and nothing else.
  function paragraphs(into, lines) {
    while (into.children.length > lines.length) into.lastChild.remove();
    lines.forEach(function (text, i) {
      var p = into.children[i];
      if (!p) {
        p = document.createElement('p');
        into.appendChild(p);
      }
      if (p.textContent !== text) p.textContent = text;
    });
  }

  function announce(lines) {
    // New paragraphs each time: a live region says what is added, and the
    // same verdict twice is said twice.
    said.replaceChildren.apply(said, lines.map(function (text) {
      var p = document.createElement('p');
      p.textContent = text;
      return p;
    }));
  }

  // What is new since the last announcement: the rows that changed, or all
  // of them when most of the screen changed; a changed countdown alone says
  // nothing.
  function announcement(rows) {
    var changed = [];
    var written = 0;
    for (var i = 0; i < rowCount; ++i) {
      if (rows[i] === '' && spoken[i] === '') continue;
      ++written;
      if (rows[i] !== spoken[i]) changed.push(i);
    }
    var lines;
    if (changed.length * 2 > written) {
      lines = rows.filter(function (text) { return text !== ''; });
    } else {
      lines = changed.map(function (i) { return rows[i]; }).filter(function (text) {
        return text !== '' && !isCountdown(text);
      });
    }
    return lines;
  }

  function showRows(rows) {
    paragraphs(shown, rows.filter(function (text) { return text !== ''; }));
  }

  function update() {
    var rows = screenRows();
    showRows(rows);
    var lines = announcement(rows);
    spoken = rows;
    if (lines.length > 0) announce(lines);
  }

  // The screen's text follows each rendering of the terminal in the same
  // animation frame, so that the page is laid out once for both (a
  // countdown's second costs one layout, not two).
  term.onRender(function () {
    showRows(screenRows());
  });

  // A frame comes in several writes; what is said follows once it is whole.
  // Until it is said, the screen text is marked (data-pending), for tests.
  var pending = null;
  term.onWriteParsed(function () {
    if (pending !== null) clearTimeout(pending);
    shown.dataset.pending = 'yes';
    pending = setTimeout(function () {
      pending = null;
      update();
      delete shown.dataset.pending;
    }, 60);
  });
})();
