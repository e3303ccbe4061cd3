// The page's side of the browser backend (declared in platform/web/page.h):
// every control is an element of the page, its id made of its handle's
// address; the player's clicks and typing call into the program at once.
// What the page keeps of the program's connection (the keyboard the game
// wants, the events queued, the box) is made when the program connects
// (page_connect) and dropped, its listeners with it, when the connection
// ends (page_disconnect): the program's desktop object holds its number.
mergeInto(LibraryManager.library, {
  // The open connections' states by number.
  $connections: {},
  $page__deps: ['emscripten_force_exit', '$connections'],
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
    // connection has ended nothing does.
    enter: function(number, entry, id) {
      var state = connections[number];
      if (ABORT || !state || (state.held && entry !== 'quorvex_quitkey')) return;
      if (state.busy) {
        state.waiting.push([entry, id]);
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
        ending = Module['_' + entry](id);
      } catch (error) {
        failed(error);
      }
      if (typeof Asyncify === 'object' && Asyncify.currData) Asyncify.whenDone().then(done, failed);
      else done(ending);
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
    // The box every message of the connection shows in, made once: a
    // modal dialog, dismissed with Return or OK.
    makebox: function(state) {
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
        if (target.closest && target.closest('#desktop') && !page.takeskeyboard(target))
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
    shown: function(element) {
      if (!element || !element.isConnected || element.getClientRects().length === 0) return false;
      return element.checkVisibility ? element.checkVisibility({visibilityProperty: true}) : true;
    },
  },

  page_make__deps: ['$page'],
  page_make: function(number, kind, id, parentid) {
    var tags = ['div', 'div', 'label', 'input', 'div', 'div'];
    var kinds = ['window', 'panel', 'label', 'edit', 'memo', 'image'];
    var element = document.createElement(tags[kind]);
    element.id = 'control' + id;
    element.className = kinds[kind];
    if (kind === 0) {
      // A window stands on the page, unseen until the program shows it.
      element.style.visibility = 'hidden';
      element.setAttribute('role', 'application');
    } else if (kind === 3) {
      element.type = 'text';
      element.spellcheck = false;
      element.autocomplete = 'off';
      element.addEventListener('input', function() { page.enter(number, 'quorvex_changed', id); });
      // Return clicks the window's default panel; the key goes no further
      // (not to the box the click may open).
      element.addEventListener('keydown', function(event) {
        if (event.key !== 'Enter' || event.isComposing) return;
        event.preventDefault();
        page.enter(number, 'quorvex_return', id);
      });
    } else if (kind === 4) {
      // The log is a live region: a screen reader reads out each new line.
      element.setAttribute('role', 'log');
      element.tabIndex = -1;
    } else if (kind === 5) {
      element.setAttribute('role', 'img');
      var canvas = document.createElement('canvas');
      canvas.setAttribute('aria-hidden', 'true');
      canvas.width = 0;
      canvas.height = 0;
      element.appendChild(canvas);
      element.addEventListener('click', function() { page.enter(number, 'quorvex_click', id); });
    }
    var parent = parentid ? page.el(parentid) : document.getElementById('desktop');
    // Labels lie beneath every other control of their parent.
    if (kind === 2) parent.insertBefore(element, parent.firstChild);
    else parent.appendChild(element);
  },

  page_destroy__deps: ['$page'],
  page_destroy: function(id) {
    var element = page.el(id);
    if (element) element.remove();
  },

  page_place__deps: ['$page'],
  page_place: function(id, left, top, width, height) {
    var style = page.el(id).style;
    style.left = left + 'px';
    style.top = top + 'px';
    style.width = width + 'px';
    style.height = height + 'px';
  },

  page_show__deps: ['$page', '$connections'],
  page_show: function(number, id, shown, firstid) {
    var element = page.el(id);
    if (element.className !== 'window') {
      element.style.display = shown ? '' : 'none';
      return;
    }
    element.style.visibility = shown ? 'visible' : 'hidden';
    // A window shown takes the keyboard, as on the desktop: into the field
    // the game gave it, or else its first field.
    var state = connections[number];
    if (!shown || !state || state.boxing || element.contains(document.activeElement)) return;
    var wanted = element.contains(state.wanted) && page.shown(state.wanted) ? state.wanted : null;
    var first = wanted || (firstid ? page.el(firstid) : null);
    if (first) first.focus({preventScroll: true});
  },

  page_enable__deps: ['$page'],
  page_enable: function(id, enabled) {
    var element = page.el(id);
    var target = element.querySelector('button') || element;
    if ('disabled' in target) target.disabled = !enabled;
    else if (enabled) target.removeAttribute('aria-disabled');
    else target.setAttribute('aria-disabled', 'true');
  },

  page_style__deps: ['$page'],
  page_style: function(id, property, value) {
    page.el(id).style.setProperty(UTF8ToString(property), UTF8ToString(value));
  },

  page_attribute__deps: ['$page'],
  page_attribute: function(id, name, value) {
    page.el(id).setAttribute(UTF8ToString(name), UTF8ToString(value));
  },

  // The text a control shows: a field's value, a label's text, a panel's
  // caption (a button filling the panel), a window's title.
  page_settext__deps: ['$page'],
  page_settext: function(number, id, ptr, length) {
    var element = page.el(id);
    var text = page.text(ptr, length);
    if (element.className === 'edit') {
      element.value = text;
    } else if (element.className === 'window') {
      document.title = text;
      element.setAttribute('aria-label', text);
    } else if (element.className === 'panel') {
      var button = element.querySelector('button.caption');
      if (!button && text !== '') {
        button = document.createElement('button');
        button.className = 'caption';
        button.tabIndex = -1;
        button.addEventListener('click', function() { page.enter(number, 'quorvex_click', id); });
        element.insertBefore(button, element.firstChild);
      }
      if (button) button.textContent = text;
    } else {
      element.textContent = text;
    }
  },

  page_text__deps: ['$page', 'malloc'],
  page_text: function(id, lengthptr) {
    var text = page.el(id).value;
    var length = lengthBytesUTF8(text);
    var ptr = _malloc(length + 1);
    stringToUTF8(text, ptr, length + 1);
    HEAPU32[lengthptr >> 2] = length;
    return ptr;
  },

  page_readonly__deps: ['$page'],
  page_readonly: function(id, readonly) {
    page.el(id).readOnly = !!readonly;
  },

  // A line at the end of the log (the first alone), an element of its own;
  // the newest line stays in sight.
  page_addline__deps: ['$page'],
  page_addline: function(id, ptr, length, first) {
    var element = page.el(id);
    var line = document.createElement('div');
    line.textContent = page.text(ptr, length);
    if (first) element.textContent = '';
    element.appendChild(line);
    element.scrollTop = element.scrollHeight;
  },

  // The width of a label's text in its font, whole pixels.
  page_textwidth__deps: ['$page'],
  page_textwidth: function(id) {
    var element = page.el(id);
    var measure = document.createElement('canvas').getContext('2d');
    var style = getComputedStyle(element);
    measure.font = style.fontStyle + ' ' + style.fontWeight + ' ' + style.fontSize + ' ' + style.fontFamily;
    return Math.ceil(measure.measureText(element.textContent).width);
  },

  page_labelfor__deps: ['$page'],
  page_labelfor: function(label, id) {
    page.el(label).htmlFor = page.el(id).id;
  },

  page_select__deps: ['$page'],
  page_select: function(id) {
    page.el(id).select();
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

  // One copy of the picture per call, its bytes handed over as they are.
  page_paint__deps: ['$page'],
  page_paint: function(id, bytes, width, height) {
    var canvas = page.el(id).firstChild;
    if (canvas.width !== width || canvas.height !== height) {
      canvas.width = width;
      canvas.height = height;
    }
    if (width <= 0 || height <= 0) return;
    var picture = new ImageData(new Uint8ClampedArray(HEAPU8.buffer, bytes, width * height * 4),
                                width, height);
    canvas.getContext('2d').putImageData(picture, 0, 0);
  },

  page_rect__deps: ['$page'],
  page_rect: function(id, place) {
    var element = page.el(id);
    if (!page.shown(element)) return 0;
    var rect = element.getBoundingClientRect();
    HEAP32[place >> 2] = Math.round(rect.left);
    HEAP32[(place >> 2) + 1] = Math.round(rect.top);
    HEAP32[(place >> 2) + 2] = Math.round(rect.right);
    HEAP32[(place >> 2) + 3] = Math.round(rect.bottom);
    return 1;
  },

  page_screen: function(place) {
    HEAP32[place >> 2] = 0;
    HEAP32[(place >> 2) + 1] = 0;
    HEAP32[(place >> 2) + 2] = document.documentElement.clientWidth;
    HEAP32[(place >> 2) + 3] = document.documentElement.clientHeight;
  },

  page_openbox__deps: ['$page', '$connections'],
  page_openbox: function(number, error, caption, captionlength, text, textlength) {
    var state = connections[number];
    var box = state.box || page.makebox(state);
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

  page_hold__deps: ['$connections'],
  page_hold: function(number, held) {
    var state = connections[number];
    if (state) state.held = held !== 0;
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

  // The program's connection to the page, its number returned. The
  // keyboard the player gives a field is where the game wants it too. Tab
  // in a window goes to the program, which walks the window's tab order
  // (platform/backend/entries.h): it never leaves the window for the rest
  // of the page.
  page_connect__deps: ['$page', '$connections'],
  page_connect: function() {
    var number = 1;
    while (connections[number]) ++number;
    var state = page.make(number);
    connections[number] = state;
    // From a box's opening until the program runs on after it, the focus
    // the browser moves (into the box, back out of it) is not the game's.
    state.listen(document, 'focusin', function(event) {
      if (!state.boxing) state.wanted = event.target;
    });
    state.listen(document, 'keydown', function(event) {
      if (event.key !== 'Tab' || event.ctrlKey || event.altKey || event.metaKey) return;
      var owner = event.target.closest && event.target.closest('#desktop .window');
      if (!owner) return;
      event.preventDefault();
      var at = event.target.tagName === 'INPUT' ? event.target : owner;
      page.enter(number, event.shiftKey ? 'quorvex_backtab' : 'quorvex_tab', page.idof(at));
    });
    page.keepkeyboard(state);
    page.keepscroll(state);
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
    delete connections[number];
  },

  // The program is running: the page's events reach it from now on. The
  // windows take the display's density and the browser's zoom as any page
  // does, as a desktop's scale setting scales them: every size and the text
  // that much larger, the view's pixels nearest neighbour (shell.html).
  page_run: function() {},
});
