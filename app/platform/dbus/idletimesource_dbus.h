#pragma once

#include "platform/ports/idletimesource.h"

#include <QDBusConnection>
#include <QObject>

namespace orvane::app {

// The idle time as a desktop service on the session bus knows it: GNOME's Mutter idle monitor,
// or the screen-saver service of KDE and others. Used where the X server cannot tell (Wayland)
// or lacks the extension.
class DBusIdleTimeSource final : public QObject, public IdleTimeSource {
    Q_OBJECT
public:
    enum class Service {
        // org.gnome.Mutter.IdleMonitor GetIdletime: milliseconds.
        mutterIdleMonitor,
        // org.freedesktop.ScreenSaver GetSessionIdleTime: milliseconds, as KDE answers it. A
        // service that answered in seconds would only ever look recently used, never idle,
        // which is the safe side to be wrong on.
        freedesktopScreenSaver,
    };

    static constexpr int callTimeoutMs = 5000;

    DBusIdleTimeSource(QDBusConnection bus, Service service, QObject *parent = nullptr);

    void read(Answer answer) override;
    QString name() const override;

private:
    QDBusConnection bus_;
    Service service_;
};

} // namespace orvane::app
