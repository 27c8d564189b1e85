#pragma once

#include "platform/ai/modelserversettings.h"

#include "orvane/util/result.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <cstdint>
#include <functional>
#include <string>

class QHostAddress;

namespace orvane::app {

// An error of one of the model server client's kinds, for the client, its transport and for
// callers that refuse before asking it.
inline orvane::Error modelServerError(Error::Kind kind, std::string message, int code = 0) {
    Error e;
    e.kind = kind;
    e.message = std::move(message);
    e.code = code;
    return e;
}

// What the model server answered, as it came: its HTTP status and its body.
struct ModelServerAnswer {
    int status = 0;
    QByteArray body;
};

// The HTTP side of ModelServerClient, which Qt Network does: it lives in a module of its own
// (modelservermodule.h), so that a session that never asks a model server never maps Qt Network
// and the libraries it brings. The client hands it requests whose address it checked, under ids
// it chose; the transport resolves host names, refuses every address off this computer and
// connects to the checked address itself.
class ModelServerTransport {
public:
    using RequestId = std::uint64_t;
    // Looks up a host name and reports its addresses (none when it has none); must report
    // asynchronously and at most once. Empty: the system's resolver.
    using Resolver =
        std::function<void(const QString &host, std::function<void(QList<QHostAddress>)> done)>;
    // Whether an address, as text, is on this computer (ModelServerSettings::isLoopback).
    using IsLoopback = bool(const QString &address);
    using Done = std::function<void(Result<ModelServerAnswer>)>;

    static constexpr qint64 maxAnswerBytes = qint64(1) << 20;

    virtual ~ModelServerTransport() = default;

    // Sends `method` `path` (below the endpoint's base path) with `body` and reports the answer,
    // or a failure of the kinds connectionFailed, timedOut, answerTooLarge or addressRefused (a
    // host name that leads off this computer), once, later on the event loop, within
    // `timeoutMs`; never when the request is cancelled or the transport destroyed first.
    virtual void start(RequestId id, const ModelServerSettings::Endpoint &endpoint,
                       QByteArray method, QString path, QByteArray body, int timeoutMs,
                       Done done) = 0;
    // A request of no concern any more: aborted, and its completion never called.
    virtual void cancel(RequestId id) = 0;
    virtual void cancelAll() = 0;
    virtual bool busy() const = 0;
};

} // namespace orvane::app
