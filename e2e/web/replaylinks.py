"""The recordings made on Linux (tools/recordingchecks.sh) replayed in
headless Chromium from their links: each opened as
quorvex.html?replaycheck#game=LINK, whose check is the desktop's
--replay-check, and must show every picture as recorded (status 0). The
longest link's length is printed.
  replaylinks.py WEBBUILD LINUXBUILD
Run with Debian's own python3, which has its selenium."""

import glob
import os
import subprocess
import sys

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)),
                                "..", "..", "testsupport", "web"))
from chromium import serve  # noqa: E402
from smoke import failures, waitfor  # noqa: E402
from webcheck import chromium, verdict  # noqa: E402


def main(webbuild, linuxbuild):
    recordings = sorted(glob.glob(os.path.join(linuxbuild, "recordings", "*.qvx")))
    if not recordings:
        print("no recordings in %s/recordings (tools/recordingchecks.sh makes them)" % linuxbuild)
        return 1
    address = serve(os.path.abspath(webbuild)) + "quorvex.html?replaycheck#game="
    longest = 0
    with chromium() as driver:
        for path in recordings:
            link = subprocess.run([os.path.join(linuxbuild, "robust", "recordinglink"), path],
                                  check=True, capture_output=True, text=True).stdout.strip()
            longest = max(longest, len(link))
            driver.get("about:blank")
            driver.get(address + link)
            status = waitfor(lambda: driver.execute_script(
                "return document.body.getAttribute('data-replaycheck')"),
                "the check of " + path, 60)
            said = driver.execute_script(
                "var c = document.getElementById('replaycheck'); return c && c.textContent")
            name = os.path.basename(path)
            if status != "0":
                failures.append(name)
                print("FAIL %s from its link (%d characters): %s" % (name, len(link), said))
            else:
                print("ok   %s from its link (%d characters): %s"
                      % (name, len(link), said.splitlines()[0]))
    print("the longest link: %d characters after #game=" % longest)
    return verdict()


if __name__ == "__main__":
    sys.exit(main(sys.argv[1], sys.argv[2]))
