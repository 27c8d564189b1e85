#pragma once

#include <QDBusConnection>
#include <QObject>

namespace orvane::app {

// The desktop's screen locker on the session bus: ActiveChanged(bool) of
// org.freedesktop.ScreenSaver (both object paths in use) and of org.gnome.ScreenSaver. Qt takes
// these signals only from the current owner of each name, so no other client can fake a lock.
class ScreenSaverWatcher final : public QObject {
    Q_OBJECT
public:
    explicit ScreenSaverWatcher(QDBusConnection bus, QObject *parent = nullptr);

signals:
    void locked();
    void unlocked();

private slots:
    // Target of the D-Bus signal (Qt 6.4 matches bus signals to slots by signature).
    void onActiveChanged(bool active);

private:
    QDBusConnection bus_;
};

} // namespace orvane::app
