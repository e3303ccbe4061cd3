"""A game replayed in headless Chromium from its link, as a viewer sees it:
the recorded settings in their fields, the six stage boxes, the first
three closing by themselves and the others at once on Return (a key of
the keyboard, as a viewer presses it), then the keys one by one at a steady
pace, each a new picture; Ctrl+Q in a box ends it. A damaged link: the
desktop's one-line message on the page, the settings screen as ever, no
box.
  replayview.py WEBBUILD LINUXBUILD
Run with Debian's own python3, which has its selenium."""

import os
import subprocess
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import COUNTBOXES, FIELDS, boxtext, check, picture, shownwindow, waitfor  # noqa: E402
from webcheck import STAGES, chromium, verdict  # noqa: E402

# The game: seed 861, the default settings, four keys that each change the
# view (two strikes, two waits).
GAME = "tests/golden/playerstrikes.txt"
SETTINGS = {"Screensize": "61", "Level": "22", "Actors": "7", "Walls%": "20"}


def fields(driver):
    values = {}
    for name in FIELDS:
        label = driver.find_element(By.XPATH, "//label[text()='%s']" % name)
        values[name] = driver.find_element(By.ID, label.get_attribute("for")).get_attribute(
            "value")
    return values


def watched(driver, address):
    driver.get(address)
    window = waitfor(lambda: shownwindow(driver), "the settings screen")
    check(fields(driver) == SETTINGS, "the recorded settings in their fields: %r"
          % fields(driver))
    check(window is not None, "the settings screen shown")
    seen, opened = [], []
    for stage in range(len(STAGES)):
        seen.append(waitfor(lambda: driver.execute_script("return window.boxesopened")
                            == stage + 1 and boxtext(driver), "stage box %d" % (stage + 1)))
        opened.append(time.time())
        if stage >= 3:
            ActionChains(driver).send_keys(Keys.RETURN).perform()
        # Closed, and the next perhaps open at once.
        waitfor(lambda: driver.execute_script("return window.boxesopened") > stage + 1
                or boxtext(driver) is None, "stage box %d to close" % (stage + 1))
        opened[-1] = time.time() - opened[-1]
    check(seen == STAGES, "the six stage boxes: %r" % seen)
    check(all(0.8 < shown < 2.5 for shown in opened[:3]),
          "the first three boxes close by themselves after a pause: %r" % opened[:3])
    check(all(shown < 0.6 for shown in opened[3:]),
          "the others close at once on Return: %r" % opened[3:])
    # The keys: each a new picture, at four keys a second.
    pictures, times = [picture(driver)], []
    end = time.time() + 3
    while time.time() < end and len(pictures) < 5:
        now = picture(driver)
        if now != pictures[-1]:
            pictures.append(now)
            times.append(time.time())
        time.sleep(0.02)
    gaps = [b - a for a, b in zip(times, times[1:])]
    check(len(pictures) == 5, "the four keys, each a new picture: %d pictures" % len(pictures))
    check(all(0.15 < gap < 0.5 for gap in gaps), "the keys at a steady pace: %r" % gaps)


def damaged(driver, address, link):
    driver.get("about:blank")
    driver.get(address.split("#")[0])
    waitfor(lambda: shownwindow(driver), "the settings screen")
    usual = fields(driver)
    driver.get("about:blank")
    cut = link[:20] + "*" + link[21:]
    driver.get(address + cut)
    waitfor(lambda: shownwindow(driver), "the settings screen")
    said = waitfor(lambda: driver.execute_script(
        "var n = document.getElementById('gamenotice'); return n && n.textContent"),
        "the damaged link's message")
    check(said == "quorvex: the game in the address: the link is damaged: character 21 is none "
          "that a game's link holds", "the damaged link's one line on the page: %r" % said)
    time.sleep(1)
    check(driver.execute_script("return window.boxesopened") == 0 and boxtext(driver) is None,
          "no box opens")
    check(fields(driver) == usual, "the settings screen as ever: %r" % fields(driver))


def leaving(driver, address):
    """Ctrl+Q in a stage box of the replay ends the game."""
    driver.get("about:blank")
    driver.get(address)
    waitfor(lambda: boxtext(driver), "a stage box")
    ActionChains(driver).key_down(Keys.CONTROL).send_keys("q").key_up(Keys.CONTROL).perform()
    check(waitfor(lambda: driver.execute_script(
        "var e = document.getElementById('ended'); return e && !e.hidden"), "the game's end"),
        "Ctrl+Q in the replay ends the game")


def main(webbuild, linuxbuild):
    link = subprocess.run([os.path.join(linuxbuild, "robust", "recordinglink"), GAME],
                          check=True, capture_output=True, text=True).stdout.strip()
    address = serve(os.path.abspath(webbuild)) + "quorvex.html#game="
    with chromium() as driver:
        driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": COUNTBOXES})
        watched(driver, address + link)
        damaged(driver, address, link)
        leaving(driver, address + link)
    return verdict()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
