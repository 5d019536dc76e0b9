// How the screen is drawn: its size, its seams and its cursor.
// - The size: the largest whole font size at which the 80 x 25 screen fits
//   its place, preferring one whose rows fall on whole device pixels, with
//   the screen itself placed on a whole device pixel.
// - The seams: between rows and between runs of a row the terminal shows its
//   theme's background wherever the browser rounds a cell edge at a
//   fractional scale; that background is kept the colour of the screen's own
//   background, so that no join shows.
// - The frame characters: DejaVu Sans Mono draws them a little past its
//   line, but a row is its line rounded up to whole device pixels, so that
//   the lines of a title box would break at each row join; the characters
//   are stretched upright by the little that closes the gap.
// - The cursor: the shape the program asks for (the renderer's cursor style,
//   from the cursor-size setting), a line of a quarter of the cell or the
//   whole cell, painted in the text colour of its cell so that it shows in
//   every colour scheme, and never blinking (a blink animation costs the tab
//   style recalculations all the time it waits).
'use strict';

(function () {
  var term = window.quillonTerm;
  var place = document.getElementById('screen');

  // The cursor style sequence (CSI Ps SP q): 1 and 2 a block, 3 and 4 a
  // line under the character; the blink it asks for is left out.
  term.parser.registerCsiHandler({ intermediates: ' ', final: 'q' }, function (params) {
    var style = params.length > 0 && typeof params[0] === 'number' ? params[0] : 1;
    place.dataset.cursor = style >= 3 ? 'underline' : 'block';
    return true;
  });
  place.dataset.cursor = 'underline';

  // The screen's background: the background colour most of its cells have.
  function screenBackground() {
    var buffer = term.buffer.active;
    var counts = {};
    var best = null;
    var cell;
    for (var y = 0; y < term.rows; ++y) {
      var line = buffer.getLine(buffer.viewportY + y);
      if (!line) continue;
      for (var x = 0; x < term.cols; ++x) {
        cell = line.getCell(x, cell);
        if (!cell) continue;
        var colour = cell.isBgPalette() ? cell.getBgColor() : -1;
        counts[colour] = (counts[colour] || 0) + 1;
        if (best === null || counts[colour] > counts[best]) best = colour;
      }
    }
    return best;
  }

  var paletteNames = ['black', 'red', 'green', 'yellow', 'blue', 'magenta', 'cyan', 'white'];
  var background = -1;
  function followBackground() {
    var colour = screenBackground();
    if (colour === null || colour === background) return;
    background = colour;
    var wanted = colour >= 0 && colour < 8 ? consoleColours[paletteNames[colour]] : consoleColours.background;
    var theme = Object.assign({}, consoleColours, { background: wanted });
    term.options.theme = theme;
  }
  var pending = null;
  term.onWriteParsed(function () {
    if (pending !== null) return;
    pending = setTimeout(function () {
      pending = null;
      followBackground();
    }, 0);
  });

  function shownSize() {
    var shown = term.element.querySelector('.xterm-screen');
    return shown ? { width: shown.offsetWidth, height: shown.offsetHeight } : null;
  }

  // Whether each row is a whole number of device pixels high.
  function rowsOnWholePixels() {
    var row = term.element.querySelector('.xterm-rows > div');
    if (!row) return false;
    var device = parseFloat(row.style.height) * window.devicePixelRatio;
    return Math.abs(device - Math.round(device)) < 0.01;
  }

  function fits(size) {
    if (term.options.fontSize !== size) term.options.fontSize = size;
    var shown = shownSize();
    return shown !== null && shown.width <= place.clientWidth && shown.height <= place.clientHeight;
  }

  // The frame characters reach 1212 of the font's 2048 units above and
  // below the middle of its line: stretched to half a row and one device
  // pixel more each way.
  function stretchFrames() {
    var row = term.element.querySelector('.xterm-rows > div');
    if (!row) return;
    var half = parseFloat(row.style.height) / 2 + 1 / window.devicePixelRatio;
    var stretch = Math.max(1, half / (term.options.fontSize * 1212 / 2048));
    place.style.setProperty('--frame-stretch', stretch.toFixed(4));
  }

  // The screen's corner on a whole device pixel.
  function onWholePixels() {
    var element = term.element;
    element.style.left = element.style.top = '0px';
    var at = element.getBoundingClientRect();
    var ratio = window.devicePixelRatio;
    element.style.left = (Math.round(at.left * ratio) - at.left * ratio) / ratio + 'px';
    element.style.top = (Math.round(at.top * ratio) - at.top * ratio) / ratio + 'px';
  }

  var smallest = 6;
  function fit() {
    var shown = shownSize();
    if (!shown || !shown.width || !place.clientWidth) return;
    // From the size the proportions give, down to the first that fits...
    var size = term.options.fontSize;
    var guess = Math.floor(size * Math.min(place.clientWidth / shown.width, place.clientHeight / shown.height)) + 1;
    size = Math.max(smallest, guess);
    while (size > smallest && !fits(size)) --size;
    // ...then, a size or two smaller where the rows fall on whole pixels.
    var largest = size;
    for (var smaller = size; smaller >= Math.max(smallest, largest - 2); --smaller) {
      if (fits(smaller) && rowsOnWholePixels()) {
        size = smaller;
        break;
      }
    }
    fits(size);
    stretchFrames();
    onWholePixels();
  }
  // The place changes with the window and with what the page puts around it.
  if (window.ResizeObserver) new ResizeObserver(fit).observe(place);
  window.addEventListener('resize', fit);
  if (document.fonts && document.fonts.ready) document.fonts.ready.then(fit);
  fit();
})();
