// The page on a touch screen (a phone, a tablet): the window fitted to the
// screen, and taps that type what the keys would. With a mouse nothing here
// acts: a click on the view only gives the command field the keyboard, as
// on the desktop.
(function() {
  // The game's cell, in the view's pixels: the player's actor stands in the
  // cell in the middle of the view.
  var cell = 11;
  // A press held this long steps without turning (the capital letter).
  var held = 500;

  var touchscreen = function() {
    return window.matchMedia && window.matchMedia('(pointer: coarse)').matches;
  };

  // The shown window, scaled down to fit the screen where it is larger:
  // its place on the page and its size, at most the screen's.
  var fit = function() {
    var desktop = document.getElementById('desktop');
    if (!desktop) return;
    var scale = 1;
    if (touchscreen()) {
      Array.prototype.forEach.call(desktop.children, function(window_) {
        if (window_.style.visibility !== 'visible') return;
        var right = window_.offsetLeft + window_.offsetWidth;
        var bottom = window_.offsetTop + window_.offsetHeight;
        var screen = document.documentElement;
        scale = Math.min(scale, screen.clientWidth / right, screen.clientHeight / bottom);
      });
    }
    var zoom = scale < 1 ? String(scale) : '';
    if (desktop.style.zoom !== zoom) desktop.style.zoom = zoom;
  };

  // The letter a tap at (x, y) of the view types: on the player's actor a
  // wait, beside it the way towards the tap, the larger of the two offsets
  // deciding; a capital when held.
  var letter = function(view, x, y, long) {
    var canvas = view.querySelector('canvas');
    var rect = canvas.getBoundingClientRect();
    if (!canvas.width || !rect.width) return '';
    var middle = Math.floor(canvas.width / cell / 2) * cell + cell / 2;
    var across = (x - rect.left) * canvas.width / rect.width - middle;
    var down = (y - rect.top) * canvas.height / rect.height - middle;
    if (Math.abs(across) < cell / 2 && Math.abs(down) < cell / 2) return 'q';
    var way = Math.abs(across) >= Math.abs(down) ? (across > 0 ? 'd' : 'a') : (down > 0 ? 's' : 'w');
    return long ? way.toUpperCase() : way;
  };

  // Types the letter into the command field beside the view, as a key
  // would, and the field tells the game as it tells a key: nothing while
  // the field is locked.
  var type = function(view, typed) {
    var field = view.parentElement && view.parentElement.querySelector('.edit');
    if (!typed || !field || field.readOnly) return;
    field.value += typed;
    field.dispatchEvent(new InputEvent('input', {inputType: 'insertText', data: typed, bubbles: true}));
  };

  var pressed = null;
  document.addEventListener('pointerdown', function(event) {
    if (event.pointerType !== 'touch') return;
    var view = event.target.closest && event.target.closest('#desktop .image');
    pressed = view ? {view: view, at: event.timeStamp} : null;
  });
  document.addEventListener('pointerup', function(event) {
    if (event.pointerType !== 'touch' || !pressed) return;
    var view = pressed.view, long = event.timeStamp - pressed.at >= held;
    pressed = null;
    if (event.target.closest('#desktop .image') !== view) return;
    type(view, letter(view, event.clientX, event.clientY, long));
  });
  // The phone offers its number keys for the settings fields.
  var numeric = function() {
    Array.prototype.forEach.call(document.querySelectorAll('#desktop .window > .edit'),
                                 function(field) { field.inputMode = 'numeric'; });
  };
  var watch = function() {
    var desktop = document.getElementById('desktop');
    if (!desktop) return;
    new MutationObserver(function() {
      numeric();
      fit();
    }).observe(desktop, {attributes: true, childList: true, subtree: true,
                         attributeFilter: ['style']});
    window.addEventListener('resize', fit);
  };
  if (document.readyState === 'loading') document.addEventListener('DOMContentLoaded', watch);
  else watch();
})();
