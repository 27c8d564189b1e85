/*
 * Runs HTTP requests under ids, keeping a Pending record for each from start until release. start
 * arms the deadline and settles the addresses, connectTo sends to one of them and is entered again
 * for the next, and the reply's signals collect the answer. Answers, errors and the deadline end
 * in finish, which removes the record before calling the completion, while cancel removes it
 * without a call. Since any event may find its request already gone, the handlers look the id up
 * afresh instead of keeping a reference.
 */
#include "platform/ai/modelserverhttp.h"

#include <QCoreApplication>
#include <QHostAddress>
#include <QHostInfo>
#include <QIODevice>
#include <QNetworkAccessManager>
#include <QNetworkProxy>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPointer>
#include <QTimer>
#include <QUrl>

#include <algorithm>
#include <cstring>

namespace orvane::app {

namespace {

// A request body that can be read once, front to back, and never rewound.
class OnceReadBody final : public QIODevice {
public:
    // Opened at once, because the network manager expects an upload device that is already
    // readable.
    explicit OnceReadBody(QByteArray data) : data_(std::move(data)) { open(QIODevice::ReadOnly); }
    bool isSequential() const override { return true; }
    // It cannot start over; saying so here spares the warning a seek would print.
    bool reset() override { return false; }
    // The base class counts bytes it has buffered but not yet handed out, which read_ already
    // treats as consumed. With 100 bytes of which 40 sit in that buffer, this gives 60 + 40.
    qint64 bytesAvailable() const override {
        return data_.size() - read_ + QIODevice::bytesAvailable();
    }

protected:
    // Copies no more than is left: of 10 bytes with 8 read, a call for 4 copies 2, and later calls
    // return 0.
    qint64 readData(char *into, qint64 most) override {
        const qint64 n = std::min(most, data_.size() - read_);
        std::memcpy(into, data_.constData() + read_, std::size_t(n));
        read_ += n;
        return n;
    }
    qint64 writeData(const char *, qint64) override { return -1; }

private:
    QByteArray data_;
    qint64 read_ = 0;
};

} // namespace

// The state of one request, owned by pending_. Destroying it destroys the deadline timer too, so a
// request that has ended cannot time out afterwards.
struct HttpModelServerTransport::Pending {
    ModelServerSettings::Endpoint endpoint;
    QByteArray method;
    QString path;
    QByteArray body;
    Done done;
    // In the resolver's order; nextAddress is the index of the one being tried.
    QList<QHostAddress> addresses;
    int nextAddress = 0;
    QPointer<QNetworkReply> reply;
    QByteArray answer;
    std::unique_ptr<QTimer> deadline;
};

namespace {

// The lookup is tied to the application object, not to a transport, so its callback can come after
// the transport is gone; start guards against that.
void systemLookup(const QString &host, std::function<void(QList<QHostAddress>)> done) {
    QHostInfo::lookupHost(
        host, QCoreApplication::instance(), [done = std::move(done)](const QHostInfo &info) {
            // A failed lookup becomes an empty list, which start reports as a host name without an
            // address.
            done(info.error() == QHostInfo::NoError ? info.addresses() : QList<QHostAddress>{});
        });
}

} // namespace

HttpModelServerTransport::HttpModelServerTransport(Resolver resolver, IsLoopback *isLoopback)
    : resolver_(resolver ? std::move(resolver) : Resolver(systemLookup)), isLoopback_(isLoopback),
      network_(new QNetworkAccessManager(this)) {
    // Neither the application's proxy nor the environment's may carry a request elsewhere.
    network_->setProxy(QNetworkProxy(QNetworkProxy::NoProxy));
    // A redirect could lead to an address that was not checked, so a 3xx comes back as an ordinary
    // answer with its status.
    network_->setRedirectPolicy(QNetworkRequest::ManualRedirectPolicy);
    // Without a jar, no cookies are kept from one request to the next.
    network_->setCookieJar(nullptr);
}

HttpModelServerTransport::~HttpModelServerTransport() {
    cancelAll();
}

void HttpModelServerTransport::cancelAll() {
    // Starts from begin() each time because cancel erases the entry, which would invalidate a
    // running iterator.
    while (!pending_.empty())
        cancel(pending_.begin()->first);
}

// The returned record is dropped here together with its completion, which is never called.
void HttpModelServerTransport::cancel(RequestId id) {
    release(id);
}

// Takes the request out of pending_ and detaches its reply; null when the id is unknown or has
// already ended.
std::unique_ptr<HttpModelServerTransport::Pending> HttpModelServerTransport::release(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end())
        return nullptr;
    std::unique_ptr<Pending> p = std::move(it->second);
    pending_.erase(it);
    if (p->reply) {
        // Disconnected before the abort, since abort() emits finished at once and would enter the
        // handlers again.
        p->reply->disconnect(this);
        if (p->reply->isRunning())
            p->reply->abort();
        // Deleted later because this can run inside one of the reply's own signals.
        p->reply->deleteLater();
    }
    return p;
}

