#pragma once
// The rows of a table test that failed, so that its summary line says which
// did, and says that every row held only when none failed.
#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

class RowFailures {
  public:
    // Before each row.
    void startrow() { before_ = failuresnow(); }
    // After it: the row is kept if one of its expectations failed.
    void endrow(const std::string &row) {
        if (failuresnow() != before_) failed_.push_back(row);
    }
    // Ends the summary line: `held` when every row held, else how many rows
    // failed, `failed`, and their names one a line.
    void endsummary(std::ostream &out, const std::string &held, const std::string &failed) const {
        if (failed_.empty()) {
            out << held << '\n';
            return;
        }
        out << failed_.size() << ' ' << failed << ':';
        for (const std::string &row : failed_)
            out << "\n  " << row;
        out << '\n';
    }

  private:
    // The failed expectations of the running test so far.
    static int failuresnow() {
        return ::testing::UnitTest::GetInstance()
            ->current_test_info()
            ->result()
            ->total_part_count();
    }
    int before_ = 0;
    std::vector<std::string> failed_;
};
