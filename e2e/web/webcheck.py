"""What the browser's checks beside the smoke check share: a Chromium of
their own for a while, the six stage boxes of a mission's start, each
waited for by its number (two boxes of the same text one after another are
told apart) and dismissed as the check dismisses it, and the verdict."""

import contextlib
import tempfile

from chromium import browser
from smoke import COUNTBOXES, boxtext, failures, waitfor

STAGES = ["Random level...", "Level borders..."] + ["Close spots..."] * 4


@contextlib.contextmanager
def chromium(*flags):
    """Headless Chromium with a fresh profile, ended when the block is."""
    with tempfile.TemporaryDirectory() as profile:
        driver = browser(profile, *flags)
        try:
            yield driver
        finally:
            driver.quit()


def countboxes(driver):
    """From now on the page counts the boxes it opens."""
    driver.execute_script(COUNTBOXES)


def stagesdismissed(driver, dismiss):
    """Waits for each of the six stage boxes (counted since countboxes), runs
    dismiss() while it is open, and waits for the last to close; returns
    their texts."""
    seen = []
    for stage in range(len(STAGES)):
        seen.append(waitfor(lambda: driver.execute_script("return window.boxesopened")
                            == stage + 1 and boxtext(driver), "stage box %d" % (stage + 1)))
        dismiss()
    waitfor(lambda: boxtext(driver) is None, "the last stage box to close")
    return seen


def verdict():
    """Says how many checks failed; the exit status."""
    print("%d failed" % len(failures))
    return 1 if failures else 0
