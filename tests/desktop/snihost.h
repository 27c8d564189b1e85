#pragma once

// A real StatusNotifierItem tray for desktop tests: gtk-sni-tray-standalone with its own
// StatusNotifierWatcher, at the top right of the first screen, started by the test and stopped
// by its own pid. Qt prefers this kind of tray whenever a watcher runs, so a process that
// shows a tray icon of its own must not have one up beside an XEmbed tray.

#include <QDBusArgument>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QVariantMap>

#include <optional>
#include <vector>

namespace orvane::app::testing {

class SniHost {
public:
    SniHost();
    ~SniHost();
    SniHost(const SniHost &) = delete;
    SniHost &operator=(const SniHost &) = delete;

    // Waits until the watcher is on the bus and reports its host registered.
    bool waitUntilReady(int ms = 20000);
    // What the watcher holds, as it gives it ("service/path" or "service").
    QStringList registeredItems() const;

private:
    void start();
    void stop();

    QProcess process_;
};

// One item on the bus, read as a host reads it.
struct SniItemAddress {
    QString service;
    QString path;
    // Splits a watcher entry; a bare service name means the usual path.
    static SniItemAddress of(const QString &entry);
};

struct SniPixmap {
    int width = 0;
    int height = 0;
    QByteArray argb; // ARGB32, network byte order
    // Whether any pixel is not fully transparent.
    bool showsSomething() const;
};

struct SniToolTip {
    QString iconName;
    std::vector<SniPixmap> pixmaps;
    QString title;
    QString text;
};

// One entry of a com.canonical.dbusmenu layout, with its children.
struct DBusMenuNode {
    int id = 0;
    QVariantMap properties;
    std::vector<DBusMenuNode> children;

    QString label() const { return properties.value(QStringLiteral("label")).toString(); }
    bool enabled() const { return properties.value(QStringLiteral("enabled"), true).toBool(); }
    bool visible() const { return properties.value(QStringLiteral("visible"), true).toBool(); }
    bool separator() const {
        return properties.value(QStringLiteral("type")).toString() == QStringLiteral("separator");
    }
    // The first entry (depth first) whose label is `label`, mnemonics aside.
    const DBusMenuNode *find(const QString &label) const;
    // The labels of the visible entries of this level, separators as "-".
    QStringList labels() const;
};

class SniItem {
public:
    explicit SniItem(SniItemAddress address) : address_(std::move(address)) {}

    std::optional<QVariant> property(const QString &name) const;
    QString title() const;
    QString status() const;
    std::vector<SniPixmap> iconPixmaps() const;
    std::optional<SniToolTip> toolTip() const;
    QString menuPath() const;
    // Asks for the menu as a host does before it shows it, then reads its whole layout.
    std::optional<DBusMenuNode> menu() const;
    // A click on a menu entry, as a host sends it.
    bool clickMenuEntry(int id) const;
    // A left click on the icon at (x, y) on the screen.
    bool activate(int x, int y) const;

private:
    SniItemAddress address_;
};

} // namespace orvane::app::testing
