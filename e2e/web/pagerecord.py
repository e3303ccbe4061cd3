"""The page records the game it plays, in headless Chromium: a mission begun
with ?seed=861 offered with that seed and its settings; a mission seeded
by the clock played with real keys (WebDriver actions), the offer below the
window unseen until the mission has begun, then its link changed by every
key that reaches the command field; the link opened afresh with
?replaycheck shows every picture as recorded; Save writes the .qvx a
desktop --record writes (the Linux program's --replay-check takes it, and
its link is the page's); a real click on Copy, or on the link, leaves the
keyboard in the game, which takes the next key; a .qvx dropped on the page
replays, picture for picture, and a damaged one gets the desktop's
one-line message on the page, the settings screen going on.
  pagerecord.py WEBBUILD LINUXBUILD
Run with Debian's own python3, which has its selenium."""

import base64
import os
import subprocess
import sys
import tempfile
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.by import By
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import boxtext, check, shownwindow, startmission, waitfor  # noqa: E402
from webcheck import chromium, verdict  # noqa: E402

# Keys as a player types them: strikes and steps, a letter that is no
# command, Backspace, a wait.
KEYS = ["A", "x", Keys.BACKSPACE, "d", "w", "S", "q"]

OFFER = """
var o = document.getElementById('recorded');
return o && !o.hidden ? document.getElementById('gamelink').textContent : null;
"""

# Where the keyboard is: the game's command field, or what else.
KEYBOARD = """
var a = document.activeElement;
return a && a.className === 'edit' && a.closest('#desktop') ? 'command'
    : a ? a.tagName.toLowerCase() + '#' + a.id : 'nothing';
"""


def within(condition, seconds=5):
    """The condition's value once it holds, or None after the seconds."""
    try:
        return waitfor(condition, "", seconds)
    except AssertionError:
        return None


def offered(driver):
    return driver.execute_script(OFFER)


def key(driver, pressed):
    ActionChains(driver).send_keys(pressed).perform()


def played(driver, address):
    """Plays a mission with real keys; returns the links seen after each."""
    driver.get(address)
    waitfor(lambda: shownwindow(driver), "the settings screen")
    time.sleep(0.3)
    check(offered(driver) is None, "no offer on the settings screen")
    startmission(driver, address)
    link = waitfor(lambda: offered(driver), "the offer once the mission has begun")
    check(driver.execute_script(KEYBOARD) == "command", "the keyboard in the command field")
    links = [link]
    for pressed in KEYS:
        key(driver, pressed)
        within(lambda: offered(driver) != links[-1])
        links.append(offered(driver))
    check(len(set(links)) == len(KEYS) + 1, "the link changed with each of %d keys" % len(KEYS))
    window = driver.execute_script(
        "return document.querySelector('#desktop > .window').getBoundingClientRect().bottom")
    below = driver.execute_script(
        "return document.getElementById('recorded').getBoundingClientRect().top")
    check(below >= window, "the offer below the window: %r >= %r" % (below, window))
    return links


def seeded(driver, address, linkof, folder):
    """The address's seed is the recording's: a mission begun with ?seed=861
    and the default settings is offered as the link of that recording,
    before any key."""
    startmission(driver, address + "?seed=861")
    link = within(lambda: offered(driver))
    path = os.path.join(folder, "seeded.qvx")
    with open(path, "w") as file:
        file.write("quorvex recording 1\nseed 861\nscreensize 61\nlevel 22\nactors 7\nwalls 20\n")
    expected = subprocess.run([linkof, path], capture_output=True, text=True).stdout.strip()
    os.remove(path)
    check(link is not None and link.endswith("#game=" + expected),
          "the seeded mission's link holds its seed and settings: %s" % link)


def named(driver):
    """The offer's controls as a screen reader reads them (Chromium's tree)."""
    return [(e.aria_role, e.accessible_name) for e in driver.find_elements(
        By.CSS_SELECTOR, "#recorded button, #recorded output")]


def keepskeyboard(driver):
    """A real click on each control of the offer, then a real key: the game
    takes it (the link grows by it)."""
    for what in ("#copygame", "#gamelink"):
        before = offered(driver)
        ActionChains(driver).move_to_element(
            driver.find_element(By.CSS_SELECTOR, what)).click().perform()
        time.sleep(0.3)
        where = driver.execute_script(KEYBOARD)
        key(driver, "q")
        took = within(lambda: offered(driver) != before)
        check(where == "command" and took,
              "a click on %s leaves the keyboard in the game, which takes the next key: %s"
              % (what, where))
        if what == "#copygame":
            copied = driver.execute_async_script(
                "var done = arguments[0];"
                "navigator.clipboard.readText().then(done, function(e) { done('! ' + e); });")
            status = driver.find_element(By.ID, "recordedsaid").text
            check(copied == before and status == "The link is copied.",
                  "Copy put the link on the clipboard and says so: %r, %r" % (copied[:60], status))


def saved(folder, since):
    def done():
        names = [n for n in os.listdir(folder) if n.endswith(".qvx") and n not in since]
        return names[0] if names else None
    return os.path.join(folder, waitfor(done, "the saved file", 10))


def replaychecked(driver, what):
    status = waitfor(lambda: driver.execute_script(
        "return document.body.getAttribute('data-replaycheck')"), "the check of " + what, 60)
    said = driver.execute_script(
        "var c = document.getElementById('replaycheck'); return c && c.textContent")
    return status, (said or "").split("\n")[0]


