"""Plays the browser build in headless Chromium as a player would, a first
smoke check: the settings screen with its four fields and two panels at
their design places; "abc" for Screensize and its error box, nothing after
it; then with ?seed=861 Begin Mission, the six stage boxes
dismissed with Return one after another, the mission at (50, 50) of the
page with its picture shown (the Linux program's, pixel for pixel:
samepicture.sh), a click on the view
and a key typed into the command field, Ctrl+Q ending the game; the same
seed's same picture, a refused seed; Quit, and Ctrl+Q in a stage box (the
view at each zoom and density: zoom.py). Screenshots of the settings screen and of the mission go
to the output folder.
  smoke.py ADDRESS OUTDIR      (ADDRESS: where quorvex.html is served)
  smoke.py ADDRESS OUTDIR --settings   the settings screen alone, to see a
                                       copy of the page load and start
  --engine=ENGINE   in chromium (the default), firefox or webkit
                    (testsupport/web/engines.py)
Run with Debian's own python3, which has its selenium."""

import os
import sys
import tempfile
import time

from selenium.common.exceptions import WebDriverException
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
import engines  # noqa: E402

ENGINE = "chromium"


def browser(profile, *flags):
    return engines.browser(ENGINE, profile, 1100, 900, *flags)


STAGES = ["Random level...", "Level borders..."] + ["Close spots..."] * 4
FIELDS = {"Screensize": (72, 8), "Level": (144, 40), "Walls%": (224, 40), "Actors": (144, 64)}
PANELS = {"Begin Mission": (8, 40), "Quit": (8, 440)}
COMMANDNAME = ("Command: w, a, s, d face up, left, down, right, or step once facing; "
               "W, A, S, D step; q waits")

failures = []


def check(ok, what):
    print(("ok   " if ok else "FAIL ") + what)
    if not ok:
        failures.append(what)


def waitfor(condition, what, seconds=20):
    end = time.time() + seconds
    while time.time() < end:
        value = condition()
        if value:
            return value
        time.sleep(0.05)
    raise AssertionError("timed out waiting for " + what)


def shownwindow(driver):
    return driver.execute_script(
        "var w = document.querySelector('#desktop .window');"
        "return w && w.style.visibility === 'visible' ? w : null;")


def place(driver, element):
    """An element's place within the window: left, top, width, height."""
    return tuple(driver.execute_script(
        "var r = arguments[0].getBoundingClientRect();"
        "var w = document.querySelector('#desktop .window').getBoundingClientRect();"
        "return [r.left - w.left, r.top - w.top, r.width, r.height];", element))


# Counts the boxes the page opens, so two boxes of the same text one after
# another are told apart.
COUNTBOXES = """
window.boxesopened = 0;
var open = HTMLDialogElement.prototype.showModal;
HTMLDialogElement.prototype.showModal = function() { ++window.boxesopened; open.call(this); };
"""


def boxtext(driver):
    return driver.execute_script(
        "var b = document.querySelector('dialog.box');"
        "return b && b.open ? b.querySelector('#boxtext').textContent : null;")


def readnames(driver):
    """The role and name a screen reader gets of each control shown; None
    where the engine's driver cannot read them (WebKitWebDriver has no
    computed role and label), said so."""
    try:
        return [(e.aria_role, e.accessible_name) for e in driver.find_elements(
            By.CSS_SELECTOR, "#desktop input, #desktop button, #desktop [role=img], "
            "#desktop [role=log]")]
    except WebDriverException as refused:
        notrun("the names a screen reader reads, for %s's driver does not read them: %s"
               % (ENGINE, refused.msg or type(refused).__name__))
        return None


