"""A player's input as the browser gets it: keys, presses and clicks sent
through the browser's own input path (WebDriver actions, which the page
sees as trusted input), and what the browser then does with them left to
the browser. Each row of the table presses or types at one kind of control
the page makes and says where the keyboard must then be and what the field
must hold: what the desktop programs do with the same input (the same
controls' checks in tests/app and tests/platform pass on the Linux and
Windows builds). Then the faults a player met in the page:
  - a press on the log, a label, a panel's caption or the window's
    background takes the keyboard from the field that has it;
  - on a window shorter than the game, each key scrolls the page;
  - a page that cannot start says only "Loading";
  - no field has the keyboard when the page loads;
  - a bad seed in the address is replaced by the clock unsaid.
  realinput.py BUILDDIR [ENGINE]   (BUILDDIR: the folder of quorvex.html,
                                   served here; ENGINE: chromium, the
                                   default, firefox or webkit)
Run with Debian's own python3, which has its selenium."""

import os
import shutil
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

import smoke
from smoke import check, waitfor

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
import chromium  # noqa: E402
import engines  # noqa: E402

# Where the keyboard is: the name of the field that has it ("Level" for
# the field its label names Level, "command" for the mission's command
# field), or what else holds it.
KEYBOARD = """
var a = document.activeElement;
if (!a || a === document.body) return 'nothing';
if (a.closest('dialog.box')) return 'box';
var l = a.id ? document.querySelector('label[for=' + a.id + ']') : null;
if (l) return l.textContent;
if (a.className === 'edit') return 'command';
return a.tagName.toLowerCase() + '.' + a.className;
"""


def keyboard(driver):
    return driver.execute_script(KEYBOARD)


def field(driver, name):
    label = driver.find_element(By.XPATH, "//label[text()='%s']" % name)
    return driver.find_element(By.ID, label.get_attribute("for"))


def value(driver, name):
    return field(driver, name).get_attribute("value")


def atwindow(driver, x, y):
    """What the page shows at (x, y) of the shown window, and a press there."""
    hit = driver.execute_script(
        "var w = document.querySelector('#desktop .window').getBoundingClientRect();"
        "var at = document.elementFromPoint(w.left + arguments[0], w.top + arguments[1]);"
        "return at ? at.tagName.toLowerCase() + '.' + at.className : 'nothing';", x, y)
    window = smoke.shownwindow(driver)
    # WebDriver's offsets count from the element's centre.
    dx = x - window.size["width"] // 2
    dy = y - window.size["height"] // 2
    return hit, ActionChains(driver).move_to_element_with_offset(window, dx, dy)


def press(driver, what):
    """Presses and releases the left button on a control, as a click."""
    if isinstance(what, tuple):
        hit, chain = atwindow(driver, *what)
        chain.click().perform()
        return hit
    ActionChains(driver).move_to_element(what).click().perform()
    return what.tag_name + "." + (what.get_attribute("class") or "")


def typed(driver, *keys):
    ActionChains(driver).send_keys(*keys).perform()
    time.sleep(0.1)


