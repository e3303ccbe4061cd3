"""Headless Chromium for the browser build's checks: Debian's chromium
driven over WebDriver by Debian's chromedriver, and a plain static server
on 127.0.0.1 for the folder the page is in. Run with Debian's own python3,
which has its selenium."""

import functools
import http.server
import threading

from selenium import webdriver
from selenium.webdriver.chrome.service import Service


def browser(profile, *flags):
    options = webdriver.ChromeOptions()
    options.binary_location = "/usr/bin/chromium"
    for flag in ("--headless=new", "--no-sandbox", "--disable-gpu",
                 "--disable-background-networking", "--disable-component-update",
                 "--disable-sync", "--no-first-run", "--window-size=1100,900",
                 "--user-data-dir=" + profile) + flags:
        options.add_argument(flag)
    return webdriver.Chrome(service=Service("/usr/bin/chromedriver"), options=options)


class QuietHandler(http.server.SimpleHTTPRequestHandler):
    extensions_map = {**http.server.SimpleHTTPRequestHandler.extensions_map,
                      ".wasm": "application/wasm", ".js": "text/javascript"}

    def log_message(self, *args):
        pass


class IsolatedHandler(QuietHandler):
    """Pages served isolated from other origins, whose clock
    (performance.now) the browser then keeps to 5 µs instead of 100 µs."""

    def end_headers(self):
        self.send_header("Cross-Origin-Opener-Policy", "same-origin")
        self.send_header("Cross-Origin-Embedder-Policy", "require-corp")
        super().end_headers()


def serve(folder, isolated=False):
    """Serves the folder on a free port of 127.0.0.1 until the program ends;
    returns the address of its root, with a closing slash."""
    handler = functools.partial(IsolatedHandler if isolated else QuietHandler, directory=folder)
    server = http.server.ThreadingHTTPServer(("127.0.0.1", 0), handler)
    threading.Thread(target=server.serve_forever, daemon=True).start()
    return "http://127.0.0.1:%d/" % server.server_address[1]
