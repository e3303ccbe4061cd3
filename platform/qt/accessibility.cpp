// What a screen reader is told about the controls that Qt cannot describe by
// itself: a click-panel is a push button named by its caption, whose press
// does what a click does; the image is a picture. The fields are named by
// their labels (TLabel::SetFocusControl), the rest by SetAccessibleName.
#include "platform/qt/desktop.h"
#include "platform/qt/widgets.h"

#include <QAccessibleWidget>

using namespace qt;

namespace {

// A panel with a caption is a click-panel, a push button named by its
// caption; one without is a plain pane that holds other controls.
class PanelAccessible : public QAccessibleWidget {
  public:
    explicit PanelAccessible(PanelWidget *panel) : QAccessibleWidget(panel) {}

    QAccessible::Role role() const override {
        return static_cast<PanelWidget *>(widget())->caption.isEmpty() ? QAccessible::Pane
                                                                       : QAccessible::Button;
    }

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty())
            return static_cast<PanelWidget *>(widget())->caption;
        return QAccessibleWidget::text(kind);
    }

    QStringList actionNames() const override {
        if (role() != QAccessible::Button) return QAccessibleWidget::actionNames();
        return QStringList(pressAction()) + QAccessibleWidget::actionNames();
    }

    // The click runs once the reader's request has been answered: it may
    // open a modal box, which would hold the answer back until it closed.
    void doAction(const QString &action) override {
        if (action != pressAction() || role() != QAccessible::Button)
            return QAccessibleWidget::doAction(action);
        auto *panel = static_cast<PanelWidget *>(widget());
        QMetaObject::invokeMethod(
            panel,
            [panel] {
                if (panel->isEnabled() && panel->clicked) panel->clicked();
            },
            Qt::QueuedConnection);
    }
};

QAccessibleInterface *describe(const QString &, QObject *object) {
    if (auto *panel = dynamic_cast<PanelWidget *>(object)) return new PanelAccessible(panel);
    if (auto *image = dynamic_cast<ImageWidget *>(object))
        return new QAccessibleWidget(image, QAccessible::Graphic);
    return nullptr;
}

} // namespace

void qt::describecontrols(bool described) {
    if (described)
        QAccessible::installFactory(describe);
    else
        QAccessible::removeFactory(describe);
}