def settingsscreen(driver, address, outdir):
    driver.get(address)
    window = waitfor(lambda: shownwindow(driver), "the settings screen")
    size = (window.size["width"], window.size["height"])
    check(size == (557, 478), "the window is 557 x 478: %r" % (size,))
    for name, (left, top) in FIELDS.items():
        label = driver.find_element(By.XPATH, "//label[text()='%s']" % name)
        named = label.get_attribute("for")
        check(bool(named), "the label %s names its field" % name)
        if not named:
            continue
        field = driver.find_element(By.ID, named)
        shown = place(driver, field)
        check(field.tag_name == "input" and shown[:2] == (left, top),
              "the field named %s at (%d, %d): %r" % (name, left, top, shown))
    for caption, (left, top) in PANELS.items():
        button = driver.find_element(By.XPATH, "//button[text()='%s']" % caption)
        panel = button.find_element(By.XPATH, "..")
        shown = place(driver, panel)
        check(shown == (left, top, 89, 25),
              "the panel %s at (%d, %d), 89 x 25: %r" % (caption, left, top, shown))
    names = readnames(driver)
    expected = [("button", "Begin Mission"), ("button", "Quit")]
    expected += [("textbox", name) for name in FIELDS]
    if names is not None:
        check(sorted(n for n in names if n[1]) == sorted(expected),
              "a screen reader reads the fields by their labels, the panels as buttons by their "
              "captions: %r" % names)
    driver.save_screenshot(outdir + "/settings.png")


def badsetting(driver, address, outdir):
    driver.get(address)
    waitfor(lambda: shownwindow(driver), "the settings screen")
    driver.execute_script(COUNTBOXES)
    label = driver.find_element(By.XPATH, "//label[text()='Screensize']")
    field = driver.find_element(By.ID, label.get_attribute("for"))
    field.click()
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
        .send_keys("abc").perform()
    driver.find_element(By.XPATH, "//button[text()='Begin Mission']").click()
    text = waitfor(lambda: boxtext(driver), "the error box")
    error = driver.execute_script("return document.querySelector('dialog.box.error') !== null")
    check(error and text == "'abc' is not a valid integer value.",
          "the error box says 'abc' is not a valid integer value.: %r" % text)
    driver.save_screenshot(outdir + "/errorbox.png")
    dismiss(driver)
    time.sleep(0.5)
    opened = driver.execute_script("return window.boxesopened")
    check(boxtext(driver) is None and opened == 1, "nothing after it: %d boxes" % opened)
    check(not driver.execute_script("return document.getElementById('ended').hidden === false"),
          "the game goes on after the error box")


# Firefox driven over WebDriver BiDi hands a key to the page but does not
# let it press a button (Return, Space): there a box is closed with a click
# on its OK, and that is said once.
NOKEYPRESSES = ("firefox",)
said = set()


def notrun(what):
    if what not in said:
        said.add(what)
        print("not run: " + what)


def dismiss(driver):
    """Closes the open box with Return, as a player does."""
    if ENGINE in NOKEYPRESSES:
        notrun("Return on a box, for %s's driver presses no button with a key; a click on OK "
               "closes it there" % ENGINE)
        driver.find_element(By.CSS_SELECTOR, "dialog.box button").click()
    else:
        ActionChains(driver).send_keys(Keys.RETURN).perform()


def begin(driver, url):
    """Loads the page and clicks Begin Mission; the boxes are counted."""
    driver.get(url)
    waitfor(lambda: shownwindow(driver), "the settings screen")
    driver.execute_script(COUNTBOXES)
    driver.find_element(By.XPATH, "//button[text()='Begin Mission']").click()


def stagebox(driver, stage):
    return waitfor(lambda: driver.execute_script("return window.boxesopened") == stage + 1
                   and boxtext(driver), "stage box %d" % (stage + 1))


def startmission(driver, url, outdir=None):
    """Begins a mission and dismisses its stage boxes with Return, one by one;
    returns their texts."""
    begin(driver, url)
    seen = []
    for stage in range(len(STAGES)):
        seen.append(stagebox(driver, stage))
        if stage == 0 and outdir:
            driver.save_screenshot(outdir + "/firstbox.png")
        dismiss(driver)
    time.sleep(0.3)
    return seen


def picture(driver):
    """A digest of the view's pixels as the page shows them."""
    return driver.execute_script(
        "var c = document.querySelector('.image canvas');"
        "var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "var h = 2166136261; for (var i = 0; i < d.length; ++i) h = Math.imul(h ^ d[i], 16777619);"
        "return c.width + 'x' + c.height + ':' + (h >>> 0);")


