// The command service on the private session bus, driven by the built orvanectl as a child
// process: what it prints and how it exits, for each answer the app can give.
#include "app/controller_support.h"

#include "platform/dbus/orvanebus.h"
#include "platform/dbus/orvaneservice_dbus.h"
#include "platform/xdg/autostart_xdg.h"
#include "shell/intents.h"
#include "shell/launchatlogin.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusMessage>
#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QTest>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <unistd.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Tests that call serve() host the service in their own process and run orvanectl as a child
// against it, so one thread both waits for the child and answers its calls. A call passes from the
// bus through OrvaneServiceBus and Intents to the rig's controller, and the tests compare the
// child's exit code and text with the controller's state. Tests that must act between a call and
// its answer, or send arguments orvanectl would not, start the process or call the bus themselves.
// The last test uses no bus and checks the login toggle against a folder and a log file.
struct CtlRun {
    int exitCode = -1;
    QString out;
    QString err;
};

// Runs orvanectl while this process keeps answering the bus.
CtlRun ctl(const QStringList &arguments) {
    QProcess p;
    p.start(QStringLiteral(ORVANECTL_PATH), arguments);
    // EXPECT rather than ASSERT, because ASSERT needs a function that returns void. If the program
    // does not start, its state is NotRunning and the loop below is skipped.
    EXPECT_TRUE(p.waitForStarted(10'000));
    QElapsedTimer t;
    t.start();
    // The service lives in this thread, so processEvents is what answers the child. A single long
    // waitForFinished would block that answer while the child waits for it. The loop gives up
    // after 60 seconds, and the destructor of p then kills the child.
    while (p.state() != QProcess::NotRunning && t.elapsed() < 60'000) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        p.waitForFinished(5);
    }
    // An exit code means something only after a normal exit, so a crash must not pass for one of
    // the codes.
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardOutput()),
            QString::fromUtf8(p.readAllStandardError())};
}

Profile focusBlock(const char *name) {
    return Profile::block(BlockMode::onlyApps, name, "laptopcomputer", 25, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

class Service : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp makes gtest skip the test body, so no test runs without a bus.
        ASSERT_TRUE(QDBusConnection::sessionBus().isConnected()) << "run under with-desktop.sh";
    }
    void TearDown() override {
        // The connection outlives the fixture, so a name left registered would still be there for
        // the next test, and NoAppOnTheBusIsNotRunning needs it free.
        QDBusConnection::sessionBus().unregisterService(bus::serviceName());
    }

    // Exports the object, gives it the controller, then takes the name, as the shell does.
    void serve(std::vector<Routine> timelines) {
        rig.seed({deep}, timelines);
        rig.launch();
        // The clock is read through the lambda at each use, so a later change of rig.clock is
        // seen.
        intents = std::make_unique<Intents>(*rig.controller, [this] { return rig.clock; });
        intents->onShowPopover = [this] { ++popovers; };
        service = std::make_unique<OrvaneServiceBus>();
        // A failed ASSERT in here returns from serve() only. The calling test goes on, and its
        // ctl() calls then fail for want of the service.
        ASSERT_TRUE(service->exportObject());
        service->setService(intents.get());
        // Clients find the app by this name, so it comes last: whoever sees it finds the object
        // and its controller already in place.
        ASSERT_TRUE(QDBusConnection::sessionBus().registerService(bus::serviceName()));
    }
    Routine timeline(const char *name, Strictness strictness = Strictness::gentle) const {
        // The step refers to deep, the one block serve() seeds. The id is random, so timelines
        // stay distinct whatever their names.
        return Routine::make(Uuid::random(), name, "sun.max.fill", {RoutineStep::fromBlock(deep)},
                             false, strictness);
    }

    // Members are destroyed in reverse order: service goes before the intents it was given, and
    // intents before the rig whose controller and clock it uses. Keep this order when adding
    // members.
    ControllerRig rig;
    Profile deep = focusBlock("Deep");
    std::unique_ptr<Intents> intents;
    std::unique_ptr<OrvaneServiceBus> service;
    int popovers = 0;
};

} // namespace

// Exit codes checked in these tests: 0 for an answered call, 2 for wrong usage or an ambiguous
// name, 3 for no app, 4 for a timeline already running, 5 for no timeline to start, 6 for one that
// did not start.
TEST_F(Service, NoAppOnTheBusIsNotRunning) {
    const CtlRun r = ctl({QStringLiteral("report")});
    EXPECT_EQ(r.exitCode, 3);
    EXPECT_EQ(r.err, QStringLiteral("Orvane is not open.\n"));
    EXPECT_TRUE(r.out.isEmpty());
}

