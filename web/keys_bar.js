// The keys around the screen. Tab and Shift+Tab are the browser's: the
// programs take no Tab, so the focus moves from the screen to the on-screen
// keys and the download link and back, as on any page. And on a narrow
// screen (a phone, a tablet) the bar also has the digits, the minus sign and
// the point, so that every answer can be typed without the system keyboard
// covering half of the screen.
'use strict';

(function () {
  var term = window.quillonTerm;
  // false: xterm.js leaves the key to the browser.
  term.attachCustomKeyEventHandler(function (event) {
    return event.key !== 'Tab';
  });

  var bar = document.getElementById('keys');
  var typing = document.createElement('div');
  typing.className = 'typing-keys';
  '1234567890-.'.split('').forEach(function (character) {
    var name = character === '-' ? 'minus' : character === '.' ? 'point' : 'digit' + character;
    keyBytes[name] = character;
    var button = document.createElement('button');
    button.type = 'button';
    button.dataset.key = name;
    if (character === '-' || character === '.') {
      // A picture of the key, and its name for a screen reader.
      var picture = document.createElement('span');
      picture.setAttribute('aria-hidden', 'true');
      picture.textContent = character === '-' ? '\u2212' : character;
      var spoken = document.createElement('span');
      spoken.className = 'visually-hidden';
      spoken.textContent = character === '-' ? 'Minus' : 'Point';
      button.append(picture, spoken);
    } else {
      button.textContent = character;
    }
    typing.appendChild(button);
  });
  bar.insertBefore(typing, bar.firstChild);
})();
