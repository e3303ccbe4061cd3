// A recorded game in the page's address, quorvex.html#game=PAYLOAD (the
// link's form: app/recordinglink.h), handed to the game as the variable
// QUORVEX_GAME, which the program reads and replays as the desktop's
// --replay does. A damaged link gets the desktop's one-line message, shown
// on the page, and the game starts as ever. With ?replaycheck in the
// address the program checks the game as the desktop's --replay-check
// does, and the page shows the check's line and its status (for the
// checks of tools/recordingchecks.sh).
(function() {
  var found = /^#game=([^]*)$/.exec(location.hash);
  if (!found) return;
  var game = found[1];
  var check = /(^|&)replaycheck(=[^&]*)?(&|$)/.test(location.search.slice(1));
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    ENV['QUORVEX_GAME'] = game;
    if (check) ENV['QUORVEX_CHECK'] = '1';
  });
  var said = function(id, text) {
    var notice = document.getElementById(id);
    if (!notice) {
      notice = document.createElement(id === 'gamenotice' ? 'p' : 'pre');
      notice.id = id;
      notice.setAttribute('role', 'alert');
      document.body.appendChild(notice);
    }
    notice.textContent += (notice.textContent ? '\n' : '') + text;
  };
  var printed = Module['print'] || console.log.bind(console);
  var printederr = Module['printErr'] || console.warn.bind(console);
  Module['printErr'] = function(text) {
    if (text.indexOf('quorvex: the game in the address: ') === 0) said('gamenotice', text);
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
