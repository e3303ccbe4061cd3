// The test program: Qt on the offscreen platform unless told otherwise, so
// the tests need no display; a failed check of the test support is a failed
// expectation of the test that ran it.
#include "testsupport/checkfailure.h"

#include <QApplication>

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    setcheckfailure([](const std::string &what) { ADD_FAILURE() << what; });
    return RUN_ALL_TESTS();
}
