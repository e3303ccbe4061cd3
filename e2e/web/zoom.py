"""The browser build at the browser's zoom and the display's density, in
headless Chromium at 100, 125, 150, 175, 200 and 250 % (the display's
scale, which browser zoom sets as well): the settings window that many
times 557 x 478 display pixels, its text that many times 11 pixels, and in
the seeded mission the view's game pixels each one, two or three of the
display's pixels, nearest neighbour as the Windows build shows it: no
colour of its own, and sampled back at each game pixel's middle, the
picture exactly. A screenshot of each goes to OUTDIR.
  zoom.py BUILDDIR OUTDIR
Run with Debian's own python3, which has its selenium."""

import base64
import math
import os
import subprocess
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import check, waitfor  # noqa: E402
from webcheck import chromium, countboxes, stagesdismissed, verdict  # noqa: E402

SCALES = ("1", "1.25", "1.5", "1.75", "2", "2.5")


def screenshot(driver, path):
    """The page as the display shows it, in the display's pixels: width,
    height and the rows of (red, green, blue) bytes."""
    shot = driver.execute_cdp_cmd("Page.captureScreenshot", {"format": "png"})
    with open(path, "wb") as out:
        out.write(base64.b64decode(shot["data"]))
    size = subprocess.check_output(["identify", "-format", "%w %h", path]).split()
    raw = subprocess.check_output(["convert", path, "-depth", "8", "rgb:-"])
    return int(size[0]), int(size[1]), raw


def settingswindow(driver, scale):
    shown = driver.execute_script(
        "var w = document.querySelector('#desktop .window').getBoundingClientRect();"
        "var l = document.querySelector('#desktop .label');"
        "return [w.width * devicePixelRatio, w.height * devicePixelRatio,"
        " parseFloat(getComputedStyle(l).fontSize) * devicePixelRatio];")
    factor = float(scale)
    expected = (557 * factor, 478 * factor, 11 * factor)
    check(all(abs(a - b) <= 1 for a, b in zip(shown, expected)),
          "at %s the settings window is %.1f x %.1f display pixels, its text %.1f: %r"
          % (scale, expected[0], expected[1], expected[2], shown))


def viewcrisp(driver, scale, outdir):
    view = driver.execute_script(
        "var c = document.querySelector('.image canvas'), r = c.getBoundingClientRect();"
        "var d = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;"
        "var rgb = []; for (var i = 0; i < d.length; i += 4) rgb.push(d[i], d[i + 1], d[i + 2]);"
        "return [r.left * devicePixelRatio, r.top * devicePixelRatio,"
        " r.width * devicePixelRatio, c.width, c.height, rgb];")
    left, top, width, columns, rows, picture = view
    width_, height_, raw = screenshot(driver, "%s/zoom%s.png" % (outdir, scale))
    # The browser lays the view on whole display pixels, its edges rounded.
    def whole(value):
        return math.floor(value + 0.5)
    left, top, width = whole(left), whole(top), whole(left + width) - whole(left)
    step = width / columns
    colours = {tuple(picture[i:i + 3]) for i in range(0, len(picture), 3)}
    differ = 0
    for y in range(rows):
        for x in range(columns):
            sx, sy = int(left + (x + 0.5) * step), int(top + (y + 0.5) * step)
            at = 3 * (sy * width_ + sx)
            game = 3 * (y * columns + x)
            if tuple(raw[at:at + 3]) != tuple(picture[game:game + 3]):
                differ += 1
    check(differ == 0, "at %s each game pixel's middle shows its colour: %d differ" % (scale, differ))
    blended = set()
    for sy in range(int(top) + 1, int(top + rows * step) - 1):
        for sx in range(int(left) + 1, int(left + columns * step) - 1):
            at = 3 * (sy * width_ + sx)
            pixel = tuple(raw[at:at + 3])
            if pixel not in colours:
                blended.add(pixel)
    check(not blended, "at %s the view shows only the picture's colours, nearest neighbour: %d "
          "others" % (scale, len(blended)))


def main():
    address = serve(os.path.abspath(sys.argv[1])) + "quorvex.html?seed=861"
    outdir = sys.argv[2]
    os.makedirs(outdir, exist_ok=True)
    for scale in SCALES:
        with chromium("--force-device-scale-factor=" + scale) as driver:
            driver.get(address)
            waitfor(lambda: driver.execute_script(
                "var w = document.querySelector('#desktop .window');"
                "return w && w.style.visibility === 'visible';"), "the settings screen")
            settingswindow(driver, scale)
            screensize = driver.execute_script(
                "return Array.prototype.find.call(document.querySelectorAll('label'),"
                " function(l) { return l.textContent === 'Screensize'; }).control;")
            screensize.click()
            countboxes(driver)
            ActionChains(driver).key_down(Keys.CONTROL).send_keys("a").key_up(Keys.CONTROL) \
                .send_keys("20").send_keys(Keys.RETURN).perform()
            stagesdismissed(driver, lambda: ActionChains(driver).send_keys(Keys.RETURN).perform())
            time.sleep(0.3)
            viewcrisp(driver, scale, outdir)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
