/*
 * Marks widgets with a dynamic property and gives Qt an interface without role or text for the
 * marked ones. Qt keeps the interface it first obtains for an object, so a widget has to be marked
 * before it is first queried.
 */
#include "widgets/accessiblehidden.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QWidget>

namespace orvane::app {

namespace {

constexpr char hiddenProperty[] = "orvaneAccessibleHidden";

class HiddenAccessible : public QAccessibleWidget {
public:
    explicit HiddenAccessible(QWidget *w) : QAccessibleWidget(w, QAccessible::NoRole) {}

    QAccessible::State state() const override {
        QAccessible::State s = QAccessibleWidget::state();
        s.invisible = true;
        s.focusable = false;
        return s;
    }
    QString text(QAccessible::Text) const override { return {}; }
};

QAccessibleInterface *hiddenFactory(const QString &, QObject *object) {
    auto *widget = qobject_cast<QWidget *>(object);
    if (widget && widget->property(hiddenProperty).toBool())
        return new HiddenAccessible(widget);
    // A null result passes the object on to the other factories, so unmarked widgets keep their
    // usual interface.
    return nullptr;
}

} // namespace

void hideFromAccessibility(QWidget *widget) {
    // The static runs its initializer once, so repeated calls install a single factory.
    static const bool installed = [] {
        QAccessible::installFactory(&hiddenFactory);
        return true;
    }();
    (void)installed;
    if (!widget)
        return;
    widget->setProperty(hiddenProperty, true);
    widget->setFocusPolicy(Qt::NoFocus);
}

bool isHiddenFromAccessibility(const QWidget *widget) {
    return widget && widget->property(hiddenProperty).toBool();
}

} // namespace orvane::app
