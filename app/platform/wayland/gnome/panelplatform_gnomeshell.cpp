/*
 * Passes panel work on to the X11 platform and, beside that, tells the shell's extension over
 * D-Bus whether a cover is up and whether the break is strict. Show, Hide and destruction of
 * covers keep shownCovers, and grab and release keep holding. A change in either goes through
 * update(), which queues one send() on the event loop. send() compares the wanted state with the
 * last one sent and calls SetBreak only when they differ.
 */
#include "platform/wayland/gnome/panelplatform_gnomeshell.h"

#include "platform/log/applog.h"
#include "platform/wayland/gnome/gnomeshellextension.h"

#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QEvent>
#include <QWidget>

namespace orvane::app {

GnomeShellPanelPlatform::GnomeShellPanelPlatform(std::shared_ptr<PanelPlatform> x11Platform,
                                                 AppLog &appLog)
    : x11(std::move(x11Platform)), log(appLog) {}

GnomeShellPanelPlatform::~GnomeShellPanelPlatform() = default;

void GnomeShellPanelPlatform::prepare(QWidget &panel, PanelRole role) {
    x11->prepare(panel, role);
    if (role != PanelRole::breakCover)
        return;
    panel.installEventFilter(this);
    // The object is half gone when this signal comes, so its address serves only as a key into the
    // set. A cover that was already hidden is not found, and nothing is queued.
    connect(&panel, &QObject::destroyed, this, [this](QObject *gone) {
        if (shownCovers.erase(gone))
            update();
    });
    // A panel that is already visible had its Show event before the filter was installed, so it is
    // counted here.
    if (panel.isVisible() && shownCovers.insert(&panel).second)
        update();
}

bool GnomeShellPanelPlatform::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Show && shownCovers.insert(watched).second)
        update();
    else if (event->type() == QEvent::Hide && shownCovers.erase(watched))
        update();
    // The filter only listens: false lets the event go on to the widget.
    return false;
}

QScreen *GnomeShellPanelPlatform::mainScreen() const {
    return x11->mainScreen();
}

bool GnomeShellPanelPlatform::hasFocus() const {
    return x11->hasFocus();
}

PanelPlatform::Grab GnomeShellPanelPlatform::grabKeyboard(QWidget &panel) {
    // Asked for a strict break only. The shell's shortcuts are held off at once, before the
    // X server has granted the grab (the cover may not be mapped yet): on this desktop they
    // are the way out that matters.
    const Grab grab = x11->grabKeyboard(panel);
    // One flag serves all panels: a second grab while holding changes nothing.
    if (!holding) {
        holding = true;
        update();
    }
    return grab;
}

void GnomeShellPanelPlatform::releaseKeyboard(QWidget &panel) {
    x11->releaseKeyboard(panel);
    if (holding) {
        holding = false;
        update();
    }
}

void GnomeShellPanelPlatform::update() {
    // Taking cover A down and putting B up at once moves the set from {A} through {} to {B} but
    // queues one send(), which finds the state unchanged and makes no call.
    if (queued)
        return;
    queued = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            queued = false;
            send();
        },
        Qt::QueuedConnection);
}

void GnomeShellPanelPlatform::send() {
    // A grab made before a cover is shown gives {false, false} here; the cover's Show event then
    // brings {true, true}.
    const Wanted wanted{!shownCovers.empty(), !shownCovers.empty() && holding};
    // Before the first message there is nothing to take back, so a state without covers is not
    // sent.
    if (sent == wanted || (!sent && !wanted.shown))
        return;
    // Noted before the answer comes, so that a change made meanwhile is compared with the latest
    // request.
    sent = wanted;
    QDBusMessage call =
        QDBusMessage::createMethodCall(gnomeshell::guardService(), gnomeshell::guardPath(),
                                       gnomeshell::guardInterface(), QStringLiteral("SetBreak"));
    call << wanted.shown << wanted.strict;
    auto *pending =
        new QDBusPendingCallWatcher(QDBusConnection::sessionBus().asyncCall(call), this);
    connect(pending, &QDBusPendingCallWatcher::finished, this,
            [this, wanted](QDBusPendingCallWatcher *w) {
                w->deleteLater();
                if (!w->isError() && wanted.strict)
                    log.info(LogArea::breaks,
                             QStringLiteral("Strict break: GNOME Shell's window switcher and "
                                            "overview are off until the break ends"));
                if (w->isError() && wanted.shown && !warned) {
                    warned = true;
                    log.warn(LogArea::breaks,
                             QStringLiteral("Break: without Orvane's GNOME Shell extension the "
                                            "covers may not get the keyboard, and GNOME's window "
                                            "switcher and overview stay on: ") +
                                 w->error().message());
                }
            });
}

} // namespace orvane::app
