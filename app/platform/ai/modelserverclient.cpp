/*
 * Turns a model list or chat call into a request with an id, and its outcome into a body or an
 * error. Both calls go through start, which checks the address, creates the transport on first
 * need and hands the request over. Failures found before that go through post, which reports them
 * from the event loop, so the caller holds the id first. A waiting id is therefore in posted_ or
 * in the transport, and cancelling covers both.
 */
#include "platform/ai/modelserverclient.h"

#include "platform/ai/modelservermodule.h"

#include "orvane/plan/modelprotocol.h"

#include <QTimer>

#include <algorithm>

namespace orvane::app {

ModelServerClient::ModelServerClient(Resolver resolver, QObject *parent)
    : QObject(parent), resolver_(std::move(resolver)) {}

ModelServerClient::~ModelServerClient() {
    cancelAll();
}

ModelServerClient::RequestId ModelServerClient::listModels(const ModelServerSettings &settings,
                                                           ModelsDone done) {
    return start(settings, "GET", QStringLiteral("/v1/models"), {}, probeTimeoutMs,
                 [done = std::move(done)](Result<QByteArray> body) {
                     if (!body) {
                         done(fail(std::move(body.error())));
                         return;
                     }
                     // The view borrows the bytes of `body`, which stay alive until this lambda
                     // returns.
                     done(modelprotocol::modelIds(
                         std::string_view(body->constData(), std::size_t(body->size()))));
                 });
}

ModelServerClient::RequestId ModelServerClient::chat(const ModelServerSettings &settings,
                                                     QByteArray body, BodyDone done) {
    // A setting outside the limits is moved to the nearer one, not refused; one of 30 within them
    // becomes 30000 ms.
    const int seconds = std::clamp(settings.timeoutSeconds, ModelServerSettings::minimumTimeout,
                                   ModelServerSettings::maximumTimeout);
    return start(settings, "POST", QStringLiteral("/v1/chat/completions"), std::move(body),
                 seconds * 1000, std::move(done));
}

void ModelServerClient::cancel(RequestId id) {
    // The timer set by post still fires after this, but finds its id gone and reports nothing.
    posted_.erase(id);
    if (transport_)
        transport_->cancel(id);
}

void ModelServerClient::cancelAll() {
    posted_.clear();
    if (transport_)
        transport_->cancelAll();
}

void ModelServerClient::post(RequestId id, orvane::Error error, BodyDone done) {
    posted_.insert(id);
    // With `this` as context, the timer's call is dropped when the client is destroyed first.
    QTimer::singleShot(0, this, [this, id, error = std::move(error), done = std::move(done)] {
        // The id is erased before the completion runs, so busy() no longer counts this request if
        // the completion asks.
        if (posted_.erase(id) == 0)
            return;
        done(fail(error));
    });
}

ModelServerClient::RequestId ModelServerClient::start(const ModelServerSettings &settings,
                                                      QByteArray method, QString path,
                                                      QByteArray body, int timeoutMs,
                                                      BodyDone done) {
    // Taken before any check, so that a request refused below also has an id its caller can
    // cancel.
    const RequestId id = nextId_++;
    const auto endpoint = ModelServerSettings::endpoint(settings.address);
    if (!endpoint) {
        // Refused before anything happens; still reported later, like every completion.
        post(id,
             modelServerError(Error::Kind::addressRefused,
                              "The address is no http address on this computer."),
             std::move(done));
        return id;
    }
    // transport_ stays null when loading fails, so the next request tries again.
    if (!transport_) {
        QString why;
        if (const ModelServerModule *module = ModelServerModule::ofThisProgram(why))
            transport_ = module->newTransport(resolver_, &ModelServerSettings::isLoopback);
        if (!transport_) {
            post(
                id,
                modelServerError(Error::Kind::connectionFailed,
                                 "Orvane's model server client did not load: " + why.toStdString()),
                std::move(done));
            return id;
        }
    }
    // What the server answered becomes the body, or the error its status and text say.
    transport_->start(
        id, *endpoint, std::move(method), std::move(path), std::move(body), timeoutMs,
        [done = std::move(done)](Result<ModelServerAnswer> answer) {
            if (!answer) {
                done(fail(std::move(answer.error())));
                return;
            }
            const int code = answer->status;
            if (code >= 200 && code < 300) {
                done(std::move(answer->body));
                return;
            }
            const std::string_view text(answer->body.constData(), std::size_t(answer->body.size()));
            // Tested before the general status error and for any status outside 200 to 299, so
            // callers can tell a conversation that is too long from other refusals. `text` stays
            // valid here because the body is moved out only in the branch above.
            if (modelprotocol::isContextOverflow(text)) {
                done(fail(modelServerError(Error::Kind::contextOverflow,
                                           "The conversation does not fit the model's "
                                           "context.",
                                           code)));
                return;
            }
            done(fail(modelServerError(Error::Kind::httpStatus,
                                       "The server answered HTTP " + std::to_string(code) + ".",
                                       code)));
        });
    return id;
}

} // namespace orvane::app
