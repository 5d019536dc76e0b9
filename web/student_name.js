// The student's name on a page without a learning platform: asked once, in a
// line above the screen that takes no key from it (the suite keeps the
// keyboard), optional, and kept in this browser. The name becomes the user
// of the results (Module.quillonUser) from the next program started, and
// names the downloaded results: quillon-results-NAME-DATE.csv. Under a
// platform the learner's name (web/scorm.js) names them the same way.
'use strict';

(function () {
  var key = 'quillon-student-name';

  function stored() {
    try {
      return window.localStorage.getItem(key);
    } catch (e) {
      return null;  // storage refused: asked again next time
    }
  }

  function keep(name) {
    try {
      window.localStorage.setItem(key, name);
    } catch (e) {
      // kept for this page only
    }
  }

  // The name as part of a file name: letters and digits of any script, with
  // a run of anything else (blanks, slashes, dots, quotes) as one '-', and
  // not longer than 40 characters.
  function forFileName(name) {
    var safe = name.normalize('NFC').replace(/[^\p{L}\p{N}]+/gu, '-').replace(/^-+|-+$/g, '');
    return Array.from(safe).slice(0, 40).join('').replace(/-+$/, '');
  }
  window.quillonFileName = forFileName;

  function today() {
    var d = new Date();
    var two = function (n) { return (n < 10 ? '0' : '') + n; };
    return d.getFullYear() + '-' + two(d.getMonth() + 1) + '-' + two(d.getDate());
  }

  // "Download results" (its link made by web/page.js) named after the user.
  var download = document.getElementById('download');
  if (download) {
    download.addEventListener('click', function () {
      var name = typeof Module.quillonUser === 'string' ? forFileName(Module.quillonUser) : '';
      this.download = name ? 'quillon-results-' + name + '-' + today() + '.csv' : 'quillon-results.csv';
    });
  }

  if (window.quillonScorm) return;  // the platform names the learner
  var name = stored();
  if (name !== null) {
    if (name) Module.quillonUser = name;
    return;
  }

  var form = document.createElement('form');
  form.id = 'student-name';
  form.style.fontSize = '0.9em';  // as the line of help above it
  form.style.margin = '0.2em 0';
  var label = document.createElement('label');
  label.textContent = 'Your name (optional, kept in this browser): ';
  var input = document.createElement('input');
  input.type = 'text';
  input.maxLength = 60;
  input.autocomplete = 'name';
  label.appendChild(input);
  var ok = document.createElement('button');
  ok.type = 'submit';
  ok.textContent = 'OK';
  var skip = document.createElement('button');
  skip.type = 'button';
  skip.textContent = 'Skip';
  form.appendChild(label);
  form.appendChild(ok);
  form.appendChild(skip);

  function done(given) {
    keep(given);
    if (given) Module.quillonUser = given;
    form.remove();
    window.dispatchEvent(new Event('resize'));  // the screen refits the room
    if (window.quillonTerm) window.quillonTerm.focus();
  }
  form.addEventListener('submit', function (event) {
    event.preventDefault();
    done(input.value.trim());
  });
  skip.addEventListener('click', function () {
    done('');
  });

  var header = document.querySelector('header');
  if (header) header.appendChild(form);
  else document.body.insertBefore(form, document.body.firstChild);
  window.dispatchEvent(new Event('resize'));
})();
