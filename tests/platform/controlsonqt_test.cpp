// The platform's controls on the Qt desktop: what Qt itself makes of them
// (the log's scroll bar, what a screen reader is told).
#include "platform/sysutils.h"
#include "support/formfixture.h"
#include "testsupport/qt/testaccess.h"

#include <QAccessible>
#include <QApplication>
#include <QPlainTextEdit>
#include <QScrollBar>

#include <gtest/gtest.h>

namespace {

using ControlsOnQt = FormFixture;

// The log has no scroll bar; once its lines fill it, it shows the newest.
TEST_F(ControlsOnQt, TheLogShowsTheNewestOnceFull) {
    TMemo &log = form->debugmemo1;
    log.Show();
    for (int i = 1; i <= 40; ++i)
        log.Lines.Add("[" + IntToStr(i) + "] died.");
    const QScrollBar *bar = static_cast<QPlainTextEdit *>(qtwidget(log))->verticalScrollBar();
    EXPECT_GT(bar->maximum(), 0);
    EXPECT_EQ(bar->value(), bar->maximum());
    EXPECT_FALSE(bar->isVisible());
}

// What a screen reader is told: each control's role and name, and which
// label names a field.
TEST_F(ControlsOnQt, AScreenReaderNamesEveryControl) {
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
TEST_F(ControlsOnQt, PressingAPanelThroughItsActionClicksIt) {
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
