// The page in a learning platform (a SCORM package in Moodle, Canvas,
// Blackboard...): the platform's run-time API is looked for as the SCORM
// run-time environment describes it, `API_1484_11` (SCORM 2004) or `API`
// (SCORM 1.2) on the window's parents and then on its opener and the
// opener's parents, a walk of at most `maxDepth` windows each way. Without
// one the page is as it is on its own. With one, the page:
// - initialises the session, and takes the learner's name as the user of
//   its results (Module.quillonUser);
// - reports each topic as its result is kept (Module.quillonTopicEnded): an
//   objective for the program's topic with its last percentage, an
//   interaction for the visit, the overall score (the mean of the topics'
//   last percentages), "completed", the session time, then a commit;
// - keeps the settings and the state (the topic last used) in the suspend
//   data, and on launch puts those of the platform in the browser's files
//   (Module.quillonHomeRead, called by storage.js) before the suite reads them;
// - ends the session on pagehide; every error the platform returns is shown
//   on the page in one line and logged to the console.
// window.quillonScorm: the session (null: no platform).
'use strict';

(function () {
  // The walk's bound: windows nest a few deep in a platform; a page whose
  // parents go on for ever (a frame loop of a broken page) stops here.
  var maxDepth = 500;

  var versions = {
    '2004': {
      object: 'API_1484_11', initialize: 'Initialize', terminate: 'Terminate', getValue: 'GetValue',
      setValue: 'SetValue', commit: 'Commit', lastError: 'GetLastError', errorString: 'GetErrorString',
      learnerName: 'cmi.learner_name', suspendData: 'cmi.suspend_data', exit: 'cmi.exit',
      sessionTime: 'cmi.session_time', score: 'cmi.score', status: 'cmi.completion_status',
      // 403: a value not set yet, which a first launch reads.
      quiet: ['403']
    },
    '1.2': {
      object: 'API', initialize: 'LMSInitialize', terminate: 'LMSFinish', getValue: 'LMSGetValue',
      setValue: 'LMSSetValue', commit: 'LMSCommit', lastError: 'LMSGetLastError', errorString: 'LMSGetErrorString',
      learnerName: 'cmi.core.student_name', suspendData: 'cmi.suspend_data', exit: 'cmi.core.exit',
      sessionTime: 'cmi.core.session_time', score: 'cmi.core.score', status: 'cmi.core.lesson_status',
      quiet: []
    }
  };

  // The object named on `start` or one of its parents; null when none has
  // it. A window of another origin cannot be read: the walk stops there.
  function onParents(start, name) {
    var win = start;
    for (var depth = 0; win && depth < maxDepth; ++depth) {
      try {
        if (win[name]) return win[name];
      } catch (e) {
        return null;
      }
      var parent;
      try {
        parent = win.parent;
      } catch (e) {
        return null;
      }
      if (!parent || parent === win) return null;
      win = parent;
    }
    return null;
  }

  function findApi(win, name) {
    var found = win.parent && win.parent !== win ? onParents(win.parent, name) : null;
    if (found) return found;
    var opener;
    try {
      opener = win.opener;
    } catch (e) {
      opener = null;
    }
    return opener ? onParents(opener, name) : null;
  }

  // The platform the page runs in: SCORM 2004 first, as a platform that
  // offers both expects of a package that looks for both.
  function findPlatform(win) {
    var order = ['2004', '1.2'];
    for (var i = 0; i < order.length; ++i) {
      var api = findApi(win, versions[order[i]].object);
      if (api) return { version: order[i], api: api };
    }
    return null;
  }

  var found = findPlatform(window);
  window.quillonScorm = null;
  if (!found) return;

  var names = versions[found.version];
  var api = found.api;
  var is2004 = found.version === '2004';
  var started = Date.now();
  var session = {
    version: found.version, active: false, errors: [], objectives: {}, objectiveCount: 0, interactionCount: 0,
    lastPercent: {}, restore: null
  };
  window.quillonScorm = session;

  // The platform's last error, when there is one: one line on the page, and
  // in the console.
  function checked(what, quiet) {
    var code;
    try {
      code = String(api[names.lastError]());
    } catch (e) {
      code = 'none';
    }
    if (code === '0' || code === '' || (quiet && names.quiet.indexOf(code) >= 0)) return true;
    var text;
    try {
      text = String(api[names.errorString](code));
    } catch (e) {
      text = '';
    }
    showError('The learning platform answered error ' + code + (text ? ' (' + text + ')' : '') + ' to ' + what + '.');
    return false;
  }

  function showError(line) {
    session.errors.push(line);
    console.error('Quillon Drills: ' + line);
    var shown = document.getElementById('platform-error');
    if (!shown) {
      shown = document.createElement('p');
      shown.id = 'platform-error';
      shown.setAttribute('role', 'status');
      shown.style.whiteSpace = 'nowrap';
      shown.style.overflow = 'hidden';
      shown.style.textOverflow = 'ellipsis';
      shown.style.color = '#f88';  // as the page's own failure line
      var footer = document.querySelector('footer') || document.body;
      footer.appendChild(shown);
    }
    shown.textContent = line;
    shown.title = line;
  }

  function call(method, args, what) {
    var result;
    try {
      result = api[method].apply(api, args);
    } catch (e) {
      showError('The learning platform failed on ' + what + ': ' + e + '.');
      return null;
    }
    return result;
  }

  function get(element) {
    var value = call(names.getValue, [element], 'reading ' + element);
    checked('reading ' + element, true);
    return value === null || value === undefined ? '' : String(value);
  }

  function set(element, value) {
    var result = call(names.setValue, [element, String(value)], 'writing ' + element);
    return checked('writing ' + element) && String(result) === 'true';
  }

  function commit() {
    call(names.commit, [''], 'the commit');
    checked('the commit');
  }

  function pad(n, width) {
    var text = String(n);
    while (text.length < width) text = '0' + text;
    return text;
  }

  // A length of time as each version writes it: "PT1H2M3S"; "0001:02:03".
  function timespan(seconds) {
    seconds = Math.max(0, Math.round(seconds));
    var h = Math.floor(seconds / 3600);
    var m = Math.floor(seconds / 60) % 60;
    var s = seconds % 60;
    if (is2004) return 'PT' + h + 'H' + m + 'M' + s + 'S';
    return pad(h, 4) + ':' + pad(m, 2) + ':' + pad(s, 2);
  }

  // Now as the interaction's time: "2026-03-14T09:26:53" (2004, local);
  // "09:26:53" (1.2).
  function now() {
    var d = new Date();
    var time = pad(d.getHours(), 2) + ':' + pad(d.getMinutes(), 2) + ':' + pad(d.getSeconds(), 2);
    if (!is2004) return time;
    return d.getFullYear() + '-' + pad(d.getMonth() + 1, 2) + '-' + pad(d.getDate(), 2) + 'T' + time;
  }

  var ok = call(names.initialize, [''], 'the start of the session');
  if (!checked('the start of the session') || String(ok) !== 'true') {
    showError('The learning platform did not start the session: results stay in this browser only.');
    window.quillonScorm = null;  // the page as it is on its own
    return;
  }
  session.active = true;

  var learner = get(names.learnerName).trim();
  if (learner) Module.quillonUser = learner;
  session.learner = learner;

  // The line beside "Download results" says where the results now go.
  var download = document.getElementById('download');
  var note = download && download.parentNode.firstChild;
  if (note && note.nodeType === Node.TEXT_NODE) {
    note.nodeValue = 'Your results go to the learning platform; a copy is kept in this browser. ';
  }

  var status = get(names.status);
  if (status === '' || status === 'not attempted' || status === 'unknown') set(names.status, 'incomplete');

  // The objectives the platform holds from earlier sessions: their places
  // and their last percentages, for the overall score.
  session.objectiveCount = Number(get('cmi.objectives._count')) || 0;
  for (var i = 0; i < session.objectiveCount; ++i) {
    var id = get('cmi.objectives.' + i + '.id');
    if (!id) continue;
    session.objectives[id] = i;
    var raw = get('cmi.objectives.' + i + '.score.raw');
    if (raw !== '' && !isNaN(Number(raw))) session.lastPercent[id] = Number(raw);
  }
  session.interactionCount = Number(get('cmi.interactions._count')) || 0;

  // The files the suspend data carries, under the suite's configuration
  // directory in the browser's home.
  var keptFiles = ['settings', 'state'];
  var suspended = get(names.suspendData);
  if (suspended) {
    try {
      var parsed = JSON.parse(suspended);
      if (parsed && typeof parsed === 'object' && parsed.quillon === 1) session.restore = parsed.files || {};
    } catch (e) {
      showError('The suspend data the learning platform gave back is not the page\'s: the browser\'s settings are used.');
    }
  }

  function configDirectory(home) {
    return home + '/.config/quillon';
  }

  // Called by storage.js once the browser's files are read in, before
  // the suite starts: the platform's settings and state take their place.
  var home = '/home/web_user';
  Module.quillonHomeRead = function (FS, readHome) {
    home = readHome;
    if (!session.restore) return;
    var dir = configDirectory(home);
    try {
      FS.mkdirTree(dir);
    } catch (e) {
      // there already
    }
    keptFiles.forEach(function (name) {
      if (typeof session.restore[name] !== 'string') return;
      try {
        FS.writeFile(dir + '/' + name, session.restore[name]);
      } catch (e) {
        showError('The ' + name + ' from the learning platform could not be put in place: ' + e + '.');
      }
    });
  };

  function suspendData() {
    var files = {};
    var FS = Module.FS;
    if (!FS) return null;
    var dir = configDirectory(home);
    keptFiles.forEach(function (name) {
      try {
        files[name] = FS.readFile(dir + '/' + name, { encoding: 'utf8' });
      } catch (e) {
        // not written yet
      }
    });
    return JSON.stringify({ quillon: 1, files: files });
  }

  // What every report ends with: the suspend data and the session time.
  function saveSession() {
    var data = suspendData();
    if (data !== null) {
      var limit = is2004 ? 64000 : 4096;
      if (data.length <= limit) {
        set(names.suspendData, data);
      } else {
        showError('The settings are too long for the learning platform (' + data.length + ' characters): they stay in this browser.');
      }
    }
    set(names.sessionTime, timespan((Date.now() - started) / 1000));
  }

  function setScore(prefix, percent) {
    set(prefix + '.raw', percent);
    set(prefix + '.min', 0);
    set(prefix + '.max', 100);
    if (is2004) set(prefix + '.scaled', percent / 100);
  }

  Module.quillonTopicEnded = function (topic) {
    if (!session.active) return;
    var id = topic.program + '-topic-' + topic.topicNumber;
    var n = session.objectives[id];
    if (n === undefined) {
      n = session.objectiveCount++;
      session.objectives[id] = n;
      set('cmi.objectives.' + n + '.id', id);
    }
    var objective = 'cmi.objectives.' + n;
    setScore(objective + '.score', topic.percent);
    if (is2004) {
      set(objective + '.completion_status', 'completed');
      set(objective + '.description', topic.topic.slice(0, 250));
    } else {
      set(objective + '.status', 'completed');
    }
    session.lastPercent[id] = topic.percent;

    var k = session.interactionCount++;
    var interaction = 'cmi.interactions.' + k;
    set(interaction + '.id', id + '-visit-' + (k + 1));
    set(interaction + '.type', is2004 ? 'other' : 'performance');
    set(interaction + '.objectives.0.id', id);
    set(interaction + (is2004 ? '.timestamp' : '.time'), now());
    set(interaction + (is2004 ? '.learner_response' : '.student_response'),
        topic.answered + ' answered, ' + topic.correct + ' correct');
    set(interaction + '.result', topic.percent);
    set(interaction + '.latency', timespan(topic.seconds));
    if (is2004) set(interaction + '.description', (topic.topic + ' (' + topic.program + ')').slice(0, 250));

    var ids = Object.keys(session.lastPercent);
    var sum = 0;
    ids.forEach(function (key) { sum += session.lastPercent[key]; });
    setScore(names.score, Math.round(sum / ids.length));
    set(names.status, 'completed');
    saveSession();
    commit();
  };

  // When the page is hidden (another tab, the platform's window behind), the
  // settings and the time so far reach the platform; when it goes, the
  // session ends. The student comes back to the same attempt: exit is
  // "suspend", so that the suspend data is there next time.
  document.addEventListener('visibilitychange', function () {
    if (!session.active || document.visibilityState !== 'hidden') return;
    saveSession();
    commit();
  });
  window.addEventListener('pagehide', function () {
    if (!session.active) return;
    saveSession();
    set(names.exit, 'suspend');
    commit();
    session.active = false;
    call(names.terminate, [''], 'the end of the session');
    checked('the end of the session');
  });
})();
