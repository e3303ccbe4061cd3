// What the Qt desktop shows of the settings screen beyond the platform's
// controls: a window without a frame, the hand over the click-panels.
#include "support/formfixture.h"
#include "testsupport/qt/testaccess.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using SettingsScreenOnQt = FormFixture;

TEST_F(SettingsScreenOnQt, WindowWithoutAFrame) {
    EXPECT_TRUE(qtwidget(*form)->windowFlags() & Qt::FramelessWindowHint);
}

TEST_F(SettingsScreenOnQt, HandCursorShownOverTheClickPanels) {
    for (const TControl *panel : {&form->Panel1, &form->Panel2})
        EXPECT_EQ(qtwidget(*panel)->cursor().shape(), Qt::PointingHandCursor);
    for (const TControl *other :
         {static_cast<const TControl *>(form.get()), static_cast<const TControl *>(&form->Label1)})
        EXPECT_EQ(qtwidget(*other)->cursor().shape(), Qt::ArrowCursor);
}

} // namespace
