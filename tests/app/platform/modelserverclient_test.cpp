/*
 * Runs ModelServerClient against fake HTTP servers on this computer and checks what is sent, which
 * error kind each failure gives and when completions are called. The helpers chat and models turn
 * the callback interface into a plain call: they start a request, run the event loop until the
 * completion has stored its result, and return it. A fake server gives its queued replies first,
 * one for each request, and then its standing reply. It also records requests and connections, so
 * a test can show that something was not sent. TableResolver stands in for name lookup where a
 * test decides what a name resolves to.
 */
#include "platform/ai/modelserverclient.h"

#include "fakes/fakemodelserver.h"

#include <QNetworkProxy>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// In milliseconds. The waits end as soon as their condition holds, so only a failing test takes
// this long. It is well above the 5 s that at() puts in the settings, so that the client's own
// limit is reached first.
constexpr int patience = 20000;

ModelServerSettings at(const QString &address, int timeout = 5) {
    ModelServerSettings s;
    s.address = address;
    s.timeoutSeconds = timeout;
    return s;
}

// An empty result means that no completion has come; a filled one holds either the answer or an
// error. kind() may be called only on a request that is done and has failed, so tests assert both
// before they use it.
struct Outcome {
    std::optional<Result<QByteArray>> result;
    bool done() const { return result.has_value(); }
    Error::Kind kind() const { return result->error().kind; }
};

// The completion writes into a local variable, so the event loop has to run here until it has
// come. If the wait runs out, the test is marked as failed and the outcome comes back with an
// empty result.
Outcome chat(ModelServerClient &client, const ModelServerSettings &s, QByteArray body = "{}") {
    Outcome out;
    client.chat(s, std::move(body), [&](Result<QByteArray> r) { out.result = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.done(); }, patience));
    return out;
}

// The return value has three layers: the optional says whether the completion came, the Result
// whether it succeeded, and inside is the list. Hence listed && *listed before **listed in the
// tests.
std::optional<Result<std::vector<std::string>>> models(ModelServerClient &client,
                                                       const ModelServerSettings &s) {
    std::optional<Result<std::vector<std::string>>> out;
    client.listModels(s, [&](Result<std::vector<std::string>> r) { out = std::move(r); });
    EXPECT_TRUE(QTest::qWaitFor([&] { return out.has_value(); }, patience));
    return out;
}

// A resolver that answers from a table, later on the event loop, and notes what it was asked.
struct TableResolver {
    // A host that is not in the table gives an empty list, just as one entered with no addresses
    // does.
    QMap<QString, QList<QHostAddress>> table;
    // Shared, so that the copy inside the resolver and the test write to and read from the same
    // list.
    std::shared_ptr<QStringList> asked = std::make_shared<QStringList>();

    ModelServerClient::Resolver resolver() const {
        // The table is copied when the resolver is made, so names have to be entered before
        // resolver() is called.
        return [table = table, asked = asked](const QString &host,
                                              std::function<void(QList<QHostAddress>)> done) {
            asked->append(host);
            // The addresses are looked up now but delivered from the event loop, as a real lookup
            // would be, so the client cannot count on an answer before its own call returns.
            QTimer::singleShot(0, [done, addresses = table.value(host)] { done(addresses); });
        };
    }
};

} // namespace

TEST(ModelServerClient, ListsModelsAndSendsChatsToTheServer) {
    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    // Replies are used up in the order they were queued: the listing goes to the first request,
    // the empty choices to the chat.
    server.queue(
        FakeModelServer::json(R"({"object":"list","data":[{"id":"llama"},{"id":"qwen"}]})"));
    server.queue(FakeModelServer::json(R"({"choices":[]})"));
    ModelServerClient client;

    // A base path ending in /v1, as OpenAI clients write it, is the same server.
    auto listed = models(client, at(server.address() + QStringLiteral("/v1/")));
    // The message reads the error only when a completion came and failed; in the other cases there
    // is no error to read.
    ASSERT_TRUE(listed && *listed) << (listed && !*listed ? listed->error().message : "");
    EXPECT_EQ(**listed, (std::vector<std::string>{"llama", "qwen"}));

    const QByteArray body = R"({"model":"qwen","messages":[]})";
    // This time the address has no base path, and the chat still goes to /v1/chat/completions. The
    // body must arrive byte for byte as it was given.
    const Outcome answered = chat(client, at(server.address()), body);
    ASSERT_TRUE(*answered.result);
    EXPECT_EQ(**answered.result, R"({"choices":[]})");

    ASSERT_EQ(server.requests().size(), 2u);
    const auto &get = server.requests()[0];
    EXPECT_EQ(get.method, "GET");
    EXPECT_EQ(get.path, "/v1/models");
    const auto &post = server.requests()[1];
    EXPECT_EQ(post.method, "POST");
    EXPECT_EQ(post.path, "/v1/chat/completions");
    EXPECT_EQ(post.body, body);
    EXPECT_EQ(post.headers.value("content-type"), "application/json");
    EXPECT_EQ(post.headers.value("host"), "127.0.0.1:" + QByteArray::number(server.port()));
    // identity asks for an answer without compression, so the bytes on the wire are the bytes of
    // the body.
    EXPECT_EQ(post.headers.value("accept-encoding"), "identity");
    EXPECT_FALSE(post.headers.contains("cookie"));
}

