/*
 * Runs TimelineAI against a model server inside the test process and checks both what it sends and
 * what it makes of the answers. A test queues replies in the order the requests will come, calls
 * propose(), and then reads the server's recorded requests along with the transcript and last
 * total that TimelineAI keeps between calls. Replies must be queued before the request they
 * answer, and a listing of models or a second try takes one from the same queue.
 */
#include "builder/timelineai.h"

#include "fakes/fakemodelserver.h"
#include "fakes/writemodelserversettings.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// The limit in milliseconds for each wait. A wait ends as soon as its condition holds, so only a
// failing test takes this long.
constexpr int patience = 20000;

// The tests rely on details of this plan: its total of 240, its seven blocks, and the texts "walk"
// and "repeats": false that are swapped out below.
const char *workday = FakeModelServer::workdayPlan;

QByteArray completion(const QString &content, const char *finish = "stop") {
    return FakeModelServer::completion(content, finish);
}
FakeModelServer::Reply answer(const char *content) {
    return FakeModelServer::answer(content);
}
// The error type in the body, sent with status 400, is what should be told apart as a conversation
// too long for the model.
FakeModelServer::Reply overflow() {
    return FakeModelServer::json(
        R"({"error":{"code":400,"message":"too long","type":"exceed_context_size_error"}})", 400);
}

QJsonArray messagesOf(const FakeModelServer::Request &r) {
    return QJsonDocument::fromJson(r.body).object().value(QStringLiteral("messages")).toArray();
}
QStringList rolesOf(const FakeModelServer::Request &r) {
    QStringList out;
    for (const auto &m : messagesOf(r))
        out << m.toObject().value(QStringLiteral("role")).toString();
    return out;
}

// The client is declared last and so destroyed first, while the settings it was given and the
// server are still there. The settings file lives in the temporary directory, which therefore
// comes first.
struct Rig {
    QTemporaryDir dir;
    QSettings settings{dir.filePath(QStringLiteral("o.conf")), QSettings::IniFormat};
    FakeModelServer server;
    std::unique_ptr<TimelineAI> ai;

    explicit Rig(const QString &model = QStringLiteral("qwen")) {
        set(server.address(), model);
        ai = std::make_unique<TimelineAI>(settings, PlanNames{});
    }
    // Also used after the client exists: a new address must count for the next request without
    // building the client again.
    void set(const QString &address, const QString &model = QStringLiteral("qwen")) {
        writeModelServerSettings(settings, address, model);
    }
    // Turns the callback into a return value by running the event loop until it comes. The outer
    // optional tells "no answer yet" from an answer that is a failure; if the wait runs out, the
    // test is marked failed and the caller still gets a failure to look at.
    std::expected<DraftTimeline, ProposeFailure> propose(const QString &request) {
        std::optional<std::expected<DraftTimeline, ProposeFailure>> out;
        ai->propose(request, [&](auto r) { out = std::move(r); });
        EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, patience));
        return out ? std::move(*out) : std::unexpected(ProposeFailure(AIFailure::unavailable));
    }
};

// A failure is either an AIFailure, when no model could be used, or an Error about a request or
// its answer.
bool isUnavailable(const std::expected<DraftTimeline, ProposeFailure> &r) {
    return !r && std::holds_alternative<AIFailure>(r.error());
}
// Call it only on a result known to be a failure that holds an Error; std::get throws on the other
// kind.
Error::Kind kindOf(const std::expected<DraftTimeline, ProposeFailure> &r) {
    return std::get<Error>(r.error()).kind;
}

} // namespace

TEST(TimelineAI, KeepsTheConversationAndTheLastTotal) {
    Rig rig;
    rig.server.queue(answer(workday));
    rig.server.queue(answer(R"({"totalMinutes": 90, "name": "Workday",
      "tasks": [{"name": "Email", "minutes": 0, "kind": "focus"}],
      "workMinutes": 25, "breakKind": "rest", "breakMinutes": 5, "repeats": false})"));
    const QString first = QStringLiteral("Workday from 9 to 1: email first, then reports");
    auto d1 = rig.propose(first);
    ASSERT_TRUE(d1) << describe(d1.error()).toStdString();
    EXPECT_EQ(d1->totalMinutes, 240);
    EXPECT_EQ(d1->blocks.size(), 7u);
    EXPECT_EQ(rig.ai->lastTotal(), 240);

    // The request names no time, so the 240 minutes of the first plan stand against the 90 in the
    // model's answer.
    auto d2 = rig.propose(QStringLiteral("Make the work blocks shorter"));
    ASSERT_TRUE(d2);
    EXPECT_EQ(d2->totalMinutes, 240) << "no time in the text: the previous total, not the model's";

    ASSERT_EQ(rig.server.requests().size(), 2u);
    const auto &second = rig.server.requests()[1];
    // The second request carries the whole conversation: the instructions, the first request, its
    // answer and the new request.
    EXPECT_EQ(rolesOf(second), (QStringList{QStringLiteral("system"), QStringLiteral("user"),
                                            QStringLiteral("assistant"), QStringLiteral("user")}));
    const QJsonArray m = messagesOf(second);
    EXPECT_EQ(m[1].toObject().value(QStringLiteral("content")).toString(), first);
    EXPECT_EQ(m[2].toObject().value(QStringLiteral("content")).toString(),
              QString::fromUtf8(workday))
        << "the model's answer goes back raw";
    const QJsonObject body = QJsonDocument::fromJson(second.body).object();
    EXPECT_EQ(body.value(QStringLiteral("model")).toString(), QStringLiteral("qwen"));
    // Compared as a JSON value, so a missing key fails as well: it would be undefined, not false.
    EXPECT_EQ(body.value(QStringLiteral("stream")), QJsonValue(false));
    EXPECT_FALSE(body.contains(QStringLiteral("temperature")));
    EXPECT_EQ(rig.ai->transcript().size(), 2u);
}

