#pragma once

// The shell in the test's own process with a real XEmbed tray: its folders, the icon Qt puts in
// the tray, and clicks on it as a hand makes them.

#include "../app/shell/shell_support.h"
#include "fakes/paintcounter.h"
#include "orvane/store/jsonstore.h"
#include "platform/ports/instanceclaim.h"
#include "shell/appshell.h"
#include "shell/trayicon.h"
#include "trayhost.h"

#include <QAbstractNativeEventFilter>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QPointer>
#include <QScreen>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <QWindow>

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace orvane::app::testing {

// The shell here holds no name: the process tests cover the claim.
class HeldClaim final : public InstanceClaim {
public:
    Outcome outcome() const override { return Outcome::ours; }
    QString means() const override { return QStringLiteral("test"); }
    bool askOwnerToShow() override { return false; }
};

// Fresh XDG folders for this process, with one timeline to run.
struct Home {
    QTemporaryDir dir;
    ShellTimeline timeline{Strictness::gentle};
    Home() {
        for (const char *name : {"XDG_STATE_HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME"})
            qputenv(name, dir.filePath(QLatin1String(name)).toLocal8Bit());
        const QString data = dir.filePath(QStringLiteral("XDG_DATA_HOME/Orvane"));
        QDir().mkpath(data);
        EXPECT_TRUE(
            JSONStore<std::vector<Profile>>((data + QStringLiteral("/profiles.json")).toStdString())
                .save({timeline.work}));
        EXPECT_TRUE(
            JSONStore<std::vector<Routine>>((data + QStringLiteral("/routines.json")).toStdString())
                .save({timeline.routine}));
        QSettings s(dir.filePath(QStringLiteral("XDG_CONFIG_HOME/Orvane/Orvane.conf")),
                    QSettings::IniFormat);
        s.setValue(QStringLiteral("starterLibraryAdded"), true);
        s.setValue(QStringLiteral("onboardingDone"), true);
        s.setValue(QStringLiteral("selectedRoutine"),
                   QString::fromStdString(timeline.routine.id.toString()));
    }
};

// Qt's window for the icon in the tray. Qt may make it anew (when the tray takes it in again),
// so it is looked up each time, never kept.
inline QWidget *trayWidget() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (QByteArray(w->metaObject()->className()).contains("SystemTrayIcon"))
            return w;
    return nullptr;
}

// As a hand does it: the pointer comes to the icon from elsewhere, the icon sees it arrive,
// then the button goes down.
// Each click lands a little away from the one before, so that two clicks in quick succession
// stay two clicks and never make a double click.
inline void click(QPoint centre, int button) {
    const auto onIcon = [] {
        QWidget *icon = trayWidget();
        return icon && icon->underMouse();
    };
    static int n = 0;
    const QPoint at = centre + (n++ % 2 ? QPoint(4, 4) : QPoint(-4, -4));
    // An open popup holds the pointer: the icon sees no arrival then, and the click on it is
    // the popup's click outside.
    const bool popupHoldsThePointer = QApplication::activePopupWidget() != nullptr;
    xdotool({QStringLiteral("mousemove"), QString::number(at.x() - 300),
             QString::number(at.y() + 300)});
    if (!popupHoldsThePointer) {
        EXPECT_TRUE(QTest::qWaitFor([&] { return !onIcon(); }, 10000));
    }
    xdotool({QStringLiteral("mousemove"), QString::number(at.x()), QString::number(at.y())});
    if (!popupHoldsThePointer) {
        EXPECT_TRUE(QTest::qWaitFor(onIcon, 10000))
            << "the pointer is on the icon: at " << at.x() << "," << at.y()
            << " (xdotool: " << xdotool({QStringLiteral("getmouselocation")}).toStdString()
            << "), the icon " << (trayWidget() ? trayWidget()->isVisible() : false) << " at "
            << (trayWidget() ? trayWidget()->mapToGlobal(QPoint()).x() : -1) << ","
            << (trayWidget() ? trayWidget()->mapToGlobal(QPoint()).y() : -1);
    }
    xdotool({QStringLiteral("click"), QString::number(button)});
}

// Counts the times Qt reads from the server that `window` got the keyboard, and lost it.
class KeyboardChanges : public QAbstractNativeEventFilter {
public:
    explicit KeyboardChanges(QWidget *window)
        : window_(static_cast<xcb_window_t>(window->winId())) {
        qApp->installNativeEventFilter(this);
    }
    ~KeyboardChanges() override { qApp->removeNativeEventFilter(this); }
    KeyboardChanges(const KeyboardChanges &) = delete;
    KeyboardChanges &operator=(const KeyboardChanges &) = delete;
    bool nativeEventFilter(const QByteArray &type, void *message, qintptr *) override {
        if (type != "xcb_generic_event_t")
            return false;
        const auto *event = static_cast<const xcb_generic_event_t *>(message);
        const int kind = event->response_type & 0x7f;
        // Both kinds share one layout.
        if ((kind == XCB_FOCUS_IN || kind == XCB_FOCUS_OUT) &&
            reinterpret_cast<const xcb_focus_in_event_t *>(event)->event == window_)
            ++(kind == XCB_FOCUS_IN ? gained : lost);
        return false;
    }
    int gained = 0;
    int lost = 0;

private:
    xcb_window_t window_;
};

