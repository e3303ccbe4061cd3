// The keyboard of the program's connection (platform/web/page.h): where the
// game wants it followed, kept there against presses that would take it, Tab
// walking a window's fields as an entry of the program, and Ctrl+Q.
mergeInto(LibraryManager.library, {
  $pagekeys__deps: ['$page'],
  $pagekeys: {
    // The keyboard the player gives a field is where the game wants it
    // too. From a box's opening until the program runs on after it, the
    // focus the browser moves (into the box, back out of it) is not the
    // game's.
    follow: function(state) {
      state.listen(document, 'focusin', function(event) {
        if (!state.boxing) state.wanted = event.target;
      });
    },
    // Tab in a window goes to the program, which walks the window's tab
    // order (platform/backend/entries.h): it never leaves the window for
    // the rest of the page.
    tab: function(state) {
      state.listen(document, 'keydown', function(event) {
        if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
        var owner = event.target.closest && event.target.closest('#desktop .window');
        if (!owner) return;
        event.preventDefault();
        var at = event.target.tagName === 'INPUT' ? event.target : owner;
        page.enter(state.number, event.shiftKey ? 'quorvex_backtab' : 'quorvex_tab',
                   pagekeys.idof(at));
      });
    },
    // Only the fields take the keyboard, as on the desktop: a press on
    // anything else of a window (the view, the log, a label, a panel and
    // its caption, the window's background) leaves it where it is.
    takeskeyboard: function(element) {
      return element.tagName === 'INPUT' && !element.disabled;
    },
    // The control's handle, from its element's id.
    idof: function(element) {
      return Number(element.id.slice('control'.length));
    },
    // A press on what takes no keyboard is kept from taking it from the
    // field that has it. A press raises no mousedown on a disabled control
    // (the log): when the keyboard leaves the game's field for nothing, it
    // goes back there.
    keepkeyboard: function(state) {
      state.listen(document, 'mousedown', function(event) {
        var target = event.target;
        if (target.closest && target.closest('#desktop') && !pagekeys.takeskeyboard(target))
          event.preventDefault();
      }, true);
      // A label gives its field no keyboard when clicked, as on the desktop.
      state.listen(document, 'click', function(event) {
        var target = event.target;
        if (target.closest && target.closest('#desktop label')) event.preventDefault();
      }, true);
      // The field the game gave the keyboard, left for nothing (the page's
      // body), takes it back once the browser is done with the press.
      var regain = function(left) {
        var now = document.activeElement;
        if (state.boxing || !left || state.wanted !== left || (now && now !== document.body) ||
            !page.shown(left))
          return;
        left.focus({preventScroll: true});
      };
      state.listen(document, 'focusout', function(event) {
        if (event.target === state.wanted) setTimeout(regain, 0, event.target);
      });
      // A press on a disabled control (the log) raises no mousedown, and
      // some engines move the keyboard then without a word (no focusout):
      // its release says so, before and after the browser is done with it.
      state.listen(window, 'pointerup', function() {
        regain(state.wanted);
        setTimeout(regain, 0, state.wanted);
      }, true);
    },
    // The player scrolls the page, the game does not: a key typed into a
    // field lying out of sight (the command field) would have the browser
    // scroll it into view. The page is put back where the key found it.
    keepscroll: function(state) {
      var at = null;
      var back = function() {
        if (at && (window.scrollX !== at[0] || window.scrollY !== at[1])) window.scrollTo(at[0], at[1]);
      };
      state.listen(window, 'keydown', function(event) {
        if (event.target.closest && event.target.closest('#desktop')) at = [window.scrollX, window.scrollY];
      }, true);
      state.listen(document, 'input', back, true);
      state.listen(window, 'scroll', back);
      state.listen(window, 'keyup', function() {
        back();
        // The browser may scroll once more before the next frame.
        requestAnimationFrame(function() {
          back();
          at = null;
        });
      }, true);
    },
  },

  page_focus__deps: ['$page', '$connections'],
  page_focus: function(number, id) {
    var element = page.el(id);
    var state = connections[number];
    if (state) state.wanted = element;
    if (!state || !state.boxing) element.focus({preventScroll: true});
  },

  page_focused__deps: ['$page', '$connections'],
  page_focused: function(number, id) {
    var element = page.el(id);
    var state = connections[number];
    if (state && state.boxing) return state.wanted === element;
    return document.activeElement === element;
  },

  // Ctrl+Q ends the program from anywhere on the page, a box included. The
  // key reaches no control. With a box open the program, which waits inside
  // it, learns of the key at once, out of turn, and the box closes: the
  // program runs on from the box knowing it.
  page_installquitkey__deps: ['$page', '$connections'],
  page_installquitkey: function(number) {
    var state = connections[number];
    if (!state || state.quitkey) return;
    state.quitkey = true;
    state.listen(window, 'keydown', function(event) {
      if (!event.ctrlKey || event.altKey || event.shiftKey || event.metaKey) return;
      if (event.code !== 'KeyQ' && event.key !== 'q' && event.key !== 'Q') return;
      event.preventDefault();
      event.stopPropagation();
      if (state.box && state.box.open) {
        Module['_quorvex_quitkey'](0);
        state.box.close();
      } else {
        page.enter(number, 'quorvex_quitkey', 0);
      }
    }, true);
  },
});
