// The test program on Windows: the game's own desktop connection, no
// toolkit; a failed check of the test support is a failed expectation of
// the test that ran it.
#include "platform/application.h"
#include "testsupport/checkfailure.h"

#include <gtest/gtest.h>

int main(int argc, char **argv) {
    ::testing::InitGoogleTest(&argc, argv);
    Application.Initialize(argc, argv);
    setcheckfailure([](const std::string &what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