// How long the event loop was away at most, from the first call on: a wait that fails after
// one long turn points at work that held the GUI thread, not at an event that never came.
class LoopGaps : public QObject {
public:
    static LoopGaps &watch() {
        static QPointer<LoopGaps> one;
        if (!one)
            one = new LoopGaps(qApp);
        return *one;
    }
    QString text() const {
        return QStringLiteral("the event loop was away for at most %1 ms (ending %2 ms after the "
                              "watch began)")
            .arg(longest_)
            .arg(endedAt_);
    }

private:
    explicit LoopGaps(QObject *parent) : QObject(parent) {
        since_.start();
        last_ = 0;
        timer_.setInterval(10);
        connect(&timer_, &QTimer::timeout, this, [this] {
            const qint64 now = since_.elapsed();
            if (now - last_ > longest_) {
                longest_ = now - last_;
                endedAt_ = now;
            }
            last_ = now;
        });
        timer_.start();
    }
    QTimer timer_;
    QElapsedTimer since_;
    qint64 last_ = 0, longest_ = 0, endedAt_ = 0;
};

inline QString nameOf(const QObject *o) {
    if (!o)
        return QStringLiteral("none");
    QString name = QLatin1String(o->metaObject()->className());
    if (!o->objectName().isEmpty())
        name += QLatin1Char(' ') + o->objectName();
    return name;
}

// What Qt and the X server say of an open popup (the popover or the tray menu), for the
// message of a wait that failed: shown, exposed, painted, where it is, which window holds the
// keyboard and the pointer. `extra` adds what only the caller knows (a height, a fade).
inline std::string popupReport(TrayHost &tray, QWidget *popup, const QString &extra = {}) {
    QString out;
    QWindow *handle = popup->windowHandle();
    out += QStringLiteral("\n  Qt: ") + nameOf(popup) +
           (popup->isVisible() ? QStringLiteral(" shown") : QStringLiteral(" hidden")) +
           (handle && handle->isExposed() ? QStringLiteral(", exposed")
                                          : QStringLiteral(", not exposed")) +
           (popup->isActiveWindow() ? QStringLiteral(", active") : QString()) +
           QStringLiteral(" at %1,%2 %3x%4")
               .arg(popup->x())
               .arg(popup->y())
               .arg(popup->width())
               .arg(popup->height());
    if (!extra.isEmpty())
        out += QStringLiteral("; ") + extra;
    out += QStringLiteral("\n  Qt: application ") +
           (QGuiApplication::applicationState() == Qt::ApplicationActive
                ? QStringLiteral("active")
                : QStringLiteral("inactive")) +
           QStringLiteral(", active popup ") + nameOf(QApplication::activePopupWidget()) +
           QStringLiteral(", keyboard grabber ") + nameOf(QWidget::keyboardGrabber()) +
           QStringLiteral(", mouse grabber ") + nameOf(QWidget::mouseGrabber()) +
           QStringLiteral(", focus window ") + nameOf(QGuiApplication::focusWindow()) +
           QStringLiteral(", focus widget ") + nameOf(QApplication::focusWidget());
    std::vector<std::pair<xcb_window_t, QString>> names;
    if (handle)
        names.emplace_back(static_cast<xcb_window_t>(popup->winId()), QStringLiteral("the popup"));
    if (QWidget *icon = trayWidget())
        names.emplace_back(static_cast<xcb_window_t>(icon->winId()), QStringLiteral("the icon"));
    out += QStringLiteral("\n  ") +
           (handle ? tray.describe(static_cast<xcb_window_t>(popup->winId()), names)
                   : QStringLiteral("server: no window yet"));
    out += QStringLiteral("\n  ") + LoopGaps::watch().text();
    return out.toStdString();
}

inline QDir shots() {
    QDir dir(QCoreApplication::applicationDirPath() + QStringLiteral("/screenshots"));
    dir.mkpath(QStringLiteral("."));
    return dir;
}

// Where the icon rests in the tray once the tray has taken it in and moved it into place, as
// the X server has it and Qt says it; none when that never happens.
inline std::optional<QRect> restingIcon(TrayHost &tray, AppShell &shell) {
    if (!QTest::qWaitFor(
            [&] {
                QWidget *icon = trayWidget();
                return icon && icon->isVisible() && tray.isEmbedded(icon->winId()) &&
                       shell.tray().anchor();
            },
            20000))
        return std::nullopt;
    QRect onServer;
    const bool settled = QTest::qWaitFor(
        [&] {
            QWidget *icon = trayWidget();
            if (!icon || !icon->isVisible() || !tray.isEmbedded(icon->winId()))
                return false;
            onServer = tray.rootGeometry(icon->winId());
            // On the way trayer grows from the screen's edge, the icon past it, and Qt may
            // agree with the server on that place for a moment.
            return shell.tray().anchor() == onServer &&
                   QGuiApplication::primaryScreen()->geometry().contains(onServer);
        },
        10000);
    return settled ? std::optional(onServer) : std::nullopt;
}

} // namespace orvane::app::testing
