"""Headless Firefox ESR (Debian's firefox-esr) for the browser build's
checks, driven over WebDriver BiDi, the protocol Firefox itself speaks on
a local WebSocket: Debian has no geckodriver to drive it over classic
WebDriver. The driver here answers the part of selenium's WebDriver the
checks use (pages, scripts, elements, input actions, screenshots), so the
same checks play the page in Firefox as in Chromium and WebKitGTK; input
goes through BiDi's input.performActions, trusted input as a player's.
Run with Debian's own python3, which has its websocket client."""

import base64
import json
import os
import re
import subprocess
import threading

import websocket
from selenium.common.exceptions import NoSuchElementException, WebDriverException
from selenium.webdriver.common.by import By
from selenium.webdriver.remote.command import Command
from selenium.webdriver.remote.webelement import WebElement

# Firefox's first start as a check wants it: no first-run pages, no
# updates, no reports, nothing fetched from elsewhere.
PREFS = {
    "browser.shell.checkDefaultBrowser": False,
    "browser.startup.homepage_override.mstone": "ignore",
    "browser.startup.page": 0,
    "browser.aboutwelcome.enabled": False,
    "datareporting.policy.dataSubmissionEnabled": False,
    "toolkit.telemetry.reportingpolicy.firstRun": False,
    "app.update.disabledForTesting": True,
    "browser.safebrowsing.update.enabled": False,
    "network.captive-portal-service.enabled": False,
    "network.connectivity-service.enabled": False,
    "extensions.update.enabled": False,
    "browser.tabs.warnOnClose": False,
    "browser.warnOnQuit": False,
    "browser.warnOnQuitShortcut": False,
    "dom.disable_beforeunload": True,
    "remote.prefs.recommended": True,
    # The page has the keyboard as in a window the player looks at.
    "focusmanager.testmode": True,
}

ELEMENTKEY = "element-6066-11e4-a52e-4f735466cecf"


class Element(WebElement):
    """A node of the page, known to Firefox by its shared id."""

    def _call(self, function, *args):
        return self._parent.call(function, self, *args)

    @property
    def tag_name(self):
        return self._call("function(e) { return e.tagName.toLowerCase(); }")

    @property
    def size(self):
        return self._call("function(e) { var r = e.getBoundingClientRect();"
                          " return {width: r.width, height: r.height}; }")

    @property
    def location(self):
        return self._call("function(e) { var r = e.getBoundingClientRect();"
                          " return {x: Math.round(r.left + scrollX),"
                          " y: Math.round(r.top + scrollY)}; }")

    @property
    def text(self):
        return self._call("function(e) { return e.innerText; }")

    def get_attribute(self, name):
        return self._call("function(e, n) { var v = e[n];"
                          " if (v === undefined || v === null || typeof v === 'object')"
                          " return e.getAttribute(n);"
                          " return typeof v === 'boolean' ? (v ? 'true' : null) : String(v); }",
                          name)

    def is_displayed(self):
        return self._call("function(e) { return e.getClientRects().length > 0 &&"
                          " getComputedStyle(e).visibility !== 'hidden'; }")

    def click(self):
        self._parent.call("function(e) { e.scrollIntoView({block: 'nearest'}); }", self)
        self._parent.perform([{"type": "pointer", "id": "mouse", "actions": [
            {"type": "pointerMove", "x": 0, "y": 0, "origin": self._parent.origin(self)},
            {"type": "pointerDown", "button": 0}, {"type": "pointerUp", "button": 0}]}])

    def find_element(self, by=By.ID, value=None):
        return self._parent.find_element(by, value, self)

    def find_elements(self, by=By.ID, value=None):
        return self._parent.find_elements(by, value, self)

    @property
    def aria_role(self):
        raise WebDriverException("Firefox's WebDriver BiDi reads no computed role")

    @property
    def accessible_name(self):
        raise WebDriverException("Firefox's WebDriver BiDi reads no computed label")


