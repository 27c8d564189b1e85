// The model server's client through its module as the app has it: a file of its own, loaded by
// path. This program does not link the module's code, so it meets the module as the app does;
// its own folder (in the test tree) has no module beside it, as an app installed without one.

#include "platform/ai/modelserverclient.h"
#include "platform/ai/modelservermodule.h"
#include "platform/ai/modelserverstatus.h"

#include "fakes/fakemodelserver.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <optional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

constexpr int patience = 20000;

ModelServerSettings at(const QString &address) {
    ModelServerSettings s;
    s.address = address;
    return s;
}

std::optional<ModelServerSettings::Endpoint> endpointOf(const FakeModelServer &server) {
    return ModelServerSettings::endpoint(server.address());
}

TEST(ModelServerModule, TheBuiltModuleCarriesRequestsAndHandsBackWhatTheServerAnswered) {
    QString error;
    const std::unique_ptr<ModelServerModule> module =
        ModelServerModule::load(QStringLiteral(ORVANE_MODELSERVER_MODULE_FILE), error);
    ASSERT_TRUE(module) << error.toStdString();
    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    server.queue(FakeModelServer::json(R"({"data":[]})"));
    server.queue(FakeModelServer::json(R"({"error":"busy"})", 503));
    const auto endpoint = endpointOf(server);
    ASSERT_TRUE(endpoint);

    std::unique_ptr<ModelServerTransport> transport =
        module->newTransport({}, &ModelServerSettings::isLoopback);
    ASSERT_TRUE(transport);
    std::vector<Result<ModelServerAnswer>> answers;
    const auto note = [&](Result<ModelServerAnswer> a) { answers.push_back(std::move(a)); };
    transport->start(1, *endpoint, "GET", QStringLiteral("/v1/models"), {}, patience, note);
    // A status that is no success comes back as it came: the client says what it means.
    transport->start(2, *endpoint, "POST", QStringLiteral("/v1/chat/completions"), "{}", patience,
                     note);
    EXPECT_TRUE(transport->busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return answers.size() == 2; }, patience));
    ASSERT_TRUE(answers[0] && answers[1]);
    EXPECT_EQ(answers[0]->status, 200);
    EXPECT_EQ(answers[0]->body, R"({"data":[]})");
    EXPECT_EQ(answers[1]->status, 503);
    EXPECT_EQ(answers[1]->body, R"({"error":"busy"})");
    EXPECT_FALSE(transport->busy());
    ASSERT_EQ(server.requests().size(), 2u);
    EXPECT_EQ(server.requests()[1].path, "/v1/chat/completions");
}

TEST(ModelServerModule, AFileThatIsNotTheModuleIsRefusedWithItsReason) {
    QTemporaryDir dir;
    struct Case {
        const char *name;
        QString path;
        const char *reason;
    } cases[] = {
        {"missing", dir.filePath(QStringLiteral("orvane-modelserver.so")), "orvane-modelserver.so"},
        // A real shared object, loaded and found to have none of the module's entry points.
        {"another library", QStringLiteral(ORVANE_SOME_LIBRARY),
         "is not Orvane's model server module"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QString error;
        EXPECT_FALSE(ModelServerModule::load(c.path, error));
        EXPECT_TRUE(error.contains(QLatin1String(c.reason))) << error.toStdString();
    }
}

// What the app does with no module beside it: each request fails as a server that cannot be
// reached, later and once, as every completion; nothing is sent and nothing crashes.
TEST(ModelServerModule, WithoutTheModuleEveryRequestFailsToConnectAndSaysWhy) {
    QString why;
    ASSERT_EQ(ModelServerModule::ofThisProgram(why), nullptr)
        << "this program's folder is to have no module beside it";
    EXPECT_TRUE(why.contains(QLatin1String("orvane-modelserver.so"))) << why.toStdString();

    FakeModelServer server;
    ASSERT_TRUE(server.listening());
    server.always(FakeModelServer::listing());
    ModelServerClient client;
    std::optional<Result<std::vector<std::string>>> listed;
    int completions = 0;
    client.listModels(at(server.address()), [&](Result<std::vector<std::string>> r) {
        listed = std::move(r);
        ++completions;
    });
    EXPECT_FALSE(listed) << "a completion came before the caller returned";
    EXPECT_TRUE(client.busy());
    ASSERT_TRUE(QTest::qWaitFor([&] { return listed.has_value(); }, patience));
    ASSERT_FALSE(*listed);
    EXPECT_EQ(listed->error().kind, Error::Kind::connectionFailed);
    EXPECT_NE(listed->error().message.find("orvane-modelserver.so"), std::string::npos)
        << listed->error().message;
    EXPECT_EQ(ModelServerStatus::fromProbe(*listed, {}), AIStatus::unavailable);
    EXPECT_FALSE(client.busy());

    // An address off this computer is still refused as such.
    std::optional<Result<QByteArray>> refused;
    client.chat(at(QStringLiteral("http://192.0.2.1:8080")), "{}",
                [&](Result<QByteArray> r) { refused = std::move(r); });
    ASSERT_TRUE(QTest::qWaitFor([&] { return refused.has_value(); }, patience));
    ASSERT_FALSE(*refused);
    EXPECT_EQ(refused->error().kind, Error::Kind::addressRefused);

    // A request cancelled, or whose client is gone, before its failure came never completes.
    bool late = false;
    const auto id =
        client.chat(at(server.address()), "{}", [&](Result<QByteArray>) { late = true; });
    client.cancel(id);
    {
        ModelServerClient gone;
        gone.chat(at(server.address()), "{}", [&](Result<QByteArray>) { late = true; });
    }
    QTest::qWait(50); // a completion on its way would be in by now
    EXPECT_FALSE(late);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(server.requests().empty());
}

} // namespace
