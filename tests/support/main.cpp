// The test program, on whichever desktop the build uses: connected to it as
// the game's program is, Quit key included, in its headless mode where it
// has one (testsupport/testdriver.h), so the tests need no display there; a
// failed check of the test support is a failed expectation of the test that
// ran it.
#include "testsupport/checkfailure.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    const auto desktop = opendesktop(argc, argv);
    setcheckfailure([](const std::string &what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
