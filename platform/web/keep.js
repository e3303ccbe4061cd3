// The missions this browser keeps for the player, in the page's own storage
// for its origin (IndexedDB), as the desktop keeps them in the player's
// folder: a mission from its first key on, a part for each line the
// program records (recording.js hands them on), each written at once with
// the storage's strict durability, so a reload, a closed tab or a killed
// browser loses no key the screen showed. The last 20 missions are kept.
// On the settings screen the section below the window offers the last
// unfinished one ("Continue your game", with what names it); the page then
// starts afresh with that game among the program's files, named by
// QUORVEX_CONTINUE, and the program plays it to its last key as the
// desktop's --continue does, the page writing on into the same mission.
// "Keep my games in this browser", unticked, keeps nothing and forgets what
// was kept. Storage that fails is said once at the page's foot, and the
// game plays on.
(function() {
  var keptmissions = 20, yourgame = '/your-game.qvx';
  var choice = document.getElementById('keepgames');
  var offer = document.getElementById('continuekept');
  if (!choice || !offer || location.hash.indexOf('#game=') === 0) return;
  var said = false;
  var cannot = function(why) {
    if (said) return;
    said = true;
    quorvexgame.said('gamenotice', 'This browser keeps nothing more of this game (' + why +
        '); the game plays on.');
  };
  var remembered = function(name, value) {
    try {
      if (value === undefined) return window.sessionStorage.getItem(name);
      if (value === null) window.sessionStorage.removeItem(name);
      else window.sessionStorage.setItem(name, value);
    } catch (refused) {
      return null;
    }
    return null;
  };
  var keeping = true;
  try {
    keeping = window.localStorage.getItem('quorvex.keepnothing') !== '1';
  } catch (refused) {
    keeping = true;
  }
  choice.checked = keeping;

  var opened = new Promise(function(resolve, reject) {
    if (!window.indexedDB) throw new Error('no storage');
    var request = window.indexedDB.open('quorvex', 1);
    request.onupgradeneeded = function() {
      request.result.createObjectStore('missions', {keyPath: 'id'});
      request.result.createObjectStore('parts', {keyPath: ['id', 'part']});
    };
    request.onsuccess = function() { resolve(request.result); };
    request.onerror = function() { reject(request.error); };
  });
  opened.catch(function() {});
  var finished = function(transaction) {
    return new Promise(function(resolve, reject) {
      transaction.oncomplete = function() { resolve(); };
      transaction.onerror = transaction.onabort = function() { reject(transaction.error); };
    });
  };
  var using = function(mode) {
    return opened.then(function(db) {
      return db.transaction(['missions', 'parts'], mode, {durability: 'strict'});
    });
  };
  var everypart = function(id) { return IDBKeyRange.bound([id, 0], [id, Infinity]); };
  var missions = function() {
    return using('readonly').then(function(transaction) {
      return new Promise(function(resolve, reject) {
        var request = transaction.objectStore('missions').getAll();
        request.onsuccess = function() {
          resolve(request.result.sort(function(a, b) { return b.written - a.written; }));
        };
        request.onerror = function() { reject(request.error); };
      });
    });
  };
  var forget = function(ids) {
    if (ids.length === 0) return Promise.resolve();
    return using('readwrite').then(function(transaction) {
      ids.forEach(function(id) {
        transaction.objectStore('missions').delete(id);
        transaction.objectStore('parts').delete(everypart(id));
      });
      return finished(transaction);
    });
  };

  // This page's mission: the one continued, or a new one from its first
  // key; each line after the text already written is the next part. A
  // continued mission's parts are written afresh from the program's text.
  var continued = remembered('quorvex.continue');
  remembered('quorvex.continue', null);
  var mission = null, part = 0, written = 0, writes = Promise.resolve(), broken = false;
  var keep = function(text, over, described) {
    var fresh = mission === null;
    if (fresh) mission = continued !== null ? Number(continued) : Date.now();
    var id = mission, at = fresh ? 0 : part, from = fresh ? 0 : written;
    part = at + 1;
    written = text.length;
    writes = writes.then(function() {
      if (broken) return null;
      return using('readwrite').then(function(transaction) {
        var parts = transaction.objectStore('parts');
        if (fresh) parts.delete(everypart(id));
        parts.put({id: id, part: at, text: text.slice(from)});
        transaction.objectStore('missions').put(
            {id: id, written: Date.now(), over: over, described: described});
        return finished(transaction);
      }).then(function() {
        if (!fresh) return null;
        return missions().then(function(all) {
          return forget(all.slice(keptmissions).map(function(kept) { return kept.id; }));
        });
      });
    }).catch(function(error) {
      // What was written is whole lines, a recording cut short: the rest
      // of this mission is not kept.
      broken = true;
      cannot(error && error.name ? error.name : 'its storage refused it');
    });
  };
  var offered = Module['recorded'];
  Module['recorded'] = function(text, link, over, keys, described) {
    if (offered) offered(text, link);
    if (keys > 0) offer.hidden = true;
    if (keys > 0 && choice.checked) keep(text, over, described);
  };

  choice.addEventListener('change', function() {
    try {
      if (choice.checked) window.localStorage.removeItem('quorvex.keepnothing');
      else window.localStorage.setItem('quorvex.keepnothing', '1');
    } catch (refused) {
      // Kept for this page only.
    }
    if (choice.checked) return;
    offer.hidden = true;
    missions().then(function(all) {
      return forget(all.map(function(kept) { return kept.id; }));
    }).catch(function() {});
  });

  // The offer, on the settings screen, of the last mission not over.
  if (continued === null && keeping) {
    missions().then(function(all) {
      var last = all.filter(function(kept) { return !kept.over; })[0];
      if (!last || part > 0) return;
      document.getElementById('keptgame').textContent = last.described;
      offer.hidden = false;
      document.getElementById('continuegame').addEventListener('click', function() {
        remembered('quorvex.continue', String(last.id));
        location.reload();
      });
    }).catch(function() {});
  }

  // The game continued: its text among the program's files before the
  // program starts.
  if (continued === null) return;
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(function() {
    addRunDependency('keptgame');
    using('readonly').then(function(transaction) {
      return new Promise(function(resolve, reject) {
        var request = transaction.objectStore('parts').getAll(everypart(Number(continued)));
        request.onsuccess = function() {
          resolve(request.result.map(function(kept) { return kept.text; }).join(''));
        };
        request.onerror = function() { reject(request.error); };
      });
    }).then(function(text) {
      FS.writeFile(yourgame, text);
      ENV['QUORVEX_CONTINUE'] = yourgame;
    }).catch(function(error) {
      cannot(error && error.name ? error.name : 'its storage refused it');
    }).then(function() { removeRunDependency('keptgame'); });
  });
})();
