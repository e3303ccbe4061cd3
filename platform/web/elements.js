// The elements the controls are (platform/web/page.h): each made, placed,
// shown and hidden, its text and its style set, a picture painted into an
// image's canvas. A kind of control is named as platform/web/page.h names
// it (kindname).
mergeInto(LibraryManager.library, {
  page_make__deps: ['$page'],
  page_make: function(number, kindname, id, parentid) {
    var kind = UTF8ToString(kindname);
    var tags = {window: 'div', panel: 'div', label: 'label', edit: 'input', memo: 'div', image: 'div'};
    var element = document.createElement(tags[kind]);
    element.id = 'control' + id;
    element.className = kind;
    if (kind === 'window') {
      // A window stands on the page, unseen until the program shows it.
      element.style.visibility = 'hidden';
      element.setAttribute('role', 'application');
    } else if (kind === 'edit') {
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
    } else if (kind === 'memo') {
      // The log is a live region: a screen reader reads out each new line.
      element.setAttribute('role', 'log');
      element.tabIndex = -1;
    } else if (kind === 'image') {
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
    if (kind === 'label') parent.insertBefore(element, parent.firstChild);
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
});
