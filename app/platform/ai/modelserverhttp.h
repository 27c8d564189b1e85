#pragma once

#include "platform/ai/modelservertransport.h"

#include <QObject>

#include <map>
#include <memory>

class QNetworkAccessManager;

namespace orvane::app {

// The model server's transport over Qt Network, in the model server module: every request is
// checked before a byte is sent: a host name is resolved first and every address it gives must
// be a loopback one, and the connection goes to the checked address itself (so a second,
// different answer of the resolver cannot move it). No proxy, no redirects, answers over 1 MiB
// cut off, and each request ends by its deadline.
class HttpModelServerTransport final : public QObject, public ModelServerTransport {
public:
    HttpModelServerTransport(Resolver resolver, IsLoopback *isLoopback);
    ~HttpModelServerTransport() override;

    void start(RequestId id, const ModelServerSettings::Endpoint &endpoint, QByteArray method,
               QString path, QByteArray body, int timeoutMs, Done done) override;
    void cancel(RequestId id) override;
    void cancelAll() override;
    bool busy() const override { return !pending_.empty(); }

private:
    struct Pending;

    void connectTo(RequestId id);
    void finish(RequestId id, Result<ModelServerAnswer> result);
    // Takes the request out of the pending ones, its reply stopped and let go; null when it
    // is not pending.
    std::unique_ptr<Pending> release(RequestId id);

    Resolver resolver_;
    IsLoopback *isLoopback_ = nullptr;
    QNetworkAccessManager *network_ = nullptr;
    std::map<RequestId, std::unique_ptr<Pending>> pending_;
};

} // namespace orvane::app
