// The seed from the page's address, quorvex.html?seed=861, handed to the game
// as the desktop hands it over: the variable QUORVEX_SEED, read by the game
// as the desktop's environment is (app/seedchoice.h), so both take the same
// texts. The text is the address's as the player wrote it: a plus stays a
// plus (refused, as a sign is), and a NUL, which no environment can hold,
// stays %00, refused too. A refused seed, which the desktop names on its
// terminal, is named on the page, and the clock seeds the game.
var quorvexseed = (function() {
  var seed = null;
  location.search.slice(1).split('&').forEach(function(pair) {
    var at = pair.indexOf('=');
    if (seed !== null || (at < 0 ? pair : pair.slice(0, at)) !== 'seed') return;
    seed = at < 0 ? '' : pair.slice(at + 1);
    try {
      seed = decodeURIComponent(seed);
    } catch (malformed) {
      // Kept as written, which no reader takes for a number.
    }
  });
  // The environment holds bytes of ASCII: any other character goes as its
  // address form (%00, %C4%B1), which no reader takes for a digit.
  return seed === null ? null : seed.replace(/[^\x20-\x7e]/gu, function(character) {
    try {
      return encodeURIComponent(character);
    } catch (lone) {
      return '%3F';
    }
  });
})();
if (quorvexseed !== null) {
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() { ENV['QUORVEX_SEED'] = quorvexseed; });
  var quorvexprinted = Module['printErr'] || console.warn.bind(console);
  Module['printErr'] = function(text) {
    if (text.indexOf('QUORVEX_SEED ') === 0) {
      var notice = document.createElement('p');
      notice.id = 'seednotice';
      notice.setAttribute('role', 'alert');
      notice.textContent = 'The seed in the address, "' + quorvexseed + '", is not a whole ' +
          'number from 0 to 18446744073709551615, so this game is seeded by the clock and ' +
          'cannot be played again the same way.';
      document.body.appendChild(notice);
    }
    quorvexprinted(text);
  };
}
