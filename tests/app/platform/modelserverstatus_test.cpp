/*
 * Checks how ModelServerStatus makes one status out of the saved settings and the model lists a
 * fake server returns. A test writes the settings through Rig, starts the status object or tells
 * it that the settings changed, and runs the event loop until the probe has been answered.
 * Requests take real time, but retries hang on ManualTimers and happen only when a test moves the
 * clock on. fromProbe, the step from a probe's result to a status, is also tested alone, without a
 * server.
 */
#include "platform/ai/modelserverstatus.h"

#include "fakes/fakemodelserver.h"
#include "fakes/manualtimers.h"
#include "fakes/writemodelserversettings.h"

#include <QSettings>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int patience = 20000;

// The folder comes before the settings because their path is made from it. Members go in reverse
// order, so the settings are closed before the folder is removed.
struct Rig {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    ManualTimers timers;
    FakeModelServer server;

    void set(const QString &address, const QString &model = {}) {
        writeModelServerSettings(settings, address, model);
    }
    // Returns as soon as the status is the wanted one, at once if it already is, and false when
    // the time runs out.
    static bool settlesOn(ModelServerStatus &status, AIStatus want) {
        return QTest::qWaitFor([&] { return status.status() == want; }, patience);
    }
};

} // namespace

TEST(ModelServerStatus, WithoutAUsableAddressNothingIsSent) {
    Rig rig;
    ModelServerStatus off(rig.settings, rig.timers);
    EXPECT_EQ(off.status(), AIStatus::intelligenceOff);
    // Retries belong to a watched status. The watch is held here so that the empty timer list
    // below means something.
    auto w = off.watch();
    off.start();
    off.requestProbe();
    EXPECT_EQ(rig.timers.pending(), 0u) << "no retries for a missing address";

    for (const char *address : {"http://192.0.2.1:8080", "http://[2001:db8::1]:8080",
                                "ftp://127.0.0.1", "http://me@127.0.0.1:1"}) {
        rig.set(QString::fromLatin1(address));
        off.settingsChanged();
        // Read without running the event loop: the address alone decides, before anything could be
        // sent. Two of these lie off this computer, one has another scheme and one a user name.
        EXPECT_EQ(off.status(), AIStatus::deviceNotEligible) << address;
    }
    EXPECT_EQ(rig.timers.pending(), 0u);
    QCoreApplication::processEvents();
    EXPECT_EQ(rig.server.connections(), 0);
}

TEST(ModelServerStatus, ProbesAndRetriesWhileWatchedUntilTheModelIsListed) {
    Rig rig;
    rig.set(rig.server.address(), QStringLiteral("qwen"));
    // One reply for each probe to come: the one at start lacks the wanted model, the one for the
    // watch is a 503, and the retry finds qwen.
    rig.server.queue(FakeModelServer::json(R"({"data":[{"id":"llama"}]})"));
    rig.server.queue(FakeModelServer::json(R"({"error":{"message":"Loading"}})", 503));
    rig.server.queue(FakeModelServer::json(R"({"data":[{"id":"llama"},{"id":"qwen"}]})"));
    ModelServerStatus status(rig.settings, rig.timers);
    QSignalSpy changes(&status, &ModelServerStatus::statusChanged);
    EXPECT_EQ(status.status(), AIStatus::modelNotReady) << "not asked yet";

    status.start();
    ASSERT_TRUE(status.probing());
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status.probing(); }, patience));
    EXPECT_EQ(rig.server.requests().size(), 1u);
    EXPECT_EQ(status.status(), AIStatus::modelNotReady) << "the model is not listed";

    auto watch = status.watch();
    ASSERT_TRUE(status.probing()) << "a window that opens asks again";
    ASSERT_TRUE(QTest::qWaitFor([&] { return !status.probing(); }, patience));
    EXPECT_EQ(rig.server.requests().size(), 2u);
    EXPECT_EQ(status.status(), AIStatus::modelNotReady) << "503: still loading";
    // The failed probe has left one retry waiting. It does not fire by itself; the next line moves
    // the clock by exactly one interval.
    ASSERT_EQ(rig.timers.pending(), 1u);
    rig.timers.advance(ModelServerStatus::retryInterval);
    ASSERT_TRUE(Rig::settlesOn(status, AIStatus::ready));
    EXPECT_EQ(rig.server.requests().size(), 3u);
    EXPECT_EQ(rig.timers.pending(), 0u) << "no more probes once ready";
    // Three probes but one signal: the first two left the status at modelNotReady, and only a real
    // change is announced.
    ASSERT_EQ(changes.size(), 1);
    EXPECT_EQ(changes[0][0].value<AIStatus>(), AIStatus::ready);
    for (const auto &r : rig.server.requests())
        EXPECT_EQ(r.path, "/v1/models");
}

