"""Reads the game's window as a screen reader does, over the desktop's
accessibility bus (AT-SPI), and presses Begin Mission through its action.
With "mission" (the seeded mission begun, its stage messages dismissed) it
reads the command field, named by what to type and described by the health
bar, then types the seeded fight's A, A (xdotool) and hears, as a screen
reader hears it, the log's text-changed event with "[6] died." in it.

    accessibility.py [mission]   (the program runs on the session's bus already)

Prints one line an object found; exits 1 naming what is missing or wrong."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

COMMANDNAME = ("Command: w, a, s, d face up, left, down, right, or step once facing; "
               "W, A, S, D step; q waits")


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def findapp():
    deadline = time.monotonic() + 20
    while time.monotonic() < deadline:
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "quorvex":
                return app
        time.sleep(0.2)
    fail("no application named quorvex on the accessibility bus")


def objects(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from objects(child)


def named(found, name, role):
    """The one object of that name and role."""
    hits = [o for o in found if o.name == name and o.getRole() == role]
    if len(hits) != 1:
        fail("%d objects of role %s named %r, not one; of that name: %s" % (
            len(hits), role, name, [o.getRoleName() for o in found if o.name == name]))
    return hits[0]


def labelledby(obj):
    for relation in obj.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            return [relation.getTarget(i).name for i in range(relation.getNTargets())]
    return []


def heardmission():
    """The command field and the log of the begun mission, and what a reader
    hears while the fight is typed."""
    found = list(objects(findapp()))
    field = named(found, COMMANDNAME, pyatspi.ROLE_TEXT)
    if re.fullmatch(r"Health \d+ of 100", field.description or "") is None:
        fail("the command field's description is %r, not the health bar" % field.description)
    print("ok: the command field is named by what to type, described by the health bar: %r"
          % field.description)
    heard = []

    def listen(event):
        if event.source is not None and event.source.name == "Log":
            heard.append(str(event.any_data))

    pyatspi.Registry.registerEventListener(listen, "object:text-changed:insert")
    loop = GLib.MainLoop()
    GLib.timeout_add(500, lambda: subprocess.call(["xdotool", "type", "--delay", "300", "AA"])
                     and False)
    GLib.timeout_add(6000, loop.quit)
    loop.run()
    pyatspi.Registry.deregisterEventListener(listen, "object:text-changed:insert")
    if not any("[6] died." in text for text in heard):
        fail("no text-changed event of the log told [6] died.: %r" % heard)
    print("ok: the log's text-changed event tells [6] died.: %r" % heard)


if sys.argv[1:] == ["mission"]:
    heardmission()
    sys.exit(0)

found = list(objects(findapp()))
for obj in found:
    print("  %s %r" % (obj.getRoleName(), obj.name))

for field in ("Screensize", "Level", "Actors", "Walls%"):
    obj = named(found, field, pyatspi.ROLE_TEXT)
    if field not in labelledby(obj):
        fail("the field %r is not labelled by its label: %s" % (field, labelledby(obj)))
print("ok: four text fields named and labelled by their labels")

buttons = [o.name for o in found if o.getRole() == pyatspi.ROLE_PUSH_BUTTON]
if sorted(buttons) != ["Begin Mission", "Quit"]:
    fail("the push buttons are %s, not Begin Mission and Quit alone" % buttons)
for caption in buttons:
    action = named(found, caption, pyatspi.ROLE_PUSH_BUTTON).queryAction()
    if action.nActions < 1 or action.getName(0) != "Press":
        fail("%r's first action is not Press" % caption)
print("ok: two push buttons, Begin Mission and Quit, each with its Press action")

named(found, "View", pyatspi.ROLE_IMAGE)
log = named(found, "Log", pyatspi.ROLE_TEXT)
if log.getState().contains(pyatspi.STATE_EDITABLE):
    fail("the log can be edited")
log.queryText()
print("ok: the view is an image named View, the log a read-only text named Log")

named(found, "Begin Mission", pyatspi.ROLE_PUSH_BUTTON).queryAction().doAction(0)
print("ok: Begin Mission pressed through its action")