TEST(TimelineAI, WithoutAModelInTheSettingsUsesTheFirstListed) {
    Rig rig{QString()};
    // The listing is asked for first, so it takes the first reply. Two proposals then make three
    // requests, not four, because the model found is kept.
    rig.server.queue(FakeModelServer::json(R"({"data":[{"id":"llama"},{"id":"qwen"}]})"));
    rig.server.queue(answer(workday));
    rig.server.queue(answer(workday));
    ASSERT_TRUE(rig.propose(QStringLiteral("a day")));
    ASSERT_TRUE(rig.propose(QStringLiteral("again")));
    ASSERT_EQ(rig.server.requests().size(), 3u) << "listed once per conversation";
    EXPECT_EQ(rig.server.requests()[0].path, "/v1/models");
    EXPECT_EQ(QJsonDocument::fromJson(rig.server.requests()[1].body)
                  .object()
                  .value(QStringLiteral("model"))
                  .toString(),
              QStringLiteral("llama"));
}

// The cases are an empty address, two hosts that are not this computer, and https on this one.
TEST(TimelineAI, UnusableAddressesFailAsUnavailableWithoutSending) {
    Rig rig;
    for (const QString &address :
         {QString(), QStringLiteral("http://192.0.2.1:8080"), QStringLiteral("https://127.0.0.1:1"),
          QStringLiteral("http://[2001:db8::1]:8080")}) {
        rig.set(address);
        bool sync = false;
        bool called = false;
        rig.ai->propose(QStringLiteral("a day"), [&](auto r) {
            called = true;
            EXPECT_TRUE(isUnavailable(r));
        });
        // Taken right after propose() returns: even a failure known at once must reach the
        // callback later, from the event loop, so callers never have it run inside their own call.
        sync = called;
        EXPECT_FALSE(sync);
        ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, patience));
    }
    // A host name is judged by what it resolves to. This resolver answers with an address outside
    // this computer, so the request must fail after the lookup, still with no connection made.
    TimelineAI named(rig.settings, PlanNames{}, Uuid::random,
                     [](const QString &, std::function<void(QList<QHostAddress>)> done) {
                         QTimer::singleShot(
                             0, [done] { done({QHostAddress(QStringLiteral("192.0.2.1"))}); });
                     });
    rig.set(QStringLiteral("http://model.test:") + QString::number(rig.server.port()));
    std::optional<bool> unavailable;
    named.propose(QStringLiteral("a day"), [&](auto r) { unavailable = isUnavailable(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return unavailable.has_value(); }, patience));
    EXPECT_TRUE(*unavailable);
    EXPECT_EQ(rig.server.connections(), 0);
    // Compares the first sentence alone, which is 45 characters long.
    EXPECT_EQ(describe(ProposeFailure(AIFailure::unavailable)).left(45),
              QStringLiteral("No model server on this computer can be used."));
}

