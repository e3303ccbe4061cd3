"""The browser build on a touch screen, in headless Chromium's mobile
emulation (a phone of 390 x 844 and a tablet of 820 x 1180) with real touch
input (the DevTools Input domain): the settings window fits the screen and
its fields ask for the number keys; the seeded mission (?seed=861) begun
with taps on Begin Mission and on each stage box's OK; the mission window
fits the screen; the fight played by taps alone (held left of the player's
actor twice, A, A, felling actor 6; a tap on the actor, q; a tap above it,
w), and the picture after the taps the same as after the same letters
typed in a desktop browser; the device turned, the window fits again.
Screenshots of each go to OUTDIR.
  touch.py BUILDDIR OUTDIR
Run with Debian's own python3, which has its selenium."""

import os
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import check, picture, waitfor  # noqa: E402
from webcheck import chromium, countboxes, stagesdismissed, verdict  # noqa: E402

SCREENS = {"phone": (390, 844, 3), "tablet": (820, 1180, 2)}
# The letters and where each is tapped, in cells from the player's actor,
# and whether the tap is held.
TAPS = [("A", -1, 0, True), ("A", -1, 0, True), ("q", 0, 0, False), ("w", 0, -1, False)]


def shown(driver):
    return driver.execute_script("var w = document.querySelector('#desktop .window');"
                                 "return !!w && w.style.visibility === 'visible';")




def tap(driver, x, y, hold=0.0):
    """A finger down and up at (x, y) of the page, held for `hold` seconds."""
    point = [{"x": x, "y": y}]
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchStart", "touchPoints": point})
    time.sleep(hold or 0.05)
    driver.execute_cdp_cmd("Input.dispatchTouchEvent", {"type": "touchEnd", "touchPoints": []})


def centre(driver, selector):
    return driver.execute_script(
        "var r = document.querySelector(arguments[0]).getBoundingClientRect();"
        "return [r.left + r.width / 2, r.top + r.height / 2];", selector)


def fits(driver, screen, what):
    """The window lies on the screen, scaled down just enough where it is
    larger, at its design size where it is not."""
    place = driver.execute_script(
        "var w = document.querySelector('#desktop .window'), r = w.getBoundingClientRect();"
        "var s = document.documentElement;"
        "return [r.left, r.top, r.right, r.bottom, s.clientWidth, s.clientHeight, r.width / w.offsetWidth,"
        " Math.min(1, s.clientWidth / (w.offsetLeft + w.offsetWidth),"
        "          s.clientHeight / (w.offsetTop + w.offsetHeight))];")
    left, top, right, bottom, width, height, scale, largest = place
    check(left >= 0 and top >= 0 and right <= width + 0.5 and bottom <= height + 0.5
          and abs(scale - largest) < 0.01,
          "on the %s the %s fits the screen at %.2f of its size: %r" % (screen, what, largest, place))


def taps(driver, outdir, screen):
    """Plays TAPS on the view; the picture after them."""
    for typed, across, down, held in TAPS:
        cell = driver.execute_script(
            "var c = document.querySelector('.image canvas'), r = c.getBoundingClientRect();"
            "var s = r.width / c.width, m = (Math.floor(c.width / 22) * 11 + 5.5) * s;"
            "return [r.left + m, r.top + m, 11 * s];")
        before = picture(driver)
        tap(driver, cell[0] + across * cell[2], cell[1] + down * cell[2], 0.8 if held else 0)
        waitfor(lambda: picture(driver) != before, "the picture after a tap for %s" % typed)
    time.sleep(0.3)
    driver.save_screenshot("%s/%s.png" % (outdir, screen))
    log = driver.execute_script("return document.querySelector('#desktop .memo').textContent")
    check(log == "[6] died.", "on the %s the taps fell actor 6: the log reads %r" % (screen, log))
    return picture(driver)


def ontouchscreen(address, outdir, screen, width, height, density):
    with chromium() as driver:
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": width, "height": height, "deviceScaleFactor": density, "mobile": True})
        driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled",
                               {"enabled": True, "maxTouchPoints": 5})
        driver.get(address)
        waitfor(lambda: shown(driver), "the settings screen")
        time.sleep(0.2)
        fits(driver, screen, "settings window")
        modes = driver.execute_script(
            "return Array.prototype.map.call("
            "document.querySelectorAll('#desktop .window > .edit'), function(f) {"
            " return f.inputMode; })")
        check(modes == ["numeric"] * 4, "the settings fields ask for number keys: %r" % modes)
        driver.save_screenshot("%s/%s.settings.png" % (outdir, screen))
        countboxes(driver)
        tap(driver, *centre(driver, "#desktop button.caption"))
        stagesdismissed(driver, lambda: tap(driver, *centre(driver, "dialog.box button")))
        time.sleep(0.3)
        fits(driver, screen, "mission window")
        played = taps(driver, outdir, screen)
        # Turned: the window fits again.
        driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride", {
            "width": height, "height": width, "deviceScaleFactor": density, "mobile": True})
        time.sleep(0.5)
        fits(driver, screen + " turned", "mission window")
        driver.save_screenshot("%s/%s.turned.png" % (outdir, screen))
        return played


def typed(address):
    """The same letters typed on a desktop browser: the picture after them."""
    with chromium() as driver:
        driver.get(address)
        waitfor(lambda: shown(driver), "the settings screen")
        countboxes(driver)
        driver.find_element("xpath", "//button[text()='Begin Mission']").click()
        stagesdismissed(driver, lambda: ActionChains(driver).send_keys(Keys.RETURN).perform())
        time.sleep(0.3)
        for letter, _, _, _ in TAPS:
            before = picture(driver)
            ActionChains(driver).send_keys(letter).perform()
            waitfor(lambda: picture(driver) != before, "the picture after %s" % letter)
        time.sleep(0.3)
        return picture(driver)


def main():
    address = serve(os.path.abspath(sys.argv[1])) + "quorvex.html?seed=861"
    outdir = sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    bykeys = typed(address)
    for screen, (width, height, density) in SCREENS.items():
        bytaps = ontouchscreen(address, outdir, screen, width, height, density)
        check(bytaps == bykeys, "on the %s the picture after the taps is the one after the "
              "letters %s typed" % (screen, "".join(t[0] for t in TAPS)))
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
