// Recorded games in the page. The game being played is recorded by the
// program's one recorder (app/pagerecording.h) and offered below the window
// as its link and as a .qvx file; a recorded game in the page's address,
// quorvex.html#game=PAYLOAD (the link's form: app/recordinglink.h), is handed
// to the game as the variable QUORVEX_GAME, which the program reads and
// replays as the desktop's --replay does; a .qvx dropped on the page is read
// by the program into its link, which the page then opens. A damaged link
// or file gets the desktop's one-line message, shown on the page, and the
// game goes on as ever. With ?replaycheck in the address the program checks
// the game as the desktop's --replay-check does, and the page shows the
// check's line and its status (for the checks of tools/recordingchecks.sh).
var quorvexgame = {
  // A line of the program's on the page, in the element of that id, made
  // when first needed.
  said: function(id, text) {
    var notice = document.getElementById(id);
    if (!notice) {
      notice = document.createElement(id === 'gamenotice' ? 'p' : 'pre');
      notice.id = id;
      notice.setAttribute('role', 'alert');
      document.body.appendChild(notice);
    }
    notice.textContent += (notice.textContent ? '\n' : '') + text;
  },
  // While the program reads a dropped file, what it says is the file's.
  dropping: false,
};

(function() {
  var found = /^#game=([^]*)$/.exec(location.hash);
  var game = found ? found[1] : null;
  var check = game !== null && /(^|&)replaycheck(=[^&]*)?(&|$)/.test(location.search.slice(1));
  if (game !== null) {
    Module['preRun'] = Module['preRun'] || [];
    Module['preRun'].push(function() {
      ENV['QUORVEX_GAME'] = game;
      if (check) ENV['QUORVEX_CHECK'] = '1';
    });
  }
  var said = quorvexgame.said;
  var printed = Module['print'] || console.log.bind(console);
  var printederr = Module['printErr'] || console.warn.bind(console);
  Module['printErr'] = function(text) {
    if (quorvexgame.dropping || text.indexOf('quorvex: the game in the address: ') === 0)
      said('gamenotice', text);
    else if (check) said('replaycheck', text);
    printederr(text);
  };
  if (!check) return;
  Module['print'] = function(text) {
    said('replaycheck', text);
    printed(text);
  };
  var exited = Module['onExit'];
  Module['onExit'] = function(status) {
    said('replaycheck', 'status ' + status);
    document.body.setAttribute('data-replaycheck', String(status));
    if (exited) exited(status);
  };
})();

