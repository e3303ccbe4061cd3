"""The browser engines the page's checks play it in: headless Chromium
(chromium.py) and WebKitGTK, both over WebDriver through Debian's
selenium, WebKitGTK as Debian's MiniBrowser driven by Debian's
WebKitWebDriver in a virtual X server of its own (Xvfb), for it has no
headless mode; and headless Firefox ESR over WebDriver BiDi (firefox.py).
  engines.browser(ENGINE, PROFILE, WIDTH, HEIGHT, *FLAGS)
ENGINE is "chromium", "firefox" or "webkit"; FLAGS are Chromium's alone."""

import atexit
import glob
import os
import subprocess

from selenium import webdriver

import chromium

ENGINES = ("chromium", "firefox", "webkit")

_xserver = []


def _display():
    """A private X server for the WebKit browser, started once and ended
    with the program; the server picks a free display number itself."""
    if not _xserver:
        server = subprocess.Popen(["Xvfb", "-displayfd", "1", "-screen", "0", "1280x1024x24",
                                   "-nolisten", "tcp"], stdout=subprocess.PIPE,
                                  stderr=subprocess.DEVNULL, text=True)
        atexit.register(server.kill)
        number = server.stdout.readline().strip()
        if not number.isdigit():
            server.kill()
            raise RuntimeError("no virtual X server started for WebKitGTK")
        _xserver.append((server, ":" + number))
    return _xserver[0][1]


def webkit(width, height):
    os.environ["DISPLAY"] = _display()
    options = webdriver.WebKitGTKOptions()
    options.binary_location = glob.glob("/usr/lib/*/webkit2gtk-4.1/MiniBrowser")[0]
    options.add_argument("--automation")
    driver = webdriver.WebKitGTK(options=options)
    driver.set_window_size(width, height)
    return driver


def browser(engine, profile, width=1100, height=900, *flags):
    if engine == "webkit":
        return webkit(width, height)
    if engine == "firefox":
        import firefox  # its websocket client is wanted here alone
        return firefox.Firefox(profile, width, height)
    return chromium.browser(profile, "--window-size=%d,%d" % (width, height), *flags)
