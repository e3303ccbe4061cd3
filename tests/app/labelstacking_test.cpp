// The mission's labels on the Qt desktop: each lies wholly under the view's
// panel, which no label's corner shows through.
#include "support/formfixture.h"
#include "testsupport/missionstart.h"
#include "testsupport/qt/testaccess.h"

#include <QWidget>

#include <gtest/gtest.h>

namespace {

using MissionLayoutOnQt = FormFixture;

TEST_F(MissionLayoutOnQt, LabelsLieWhollyUnderTheView) {
    random.thenrandom(1);
    beginmission(*form, {.screensize = "61"});
    QWidget *window = qtwidget(*form);
    for (const TLabel *label : {&form->Label1, &form->Label2, &form->Label3, &form->Label4,
                                &form->Label5, &form->Label6}) {
        SCOPED_TRACE(label->Caption());
        EXPECT_TRUE(label->Visible());
        const QRect area = qtwidget(*label)->geometry();
        for (QPoint corner : {area.topLeft(), area.bottomRight()})
            EXPECT_NE(window->childAt(corner), qtwidget(*label));
        EXPECT_TRUE(qtwidget(form->missionpanel)->geometry().contains(area));
    }
}

} // namespace
