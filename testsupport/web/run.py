#!/usr/bin/python3
"""Runs a program of checks built for the browser (NAME.html, beside its
.js and .wasm) in headless Chromium, as a test program runs on a desktop:
its arguments go to it through the page's address, what it prints comes
out here as it prints it, and its exit status is this script's. It is the
browser build's emulator: ctest starts every test program through it.
  run.py PROGRAM.html [ARGUMENTS...]
In Chromium, or in the engine QUORVEX_ENGINE names (firefox, webkit:
testsupport/web/engines.py). Run with Debian's own python3, which has its
selenium."""

import os
import signal
import sys
import tempfile
import time
import urllib.parse

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import chromium  # noqa: E402
import engines  # noqa: E402

# Chromium's own accessible names, as its screen readers get them
# (element.computedName), for the driver's screenreadername.
FLAGS = ("--enable-blink-features=ComputedAccessibilityInfo", "--window-size=1280,1024",
         "--force-device-scale-factor=1")


def descendants(pid):
    """The processes started by the process, and theirs, read from /proc."""
    children = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open("/proc/%s/stat" % entry) as stat:
                    parent = int(stat.read().rpartition(")")[2].split()[1])
            except (OSError, ValueError, IndexError):
                continue
            children.setdefault(parent, []).append(int(entry))
    found, todo = [], [pid]
    while todo:
        for child in children.get(todo.pop(), []):
            found.append(child)
            todo.append(child)
    return found


def ended(*_):
    """ctest ends a test that overruns its time with SIGTERM. A page that
    runs its checks keeps the browser busy, deaf to WebDriver: the driver
    and the browser are ended outright, not left behind."""
    for pid in descendants(os.getpid()):
        try:
            os.kill(pid, signal.SIGKILL)
        except OSError:
            pass
    os._exit(124)


def main():
    signal.signal(signal.SIGTERM, ended)
    if len(sys.argv) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    program = os.path.abspath(sys.argv[1])
    if program.endswith(".js"):
        program = program[:-3] + ".html"
    if not os.path.isfile(program):
        print("run.py: no program %s" % program, file=sys.stderr)
        return 2
    # Isolated: the benchmarks' page times its turns by the page's clock.
    root = chromium.serve(os.path.dirname(program), isolated=True)
    query = urllib.parse.urlencode([("arg", a) for a in sys.argv[2:]])
    address = root + urllib.parse.quote(os.path.basename(program)) + ("?" + query if query else "")
    with tempfile.TemporaryDirectory() as profile:
        engine = os.environ.get("QUORVEX_ENGINE", "chromium")
        if engine == "chromium":
            driver = chromium.browser(profile, *FLAGS)
        else:
            driver = engines.browser(engine, profile, 1280, 1024)
        try:
            driver.get(address)
            running = False  # inside a GoogleTest run, between its first and last line
            while True:
                lines, status = driver.execute_script(
                    "var run = window.quorvexrun;"
                    "return run ? [run.output.splice(0), run.status] : [[], null];")
                for line in lines:
                    print(line, flush=True)
                    if line.startswith("[==========] Running "):
                        running = True
                    elif line.startswith("[==========] ") and " ran." in line:
                        running = False
                if status is not None:
                    if running:
                        print("run.py: the program ended before its tests had run", flush=True)
                        return status or 1
                    return status
                time.sleep(0.05)
        finally:
            driver.quit()


if __name__ == "__main__":
    sys.exit(main())