TEST_F(Service, StartStopAndTheirRefusals) {
    Routine work = timeline("Deep Work");
    Routine strict = timeline("Strict one", Strictness::strict);
    serve({work, strict});

    // The name matches without regard to case, and the answer shows it as stored.
    CtlRun r = ctl({QStringLiteral("start"), QStringLiteral("deep work")});
    EXPECT_EQ(r.exitCode, 0) << r.err.toStdString();
    EXPECT_EQ(r.out, QStringLiteral("Started Deep Work.\n"));
    EXPECT_TRUE(rig.controller->state().isActive());

    r = ctl({QStringLiteral("start")});
    EXPECT_EQ(r.exitCode, 4);
    EXPECT_EQ(r.err, QStringLiteral("A timeline is already running.\n"));

    r = ctl({QStringLiteral("stop")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QStringLiteral("Stopped.\n"));

    r = ctl({QStringLiteral("stop")});
    EXPECT_EQ(r.out, QStringLiteral("Nothing is running.\n"));

    // start takes an id as well as a name.
    r = ctl({QStringLiteral("start"), QString::fromStdString(strict.id.toString())});
    EXPECT_EQ(r.out, QStringLiteral("Started Strict one.\n"));
    // A strict refusal is an answer, not an error: the text goes to standard output with code 0,
    // so only the state below shows that the run goes on.
    r = ctl({QStringLiteral("stop")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out,
              QStringLiteral("This timeline is strict. Use the emergency exit in Orvane.\n"));
    EXPECT_TRUE(rig.controller->state().isActive());

    // The run has only just begun its single block, so there is no break to skip, yet the answer
    // is still Done.
    r = ctl({QStringLiteral("skip-break")});
    EXPECT_EQ(r.out, QStringLiteral("Done.\n"));
    EXPECT_EQ(popovers, 0) << "no call but show brings a window";
}

TEST_F(Service, ANameMustNameOneTimeline) {
    serve({timeline("Deep"), timeline("Deep Work"), timeline("Sleep deeply")});

    CtlRun r = ctl({QStringLiteral("start"), QStringLiteral("work")});
    EXPECT_EQ(r.out, QStringLiteral("Started Deep Work.\n")) << "one match";
    // Without this stop the next start would be refused with code 4.
    ctl({QStringLiteral("stop")});

    // "Deep" is found in all three names, in "Sleep deeply" too as case does not count, and the
    // exact name wins.
    r = ctl({QStringLiteral("start"), QStringLiteral("Deep")});
    EXPECT_EQ(r.out, QStringLiteral("Started Deep.\n")) << "several matches, one exact name";
    ctl({QStringLiteral("stop")});

    // "dee" is also in all three names but equals none, so nothing starts and the error lists the
    // candidates.
    r = ctl({QStringLiteral("start"), QStringLiteral("dee")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("Deep Work")));
    EXPECT_TRUE(r.err.contains(QStringLiteral("Sleep deeply")));
    EXPECT_FALSE(rig.controller->state().isActive());

    r = ctl({QStringLiteral("start"), QStringLiteral("Gardening")});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_FALSE(rig.controller->state().isActive());
}

TEST_F(Service, NotStartedAndNoTimeline) {
    Routine broken = timeline("Broken");
    // The step points to a block id that was never seeded, so the timeline has a step but nothing
    // to run.
    broken.steps[0].kind = stepkind::Focus{Uuid::random()};
    broken.steps[0].blockID = std::nullopt;
    Routine empty = Routine::make(Uuid::random(), "Empty", "leaf", {}, false, Strictness::gentle);
    serve({broken, empty});
    // With no name given, the start goes to Broken, as code 6 instead of Empty's 5 shows.
    CtlRun r = ctl({QStringLiteral("start")});
    EXPECT_EQ(r.exitCode, 6);
    EXPECT_EQ(r.err, QStringLiteral("The timeline did not start. Open Orvane to see why.\n"));

    // The name matches exactly, but a timeline without steps counts as none to start.
    r = ctl({QStringLiteral("start"), QStringLiteral("Empty")});
    EXPECT_EQ(r.exitCode, 5);
    EXPECT_EQ(r.err, QStringLiteral("There is no timeline to start.\n"));
    EXPECT_FALSE(rig.controller->state().isActive());
}

// A name reaches the terminal as text: no escape sequence in it acts, no line feed in it makes
// a line of the list, no bidi override reorders the line; other scripts show as typed.
TEST_F(Service, ListsGiveNamesOnOneLineWithControlCharactersEscaped) {
    Routine evil = timeline("Red\x1b[31m alert\nrm -rf\t~\a\u202E!");
    Routine plain = timeline("Plain");
    Routine hebrew = timeline("עבודה עמוקה");
    serve({evil, plain, hebrew});
    // The literal is raw, so its backslashes are characters orvanectl must print: \n and \t in
    // short form, other control characters as two hex digits, the bidi override as four. An
    // unescaped tab in a name would look like the one that separates id and name.
    const QString shown = uR"(Red\x1B[31m alert\nrm -rf\t~\x07\u202E!)"_qs;
    CtlRun r = ctl({QStringLiteral("timelines")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_EQ(r.out, QString::fromStdString(evil.id.toString()) + QLatin1Char('\t') + shown +
                         QLatin1Char('\n') + QString::fromStdString(plain.id.toString()) +
                         QStringLiteral("\tPlain\n") +
                         QString::fromStdString(hebrew.id.toString()) + u"\tעבודה עמוקה\n"_qs);
    r = ctl({QStringLiteral("timelines"), QStringLiteral("pla")});
    EXPECT_EQ(r.out, QString::fromStdString(plain.id.toString()) + QStringLiteral("\tPlain\n"));

    // The search runs on the name, and the escaping applies to this answer as well as to the list.
    r = ctl({QStringLiteral("start"), QStringLiteral("alert")});
    EXPECT_EQ(r.out, QStringLiteral("Started ") + shown + QStringLiteral(".\n"));
}

TEST_F(Service, AMalformedIdIsInvalidArgsAndStartsNothing) {
    serve({timeline("Deep Work")});
    // These go straight to the bus, past orvanectl's lookup by name. The third is a well-formed id
    // with one character after the brace, which a parser that stops at the brace would accept.
    for (const QString &id : {QStringLiteral("not-an-id"), QStringLiteral("1234"),
                              QStringLiteral("{00000000-0000-0000-0000-000000000000}x")}) {
        QDBusMessage call =
            QDBusMessage::createMethodCall(bus::serviceName(), bus::objectPath(),
                                           bus::interfaceName(), QStringLiteral("StartTimeline"));
        call << id;
        QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
        // The wait runs the event loop, in which the service in this same thread can answer.
        QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 20'000);
        EXPECT_EQ(pending.reply().errorName(),
                  QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
        EXPECT_FALSE(rig.controller->state().isActive());
    }
    QDBusMessage wrong =
        QDBusMessage::createMethodCall(bus::serviceName(), bus::objectPath(), bus::interfaceName(),
                                       QStringLiteral("TimelinesById"));
    // One malformed id in the list is enough to refuse the whole call.
    wrong << QStringList{QStringLiteral("nope")};
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(wrong);
    QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 20'000);
    EXPECT_EQ(pending.reply().errorName(),
              QStringLiteral("org.freedesktop.DBus.Error.InvalidArgs"));
}

TEST_F(Service, TheInterfaceIsIntrospectable) {
    serve({timeline("Deep Work")});
    QDBusMessage call = QDBusMessage::createMethodCall(
        bus::serviceName(), bus::objectPath(),
        QStringLiteral("org.freedesktop.DBus.Introspectable"), QStringLiteral("Introspect"));
    QDBusPendingCall pending = QDBusConnection::sessionBus().asyncCall(call);
    QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 20'000);
    ASSERT_FALSE(pending.isError()) << pending.error().message().toStdString();
    const QString xml = pending.reply().arguments().value(0).toString();
    // a(ss) is the D-Bus signature for an array of string pairs, so a changed wire type shows up
    // here.
    for (const char *part :
         {"org.orvane.Orvane1", "StartTimeline", "TimelinesById", "a(ss)", "ShowPopover"})
        EXPECT_TRUE(xml.contains(QString::fromLatin1(part))) << part;
    // An unknown method must be answered with an error, or the caller would be left waiting.
    QDBusMessage unknown = QDBusMessage::createMethodCall(
        bus::serviceName(), bus::objectPath(), bus::interfaceName(), QStringLiteral("Explode"));
    pending = QDBusConnection::sessionBus().asyncCall(unknown);
    QTRY_VERIFY_WITH_TIMEOUT(pending.isFinished(), 20'000);
    EXPECT_TRUE(pending.isError());
}

TEST_F(Service, ShowRaisesThePopoverAndReportAnswers) {
    serve({timeline("Deep Work")});
    CtlRun r = ctl({QStringLiteral("show")});
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_EQ(popovers, 1);
    r = ctl({QStringLiteral("report")});
    EXPECT_EQ(r.out, QStringLiteral("No blocks this week yet.\n"));
}

TEST_F(Service, CallsBeforeTheControllerIsReadyAreHeldAndAnswered) {
    rig.seed({deep}, {timeline("Deep Work")});
    rig.launch();
    service = std::make_unique<OrvaneServiceBus>();
    ASSERT_TRUE(service->exportObject());
    ASSERT_TRUE(QDBusConnection::sessionBus().registerService(bus::serviceName()));

    // ctl() would not do here: it returns once the child has ended, and this child waits for an
    // answer that comes only after setService().
    QProcess p;
    p.start(QStringLiteral(ORVANECTL_PATH), {QStringLiteral("show")});
    QTRY_COMPARE_WITH_TIMEOUT(service->heldCalls(), 1, 20'000);
    intents = std::make_unique<Intents>(*rig.controller, [this] { return rig.clock; });
    // The callback must be set before setService(), which answers held calls before it returns.
    // The count is checked right after it, with no event loop between.
    intents->onShowPopover = [this] { ++popovers; };
    service->setService(intents.get());
    EXPECT_EQ(popovers, 1);
    QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20'000);
    EXPECT_EQ(p.exitCode(), 0);
}

TEST_F(Service, CallsHeldWhenTheAppGoesAwayAreNotRunning) {
    rig.launch();
    service = std::make_unique<OrvaneServiceBus>();
    ASSERT_TRUE(service->exportObject());
    ASSERT_TRUE(QDBusConnection::sessionBus().registerService(bus::serviceName()));
    QProcess p;
    p.start(QStringLiteral(ORVANECTL_PATH), {QStringLiteral("report")});
    QTRY_COMPARE_WITH_TIMEOUT(service->heldCalls(), 1, 20'000);
    // No controller ever arrives, and the service goes with one call still held. The child must
    // end with code 3 instead of waiting on, though the test gives up the name only in TearDown.
    service.reset();
    QTRY_COMPARE_WITH_TIMEOUT(p.state(), QProcess::NotRunning, 20'000);
    EXPECT_EQ(p.exitCode(), 3);
    EXPECT_EQ(QString::fromUtf8(p.readAllStandardError()), QStringLiteral("Orvane is not open.\n"));
}

TEST_F(Service, UsageErrors) {
    struct Case {
        QStringList arguments;
        int exitCode;
    };
    // Nothing is served in this test, so code 2 rather than 3 shows that the arguments are checked
    // before the missing app matters.
    const std::vector<Case> cases{
        {{}, 2},
        {{QStringLiteral("dance")}, 2},
        {{QStringLiteral("stop"), QStringLiteral("now")}, 2},
        {{QStringLiteral("start"), QStringLiteral("a"), QStringLiteral("b")}, 2},
        {{QStringLiteral("timelines"), QStringLiteral("a"), QStringLiteral("b")}, 2},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.arguments.join(u' ').toStdString());
        const CtlRun r = ctl(c.arguments);
        EXPECT_EQ(r.exitCode, c.exitCode);
        EXPECT_FALSE(r.err.isEmpty());
        EXPECT_TRUE(r.out.isEmpty());
    }
    const CtlRun help = ctl({QStringLiteral("--help")});
    EXPECT_EQ(help.exitCode, 0);
    for (const char *title : {"Start timeline", "Stop", "Skip break", "This week"})
        EXPECT_TRUE(help.out.contains(QString::fromLatin1(title))) << title;
}

// The login item on real folders: one that cannot be written keeps the toggle off and says why.
TEST(LoginItemFolder, AReadOnlyAutostartFolderLogsTheError) {
    QTemporaryDir tmp;
    QString folder = tmp.filePath(QStringLiteral("autostart"));
    ASSERT_TRUE(QDir().mkpath(folder));
    QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                      QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
    if (geteuid() == 0)
        folder = QStringLiteral("/proc"); // permissions do not stop root; this folder does
    AppLog log(tmp.filePath(QStringLiteral("logs")), false);
    XdgAutostart item(folder, QStringLiteral("/usr/bin/orvane"));
    LaunchAtLoginToggle toggle(item, log);
    ASSERT_FALSE(toggle.isChecked());
    // The write fails, so the toggle must fall back to off and not show a state the folder does
    // not have.
    toggle.setChecked(true);
    EXPECT_FALSE(toggle.isChecked());
    log.flush();
    QFile f(log.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(f.readAll());
    // The match stops before the reason, which differs between a folder without write permission
    // and /proc.
    EXPECT_TRUE(text.contains(QStringLiteral("ERROR [app] (main) Launch at login on failed: ")))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("org.orvane.Orvane.desktop"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Launch at login off, status 0")));
    // Write permission comes back before tmp removes its tree. The path is built anew because
    // folder may be /proc by now.
    QFile::setPermissions(tmp.filePath(QStringLiteral("autostart")),
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}
