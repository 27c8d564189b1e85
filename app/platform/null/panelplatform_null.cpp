/*
 * Answers the panel questions with Qt alone, logging each of its two limits the first time it is
 * met.
 */
#include "platform/null/panelplatform_null.h"

#include "platform/log/applog.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScreen>

namespace orvane::app {

void NullPanelPlatform::prepare(QWidget &, PanelRole) {
    if (panelsWarned_)
        return;
    panelsWarned_ = true;
    log_.warn(LogArea::breaks, QStringLiteral("Panels: not an X11 session; the break screen and "
                                              "notices may not show on every desktop"));
}

QScreen *NullPanelPlatform::mainScreen() const {
    // No screen is found when the pointer lies outside them all; the primary screen then serves,
    // and that can be null too.
    if (QScreen *underPointer = QGuiApplication::screenAt(QCursor::pos()))
        return underPointer;
    return QGuiApplication::primaryScreen();
}

bool NullPanelPlatform::hasFocus() const {
    // focusWindow knows only this application's windows, so null means the focus is elsewhere.
    return QGuiApplication::focusWindow() != nullptr;
}

PanelPlatform::Grab NullPanelPlatform::grabKeyboard(QWidget &) {
    if (!keyboardWarned_) {
        keyboardWarned_ = true;
        log_.warn(LogArea::breaks,
                  QStringLiteral("Strict break: the keyboard cannot be taken on this platform"));
    }
    // Returned on every call, though the warning is logged once.
    return Grab::unsupported;
}

} // namespace orvane::app
