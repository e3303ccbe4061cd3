#pragma once
// The failed expectations of the running test so far, so that a test which
// prints a summary line can say which of its rows failed, and print its
// success line only when none did.
#include <gtest/gtest.h>

inline int failuresnow() {
    return ::testing::UnitTest::GetInstance()->current_test_info()->result()->total_part_count();
}
