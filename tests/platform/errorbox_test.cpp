// The error box that ends an event handler: the whole message, whatever it
// holds.
#include "platform/application.h"
#include "platform/sysutils.h"
#include "testsupport/recordingmessages.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using namespace std::string_literals;

// Pins the box that stopped at a NUL: a field holding "1", NUL, "2" showed
// only '1.
TEST(ErrorBox, ShowsTheWholeMessageWithControlCharactersVisible) {
    const struct {
        const char *name;
        std::string message, shown;
    } rows[] = {
        {"a NUL",
         "'1\0"s
         "2' is not a valid integer value.",
         "'1\xe2\x90\x80"
         "2' is not a valid integer value."},
        {"a bell and an escape", "'\a\x1b' is not a valid integer value.",
         "'\xe2\x90\x87\xe2\x90\x9b' is not a valid integer value."},
        {"a line break stays", "two\nlines", "two\nlines"},
        {"text beyond ASCII stays", "'\xc3\xa9\xe2\x82\xac'", "'\xc3\xa9\xe2\x82\xac'"},
    };
    Application.Title = "Quorvex";
    for (const auto &row : rows) {
        SCOPED_TRACE(row.name);
        RecordingMessages messages;
        const EConvertError error(row.message);
        EXPECT_EQ(error.Message(), row.message) << "the exception keeps its whole message";
        dispatchevent([&](TObject *) { throw error; }, nullptr);
        ASSERT_EQ(messages.shown.size(), 1u);
        EXPECT_EQ(messages.shown[0].kind, messagekind::error);
        EXPECT_EQ(messages.shown[0].caption, "Quorvex");
        EXPECT_EQ(messages.shown[0].text, row.shown);
    }
}

} // namespace
