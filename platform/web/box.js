// The message box of the program's connection (platform/web/page.h): a
// modal dialog opened, placed by the program beside its picture, and closed.
mergeInto(LibraryManager.library, {
  $pagebox: {
    // The box every message of the connection shows in, made once: a
    // modal dialog, dismissed with Return or OK.
    make: function(state) {
      var box = document.createElement('dialog');
      box.className = 'box';
      box.setAttribute('aria-labelledby', 'boxcaption');
      box.setAttribute('aria-describedby', 'boxtext');
      box.innerHTML = '<div class="caption" id="boxcaption"></div>' +
          '<div class="message"><span class="icon" aria-hidden="true"></span>' +
          '<p id="boxtext"></p></div>' +
          '<form method="dialog"><button>OK</button></form>';
      document.body.appendChild(box);
      state.box = box;
      return box;
    },
  },

  page_openbox__deps: ['$page', '$pagebox', '$connections'],
  page_openbox: function(number, error, caption, captionlength, text, textlength) {
    var state = connections[number];
    var box = state.box || pagebox.make(state);
    box.querySelector('.caption').textContent = page.text(caption, captionlength);
    box.querySelector('#boxtext').textContent = page.text(text, textlength);
    box.classList.toggle('error', !!error);
    box.style.left = '';
    box.style.top = '';
    box.style.margin = '';
    if (document.activeElement && document.activeElement !== document.body &&
        !box.contains(document.activeElement))
      state.wanted = document.activeElement;
    state.boxing = true;
    box.showModal();
    box.querySelector('button').focus();
  },

  page_boxrect__deps: ['$connections'],
  page_boxrect: function(number, place) {
    var rect = connections[number].box.getBoundingClientRect();
    HEAP32[place >> 2] = Math.round(rect.left);
    HEAP32[(place >> 2) + 1] = Math.round(rect.top);
    HEAP32[(place >> 2) + 2] = Math.round(rect.right);
    HEAP32[(place >> 2) + 3] = Math.round(rect.bottom);
  },

  page_movebox__deps: ['$connections'],
  page_movebox: function(number, left, top) {
    var style = connections[number].box.style;
    style.margin = '0';
    style.left = left + 'px';
    style.top = top + 'px';
  },

  page_closebox__deps: ['$connections'],
  page_closebox: function(number) {
    var state = connections[number];
    if (state && state.box && state.box.open) state.box.close();
  },

  page_boxopen__deps: ['$connections'],
  page_boxopen: function(number) {
    var state = connections[number];
    return state && state.box && state.box.open ? 1 : 0;
  },

  // The box has closed and the program runs on: the keyboard goes back where
  // the game wants it, whatever the browser gave it to.
  page_closedbox__deps: ['$page', '$connections'],
  page_closedbox: function(number) {
    var state = connections[number];
    if (!state) return;
    state.boxing = false;
    var back = state.wanted;
    if (page.shown(back)) back.focus({preventScroll: true});
  },
});
