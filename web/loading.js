// The page's start: the program fetched with its progress on the page, a
// clear word where it cannot start (a page opened from a file, a browser
// without WebAssembly, a failed download), and the service worker that keeps
// the site for a visit without the network. Loaded after page.js, before
// the program (quillon.js), which finds instantiateWasm on `Module`.
'use strict';

(function () {
  var box = document.getElementById('loading');
  var bar = box.querySelector('progress');
  var said = box.querySelector('span');

  function cannotStart(text) {
    box.classList.add('failed');
    bar.hidden = true;
    said.textContent = text;
    box.hidden = false;
  }

  function kb(bytes) {
    return bytes < 1024 * 1024 ? Math.round(bytes / 1024) + ' KB' : (bytes / 1024 / 1024).toFixed(1) + ' MB';
  }

  // The program is not fetched at all: it waits, and the page says why.
  function never() {
    Module.instantiateWasm = function () { return {}; };
  }

  if (location.protocol === 'file:') {
    never();
    cannotStart('This page must be served by a web server: browsers start no WebAssembly program from a file. ' +
      'In this folder, run "python3 -m http.server 8080", then open http://127.0.0.1:8080/ in the browser ' +
      '(or put the folder on the school\'s web server).');
    return;
  }
  if (typeof WebAssembly !== 'object') {
    never();
    cannotStart('This browser cannot run the program (it has no WebAssembly): open the page in a current ' +
      'Chrome, Firefox, Edge or Safari.');
    return;
  }

  // The program's download, counted as it arrives. The total is known when
  // the server sends the file as it is; compressed, the bar shows no end.
  Module.instantiateWasm = function (imports, ready) {
    fetch('quillon.wasm', { credentials: 'same-origin' }).then(function (response) {
      if (!response.ok) throw new Error('quillon.wasm: ' + response.status + ' ' + response.statusText);
      var total = response.headers.get('Content-Encoding') ? 0 : Number(response.headers.get('Content-Length')) || 0;
      if (total) bar.max = total;
      var got = 0;
      var reader = response.body.getReader();
      var counted = new ReadableStream({
        pull: function (controller) {
          return reader.read().then(function (part) {
            if (part.done) {
              controller.close();
              said.textContent = 'Starting Quillon Drills…';
              return;
            }
            got += part.value.length;
            if (total) bar.value = got;
            said.textContent = 'Loading Quillon Drills… ' + kb(got) + (total ? ' of ' + kb(total) : '');
            controller.enqueue(part.value);
          });
        }
      });
      return WebAssembly.instantiateStreaming(new Response(counted, { headers: { 'Content-Type': 'application/wasm' } }),
        imports);
    }).then(function (made) {
      ready(made.instance, made.module);
    }).catch(function (error) {
      cannotStart('Quillon Drills could not start: ' + error.message + '. Check the network and reload the page.');
    });
    return {};
  };

  // Hidden once the program draws its first screen.
  var show = Module.quillonShow;
  Module.quillonShow = function () {
    box.hidden = true;
    Module.quillonShow = show;
    return show.apply(this, arguments);
  };

  if ('serviceWorker' in navigator) {
    window.addEventListener('load', function () {
      navigator.serviceWorker.register('service_worker.js').catch(function (error) {
        console.warn('Quillon Drills is not kept for a visit without the network: ' + error);
      });
    });
  }
})();
