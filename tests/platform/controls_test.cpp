#include "platform/sysutils.h"
#include "support/formfixture.h"
#include "support/reversedtabfields.h"
#include "testsupport/qt/testaccess.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScreen>
#include <QScrollBar>
#include <QTest>

#include <gtest/gtest.h>

namespace {

using Controls = FormFixture;

// Pins the tab chain: the keyboard follows TabOrder, not the order in which
// the controls were made.
TEST(ControlsTabOrder, TabFollowsTabOrderNotTheOrderOfMaking) {
    ReversedTabFields fields;
    fields.window.Show();
    QApplication::setActiveWindow(qtwidget(fields.window));
    ASSERT_TRUE(QTest::qWaitForWindowExposed(qtwidget(fields.window)));
    fields.first.SetFocus();
    for (const TEdit *next : fields.tabbed) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_TRUE(next->Focused());
    }
}

TEST_F(Controls, AClickIsAPressAndReleaseInside) {
    int clicks = 0;
    form->Panel2.OnClick = [&](TObject *) { ++clicks; };
    QTest::mousePress(qtwidget(form->Panel2), Qt::LeftButton);
    QTest::mouseRelease(qtwidget(form->Panel2), Qt::LeftButton, {}, QPoint(200, 200));
    QTest::mouseClick(qtwidget(form->Panel2), Qt::RightButton);
    EXPECT_EQ(clicks, 0);
    QTest::mouseClick(qtwidget(form->Panel2), Qt::LeftButton);
    EXPECT_EQ(clicks, 1);
}

TEST_F(Controls, TheLogKeepsEveryLineAndShowsTheNewestOnceFull) {
    TMemo &log = form->debugmemo1;
    log.Show();
    for (int i = 1; i <= 40; ++i)
        log.Lines.Add("[" + IntToStr(i) + "] died.");
    ASSERT_EQ(log.Lines.Count(), 40);
    EXPECT_EQ(log.Lines[0], "[1] died.");
    EXPECT_EQ(log.Lines[39], "[40] died.");
    const QScrollBar *bar = static_cast<QPlainTextEdit *>(qtwidget(log))->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(bar->isVisible());
}

// The settings window is centred when it first shows; a window shown again
// stays where it stood.
TEST_F(Controls, AWindowIsCentredOnlyTheFirstTimeItShows) {
    const QRect desktop = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(form->Left(), desktop.x() + (desktop.width() - form->Width()) / 2);
    EXPECT_EQ(form->Top(), desktop.y() + (desktop.height() - form->Height()) / 2);
    form->Hide();
    form->SetBounds(3, 4, form->Width(), form->Height());
    form->ShowCentred();
    EXPECT_EQ(form->Left(), 3);
    EXPECT_EQ(form->Top(), 4);
}

// What a screen reader is told: each control's role and name, and which
// label names a field.
TEST_F(Controls, AScreenReaderNamesEveryControl) {
    struct row {
        const char *name;
        TControl &control;
        QAccessible::Role role;
        TLabel *label; // the label that names it, if any
    };
    TForm1 &f = *form;
    const row rows[] = {
        {"Screensize", f.settinggamescreensize, QAccessible::EditableText, &f.Label5},
        {"Level", f.settinglevelsize, QAccessible::EditableText, &f.Label3},
        {"Actors", f.settinglevelactors, QAccessible::EditableText, &f.Label4},
        {"Walls%", f.settinglevelwallpercentage, QAccessible::EditableText, &f.Label6},
        {"Begin Mission", f.Panel1, QAccessible::Button, nullptr},
        {"Quit", f.Panel2, QAccessible::Button, nullptr},
        {"View", f.gamescreen, QAccessible::Graphic, nullptr},
        {"Log", f.debugmemo1, QAccessible::EditableText, nullptr},
    };
    for (const row &r : rows) {
        SCOPED_TRACE(r.name);
        QAccessibleInterface *control = QAccessible::queryAccessibleInterface(qtwidget(r.control));
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->text(QAccessible::Name).toStdString(), r.name);
        EXPECT_EQ(control->role(), r.role);
        if (r.label == nullptr) continue;
        const auto labels = control->relations(QAccessible::Label);
        ASSERT_EQ(labels.size(), 1);
        EXPECT_EQ(labels[0].first->object(), qtwidget(*r.label));
    }
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(qtwidget(f.debugmemo1))->state().readOnly)
        << "the log is read-only";
}

// A click-panel's press, as a screen reader makes it, is a click: it runs
// once the reader's request has returned.
TEST_F(Controls, PressingAPanelThroughItsActionClicksIt) {
    int clicks = 0;
    form->Panel2.OnClick = [&](TObject *) { ++clicks; };
    QAccessibleInterface *panel = QAccessible::queryAccessibleInterface(qtwidget(form->Panel2));
    QAccessibleActionInterface *actions = panel->actionInterface();
    ASSERT_NE(actions, nullptr);
    EXPECT_EQ(actions->actionNames(), QStringList(QAccessibleActionInterface::pressAction()));
    actions->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

} // namespace