void HttpModelServerTransport::start(RequestId id, const ModelServerSettings::Endpoint &endpoint,
                                     QByteArray method, QString path, QByteArray body,
                                     int timeoutMs, Done done) {
    auto p = std::make_unique<Pending>();
    p->endpoint = endpoint;
    p->method = std::move(method);
    p->path = std::move(path);
    p->body = std::move(body);
    p->done = std::move(done);
    p->deadline = std::make_unique<QTimer>();
    p->deadline->setSingleShot(true);
    connect(p->deadline.get(), &QTimer::timeout, this, [this, id, timeoutMs] {
        finish(id,
               fail(modelServerError(Error::Kind::timedOut,
                                     "No answer within " + std::to_string(timeoutMs) + " ms.")));
    });
    // Moving the unique_ptr into the map leaves the record where it is, so this reference stays
    // valid.
    Pending &state = *p;
    pending_.emplace(id, std::move(p));
    // Started before the lookup, so one deadline covers the lookup, the attempts at all addresses
    // and the reading of the answer.
    state.deadline->start(timeoutMs);

    const QHostAddress literal(endpoint.host);
    if (!literal.isNull()) {
        state.addresses = {literal};
        // Deferred so that start returns before anything is sent; a cancel in between makes
        // connectTo find nothing.
        QTimer::singleShot(0, this, [this, id] { connectTo(id); });
        return;
    }
    resolver_(endpoint.host, [this, id, self = QPointer<HttpModelServerTransport>(this)](
                                 QList<QHostAddress> addresses) {
        if (!self)
            return;
        auto it = pending_.find(id);
        if (it == pending_.end())
            return;
        if (addresses.isEmpty()) {
            finish(id, fail(modelServerError(Error::Kind::connectionFailed,
                                             "The host name has no address.")));
            return;
        }
        // One address off this computer refuses the whole list, even when loopback ones stand
        // before it. The return is needed because finish has erased the entry `it` points to.
        for (const QHostAddress &a : addresses)
            if (!isLoopback_(a.toString())) {
                finish(id, fail(modelServerError(Error::Kind::addressRefused,
                                                 "The host name leads off this computer (" +
                                                     a.toString().toStdString() + ").")));
                return;
            }
        it->second->addresses = std::move(addresses);
        connectTo(id);
    });
}

