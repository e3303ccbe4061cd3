// The seed from the page's address, quorvex.html?seed=861, handed to the game
// as the desktop hands it over: the variable QUORVEX_SEED, read by the game
// as the desktop's environment is (app/seedchoice.h), refusals included.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function() {
  var seed = new URLSearchParams(location.search).get('seed');
  if (seed !== null) ENV['QUORVEX_SEED'] = seed;
});
