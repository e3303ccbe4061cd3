"""Plays the seeded mission (?seed=861) in the browser build, as the Linux
end-to-end tests play it, and saves the view as the page shows it: its
first picture, then after A and after A again (start.png, struck1.png,
struck2.png in OUTDIR), each read back from the page's canvas; the log then
reads "[6] died.".
  views.py ADDRESS OUTDIR [ENGINE]     (run with Debian's own python3;
                                       ENGINE as smoke.py's --engine)"""

import base64
import sys
import tempfile

from selenium.webdriver.common.action_chains import ActionChains

import smoke


def saveview(driver, path):
    shown = driver.execute_script(
        "return document.querySelector('.image canvas').toDataURL('image/png')")
    with open(path, "wb") as png:
        png.write(base64.b64decode(shown.split(",", 1)[1]))


def main():
    address, outdir = sys.argv[1], sys.argv[2]
    if len(sys.argv) > 3:
        smoke.ENGINE = sys.argv[3]
    with tempfile.TemporaryDirectory() as profile:
        driver = smoke.browser(profile)
        try:
            stages = smoke.startmission(driver, address + "?seed=861")
            smoke.check(stages == smoke.STAGES, "the six stage boxes dismissed")
            saveview(driver, outdir + "/start.png")
            for name in ("struck1", "struck2"):
                before = smoke.picture(driver)
                ActionChains(driver).send_keys("A").perform()
                smoke.waitfor(lambda: smoke.picture(driver) != before, "A to change the view", 10)
                saveview(driver, outdir + "/" + name + ".png")
            log = driver.execute_script(
                "return document.querySelector('[aria-label=Log]').textContent")
            smoke.check(log == "[6] died.", "the log reads [6] died. and nothing more: %r" % log)
            driver.save_screenshot(outdir + "/page.png")
        finally:
            driver.quit()
    return 1 if smoke.failures else 0


if __name__ == "__main__":
    sys.exit(main())
