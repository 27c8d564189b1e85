/*
 * Builds a break panel from plain widgets: a large title centred between two stretches and, on the
 * primary screen, a clock below it that follows the controller's signal.
 */
#include "screens/placeholders.h"

#include "content/timeformat.h"
#include "controller/sessioncontroller.h"

#include <QCoreApplication>
#include <QLabel>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>
#include <QWidget>

namespace orvane::app {

// The widget is returned without a parent, so the caller takes ownership, labels included.
QWidget *makeBreakPlaceholder(SessionController &controller, bool isPrimary) {
    auto *w = new QWidget;
    w->setAccessibleName(QCoreApplication::translate("BreakScreen", "Break"));
    // As a child widget it would otherwise not paint the Window colour set below.
    w->setAutoFillBackground(true);
    // The panel behind is black; the break reads light on dark whatever the desktop's theme.
    QPalette p = w->palette();
    p.setColor(QPalette::Window, QColor(0x1f, 0x24, 0x3a));
    p.setColor(QPalette::WindowText, Qt::white);
    w->setPalette(p);
    auto *layout = new QVBoxLayout(w);
    layout->addStretch();
    auto *title = new QLabel(QCoreApplication::translate("BreakScreen", "Time to move"), w);
    title->setAlignment(Qt::AlignCenter);
    QFont big = title->font();
    big.setPointSizeF(big.pointSizeF() * 2.5);
    title->setFont(big);
    layout->addWidget(title);
    if (isPrimary) {
        auto *clock = new QLabel(w);
        clock->setAlignment(Qt::AlignCenter);
        clock->setTextFormat(Qt::PlainText);
        // The guarded pointer turns null once the controller is destroyed; the label then keeps
        // its last text.
        const auto refresh = [clock, c = QPointer<SessionController>(&controller)] {
            if (c)
                clock->setText(clockString(c->displayedSeconds()));
        };
        refresh();
        // With the label as context, the connection ends when the label is destroyed, so its raw
        // pointer is not used afterwards.
        QObject::connect(&controller, &SessionController::nowChanged, clock, refresh);
        layout->addWidget(clock);
    }
    layout->addStretch();
    return w;
}

} // namespace orvane::app