class Firefox:
    def __init__(self, profile, width=1100, height=900):
        with open(os.path.join(profile, "user.js"), "w") as prefs:
            for name, value in PREFS.items():
                prefs.write("user_pref(%s, %s);\n" % (json.dumps(name), json.dumps(value)))
        environment = dict(os.environ, MOZ_CRASHREPORTER_DISABLE="1")
        self.process = subprocess.Popen(
            ["/usr/bin/firefox-esr", "--headless", "--no-remote", "--profile", profile,
             "--remote-debugging-port=0", "about:blank"],
            stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, env=environment, text=True)
        address = None
        for line in self.process.stderr:
            found = re.search(r"WebDriver BiDi listening on (ws://\S+)", line)
            if found:
                address = found.group(1)
                break
        if address is None:
            self.process.kill()
            self.process.wait()
            raise WebDriverException("Firefox said no WebDriver BiDi address")
        # What Firefox says from now on is not read; it must not fill its pipe.
        threading.Thread(target=lambda: [None for _ in self.process.stderr], daemon=True).start()
        self.next = 0
        try:
            # Firefox refuses a connection that names an origin.
            self.socket = websocket.create_connection(address.rstrip("/") + "/session",
                                                      timeout=120, suppress_origin=True)
            self.send("session.new", {"capabilities": {"alwaysMatch": {}}})
            tree = self.send("browsingContext.getTree", {})
            self.context = tree["contexts"][0]["context"]
            self.set_window_size(width, height)
        except BaseException:
            self.process.kill()
            self.process.wait()
            raise

    def send(self, method, params):
        self.next += 1
        self.socket.send(json.dumps({"id": self.next, "method": method, "params": params}))
        while True:
            answer = json.loads(self.socket.recv())
            if answer.get("id") != self.next:
                continue  # an event
            if answer.get("type") == "error":
                raise WebDriverException("%s: %s" % (answer.get("error"), answer.get("message")))
            return answer["result"]

    # Values to and from the page, as BiDi writes them.
    def tobidi(self, value):
        if isinstance(value, WebElement):
            return {"sharedId": value.id}
        if value is None:
            return {"type": "null"}
        if isinstance(value, bool):
            return {"type": "boolean", "value": value}
        if isinstance(value, (int, float)):
            return {"type": "number", "value": value}
        if isinstance(value, str):
            return {"type": "string", "value": value}
        if isinstance(value, (list, tuple)):
            return {"type": "array", "value": [self.tobidi(v) for v in value]}
        raise WebDriverException("cannot hand %r to the page" % (value,))

    def frombidi(self, value):
        kind = value.get("type")
        if kind in ("undefined", "null"):
            return None
        if kind in ("string", "boolean"):
            return value["value"]
        if kind == "number":
            number = value["value"]
            if isinstance(number, str):
                return float(number) if number != "-0" else 0
            return number
        if kind in ("array", "nodelist", "htmlcollection"):
            return [self.frombidi(v) for v in value.get("value", [])]
        if kind == "object":
            return {k: self.frombidi(v) for k, v in value.get("value", [])}
        if kind == "node":
            return Element(self, value["sharedId"])
        if kind == "window":
            return None
        raise WebDriverException("cannot read %r from the page" % (value,))

    def call(self, function, *args):
        result = self.send("script.callFunction", {
            "functionDeclaration": function, "awaitPromise": True,
            "target": {"context": self.context},
            "arguments": [self.tobidi(a) for a in args],
            "serializationOptions": {"maxObjectDepth": 4, "maxDomDepth": 0}})
        if result.get("type") == "exception":
            raise WebDriverException("the page's script failed: %s"
                                     % result["exceptionDetails"].get("text"))
        return self.frombidi(result["result"])

    # selenium's WebDriver, as far as the checks use it.
    def get(self, url):
        self.send("browsingContext.navigate", {"context": self.context, "url": url,
                                               "wait": "complete"})

    def execute_script(self, script, *args):
        return self.call("function() { %s\n}" % script, *args)

    def find_elements(self, by, value, within=None):
        finders = {
            By.ID: "return [document.getElementById(v)].filter(Boolean);",
            By.CSS_SELECTOR: "return Array.from(w.querySelectorAll(v));",
            By.TAG_NAME: "return Array.from(w.getElementsByTagName(v));",
            By.XPATH: "var r = document.evaluate(v, w, null,"
                      " XPathResult.ORDERED_NODE_SNAPSHOT_TYPE, null), all = [];"
                      " for (var i = 0; i < r.snapshotLength; ++i)"
                      " all.push(r.snapshotItem(i)); return all;",
        }
        return self.call("function(v, w) { w = w || document; %s }" % finders[by], value,
                         within)

    def find_element(self, by=By.ID, value=None, within=None):
        found = self.find_elements(by, value, within)
        if not found:
            raise NoSuchElementException("no element %s %r" % (by, value))
        return found[0]

    def origin(self, element):
        return {"type": "element", "element": {"sharedId": element.id}}

    def perform(self, sources):
        self.send("input.performActions", {"context": self.context, "actions": sources})

    def execute(self, command, params=None):
        """selenium's ActionChains send their actions here."""
        if command == Command.W3C_ACTIONS:
            def translate(action):
                origin = action.get("origin")
                if isinstance(origin, dict) and ELEMENTKEY in origin:
                    action = dict(action, origin={"type": "element",
                                                  "element": {"sharedId": origin[ELEMENTKEY]}})
                elif isinstance(origin, WebElement):
                    action = dict(action, origin=self.origin(origin))
                for whole in ("x", "y", "deltaX", "deltaY", "duration"):
                    if whole in action:
                        action[whole] = int(action[whole])
                return action
            sources = []
            for source in params["actions"]:
                source = dict(source, actions=[translate(a) for a in source["actions"]])
                source.pop("parameters", None) if source["type"] != "pointer" else None
                sources.append(source)
            self.perform(sources)
            return {"value": None}
        if command == Command.W3C_CLEAR_ACTIONS:
            self.send("input.releaseActions", {"context": self.context})
            return {"value": None}
        raise WebDriverException("no such command here: %s" % command)

    def set_window_size(self, width, height):
        self.send("browsingContext.setViewport", {"context": self.context,
                                                  "viewport": {"width": width, "height": height}})

    def save_screenshot(self, path):
        shot = self.send("browsingContext.captureScreenshot", {"context": self.context})
        with open(path, "wb") as png:
            png.write(base64.b64decode(shot["data"]))
        return True

    def quit(self):
        try:
            self.send("browser.close", {})
        except Exception:  # noqa: BLE001 - Firefox may close the socket as it goes
            pass
        try:
            self.socket.close()
        finally:
            try:
                self.process.wait(10)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
