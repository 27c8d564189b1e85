// The GNOME guard against a stand-in for Orvane's shell extension on the private session bus:
// the shell behind a real extension can be too busy to answer at once (at login, on a loaded
// machine), and the guard must not give up on it for the whole session.

#include "platform/wayland/gnome/gnomeshellextension.h"
#include "platform/wayland/gnome/workspace_gnomeshell.h"

#include "fakes/logtail.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusVirtualObject>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using testing::LogTail;

constexpr int deadline = 20000;

// Answers Windows with one window of a made-up process. It lives on this thread, so while the
// guard blocks on its first call it cannot answer: that is the busy shell.
class StandInExtension final : public QDBusVirtualObject {
public:
    static constexpr qint32 pid = 424242;
    int asked = 0;

    QString introspect(const QString &) const override { return {}; }

    bool handleMessage(const QDBusMessage &message, const QDBusConnection &connection) override {
        if (message.member() != QLatin1String("Windows"))
            return false;
        ++asked;
        const QVariantMap window{{QStringLiteral("id"), qulonglong(7)},
                                 {QStringLiteral("pid"), pid},
                                 {QStringLiteral("regular"), true},
                                 {QStringLiteral("minimized"), false},
                                 {QStringLiteral("wm-class"), QStringLiteral("org.example.Busy")}};
        QDBusConnection(connection)
            .send(message.createReply(
                {QVariant::fromValue(QList<QVariantMap>{window}), QVariant(qulonglong(7))}));
        return true;
    }
};

TEST(GnomeSlowExtension, AnExtensionTooBusyToAnswerAtOnceIsTakenWhenItAnswers) {
    qDBusRegisterMetaType<QList<QVariantMap>>();
    QDBusConnection shell = QDBusConnection::connectToBus(QDBusConnection::SessionBus,
                                                          QStringLiteral("stand-in-shell"));
    ASSERT_TRUE(shell.isConnected());
    StandInExtension extension;
    ASSERT_TRUE(shell.registerVirtualObject(gnomeshell::guardPath(), &extension));
    ASSERT_TRUE(shell.registerService(gnomeshell::guardService()));

    LogTail log{LogArea::blocking};
    auto opened = GnomeShellWorkspace::open(QDBusConnection::sessionBus(), nullptr, log.log());
    ASSERT_TRUE(opened) << opened.error().message;
    EXPECT_EQ(log.messages(), QStringList{QStringLiteral(
                                  "Orvane's GNOME Shell extension is slow to answer: native "
                                  "Wayland apps are hidden once it does")});

    GnomeShellWorkspace &ws = **opened;
    EXPECT_TRUE(QTest::qWaitFor([&] { return ws.app(StandInExtension::pid).has_value(); },
                                deadline));
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral("Orvane's GNOME Shell extension answers: hiding apps")});
    ASSERT_TRUE(ws.frontmost());
    EXPECT_EQ(ws.frontmost()->pid, StandInExtension::pid);

    shell.unregisterService(gnomeshell::guardService());
    shell.unregisterObject(gnomeshell::guardPath());
    QDBusConnection::disconnectFromBus(QStringLiteral("stand-in-shell"));
}

} // namespace
} // namespace orvane::app
