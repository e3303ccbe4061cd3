"""The six stage boxes of a mission's start, for the browser's checks: each
waited for by its number (two boxes of the same text one after another are
told apart), and dismissed as the check dismisses it."""

from smoke import COUNTBOXES, boxtext, waitfor

STAGES = ["Random level...", "Level borders..."] + ["Close spots..."] * 4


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
