"""The browser build from the keyboard alone and through a screen reader's
tree, in headless Chromium: the seeded mission (?seed=861) begun with Tab and
Return, its six stage boxes dismissed with Return, the fight played with
the keys A, A and a wait with q, every key a real one of WebDriver's; and
at each step Chromium's own accessibility tree (the DevTools Accessibility
domain) read as a screen reader reads it: the fields by their labels on the
settings screen; in the mission the command field named by what to type and
described by the health bar, the log a live region that holds "[6] died."
once the foe falls, and none of the settings' labels that the mission
covers.
  access.py BUILDDIR      (the folder quorvex.html is in)
Run with Debian's own python3, which has its selenium."""

import os
import re
import sys
import time

from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.keys import Keys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import COMMANDNAME, check, waitfor  # noqa: E402
from webcheck import STAGES, chromium, countboxes, stagesdismissed, verdict  # noqa: E402

FIELDS = ["Screensize", "Level", "Actors", "Walls%"]
LABELS = FIELDS + ["Quorvex, a turn-based tactical game",
                   "All rights reserved by the Quorvex team."]


def keys(driver, *pressed):
    """Real key presses, each through WebDriver's own keyboard."""
    chain = ActionChains(driver)
    for key in pressed:
        chain.send_keys(key)
    chain.perform()


def focused(driver):
    """The keyboard's element: its class and its label's text, if any."""
    return driver.execute_script(
        "var e = document.activeElement;"
        "var l = e && e.labels && e.labels.length ? e.labels[0].textContent : '';"
        "return [e ? e.className : '', l];")


def tree(driver):
    """The nodes a screen reader gets from Chromium's accessibility tree:
    (role, name, description, properties) of each node not ignored."""
    nodes = driver.execute_cdp_cmd("Accessibility.getFullAXTree", {})["nodes"]
    read = []
    for node in nodes:
        if node.get("ignored"):
            continue
        value = lambda field: str((node.get(field) or {}).get("value", ""))  # noqa: E731
        properties = {p["name"]: p["value"].get("value") for p in node.get("properties", [])}
        read.append((value("role"), value("name"), value("description"), properties))
    return read


def texts(read):
    return [name for role, name, _, _ in read if role in ("StaticText", "LabelText") and name]


def settingsscreen(driver, address):
    driver.get(address + "?seed=861")
    waitfor(lambda: driver.execute_script(
        "var w = document.querySelector('#desktop .window');"
        "return w && w.style.visibility === 'visible';"), "the settings screen")
    driver.execute_cdp_cmd("Accessibility.enable", {})
    read = tree(driver)
    fields = sorted(name for role, name, _, _ in read if role == "textbox")
    check(fields == sorted(FIELDS), "the tree holds the four fields by their labels: %r" % fields)
    shown = texts(read)
    check(all(label in shown for label in LABELS),
          "the settings screen's labels are read on it: %r" % shown)


def beginbykeyboard(driver):
    keys(driver, Keys.TAB)
    where = focused(driver)
    check(where[0] == "edit" and where[1] in FIELDS,
          "Tab puts the keyboard in a settings field: %r" % (where,))
    countboxes(driver)
    keys(driver, Keys.RETURN)
    seen = stagesdismissed(driver, lambda: keys(driver, Keys.RETURN))
    time.sleep(0.3)
    check(seen == STAGES, "Return in the field begins the mission; Return dismisses each of "
          "the six stage boxes: %r" % seen)
    where = focused(driver)
    check(where == ["edit", ""], "the keyboard is in the command field: %r" % (where,))


def commandfield(read):
    return [(name, description) for role, name, description, _ in read
            if role == "textbox" and name == COMMANDNAME]


def missiontree(driver):
    read = tree(driver)
    field = commandfield(read)
    check(len(field) == 1 and re.fullmatch(r"Health \d+ of 100", field[0][1]) is not None,
          "the command field is named by what to type and described by the health bar: %r"
          % field)
    logs = [(name, properties.get("live")) for role, name, _, properties in read if role == "log"]
    check(logs == [("Log", "polite")], "the log is a live region named Log: %r" % logs)
    shown = texts(read)
    covered = [label for label in LABELS if label in shown]
    check(not covered, "no label the mission covers is read: %r" % covered)
    fields = [name for role, name, _, _ in read if role == "textbox" and name in FIELDS]
    check(not fields, "no settings field is read: %r" % fields)


def fight(driver):
    """The seeded fight: A, A fells the foe on the left (actor 6); q waits."""
    for key in ("A", "A"):
        before = driver.execute_script("return document.querySelector('.image canvas')"
                                       ".toDataURL()")
        keys(driver, key)
        waitfor(lambda: driver.execute_script(
            "return document.querySelector('.image canvas').toDataURL()") != before,
            "the picture after %s" % key)
    read = tree(driver)
    inlog = driver.execute_script(
        "return Array.prototype.map.call(document.querySelectorAll('#desktop .memo > div'),"
        " function(line) { return line.textContent; })")
    check(inlog == ["[6] died."], "the log holds [6] died. alone: %r" % inlog)
    check("[6] died." in texts(read), "a screen reader's tree holds [6] died.")
    keys(driver, "q")
    time.sleep(0.3)
    field = driver.execute_script("return document.activeElement.value")
    check(field == "", "the command q ran and emptied the field: %r" % field)
    health = commandfield(tree(driver))
    check(len(health) == 1 and health[0][1].startswith("Health "),
          "the health bar is still said after the turn: %r" % health)


def main():
    address = serve(os.path.abspath(sys.argv[1])) + "quorvex.html"
    with chromium() as driver:
        settingsscreen(driver, address)
        beginbykeyboard(driver)
        missiontree(driver)
        fight(driver)
    return verdict()


if __name__ == "__main__":
    sys.exit(main())
