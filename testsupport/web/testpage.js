// A program of checks in the page (the unit tests, the fuzzed missions): its
// command line comes from the page's address (?arg=…&arg=…), and what it
// prints and its exit status are kept for the runner, which reads them over
// WebDriver (testsupport/web/run.py).
var quorvexrun = {output: [], status: null};
window.quorvexrun = quorvexrun;
Module['arguments'] = new URLSearchParams(location.search).getAll('arg');
Module['print'] = function(text) { quorvexrun.output.push(text); };
Module['printErr'] = function(text) { quorvexrun.output.push(text); };
Module['onExit'] = function(status) { quorvexrun.status = status; };
Module['onAbort'] = function(what) {
  quorvexrun.output.push('aborted: ' + what);
  quorvexrun.status = 134;
};
window.addEventListener('error', function(event) {
  quorvexrun.output.push('uncaught: ' + event.message);
  if (quorvexrun.status === null) quorvexrun.status = 1;
});