def drop(driver, name, data):
    """Drops a file on the page. What is tested is the page's handling of
    the file once dropped, not the browser's drag: WebDriver's actions carry
    no files, so the drop event alone is made by script."""
    driver.execute_script(
        "var bytes = Uint8Array.from(atob(arguments[1]), function(c) { return c.charCodeAt(0); });"
        "var t = new DataTransfer(); t.items.add(new File([bytes], arguments[0]));"
        "document.body.dispatchEvent(new DragEvent('drop', {dataTransfer: t, bubbles: true,"
        " cancelable: true}));", name, base64.b64encode(data).decode())


def main(webbuild, linuxbuild):
    root = serve(os.path.abspath(webbuild))
    address = root + "quorvex.html"
    linkof = os.path.abspath(os.path.join(linuxbuild, "robust", "recordinglink"))
    program = os.path.abspath(os.path.join(linuxbuild, "quorvex"))
    offscreen = dict(os.environ, QT_QPA_PLATFORM="offscreen")
    with tempfile.TemporaryDirectory() as downloads, chromium() as driver:
        driver.execute_cdp_cmd("Browser.setDownloadBehavior",
                               {"behavior": "allow", "downloadPath": downloads})
        driver.execute_cdp_cmd("Browser.grantPermissions", {
            "origin": root.rstrip("/"),
            "permissions": ["clipboardReadWrite", "clipboardSanitizedWrite"]})
        seeded(driver, address, linkof, downloads)
        links = played(driver, address)
        names = named(driver)
        expected = [("button", "Copy link"), ("button", "Save as .qvx file"),
                    ("status", "This game as a link to share:")]
        check(sorted(names) == sorted(expected),
              "a screen reader reads the offer's buttons and link by name: %r" % names)
        keepskeyboard(driver)
        link = offered(driver)
        check(link.startswith(address + "#game="), "the link is quorvex.html#game=...: %s"
              % link[:60])

        typed = len(KEYS) + 2
        ActionChains(driver).move_to_element(
            driver.find_element(By.ID, "savegame")).click().perform()
        path = saved(downloads, [])
        with open(path, "rb") as file:
            text = file.read()
        lines = text.decode().splitlines()
        keys = [line for line in lines if line.startswith("key ") or line.startswith("edit ")]
        check(lines[0] == "quorvex recording 1" and len(keys) == typed,
              "the saved file, %s, holds its %d keys: %r" % (os.path.basename(path), typed,
                                                             lines[:3]))
        same = subprocess.run([linkof, path], capture_output=True, text=True)
        check(same.stdout.strip() == link.split("#game=")[1],
              "the saved file's link is the page's: %s" % same.stderr.strip())
        desktop = subprocess.run([program, "--replay", path, "--replay-check"],
                                 capture_output=True, text=True, env=offscreen)
        check(desktop.returncode == 0, "the Linux program's --replay-check takes the saved file: "
              "%s" % (desktop.stdout.strip() or desktop.stderr.strip().split("\n")[-1]))

        where = driver.execute_script(KEYBOARD)
        key(driver, "q")
        took = within(lambda: offered(driver) != link)
        check(where == "command" and took, "a click on Save leaves the keyboard in the game, which takes "
              "the next key: %s" % where)
        link = offered(driver)

        driver.get("about:blank")
        driver.get(root + "quorvex.html?replaycheck#game=" + link.split("#game=")[1])
        status, said = replaychecked(driver, "the page's link")
        check(status == "0" and "%d keys replayed" % (typed + 1) in said,
              "the link replays in a fresh page, every picture as recorded: %s" % said)

        # A .qvx dropped on the page replays as its link does (the check's
        # address kept, so the replay is checked picture for picture).
        driver.get("about:blank")
        driver.get(address + "?replaycheck")
        waitfor(lambda: shownwindow(driver), "the settings screen")
        drop(driver, "played.qvx", text)
        status, said = replaychecked(driver, "the dropped file")
        check(status == "0" and "%d keys replayed" % typed in said,
              "the dropped file replays, every picture as recorded: %s" % said)
        check(driver.current_url.split("#game=")[-1] == same.stdout.strip(),
              "the dropped file is opened as its link")

        # A damaged one: the desktop's message for it, on the page.
        damaged = text.replace(b"\nkey ", b"\nkey zz ", 1)
        broken = os.path.join(downloads, "broken.qvx")
        with open(broken, "wb") as file:
            file.write(damaged)
        desktop = subprocess.run([program, "--replay", "broken.qvx", "--replay-check"],
                                 capture_output=True, text=True, env=offscreen, cwd=downloads)
        driver.get("about:blank")
        driver.get(address)
        waitfor(lambda: shownwindow(driver), "the settings screen")
        drop(driver, "broken.qvx", damaged)
        notice = within(lambda: driver.execute_script(
            "var n = document.getElementById('gamenotice'); return n && n.textContent"))
        check(notice == desktop.stderr.strip() and desktop.returncode == 2,
              "the damaged file's one line on the page, as the desktop says it: %r" % notice)
        time.sleep(0.5)
        check(driver.current_url == address and shownwindow(driver) is not None
              and boxtext(driver) is None, "the settings screen goes on, no box")
    return verdict()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
