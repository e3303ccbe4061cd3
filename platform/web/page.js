// The page's side of the browser backend (declared in platform/web/page.h),
// in four parts by their job: the program's connection (here), the elements
// the controls are (elements.js), the message box (box.js) and the keyboard
// (keys.js). Every control is an element of the page, its id made of its
// handle's address; the player's clicks and typing call into the program at
// once. What the page keeps of the program's connection (the keyboard the game
// wants, the events queued, the box) is made when the program connects
// (page_connect) and dropped, its listeners with it, when the connection
// ends (page_disconnect): the program's desktop object holds its number.
mergeInto(LibraryManager.library, {
  // The open connections' states by number.
  $connections: {},
  $page__deps: ['emscripten_force_exit', '$connections', 'malloc', 'free'],
  $page: {
    // A connection's state, made by page_connect.
    make: function(number) {
      return {
        number: number,
        wanted: null,        // the element the game wants the keyboard in
        busy: false,         // the program is handling an event (or waits in a box)
        waiting: [],         // the events that came meanwhile: [entry, handle]
        boxing: false,       // a box is open, or has closed and the program not run on
        box: null,
        held: false,
        // The program's memory a field's text is handed over in, made once
        // (larger when a text needs it) and freed with the connection.
        text: 0,
        textsize: 0,
        length: 0,           // the bytes of the text handed over last
        listeners: [],       // [target, type, listener, capture], removed at the end
        // Listens to the page's events while the connection lasts.
        listen: function(target, type, listener, capture) {
          target.addEventListener(type, listener, capture);
          this.listeners.push([target, type, listener, capture]);
        },
      };
    },
    el: function(id) { return document.getElementById('control' + id); },
    text: function(ptr, length) {
      return new TextDecoder().decode(HEAPU8.subarray(ptr, ptr + length));
    },
    // Runs one of the program's entries for an event of the page. One at a
    // time: an event that comes while the program handles another (a key
    // typed as a box closes, before the program runs on) waits its turn,
    // as the desktop queues it. While a box is open the rest of the page is
    // inert: nothing else of the page reaches the game. Once the
    // connection has ended nothing does. The change of a field
    // (quorvex_changed) hands over the text the field holds as its turn
    // comes.
    enter: function(number, entry, id) {
      var state = connections[number];
      if (ABORT || !state || (state.held && entry !== 'quorvex_quitkey')) return;
      if (state.busy) {
        state.waiting.push([entry, id]);
        return;
      }
      var field = entry === 'quorvex_changed' ? page.el(id) : null;
      if (entry === 'quorvex_changed' && !field) {
        // The field went meanwhile: nothing to hand over.
        if (state.waiting.length > 0) page.enter.apply(null, [number].concat(state.waiting.shift()));
        return;
      }
      state.busy = true;
      var done = function(ending) {
        state.busy = false;
        if (ending) {
          state.waiting = [];
          page.end();
        } else if (state.waiting.length > 0) {
          page.enter.apply(null, [number].concat(state.waiting.shift()));
        }
      };
      var failed = function(error) {
        state.busy = false;
        throw error;
      };
      // The entry runs at once. Waiting in a box, it hands control back
      // to the page (Asyncify unwinds it) and the event is done when the
      // entry has returned at last.
      var ending;
      try {
        ending = field ? Module['_' + entry](id, page.handover(state, field.value), state.length)
                       : Module['_' + entry](id);
      } catch (error) {
        failed(error);
      }
      if (typeof Asyncify === 'object' && Asyncify.currData) Asyncify.whenDone().then(done, failed);
      else done(ending);
    },
    // Writes the text, UTF-8, into the connection's memory for it, which
    // it returns; its length in bytes is kept beside it.
    handover: function(state, text) {
      var length = lengthBytesUTF8(text);
      if (state.textsize < length + 1) {
        if (state.text) _free(state.text);
        state.textsize = Math.max(length + 1, 2 * state.textsize, 64);
        state.text = _malloc(state.textsize);
      }
      stringToUTF8(text, state.text, length + 1);
      state.length = length;
      return state.text;
    },
    // Ends the program, its main window closed or the Quit key pressed: its
    // objects go (the windows and their elements, the connection), and the
    // page says that the game has ended (the page's onExit).
    end: function() {
      try {
        _emscripten_force_exit(0);
      } catch (error) {
        if (!(error instanceof ExitStatus)) throw error;
      }
    },
    shown: function(element) {
      if (!element || !element.isConnected || element.getClientRects().length === 0) return false;
      return element.checkVisibility ? element.checkVisibility({visibilityProperty: true}) : true;
    },
  },

  // The program's connection to the page, its number returned. The
  // keyboard the player gives a field is where the game wants it too. Tab
  // in a window goes to the program, which walks the window's tab order
  // (platform/backend/entries.h): it never leaves the window for the rest
  // of the page.
  page_connect__deps: ['$page', '$pagekeys', '$connections'],
  page_connect: function() {
    var number = 1;
    while (connections[number]) ++number;
    var state = page.make(number);
    connections[number] = state;
    pagekeys.follow(state);
    pagekeys.tab(state);
    pagekeys.keepkeyboard(state);
    pagekeys.keepscroll(state);
    var loading = document.getElementById('loading');
    if (loading) loading.remove();
    return number;
  },

  // The connection ends: its listeners are removed, its box goes and the
  // page keeps nothing of it.
  page_disconnect__deps: ['$connections'],
  page_disconnect: function(number) {
    var state = connections[number];
    if (!state) return;
    state.listeners.forEach(function(one) {
      one[0].removeEventListener(one[1], one[2], one[3]);
    });
    if (state.box) state.box.remove();
    if (state.text) _free(state.text);
    delete connections[number];
  },

  page_hold__deps: ['$connections'],
  page_hold: function(number, held) {
    var state = connections[number];
    if (state) state.held = held !== 0;
  },

  // The program is running: the page's events reach it from now on. The
  // windows take the display's density and the browser's zoom as any page
  // does, as a desktop's scale setting scales them: every size and the text
  // that much larger, the view's pixels nearest neighbour (shell.html).
  page_run: function() {},

});