def ended(driver):
    return driver.execute_script("var e = document.getElementById('ended'); return e && !e.hidden;")


def mission(driver, address, outdir):
    seen = startmission(driver, address + "?seed=861", outdir)
    check(seen == STAGES, "the six stage boxes, one after another: %r" % seen)
    check(boxtext(driver) is None, "no box after the six")
    window = shownwindow(driver)
    check((window.location["x"], window.location["y"]) == (50, 50),
          "the mission window stands at (50, 50): %r" % window.location)
    view = driver.find_element(By.CSS_SELECTOR, "#desktop .image")
    log = driver.find_element(By.CSS_SELECTOR, "#desktop .memo")
    check(view.size["width"] > 0 and log.is_displayed(), "the view and the log are shown")
    names = readnames(driver)
    if names is not None:
        names = [n for n in names if n[1]]
        check(sorted(names) == [("image", "View"), ("log", "Log"), ("textbox", COMMANDNAME)],
              "a screen reader reads the view as View, the log as Log and the command field by "
              "what to type: %r" % names)
    focused = driver.execute_script("return document.activeElement.className")
    check(focused == "edit", "the keyboard is in the command field: %r" % focused)
    first = picture(driver)
    driver.save_screenshot(outdir + "/mission.png")
    driver.execute_script("document.activeElement.blur()")
    view.click()
    focused = driver.execute_script("return document.activeElement.className")
    check(focused == "edit", "a click on the view gives the command field the keyboard: %r" % focused)
    ActionChains(driver).send_keys("q").perform()
    time.sleep(0.3)
    field = driver.execute_script("return document.activeElement.value")
    check(field == "", "the command q ran and emptied the field: %r" % field)
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("q").key_up(Keys.CONTROL).perform()
    waitfor(lambda: ended(driver), "the ended page", 5)
    check("The game has ended." in driver.find_element(By.TAG_NAME, "body").text,
          "Ctrl+Q ends the game and the page says so")
    check(driver.execute_script("return document.querySelectorAll('dialog.box').length") == 0,
          "the ended game's connection took its box with it")

    startmission(driver, address + "?seed=861")
    check(picture(driver) == first, "the same seed, the same first picture")
    startmission(driver, address + "?seed=862")
    check(picture(driver) != first, "another seed, another picture")
    startmission(driver, address + "?seed=abc")
    said = driver.execute_script(
        "var n = document.getElementById('seednotice'); return n ? n.textContent : null;")
    check(said is not None and "not a whole number" in said,
          "a seed that is no number is refused as the desktop refuses it: %r" % said)


def leaving(driver, address):
    driver.get(address + "?seed=861")
    waitfor(lambda: shownwindow(driver), "the settings screen")
    driver.find_element(By.XPATH, "//button[text()='Quit']").click()
    waitfor(lambda: ended(driver), "the ended page", 5)
    again = driver.find_element(By.ID, "again").get_attribute("href")
    check(again.endswith("quorvex.html?seed=861"), "Quit ends the game; it offers %s" % again)

    begin(driver, address + "?seed=861")
    stagebox(driver, 0)
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("q").key_up(Keys.CONTROL).perform()
    waitfor(lambda: ended(driver), "the ended page", 5)
    opened = driver.execute_script("return window.boxesopened")
    check(opened == 1, "Ctrl+Q at the first stage box ends the game, no box after it: %d" % opened)


def main():
    global ENGINE
    address, outdir = sys.argv[1], sys.argv[2]
    options = sys.argv[3:]
    settingsonly = "--settings" in options
    for option in options:
        if option.startswith("--engine="):
            ENGINE = option.split("=", 1)[1]
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            settingsscreen(driver, address, outdir)
            if not settingsonly:
                badsetting(driver, address, outdir)
                mission(driver, address, outdir)
                leaving(driver, address)
            if ENGINE == "chromium":
                for entry in driver.get_log("browser"):
                    print("browser: " + entry["message"])
        finally:
            driver.quit()
    print("%d failed" % len(failures))
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
