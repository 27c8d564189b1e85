/*
 * Runs a StatusNotifierItem tray as a child process and reads tray items over the session bus the
 * way a tray would. The constructor launches the host, but its watcher answers only some time
 * later, so waitUntilReady() comes before registeredItems(). An entry from that list goes through
 * SniItemAddress::of() into a SniItem, whose methods ask the item for its properties and menu or
 * send it clicks. Property reads and calls to items block for up to 10 seconds, and an error or
 * timeout comes back as an empty value or false, not as an exception.
 */
#include "snihost.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusReply>
#include <QDBusVariant>
#include <QDateTime>
#include <QTest>

#include <csignal>

#include <sys/prctl.h>

namespace orvane::app::testing {
namespace {

const QString watcherService = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString watcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString itemInterface = QStringLiteral("org.kde.StatusNotifierItem");
const QString menuInterface = QStringLiteral("com.canonical.dbusmenu");

// Get returns the value inside a D-Bus variant, and that one layer is unwrapped here. Structures
// and arrays of structures stay a QDBusArgument for the caller to take apart.
std::optional<QVariant> readProperty(const QString &service, const QString &path,
                                     const QString &interface, const QString &name) {
    QDBusMessage call = QDBusMessage::createMethodCall(
        service, path, QStringLiteral("org.freedesktop.DBus.Properties"), QStringLiteral("Get"));
    call << interface << name;
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    return reply.arguments().front().value<QDBusVariant>().variant();
}

// Reads from the argument's current position and leaves it just past the array, so toolTip() can
// call it in the middle of a structure and go on with the title.
std::vector<SniPixmap> readPixmaps(const QDBusArgument &arg) {
    std::vector<SniPixmap> out;
    arg.beginArray();
    while (!arg.atEnd()) {
        SniPixmap p;
        arg.beginStructure();
        arg >> p.width >> p.height >> p.argb;
        arg.endStructure();
        out.push_back(std::move(p));
    }
    arg.endArray();
    return out;
}

// The reads follow the wire order: id, properties, children. Each child is a variant that holds
// another structure of this same shape, hence the recursion.
DBusMenuNode readLayout(const QDBusArgument &arg) {
    DBusMenuNode node;
    arg.beginStructure();
    arg >> node.id >> node.properties;
    arg.beginArray();
    while (!arg.atEnd()) {
        QDBusVariant child;
        arg >> child;
        node.children.push_back(readLayout(child.variant().value<QDBusArgument>()));
    }
    arg.endArray();
    arg.endStructure();
    return node;
}

// Doubled underscores are parked as \x01 while the single ones go: "_Save__as" becomes
// "_Save\x01as", then "Save\x01as", then "Save_as".
QString withoutMnemonics(QString label) {
    // dbusmenu marks the shortcut letter with '_' and writes a literal one doubled.
    label.replace(QStringLiteral("__"), QStringLiteral("\x01"));
    label.remove(QLatin1Char('_'));
    label.replace(QStringLiteral("\x01"), QStringLiteral("_"));
    return label;
}

} // namespace

bool watcherOnTheBus() {
    return QDBusConnection::sessionBus().interface()->isServiceRegistered(watcherService).value();
}

SniHost::SniHost() {
    // The host never outlives this test process and never holds the test runner's output.
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // Runs in the child between fork and exec, and the setting survives the exec. It covers a test
    // process that crashes, where the destructor never gets to call stop().
    process_.setChildProcessModifier([] { ::prctl(PR_SET_PDEATHSIG, SIGKILL); });
    start();
}

SniHost::~SniHost() {
    stop();
}

void SniHost::start() {
    // A host started while the last one's watcher is still on the bus would register with
    // that watcher, not start its own, and be left with none once it goes.
    if (!QTest::qWaitFor([] { return !watcherOnTheBus(); }, 30000))
        return;
    process_.start(QStringLiteral("gtk-sni-tray-standalone"),
                   {QStringLiteral("--top"), QStringLiteral("--end"), QStringLiteral("--size"),
                    QStringLiteral("24"), QStringLiteral("--watcher")});
}

void SniHost::stop() {
    if (process_.state() != QProcess::NotRunning) {
        process_.terminate();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    // Its watcher goes with it.
    (void)QTest::qWaitFor([] { return !watcherOnTheBus(); }, 10000);
}

// `ms` bounds each wait, not the whole call: with the default 20000, each of the three attempts
// may spend 20 seconds on the start and 20 on the registration, besides the time the restarts
// take.
bool SniHost::waitUntilReady(int ms) {
    const auto ready = [] {
        const auto registered = readProperty(watcherService, watcherPath, watcherService,
                                             QStringLiteral("IsStatusNotifierHostRegistered"));
        return registered && registered->toBool();
    };
    // Now and then, on a busy machine, the tray comes up with its host never registered with
    // its own watcher: it is started again.
    for (int attempt = 0; attempt < 3; ++attempt) {
        if (attempt > 0) {
            stop();
            start();
        }
        if (process_.waitForStarted(ms) && QTest::qWaitFor(ready, ms))
            return true;
    }
    return false;
}

QStringList SniHost::registeredItems() const {
    const auto items = readProperty(watcherService, watcherPath, watcherService,
                                    QStringLiteral("RegisteredStatusNotifierItems"));
    return items ? items->toStringList() : QStringList();
}

SniItemAddress SniItemAddress::of(const QString &entry) {
    // A bus name can't contain a slash, so the first one begins the path and stays with it:
    // ":1.42/org/x/Item" gives ":1.42" and "/org/x/Item".
    const qsizetype slash = entry.indexOf(QLatin1Char('/'));
    if (slash < 0)
        return {entry, QStringLiteral("/StatusNotifierItem")};
    return {entry.left(slash), entry.mid(slash)};
}

// In network byte order alpha is the first of a pixel's four bytes, so only every fourth byte is
// looked at. Empty data and an incomplete last pixel count as showing nothing.
bool SniPixmap::showsSomething() const {
    for (qsizetype i = 0; i + 3 < argb.size(); i += 4)
        if (argb[i] != 0)
            return true;
    return false;
}

// Hidden entries are searched too, unlike in labels(). The result points into this tree, so it is
// valid only while the tree lives and its children stay unchanged.
const DBusMenuNode *DBusMenuNode::find(const QString &wanted) const {
    if (withoutMnemonics(label()) == wanted)
        return this;
    for (const DBusMenuNode &child : children)
        if (const DBusMenuNode *hit = child.find(wanted))
            return hit;
    return nullptr;
}

QStringList DBusMenuNode::labels() const {
    QStringList out;
    for (const DBusMenuNode &child : children)
        if (child.visible())
            out << (child.separator() ? QStringLiteral("-") : withoutMnemonics(child.label()));
    return out;
}

std::optional<QVariant> SniItem::property(const QString &name) const {
    return readProperty(address_.service, address_.path, itemInterface, name);
}

QString SniItem::title() const {
    const auto v = property(QStringLiteral("Title"));
    return v ? v->toString() : QString();
}

QString SniItem::status() const {
    const auto v = property(QStringLiteral("Status"));
    return v ? v->toString() : QString();
}

std::vector<SniPixmap> SniItem::iconPixmaps() const {
    const auto v = property(QStringLiteral("IconPixmap"));
    if (!v || !v->canConvert<QDBusArgument>())
        return {};
    return readPixmaps(v->value<QDBusArgument>());
}

std::optional<SniToolTip> SniItem::toolTip() const {
    const auto v = property(QStringLiteral("ToolTip"));
    if (!v || !v->canConvert<QDBusArgument>())
        return std::nullopt;
    const QDBusArgument arg = v->value<QDBusArgument>();
    SniToolTip t;
    arg.beginStructure();
    arg >> t.iconName;
    t.pixmaps = readPixmaps(arg);
    arg >> t.title >> t.text;
    arg.endStructure();
    return t;
}

QString SniItem::menuPath() const {
    const auto v = property(QStringLiteral("Menu"));
    return v ? v->value<QDBusObjectPath>().path() : QString();
}

std::optional<DBusMenuNode> SniItem::menu() const {
    const QString path = menuPath();
    if (path.isEmpty())
        return std::nullopt;
    QDBusMessage aboutToShow = QDBusMessage::createMethodCall(address_.service, path, menuInterface,
                                                              QStringLiteral("AboutToShow"));
    // Id 0 is the root of the menu. The call blocks so that the application can update its menu
    // before the layout is read; its reply is ignored, so an error here doesn't stop the read.
    aboutToShow << 0;
    QDBusConnection::sessionBus().call(aboutToShow, QDBus::Block, 10000);
    QDBusMessage call = QDBusMessage::createMethodCall(address_.service, path, menuInterface,
                                                       QStringLiteral("GetLayout"));
    // From the root, to unlimited depth, with an empty name list so that all properties come back.
    call << 0 << -1 << QStringList();
    const QDBusMessage reply = QDBusConnection::sessionBus().call(call, QDBus::Block, 10000);
    // The reply holds a revision number first and the layout second.
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().size() < 2)
        return std::nullopt;
    return readLayout(reply.arguments().at(1).value<QDBusArgument>());
}

bool SniItem::clickMenuEntry(int id) const {
    QDBusMessage call = QDBusMessage::createMethodCall(address_.service, menuPath(), menuInterface,
                                                       QStringLiteral("Event"));
    // The extra QDBusVariant makes the data argument travel as a variant, as the Event signature
    // asks, and not as a plain int.
    call << id << QStringLiteral("clicked") << QVariant::fromValue(QDBusVariant(0))
         << static_cast<uint>(QDateTime::currentSecsSinceEpoch());
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000).type() ==
           QDBusMessage::ReplyMessage;
}

bool SniItem::activate(int x, int y) const {
    QDBusMessage call = QDBusMessage::createMethodCall(address_.service, address_.path,
                                                       itemInterface, QStringLiteral("Activate"));
    call << x << y;
    return QDBusConnection::sessionBus().call(call, QDBus::Block, 10000).type() ==
           QDBusMessage::ReplyMessage;
}

} // namespace orvane::app::testing
