"""The page keeps the mission it plays in the browser's own storage, in
headless Chromium with real keys and clicks (WebDriver actions): a mission
played, the page reloaded, "Continue your game" offered with the mission's
seed, settings and keys; a click on it shows the view as it was left, the
keyboard in the game, and the keys played on kept in the same mission. The
browser killed between two keys (every process of it, SIGKILL) and started
again on its profile offers the mission with every key the screen showed,
and continues it on the same view. "Keep my games in this browser"
unticked forgets it: no offer after a reload.
  keptgame.py WEBBUILD
Run with Debian's own python3, which has its selenium."""

import os
import signal
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import browser, serve  # noqa: E402
from smoke import check, picture, shownwindow, startmission, waitfor  # noqa: E402
from webcheck import verdict  # noqa: E402

OFFER = """
var o = document.getElementById('recorded');
return o && !o.hidden ? document.getElementById('gamelink').textContent : null;
"""

KEPT = """
var o = document.getElementById('continuekept');
return o && !o.hidden ? document.getElementById('keptgame').textContent : null;
"""


def played(driver, keys):
    """Types each key as a player does, each once the game has taken the
    one before (the offered link changes); returns the view's picture."""
    for pressed in keys:
        before = driver.execute_script(OFFER)
        ActionChains(driver).send_keys(pressed).perform()
        waitfor(lambda: driver.execute_script(OFFER) != before, "the game to take " + pressed)
    time.sleep(0.3)
    return picture(driver)


def click(driver, selector):
    ActionChains(driver).move_to_element(
        driver.find_element(By.CSS_SELECTOR, selector)).click().perform()


def continued(driver, address, keys, view, what):
    """The page offers the kept mission with its keys; a click on the offer
    shows the view as it was left."""
    driver.get(address)
    waitfor(lambda: shownwindow(driver), "the settings screen")
    said = waitfor(lambda: driver.execute_script(KEPT), "the offer to continue, " + what)
    check(said.endswith(", %d keys" % keys) and "settings 61 \u00b7 22 \u00b7 7 \u00b7 20" in said,
          "%s, the page offers \"Continue your game\": %s" % (what, said))
    click(driver, "#continuegame")
    shown = waitfor(lambda: shownwindow(driver) and driver.execute_script(OFFER)
                    and picture(driver) == view and picture(driver), "the continued view", 30)
    check(shown == view, "%s, the mission continues on the view it showed" % what)


def descendants(pid):
    """The processes started by pid, and theirs."""
    found = []
    for task in os.listdir("/proc/%d/task" % pid):
        try:
            with open("/proc/%d/task/%s/children" % (pid, task)) as children:
                for child in children.read().split():
                    found += [int(child)] + descendants(int(child))
        except OSError:
            pass
    return found


def killed(driver):
    """Ends the browser as the system would, every process of it at once."""
    for pid in descendants(driver.service.process.pid):
        try:
            os.kill(pid, signal.SIGKILL)
        except ProcessLookupError:
            pass
    try:
        driver.quit()
    except Exception:  # noqa: BLE001 (the browser is gone; its driver ends)
        pass


def main(webbuild):
    address = serve(os.path.abspath(webbuild)) + "quorvex.html"
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile)
        try:
            startmission(driver, address)
            waitfor(lambda: driver.execute_script(OFFER), "the mission's offer")
            check(driver.execute_script(KEPT) is None, "no offer to continue during a mission")
            view = played(driver, ["w", "d", "q"])
            driver.refresh()
            continued(driver, address, 3, view, "reloaded")
            view = played(driver, ["s"])

            # A key shown, and the browser killed before the next.
            view = played(driver, ["a"])
            killed(driver)
            driver = browser(profile)
            continued(driver, address, 5, view, "after the browser was killed")
            played(driver, ["q"])

            driver.refresh()
            waitfor(lambda: driver.execute_script(KEPT), "the offer to continue")
            click(driver, "#keepgames")
            driver.refresh()
            waitfor(lambda: shownwindow(driver), "the settings screen")
            time.sleep(1)
            check(driver.execute_script(KEPT) is None
                  and not driver.find_element(By.ID, "keepgames").is_selected(),
                  "\"Keep my games in this browser\" unticked forgets the game and stays so")
        finally:
            driver.quit()
    return verdict()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