def settingsrows(driver, address):
    """The settings screen: which control a press gives the keyboard to,
    and what keys do in a field."""
    driver.get(address)
    waitfor(lambda: smoke.shownwindow(driver), "the settings screen")
    time.sleep(0.2)
    check(keyboard(driver) == "Level",
          "at load the first field (Level) has the keyboard: %s" % keyboard(driver))
    typed(driver, "9")
    check(value(driver, "Level") == "229",
          "a key at load reaches Level: %r" % value(driver, "Level"))
    rows = [
        ("a field", lambda: field(driver, "Actors"), "Actors"),
        ("a label", lambda: driver.find_element(By.XPATH, "//label[text()='Walls%']"), "Actors"),
        ("the window's background", lambda: (400, 200), "Actors"),
        ("the caption line",
         lambda: driver.find_element(By.XPATH, "//label[contains(., 'Quorvex,')]"), "Actors"),
        ("another field", lambda: field(driver, "Screensize"), "Screensize"),
    ]
    for what, control, expected in rows:
        hit = press(driver, control())
        check(keyboard(driver) == expected, "a click on %s (%s) leaves the keyboard in %s: %s"
              % (what, hit, expected, keyboard(driver)))
    # A panel pressed and released off it: no click, and the keyboard stays.
    begin = driver.find_element(By.XPATH, "//button[text()='Begin Mission']")
    ActionChains(driver).move_to_element(begin).click_and_hold().move_by_offset(0, 60) \
        .release().perform()
    check(keyboard(driver) == "Screensize" and smoke.boxtext(driver) is None,
          "a panel pressed and released off it does nothing, the keyboard stays: %s"
          % keyboard(driver))
    # What the keys do in a field, the browser's own editing.
    keys = [
        ("End, then text", [Keys.END, "7"], "617"),
        ("Backspace", [Keys.BACKSPACE], "61"),
        ("Home, then Delete", [Keys.HOME, Keys.DELETE], "1"),
        ("text at the caret", ["4"], "41"),
    ]
    for what, sent, expected in keys:
        typed(driver, *sent)
        check(value(driver, "Screensize") == expected,
              "%s: Screensize holds %r: %r" % (what, expected, value(driver, "Screensize")))
    order = ["Walls%", "Level", "Actors", "Screensize"]
    for name in order:
        typed(driver, Keys.TAB)
        check(keyboard(driver) == name, "Tab to %s: %s" % (name, keyboard(driver)))
    ActionChains(driver).key_down(Keys.SHIFT).send_keys(Keys.TAB).key_up(Keys.SHIFT).perform()
    check(keyboard(driver) == "Actors", "Shift+Tab back to Actors: %s" % keyboard(driver))


def boxrows(driver, address):
    """A box's button: a click on OK, Space and Return close a box; after
    the mission's six stage boxes the command field has the keyboard."""
    smoke.begin(driver, address + "?seed=861")
    for stage in range(len(smoke.STAGES)):
        smoke.stagebox(driver, stage)
        check(keyboard(driver) == "box", "stage box %d has the keyboard: %s"
              % (stage + 1, keyboard(driver)))
        if stage == 0:
            press(driver, driver.find_element(By.CSS_SELECTOR, "dialog.box button"))
        elif stage == 1 and smoke.ENGINE not in smoke.NOKEYPRESSES:
            typed(driver, Keys.SPACE)
        else:
            smoke.dismiss(driver)
    time.sleep(0.3)
    check(smoke.boxtext(driver) is None and keyboard(driver) == "command",
          "a click on OK, Space and Return close the boxes; then the command field has the "
          "keyboard: %s" % keyboard(driver))