TEST(TimelineAI, AnAnswerThatIsNoPlanChangesNothing) {
    const std::string base = workday;
    // Swaps the first match only, so each bad answer differs from a good plan in one place. The
    // text must occur in the plan, or replace() throws.
    const auto with = [&](const std::string &from, const std::string &to) {
        std::string s = base;
        s.replace(s.find(from), from.size(), to);
        return s;
    };
    // Each answer breaks one rule. The cut-off one holds a complete plan and is refused for its
    // finish reason alone, and the big number does not fit into 64 bits.
    const std::vector<std::pair<const char *, QByteArray>> answers{
        {"not an object", completion(QStringLiteral("[1, 2]"))},
        {"prose", completion(QStringLiteral("Here is your plan!"))},
        {"missing key",
         completion(QString::fromStdString(with(R"("repeats": false)", R"("x": 1)")))},
        {"wrong type", completion(QString::fromStdString(with("240", "\"240\"")))},
        {"fraction", completion(QString::fromStdString(with("240", "240.5")))},
        {"too big", completion(QString::fromStdString(with("240", "99999999999999999999")))},
        {"unknown enum", completion(QString::fromStdString(with("walk", "nap")))},
        {"cut off", completion(QString::fromUtf8(workday), "length")},
        {"no choices", R"({"choices":[]})"},
    };
    Rig rig;
    rig.server.queue(answer(workday));
    ASSERT_TRUE(rig.propose(QStringLiteral("Workday from 9 to 1")));
    // A copy, taken after one good plan, so there is a conversation and a total that a bad answer
    // could damage.
    const auto transcript = rig.ai->transcript();
    for (const auto &[what, reply] : answers) {
        SCOPED_TRACE(what);
        rig.server.queue(FakeModelServer::json(reply));
        auto r = rig.propose(QStringLiteral("change it"));
        ASSERT_FALSE(r);
        ASSERT_TRUE(std::holds_alternative<Error>(r.error()));
        EXPECT_EQ(rig.ai->transcript(), transcript);
        EXPECT_EQ(rig.ai->lastTotal(), 240);
    }
}

// The second request goes out with the history, four messages, and overflows; it is then sent
// again with only the instructions and itself. The transcript afterwards holds that one exchange,
// the first having been dropped.
TEST(TimelineAI, AnOverflowStartsAgainFreshOnce) {
    Rig rig;
    rig.server.queue(answer(workday));
    rig.server.queue(overflow());
    rig.server.queue(answer(workday));
    ASSERT_TRUE(rig.propose(QStringLiteral("first")));
    auto again = rig.propose(QStringLiteral("second"));
    ASSERT_TRUE(again);
    ASSERT_EQ(rig.server.requests().size(), 3u);
    EXPECT_EQ(rolesOf(rig.server.requests()[1]).size(), 4);
    EXPECT_EQ(rolesOf(rig.server.requests()[2]),
              (QStringList{QStringLiteral("system"), QStringLiteral("user")}))
        << "the new start holds only this request";
    ASSERT_EQ(rig.ai->transcript().size(), 1u);
    EXPECT_EQ(rig.ai->transcript()[0].request, "second");

    // Both the request with its history and the fresh one overflow now. That makes five requests
    // in all, the error reaches the caller, and the old conversation stays dropped.
    rig.server.queue(overflow());
    rig.server.queue(overflow());
    auto lost = rig.propose(QStringLiteral("third"));
    ASSERT_FALSE(lost);
    EXPECT_EQ(kindOf(lost), Error::Kind::contextOverflow);
    EXPECT_TRUE(rig.ai->transcript().empty());
    EXPECT_EQ(rig.server.requests().size(), 5u) << "one new start, no more";
}

// With no time in the request and no earlier total, the model's 15 minutes are used and raised to
// 30. The raised value is also the one remembered, and an empty name gets the default.
TEST(TimelineAI, TheClampedTotalIsKeptAndLongRequestsAreNotSent) {
    Rig rig;
    rig.server.queue(answer(R"({"totalMinutes": 15, "name": "", "tasks": [],
      "workMinutes": 50, "breakKind": "rest", "breakMinutes": 5, "repeats": false})"));
    auto d = rig.propose(QStringLiteral("something"));
    ASSERT_TRUE(d);
    EXPECT_EQ(d->totalMinutes, 30);
    EXPECT_EQ(rig.ai->lastTotal(), 30);
    EXPECT_EQ(d->name, "My timeline");

    // One character over the cap is refused before anything is sent, so the server's count stays
    // at 1.
    auto tooLong = rig.propose(QString(4001, QLatin1Char('a')));
    ASSERT_FALSE(tooLong);
    EXPECT_EQ(kindOf(tooLong), Error::Kind::invalidValue);
    EXPECT_EQ(rig.server.requests().size(), 1u);
    rig.server.queue(answer(workday));
    EXPECT_TRUE(rig.propose(QString(4000, QLatin1Char('a')))) << "the cap itself is sent";
}

TEST(TimelineAI, ClosingTheWindowAbortsTheRequest) {
    Rig rig;
    FakeModelServer::Reply silent;
    silent.kind = FakeModelServer::Reply::Kind::silent;
    rig.server.queue(silent);
    bool called = false;
    rig.ai->propose(QStringLiteral("a day"), [&](auto) { called = true; });
    // Waits until the server holds the request, so that the client is destroyed with an answer
    // still owed.
    ASSERT_TRUE(QTest::qWaitFor([&] { return rig.server.requests().size() == 1; }, patience));
    rig.ai.reset();
    // Gives a late callback the chance to run; it must not, as whatever it refers to may be gone
    // with the window.
    QCoreApplication::processEvents();
    EXPECT_FALSE(called);
}
