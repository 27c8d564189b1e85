/*
 * Shows a small window with a note and two buttons, placed near a given rectangle or the cursor.
 * Settings and quit, by button or key, are only signalled, so the receiver decides what happens;
 * Escape closes the window directly. toggleNear closes an open window, else showNear picks a
 * screen, fits the position into it and brings the window forward.
 */
#include "shell/popoverstandin.h"

#include <QCursor>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvane::app {

// Qt::Window keeps this a window of its own even with a parent, which still owns it.
PopoverStandIn::PopoverStandIn(QWidget *parent) : QWidget(parent, Qt::Window) {
    setObjectName(QStringLiteral("popover"));
    setWindowTitle(QStringLiteral("Orvane"));
    setFixedWidth(380);
    auto *layout = new QVBoxLayout(this);
    auto *note = new QLabel(tr("The timelines, the dial and today's card will show here."), this);
    note->setTextFormat(Qt::PlainText);
    note->setWordWrap(true);
    layout->addWidget(note);
    auto *settings = new QPushButton(tr("Settings…"), this);
    auto *quit = new QPushButton(tr("Quit Orvane"), this);
    layout->addWidget(settings);
    layout->addWidget(quit);
    connect(settings, &QPushButton::clicked, this, &PopoverStandIn::settingsRequested);
    connect(quit, &QPushButton::clicked, this, &PopoverStandIn::quitRequested);
    auto *quitKey = new QShortcut(QKeySequence::Quit, this);
    connect(quitKey, &QShortcut::activated, this, &PopoverStandIn::quitRequested);
    auto *closeKey = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(closeKey, &QShortcut::activated, this, &QWidget::close);
    adjustSize();
}

void PopoverStandIn::showNear(std::optional<QRect> anchor) {
    const QSize size = sizeHint().expandedTo(minimumSizeHint());
    QScreen *screen = anchor ? QGuiApplication::screenAt(anchor->center())
                             : QGuiApplication::screenAt(QCursor::pos());
    // A point can lie on no screen, such as in a gap between two.
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1280, 800);
    QPoint at = anchor ? QPoint(anchor->center().x() - size.width() / 2, anchor->bottom() + 6)
                       : QPoint(QCursor::pos().x() - size.width() / 2, area.top() + 6);
    // In an area from 0 to 1919, a width of 300 centred on 1900 would start at 1750 and is pulled
    // back to 1619. The inner max keeps the clamp's bounds in order when the window is larger than
    // the area; its left and top edges then stay inside.
    at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - size.width())));
    at.setY(std::clamp(at.y(), area.top(), std::max(area.top(), area.bottom() - size.height())));
    move(at);
    show();
    raise();
    activateWindow();
}

void PopoverStandIn::toggleNear(std::optional<QRect> anchor) {
    if (isOpen())
        close();
    else
        showNear(anchor);
}

} // namespace orvane::app