TEST(ModelServerStatus, StatusOfEachProbeOutcome) {
    using R = Result<std::vector<std::string>>;
    const auto err = [](Error::Kind k, int code = 0) -> R {
        return fail(modelServerError(k, "x", code));
    };
    using V = std::vector<std::string>;
    // An empty name means that no model was chosen. Then one listed model, whichever it is, is
    // enough, but an empty list still is not ready.
    const QString none;
    const QString qwen = QStringLiteral("qwen");
    EXPECT_EQ(ModelServerStatus::fromProbe(R(V{"a", "qwen"}), qwen), AIStatus::ready);
    EXPECT_EQ(ModelServerStatus::fromProbe(R(V{"a"}), none), AIStatus::ready);
    EXPECT_EQ(ModelServerStatus::fromProbe(R(V{}), none), AIStatus::modelNotReady);
    EXPECT_EQ(ModelServerStatus::fromProbe(R(V{"a"}), qwen), AIStatus::modelNotReady);
    // 503 is the status of a server still loading its model, so it is worth waiting for. Another
    // status, such as 404, counts as unavailable.
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::httpStatus, 503), qwen),
              AIStatus::modelNotReady);
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::httpStatus, 404), qwen),
              AIStatus::unavailable);
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::connectionFailed), qwen),
              AIStatus::unavailable);
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::timedOut), qwen),
              AIStatus::unavailable);
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::dataCorrupted), qwen),
              AIStatus::unavailable);
    EXPECT_EQ(ModelServerStatus::fromProbe(err(Error::Kind::addressRefused), qwen),
              AIStatus::deviceNotEligible);
}

TEST(ModelServerStatus, ASettingsChangeCountsAtOnce) {
    Rig rig;
    rig.server.always(FakeModelServer::json(R"({"data":[{"id":"m"}]})"));
    QString closed;
    {
        // Leaves an address whose port was just given up, so the first probe fails to connect.
        FakeModelServer gone;
        closed = gone.address();
    }
    rig.set(closed);
    ModelServerStatus status(rig.settings, rig.timers);
    status.start();
    ASSERT_TRUE(Rig::settlesOn(status, AIStatus::unavailable));

    rig.set(rig.server.address());
    status.settingsChanged();
    // The old verdict was about another server, so it is dropped at once, before the new one has
    // answered.
    EXPECT_EQ(status.status(), AIStatus::modelNotReady);
    ASSERT_TRUE(Rig::settlesOn(status, AIStatus::ready));

    rig.set(QString());
    status.settingsChanged();
    EXPECT_EQ(status.status(), AIStatus::intelligenceOff);

    // A name that resolves off this computer is refused once it is looked up.
    ModelServerStatus named(
        rig.settings, rig.timers,
        [](const QString &, std::function<void(QList<QHostAddress>)> done) {
            QTimer::singleShot(0, [done] { done({QHostAddress(QStringLiteral("192.0.2.1"))}); });
        });
    // Both status objects share these settings, but only named is told of the change. The address
    // looks fine as written, so the refusal can come only after the lookup.
    rig.set(QStringLiteral("http://model.test:8080"));
    named.settingsChanged();
    ASSERT_TRUE(Rig::settlesOn(named, AIStatus::deviceNotEligible));
    // The one request is the probe that led to ready; named sent none.
    EXPECT_EQ(rig.server.requests().size(), 1u);
}
