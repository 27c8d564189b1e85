#pragma once

#include "platform/ai/modelserversettings.h"
#include "platform/ai/modelservertransport.h"

#include "orvane/util/result.h"

#include <QByteArray>
#include <QObject>
#include <QString>

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace orvane::app {

// Talks to the model server on this computer and nowhere else. Every request is checked
// before a byte is sent: the address must be plain http, a host name is resolved first and
// every address it gives must be a loopback one, and the connection goes to the checked
// address itself (so a second, different answer of the resolver cannot move it). No proxy, no
// redirects, answers over 1 MiB cut off, and each request ends by its deadline. The HTTP side
// is in the model server module (modelservermodule.h), loaded at the first request; when it
// cannot be loaded, every request fails to connect, saying why.
//
// Every call completes exactly once, always later on the event loop, unless it is cancelled or
// the client is destroyed first: then it never completes. Failures are orvane::Errors of the
// kinds addressRefused, connectionFailed, timedOut, httpStatus (code: the status),
// answerTooLarge and contextOverflow.
class ModelServerClient final : public QObject {
    Q_OBJECT

public:
    // Looks up a host name and reports its addresses (none when it has none); must report
    // asynchronously and at most once.
    using Resolver = ModelServerTransport::Resolver;
    // The system's own resolver (in the module, as the rest of Qt Network).
    static Resolver systemResolver() { return {}; }

    static constexpr qint64 maxAnswerBytes = ModelServerTransport::maxAnswerBytes;
    static constexpr int probeTimeoutMs = 2000;

    using RequestId = std::uint64_t;
    using BodyDone = std::function<void(Result<QByteArray>)>;
    using ModelsDone = std::function<void(Result<std::vector<std::string>>)>;

    explicit ModelServerClient(Resolver resolver = systemResolver(), QObject *parent = nullptr);
    ~ModelServerClient() override;

    // GET /v1/models within the probe's 2 s: the listed model ids in order.
    RequestId listModels(const ModelServerSettings &settings, ModelsDone done);
    // POST /v1/chat/completions with the JSON body, within the settings' timeout: the answer's
    // body as it came (a 2xx status).
    RequestId chat(const ModelServerSettings &settings, QByteArray body, BodyDone done);
    // A request of no concern any more: aborted, and its completion never called.
    void cancel(RequestId id);
    void cancelAll();
    bool busy() const { return !posted_.empty() || (transport_ && transport_->busy()); }

private:
    RequestId start(const ModelServerSettings &settings, QByteArray method, QString path,
                    QByteArray body, int timeoutMs, BodyDone done);
    // Reports `error` for request `id` later, as every completion, unless it is cancelled first.
    void post(RequestId id, orvane::Error error, BodyDone done);

    Resolver resolver_;
    std::unique_ptr<ModelServerTransport> transport_;
    RequestId nextId_ = 1;
    std::set<RequestId> posted_;
};

} // namespace orvane::app