// The offer below the window (shell.html's #recorded): shown once the
// mission has begun, its link and file following every key. Its buttons
// take no keyboard: a press on them leaves it in the game's command field.
(function() {
  var offer = document.getElementById('recorded');
  if (!offer) return;
  var shown = document.getElementById('gamelink');
  var status = document.getElementById('recordedsaid');
  var text = '', link = '';
  var address = function() {
    return location.origin + location.pathname + '#game=' + link;
  };
  // What lies below the window (shell.html's #below, with the games kept:
  // keep.js) goes just below the game's window, at its left edge, once it
  // is shown and with every change of it; where it was once the game has
  // ended.
  var below = document.getElementById('below');
  var place = function() {
    var window_ = document.querySelector('#desktop > .window');
    if (!window_ || window_.style.visibility !== 'visible') return false;
    var rect = window_.getBoundingClientRect();
    below.style.left = Math.round(rect.left + window.scrollX) + 'px';
    below.style.top = Math.round(rect.bottom + window.scrollY + 8) + 'px';
    below.style.maxWidth = Math.max(Math.round(rect.width), 300) + 'px';
    return true;
  };
  window.addEventListener('resize', place);
  var firstplace = function() {
    if (!place()) requestAnimationFrame(firstplace);
  };
  requestAnimationFrame(firstplace);
  Module['recorded'] = function(recorded, recordedlink) {
    text = recorded;
    link = recordedlink;
    if (link === '') return;
    shown.textContent = address();
    if (offer.hidden) {
      offer.hidden = false;
      status.textContent = '';
    }
    requestAnimationFrame(place);
  };
  Array.prototype.forEach.call(offer.querySelectorAll('button'), function(button) {
    button.addEventListener('mousedown', function(event) { event.preventDefault(); });
  });

  // Copied by the browser's clipboard, or where the page may not use it,
  // from a field of a moment; the keyboard goes back where it was.
  document.getElementById('copygame').addEventListener('click', function() {
    var copied = shown.textContent;
    var done = function() { status.textContent = 'The link is copied.'; };
    var byfield = function() {
      var had = document.activeElement;
      var field = document.createElement('textarea');
      field.value = copied;
      field.setAttribute('aria-hidden', 'true');
      field.style.position = 'fixed';
      field.style.opacity = '0';
      document.body.appendChild(field);
      field.select();
      var ok = false;
      try {
        ok = document.execCommand('copy');
      } catch (refused) {
        ok = false;
      }
      field.remove();
      if (had && had !== document.body) had.focus({preventScroll: true});
      status.textContent = ok ? 'The link is copied.' :
          'The browser would not copy: select the link above and copy it.';
    };
    if (navigator.clipboard && navigator.clipboard.writeText)
      navigator.clipboard.writeText(copied).then(done, byfield);
    else
      byfield();
  });

  // Saved as the desktop's --record writes it, named by its seed.
  document.getElementById('savegame').addEventListener('click', function() {
    var seed = /^seed (\d+)$/m.exec(text);
    var name = 'quorvex-' + (seed ? seed[1] : 'game') + '.qvx';
    var save = document.createElement('a');
    save.href = URL.createObjectURL(new Blob([text], {type: 'application/octet-stream'}));
    save.download = name;
    document.body.appendChild(save);
    save.click();
    save.remove();
    setTimeout(function() { URL.revokeObjectURL(save.href); }, 60000);
    status.textContent = 'The game is saved as ' + name + '.';
  });

  // A .qvx dropped anywhere on the page: its first 16 MiB (twice what the
  // program's reader takes) put in the program's files and read there.
  var files = function(event) {
    return event.dataTransfer && Array.prototype.indexOf.call(event.dataTransfer.types, 'Files') >= 0;
  };
  document.addEventListener('dragover', function(event) {
    if (!files(event)) return;
    event.preventDefault();
    event.dataTransfer.dropEffect = 'copy';
  });
  document.addEventListener('drop', function(event) {
    if (!files(event) || event.dataTransfer.files.length === 0) return;
    event.preventDefault();
    var file = event.dataTransfer.files[0];
    if (ABORT || typeof runtimeExited !== 'undefined' && runtimeExited) {
      quorvexgame.said('gamenotice', 'quorvex: ' + file.name + ': the game has ended; start ' +
          'it again and drop the file on it.');
      return;
    }
    file.slice(0, 16 << 20).arrayBuffer().then(function(bytes) {
      var path = '/dropped.qvx';
      FS.writeFile(path, new Uint8Array(bytes));
      var name = lengthBytesUTF8(file.name) + 1;
      var names = _malloc(name + lengthBytesUTF8(path) + 1);
      stringToUTF8(path, names, lengthBytesUTF8(path) + 1);
      stringToUTF8(file.name, names + lengthBytesUTF8(path) + 1, name);
      quorvexgame.dropping = true;
      var payload;
      try {
        payload = UTF8ToString(Module['_quorvex_droppedlink'](names, names + lengthBytesUTF8(path) + 1));
      } finally {
        quorvexgame.dropping = false;
        _free(names);
        FS.unlink(path);
      }
      if (payload === '') return;
      // Replayed as its link is: the page opened at it afresh.
      location.hash = 'game=' + payload;
      location.reload();
    });
  });
})();