def missionrows(driver, address):
    """The mission: whatever is pressed, the command field keeps the
    keyboard, and a letter typed then is a command."""
    size = driver.execute_script(
        "return document.querySelector('#desktop .image canvas').width")
    rows = [
        ("the log", lambda: driver.find_element(By.CSS_SELECTOR, "#desktop .memo")),
        ("the view", lambda: driver.find_element(By.CSS_SELECTOR, "#desktop .image")),
        ("the mission's background", lambda: (size + 1, size // 2)),
        ("the page beside the window", lambda: (size + 260, size // 2)),
    ]
    for what, control in rows:
        hit = press(driver, control())
        check(keyboard(driver) == "command", "a click on %s (%s) leaves the keyboard in the "
              "command field: %s" % (what, hit, keyboard(driver)))
        before = smoke.picture(driver)
        typed(driver, "d")
        moved = waitfor(lambda: smoke.picture(driver) != before, "the view to change", 3) \
            if keyboard(driver) == "command" else False
        check(bool(moved), "and a letter typed then reaches the game: the view changes")


def noscroll(engine, address):
    """On a window 600 pixels high, shorter than the mission, typing
    never scrolls the page; the player's wheel does."""
    with tempfile.TemporaryDirectory() as profile:
        driver = engines.browser(engine, profile, 1024, 600)
        try:
            smoke.startmission(driver, address + "?seed=861")
            below = driver.execute_script(
                "return document.activeElement.getBoundingClientRect().bottom > innerHeight")
            check(below, "the command field lies below the window's bottom")
            for letter in "xyz":
                typed(driver, letter)
                at = driver.execute_script("return scrollY")
                check(at == 0, "a key typed leaves the page where it was: scrolled %r" % at)
            view = driver.find_element(By.CSS_SELECTOR, "#desktop .image")
            ActionChains(driver).scroll_to_element(view).scroll_by_amount(0, 100).perform()
            time.sleep(0.3)
            at = driver.execute_script("return scrollY")
            check(at > 0, "the player's wheel scrolls the page: %r" % at)
            typed(driver, Keys.BACKSPACE)
            check(driver.execute_script("return scrollY") == at,
                  "and a key leaves it there: %r" % driver.execute_script("return scrollY"))
        finally:
            driver.quit()


def notice(driver, seconds):
    """The page's word that it cannot start, once it says it; None when it
    has not within the seconds."""
    try:
        return waitfor(lambda: driver.execute_script(
            "var l = document.getElementById('loading');"
            "return l && l.className === 'failed' ? l.textContent : null;"), "a notice", seconds)
    except AssertionError:
        return None


def failedstart(driver, address, folder):
    """Within seconds a page that cannot start says why: its WebAssembly
    missing, the page opened as a file."""
    with tempfile.TemporaryDirectory() as copy:
        for name in ("quorvex.html", "quorvex.js"):
            shutil.copy(os.path.join(folder, name), copy)
        root = chromium.serve(copy)
        for where, address, words in (("without its WebAssembly", root + "quorvex.html",
                                       "could not start"),
                                      ("opened as a file", "file://" + copy + "/quorvex.html",
                                       "opened as a file")):
            driver.get(address)
            said = notice(driver, 5)
            check(said is not None and words in said and "another browser" in said,
                  "the page %s says why it cannot start: %r" % (where, said))


def nosimd(engine, address):
    """A browser without WebAssembly's SIMD is told so at once."""
    if engine != "chromium":
        smoke.notrun("a browser without SIMD, for %s has no switch that turns it off" % engine)
        return
    with tempfile.TemporaryDirectory() as profile:
        # V8 without its compilers has no WebAssembly, and so no SIMD.
        driver = chromium.browser(profile, "--js-flags=--jitless")
        try:
            driver.get(address)
            said = notice(driver, 5)
            check(said is not None and "SIMD" in said,
                  "a browser without SIMD is told so: %r" % said)
        finally:
            driver.quit()


SEEDS = [("861", True), ("0", True), ("18446744073709551615", True),
         ("abc", False), ("+861", False), ("861%00abc", False), ("861%C4%B1", False),
         ("%20861", False),
         ("18446744073709551616", False), ("-1", False)]


def seeds(driver, address):
    """A seed in the address is read as QUORVEX_SEED is; a refused one is
    named on the page."""
    for text, taken in SEEDS:
        driver.get(address + "?seed=" + text)
        waitfor(lambda: smoke.shownwindow(driver), "the settings screen")
        notice = driver.execute_script(
            "var n = document.getElementById('seednotice'); return n ? n.textContent : null;")
        if taken:
            check(notice is None, "the seed %s is taken, nothing said: %r" % (text, notice))
        else:
            check(notice is not None and "not a whole number" in notice and "clock" in notice,
                  "the seed %s is refused on the page: %r" % (text, notice))


def main():
    folder = os.path.abspath(sys.argv[1])
    engine = smoke.ENGINE = sys.argv[2] if len(sys.argv) > 2 else "chromium"
    address = chromium.serve(folder) + "quorvex.html"
    with tempfile.TemporaryDirectory() as profile:
        driver = engines.browser(engine, profile)
        try:
            settingsrows(driver, address)
            boxrows(driver, address)
            missionrows(driver, address)  # the mission the boxes began
            seeds(driver, address)
            failedstart(driver, address, folder)
        finally:
            driver.quit()
    noscroll(engine, address)
    nosimd(engine, address)
    print("%d failed" % len(smoke.failures))
    return 1 if smoke.failures else 0


if __name__ == "__main__":
    sys.exit(main())