void HttpModelServerTransport::connectTo(RequestId id) {
    auto it = pending_.find(id);
    if (it == pending_.end())
        return;
    Pending &p = *it->second;
    const QHostAddress &address = p.addresses.at(p.nextAddress);

    QUrl url;
    url.setScheme(QStringLiteral("http"));
    // The checked address stands in the URL instead of the host name, so Qt has no name to look up
    // again.
    url.setHost(address.toString());
    url.setPort(p.endpoint.port);
    url.setPath(p.endpoint.basePath + p.path);
    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::ManualRedirectPolicy);
    request.setAttribute(QNetworkRequest::CacheLoadControlAttribute,
                         QNetworkRequest::AlwaysNetwork);
    request.setAttribute(QNetworkRequest::CacheSaveControlAttribute, false);
    request.setAttribute(QNetworkRequest::Http2AllowedAttribute, false);
    request.setRawHeader("Accept", "application/json");
    // Uncompressed, so the 1 MiB read is 1 MiB sent: nothing inflates past the cap unseen.
    request.setRawHeader("Accept-Encoding", "identity");
    if (!p.body.isEmpty() || p.method == "POST")
        request.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/json"));

    QNetworkReply *reply = nullptr;
    if (p.method == "POST") {
        // Qt sends a request again on a fresh connection when the server hangs up before it
        // answers, as long as it can read the body a second time. A chat may have reached the
        // model by then, so its body can be read once only: unbuffered, Qt reports the hang-up.
        request.setAttribute(QNetworkRequest::DoNotBufferUploadDataAttribute, true);
        // A sequential device cannot tell its full size, so Qt needs the length stated when it
        // does not buffer the upload.
        request.setHeader(QNetworkRequest::ContentLengthHeader, p.body.size());
        // Made anew from p.body on each attempt, since a used device cannot be rewound for the
        // next address.
        auto *body = new OnceReadBody(p.body);
        reply = network_->sendCustomRequest(request, p.method, body);
        // The manager does not take ownership of the device; as the reply's child it lives through
        // the upload and goes with the reply.
        body->setParent(reply);
    } else {
        reply = network_->sendCustomRequest(request, p.method, p.body);
    }
    // The handlers compare against this, so late signals from an earlier attempt are ignored.
    p.reply = reply;
    p.answer.clear();
    // Qt holds no more of the answer than the client will read.
    reply->setReadBufferSize(maxAnswerBytes + 1);
    connect(reply, &QNetworkReply::readyRead, this, [this, id, reply] {
        auto at = pending_.find(id);
        if (at == pending_.end() || at->second->reply != reply)
            return;
        Pending &q = *at->second;
        // Reads at most one byte past the cap, enough to tell full from too large. With a cap of
        // 1048576 and 1048570 bytes held, at most 7 are read; exactly 1048576 in all still passes.
        q.answer += reply->read(maxAnswerBytes + 1 - q.answer.size());
        if (q.answer.size() > maxAnswerBytes || reply->bytesAvailable() > 0)
            finish(id, fail(modelServerError(Error::Kind::answerTooLarge,
                                             "The answer is larger than 1 MiB.")));
    });
    connect(reply, &QNetworkReply::metaDataChanged, this, [this, id, reply] {
        auto at = pending_.find(id);
        if (at == pending_.end() || at->second->reply != reply)
            return;
        const QVariant length = reply->header(QNetworkRequest::ContentLengthHeader);
        // A declared length over the cap ends the request before the body arrives; without one,
        // the counting in readyRead decides.
        if (length.isValid() && length.toLongLong() > maxAnswerBytes)
            finish(id, fail(modelServerError(Error::Kind::answerTooLarge,
                                             "The answer is larger than 1 MiB.")));
    });
    connect(reply, &QNetworkReply::finished, this, [this, id, reply] {
        auto at = pending_.find(id);
        if (at == pending_.end() || at->second->reply != reply)
            return;
        Pending &q = *at->second;
        // Bytes may still be waiting when the reply finishes, so they are taken before the size is
        // judged.
        q.answer += reply->read(maxAnswerBytes + 1 - q.answer.size());
        if (q.answer.size() > maxAnswerBytes) {
            finish(id, fail(modelServerError(Error::Kind::answerTooLarge,
                                             "The answer is larger than 1 MiB.")));
            return;
        }
        // Judged by the status and not by error(), because Qt also sets an error for answers such
        // as 404, which are passed on with their body.
        const QVariant status = reply->attribute(QNetworkRequest::HttpStatusCodeAttribute);
        if (!status.isValid()) {
            // No HTTP answer at all: try the resolver's next address when this one refused.
            if (reply->error() == QNetworkReply::ConnectionRefusedError &&
                q.nextAddress + 1 < q.addresses.size()) {
                q.reply = nullptr;
                reply->deleteLater();
                // With two addresses, the first refusal has 0 + 1 < 2 and moves on; the second has
                // 1 + 1 < 2 false and is reported. A refused connection has carried no request, so
                // sending a chat again cannot run it twice.
                ++q.nextAddress;
                connectTo(id);
                return;
            }
            // Qt's own text for a body it could not send again says nothing of what happened.
            const std::string why = reply->error() == QNetworkReply::ContentReSendError
                                        ? "The server closed the connection without an answer."
                                        : reply->errorString().toStdString();
            finish(id, fail(modelServerError(Error::Kind::connectionFailed, why)));
            return;
        }
        finish(id, ModelServerAnswer{status.toInt(), std::move(q.answer)});
    });
}

// The first outcome wins: release gives null for an id that has already ended, and a later call
// does nothing.
void HttpModelServerTransport::finish(RequestId id, Result<ModelServerAnswer> result) {
    std::unique_ptr<Pending> p = release(id);
    if (!p)
        return;
    // Last: the completion may start a new request or destroy this client.
    Done done = std::move(p->done);
    // The timer and body go before the completion runs, and no member is touched after it.
    p.reset();
    done(std::move(result));
}

} // namespace orvane::app