TEST(ModelServerClient, EachFailureHasItsKind) {
    // The target of the redirect. It would give a good answer, so a client that followed would
    // show up both as a success and as a connection here.
    FakeModelServer elsewhere;
    ASSERT_TRUE(elsewhere.listening());
    elsewhere.always(FakeModelServer::json(R"({"choices":[]})"));
    // One byte over the limit, the smallest answer that has to be refused. The exact limit is
    // tested at the end.
    const QByteArray big(ModelServerClient::maxAnswerBytes + 1, 'x');
    FakeModelServer::Reply redirect = FakeModelServer::json("", 302);
    redirect.headers.append({"Location", elsewhere.address().toUtf8() + "/v1/chat/completions"});
    // Without a length in the headers the client cannot refuse up front and has to count the bytes
    // as they arrive.
    FakeModelServer::Reply bigWithoutLength = FakeModelServer::json(big);
    bigWithoutLength.withoutLength = true;
    FakeModelServer::Reply hangUp;
    hangUp.kind = FakeModelServer::Reply::Kind::hangUp;

    struct Case {
        const char *what;
        FakeModelServer::Reply reply;
        Error::Kind kind;
        int code;
    };
    // The two overflow replies have the same status, 400, but carry their mark in different
    // fields: one in type, the other in code. The code column is the HTTP status where the status
    // is the failure, and 0 otherwise, even for an answer that is too large but came with a good
    // status.
    const std::vector<Case> cases{
        {"loading",
         FakeModelServer::json(R"({"error":{"code":503,"message":"Loading model"}})", 503),
         Error::Kind::httpStatus, 503},
        {"server error", FakeModelServer::json("oops", 500), Error::Kind::httpStatus, 500},
        {"llama.cpp overflow",
         FakeModelServer::json(
             R"({"error":{"code":400,"message":"too long","type":"exceed_context_size_error"}})",
             400),
         Error::Kind::contextOverflow, 400},
        {"OpenAI overflow",
         FakeModelServer::json(R"({"error":{"message":"x","code":"context_length_exceeded"}})",
                               400),
         Error::Kind::contextOverflow, 400},
        {"redirect", redirect, Error::Kind::httpStatus, 302},
        {"too large", FakeModelServer::json(big), Error::Kind::answerTooLarge, 0},
        {"too large, no length", bigWithoutLength, Error::Kind::answerTooLarge, 0},
        {"hang-up", hangUp, Error::Kind::connectionFailed, 0},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        FakeModelServer server;
        // Every time, however often a request reaches it.
        server.always(c.reply);
        // Server and client are new for each case, so no open connection or leftover reply carries
        // over to the next.
        ModelServerClient client;
        const Outcome out = chat(client, at(server.address()));
        ASSERT_TRUE(out.done());
        ASSERT_FALSE(*out.result);
        EXPECT_EQ(out.kind(), c.kind) << out.result->error().message;
        EXPECT_EQ(out.result->error().code, c.code);
    }
    EXPECT_EQ(elsewhere.connections(), 0) << "a redirect is never followed";

    FakeModelServer exact;
    // The body is no JSON at all and still succeeds: chat hands back the bytes as they came and
    // leaves reading them to its caller.
    exact.queue(FakeModelServer::json(QByteArray(ModelServerClient::maxAnswerBytes, 'x')));
    ModelServerClient client;
    const Outcome fits = chat(client, at(exact.address()));
    ASSERT_TRUE(*fits.result) << "1 MiB itself is read";
    EXPECT_EQ(fits.result->value().size(), ModelServerClient::maxAnswerBytes);
}

