// What the game relies on from every desktop's controls, driven as a player
// drives them: the change event at once, also nested; the lock; the error
// box of an escaped exception; the boxes' caption.
#include "platform/sysutils.h"
#include "support/formfixture.h"
#include "testsupport/testdriver.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Controls = FormFixture;

TEST_F(Controls, ChangeEventRunsAtOnceForTypingAndForProgramSetText) {
    std::vector<std::string> seen;
    TEdit &edit = form->settinglevelsize;
    edit.OnChange = [&](TObject *sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text());
    };
    // SetText replaces the field's text, while the typed key below adds to it, hence "5" and then
    // "57". The list is checked between the two, so a change event delivered late would fail here.
    edit.SetText("5");
    EXPECT_EQ(seen, std::vector<std::string>{"5"}) << "raised before SetText returns";
    testdriver().type(edit, "7");
    EXPECT_EQ(seen, (std::vector<std::string>{"5", "57"}));
}

// The field is locked from the form's creation, so nothing has to be set first.
TEST_F(Controls, ALockedFieldTakesNoKeystroke) {
    int changes = 0;
    form->userinput.OnChange = [&](TObject *) { ++changes; };
    testdriver().type(form->userinput, "w");
    EXPECT_EQ(form->userinput.Text(), "");
    EXPECT_EQ(changes, 0);
}

TEST_F(Controls, ANestedTextChangeInsideTheChangeEventRunsNested) {
    TEdit &edit = form->settinglevelsize;
    // Done before the handler is attached, so that clearing the initial "22" is not recorded.
    edit.SetText("");
    std::vector<std::string> seen;
    edit.OnChange = [&](TObject *) {
        seen.push_back(edit.Text());
        // Clearing raises the event again inside this call, which records "" after "w". The test
        // for empty text keeps the inner call from clearing once more.
        if (!edit.Text().empty()) edit.SetText("");
    };
    testdriver().type(edit, "w");
    EXPECT_EQ(seen, (std::vector<std::string>{"w", ""}));
    EXPECT_EQ(edit.Text(), "");
}

TEST_F(Controls, AnExceptionEscapingAClickEndsInTheErrorBoxAndAbandonsTheRest) {
    bool rest = false;
    form->Panel1.OnClick = [&](TObject *) {
        // The conversion throws, so the next line must not run. The exception must also stop short
        // of the test itself: click returns normally and the error box is what remains.
        StrToInt("abc");
        rest = true;
    };
    click(form->Panel1);
    EXPECT_FALSE(rest);
    // Stops the test when no box was recorded, as the lines below index the first one.
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, messagekind::error);
    EXPECT_EQ(messages.shown[0].caption, "Quorvex");
    EXPECT_EQ(messages.shown[0].text, "'abc' is not a valid integer value.");
}

TEST_F(Controls, MessagesAreCaptionedWithTheApplicationTitle) {
    ShowMessage("Random level...");
    ASSERT_EQ(messages.shown.size(), 1u);
    EXPECT_EQ(messages.shown[0].kind, messagekind::message);
    EXPECT_EQ(messages.shown[0].caption, "Quorvex");
    EXPECT_EQ(messages.shown[0].text, "Random level...");
}

} // namespace