TEST(ModelServerClient, AServerThatDoesNotFinishInTimeTimesOut) {
    FakeModelServer::Reply silent;
    silent.kind = FakeModelServer::Reply::Kind::silent;
    // Bytes keep arriving here, so a limit that starts again with each byte would not end the
    // request. Only one on the whole exchange does: 200 bytes at 50 ms each make 10 s.
    FakeModelServer::Reply trickle = FakeModelServer::json(QByteArray(200, ' '));
    trickle.kind = FakeModelServer::Reply::Kind::trickle;
    trickle.delayMs = 50; // 10 s for the whole body, far past the probe's 2 s
    for (const auto &reply : {silent, trickle}) {
        FakeModelServer server;
        server.queue(reply);
        ModelServerClient client;
        auto listed = models(client, at(server.address()));
        ASSERT_TRUE(listed);
        ASSERT_FALSE(*listed);
        EXPECT_EQ(listed->error().kind, Error::Kind::timedOut);
    }
}

// A chat the server read and then hung up on may have been answered by the model already: it
// is an error line for the user, never a second request.
TEST(ModelServerClient, AChatTheServerHungUpOnIsNeverSentAgain) {
    FakeModelServer server;
    FakeModelServer::Reply hangUp;
    hangUp.kind = FakeModelServer::Reply::Kind::hangUp;
    server.queue(hangUp);
    // A request sent again would get this answer and turn the failure into a success, so the error
    // below already speaks against a retry; the counts confirm it.
    server.always(FakeModelServer::answer("a second answer"));
    ModelServerClient client;
    const Outcome out = chat(client, at(server.address()), R"({"model":"qwen"})");
    ASSERT_TRUE(out.done());
    ASSERT_FALSE(*out.result) << "no answer came for the request that was sent";
    EXPECT_EQ(out.kind(), Error::Kind::connectionFailed);
    EXPECT_EQ(out.result->error().message, "The server closed the connection without an answer.");
    EXPECT_EQ(server.requests().size(), 1u);
    EXPECT_EQ(server.connections(), 1);

    // The next chat the user asks for goes out as usual.
    const Outcome again = chat(client, at(server.address()), R"({"model":"qwen"})");
    ASSERT_TRUE(*again.result);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST(ModelServerClient, ClosedPortFailsToConnect) {
    QString address;
    {
        // Binds a port and gives it up at the end of the block, which leaves an address where
        // nothing listens.
        FakeModelServer gone;
        address = gone.address();
    }
    ModelServerClient client;
    const Outcome out = chat(client, at(address));
    ASSERT_FALSE(*out.result);
    EXPECT_EQ(out.kind(), Error::Kind::connectionFailed);
}

TEST(ModelServerClient, IPv6LoopbackWhereItBinds) {
    FakeModelServer server{QHostAddress(QHostAddress::LocalHostIPv6)};
    // A computer without IPv6 cannot run this test, so it is skipped there and not failed.
    if (!server.listening())
        GTEST_SKIP() << "no IPv6 loopback here";
    server.queue(FakeModelServer::json(R"({"data":[{"id":"m"}]})"));
    ModelServerClient client;
    auto listed = models(client, at(server.address()));
    ASSERT_TRUE(listed && *listed);
    EXPECT_EQ(**listed, std::vector<std::string>{"m"});
}

TEST(ModelServerClient, RefusesEveryAddressOffThisComputerWithoutConnecting) {
    FakeModelServer server;
    // The server is ready to answer, so a request that slipped through would be counted as a
    // connection.
    server.always(FakeModelServer::json(R"({"data":[]})"));
    const QString port = QString::number(server.port());
    TableResolver names;
    names.table[QStringLiteral("off.test")] = {QHostAddress(QStringLiteral("192.0.2.1"))};
    // The loopback address comes first, yet a single address off this computer is enough to refuse
    // the name.
    names.table[QStringLiteral("mixed.test")] = {QHostAddress(QHostAddress::LocalHost),
                                                 QHostAddress(QStringLiteral("2001:db8::1"))};
    // A name without addresses is no breach of the rule, only a server that cannot be found, hence
    // connectionFailed in the table below.
    names.table[QStringLiteral("none.test")] = {};
    names.table[QStringLiteral("model.test")] = {QHostAddress(QHostAddress::LocalHost)};
    ModelServerClient client(names.resolver());

    struct Case {
        QString address;
        Error::Kind kind;
    };
    // The literal addresses come first, then the names, then addresses refused for their form:
    // empty, https, and one with a user name. The last two point at this computer and are refused
    // all the same.
    for (const Case &c : {
             Case{QStringLiteral("http://192.0.2.1:") + port, Error::Kind::addressRefused},
             Case{QStringLiteral("http://[2001:db8::1]:") + port, Error::Kind::addressRefused},
             Case{QStringLiteral("http://off.test:") + port, Error::Kind::addressRefused},
             Case{QStringLiteral("http://mixed.test:") + port, Error::Kind::addressRefused},
             Case{QStringLiteral("http://none.test:") + port, Error::Kind::connectionFailed},
             Case{QString(), Error::Kind::addressRefused},
             Case{QStringLiteral("https://127.0.0.1:") + port, Error::Kind::addressRefused},
             Case{QStringLiteral("http://me@127.0.0.1:") + port, Error::Kind::addressRefused},
         }) {
        SCOPED_TRACE(c.address.toStdString());
        bool called = false;
        std::optional<Result<QByteArray>> out;
        client.chat(at(c.address), "{}", [&](Result<QByteArray> r) {
            called = true;
            out = std::move(r);
        });
        // Holds even for addresses that can be refused without a lookup, so a caller has its
        // request's id before the completion runs.
        EXPECT_FALSE(called) << "completions always come later";
        ASSERT_TRUE(QTest::qWaitFor([&] { return called; }, patience));
        ASSERT_FALSE(*out);
        EXPECT_EQ(out->error().kind, c.kind);
    }
    EXPECT_EQ(server.connections(), 0);
    // Only names reach the resolver, once each and in order. A literal address or one of a wrong
    // form is decided without it.
    EXPECT_EQ(*names.asked, (QStringList{QStringLiteral("off.test"), QStringLiteral("mixed.test"),
                                         QStringLiteral("none.test")}));

    // A name that stays on this computer is used, by the address it resolved to.
    auto listed = models(client, at(QStringLiteral("http://model.test:") + port));
    ASSERT_TRUE(listed && *listed);
    ASSERT_EQ(server.requests().size(), 1u);
    // The Host header carries the address and not model.test: the request goes to the address that
    // was checked, with no second lookup that could give another.
    EXPECT_EQ(server.requests()[0].headers.value("host"), "127.0.0.1:" + port.toUtf8());
}

TEST(ModelServerClient, NoProxyCarriesARequest) {
    FakeModelServer server;
    server.always(FakeModelServer::json(R"({"data":[]})"));
    FakeModelServer proxy;
    proxy.always(FakeModelServer::json(R"({"data":[{"id":"from the proxy"}]})"));
    const QNetworkProxy before = QNetworkProxy::applicationProxy();
    // A proxy can be set in two ways, for the whole application in Qt and through the environment.
    // Both are set here, and the client has to ignore both.
    QNetworkProxy::setApplicationProxy(
        QNetworkProxy(QNetworkProxy::HttpProxy, QStringLiteral("127.0.0.1"), proxy.port()));
    qputenv("http_proxy", proxy.address().toUtf8());
    ModelServerClient client;
    auto listed = models(client, at(server.address()));
    // Put back before the assertions: a failed ASSERT leaves the test at once, and the proxy would
    // stay set for the tests that follow.
    QNetworkProxy::setApplicationProxy(before);
    qunsetenv("http_proxy");
    ASSERT_TRUE(listed && *listed);
    // An empty list can come only from the real server, since the proxy would have listed one
    // model.
    EXPECT_TRUE((*listed)->empty());
    EXPECT_EQ(proxy.connections(), 0);
    EXPECT_EQ(server.requests().size(), 1u);
}

TEST(ModelServerClient, ACancelledRequestNeverCompletes) {
    FakeModelServer server;
    FakeModelServer::Reply silent;
    silent.kind = FakeModelServer::Reply::Kind::silent;
    server.queue(silent);
    server.always(FakeModelServer::json(R"({"data":[]})"));
    // Declared outside the block, because the completions refer to it and it is read after the
    // client is gone.
    bool cancelledCalled = false;
    {
        ModelServerClient client;
        const auto id = client.chat(at(server.address()), "{}",
                                    [&](Result<QByteArray>) { cancelledCalled = true; });
        // Waits until the server has the request, so that the cancel meets one under way and not
        // one still to be sent.
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 1; }, patience));
        client.cancel(id);
        EXPECT_FALSE(client.busy());
        auto later = models(client, at(server.address()));
        ASSERT_TRUE(later && *later);

        // Destroyed with a request on the way: that completion is never called either.
        server.queue(silent);
        client.chat(at(server.address()), "{}",
                    [&](Result<QByteArray>) { cancelledCalled = true; });
        ASSERT_TRUE(QTest::qWaitFor([&] { return server.requests().size() == 3; }, patience));
    }
    // Gives a completion that was already posted the chance to run, so the check below would see
    // it.
    QCoreApplication::processEvents();
    EXPECT_FALSE(cancelledCalled);
}
