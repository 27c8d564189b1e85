#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QObject>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace orvane::app::testing {

// A real HTTP/1.1 server on the loopback interface, port chosen by the system, that answers
// from a queue of canned replies and records every request it read. Used in place of a model
// server: nothing it does leaves the computer.
class FakeModelServer final : public QObject {
public:
    struct Request {
        QByteArray method;
        QByteArray path;
        QMap<QByteArray, QByteArray> headers; // names in lower case
        QByteArray body;
    };

    struct Reply {
        enum class Kind {
            answer,  // status, headers and body at once
            silent,  // reads the request and never answers
            slow,    // answers after `delayMs`
            trickle, // sends the status line and headers, then one body byte every `delayMs`
            hangUp,  // closes the connection without a word
        };
        Kind kind = Kind::answer;
        int status = 200;
        QByteArray body;
        QList<QPair<QByteArray, QByteArray>> headers;
        int delayMs = 0;
        // Leaves Content-Length out and ends the body by closing the connection.
        bool withoutLength = false;
    };

    static Reply json(QByteArray body, int status = 200) {
        Reply r;
        r.status = status;
        r.body = std::move(body);
        r.headers = {{"Content-Type", "application/json"}};
        return r;
    }

    // A chat completion whose first choice holds `content`, as a server answers one.
    static QByteArray completion(const QString &content, const char *finish = "stop") {
        const QJsonObject message{{QStringLiteral("role"), QStringLiteral("assistant")},
                                  {QStringLiteral("content"), content}};
        const QJsonObject choice{{QStringLiteral("index"), 0},
                                 {QStringLiteral("finish_reason"), QString::fromLatin1(finish)},
                                 {QStringLiteral("message"), message}};
        return QJsonDocument(QJsonObject{{QStringLiteral("choices"), QJsonArray{choice}}})
            .toJson(QJsonDocument::Compact);
    }
    static Reply answer(const char *content) {
        return json(completion(QString::fromUtf8(content)));
    }
    // The model listing with one model.
    static Reply listing(const char *model = "qwen") {
        return json(QByteArray(R"({"data":[{"id":")") + model + R"("}]})");
    }
    // A plan a model might send for "a workday of email and reports".
    static constexpr const char *workdayPlan = R"({"totalMinutes": 240, "name": "Workday",
  "tasks": [{"name": "Email", "minutes": 0, "kind": "focus"},
            {"name": "Reports", "minutes": 0, "kind": "focus"}],
  "workMinutes": 55, "breakKind": "walk", "breakMinutes": 5, "repeats": false})";

    explicit FakeModelServer(const QHostAddress &address = QHostAddress(QHostAddress::LocalHost)) {
        listening_ = server_.listen(address, 0);
        QObject::connect(&server_, &QTcpServer::newConnection, this, [this] {
            while (QTcpSocket *s = server_.nextPendingConnection())
                serve(s);
        });
    }

    bool listening() const { return listening_; }
    quint16 port() const { return server_.serverPort(); }
    QString address() const {
        const QHostAddress a = server_.serverAddress();
        const QString host = a.protocol() == QAbstractSocket::IPv6Protocol
                                 ? QLatin1Char('[') + a.toString() + QLatin1Char(']')
                                 : a.toString();
        return QStringLiteral("http://") + host + QLatin1Char(':') + QString::number(port());
    }

    // Replies in the order requests arrive; with none left, 404.
    void queue(Reply r) { replies_.push_back(std::move(r)); }
    // The reply to every request that finds the queue empty, instead of 404.
    void always(Reply r) { fallback_ = std::move(r); }
    // The reply to every GET, ahead of the queue: the model listing, however often the status
    // is probed while a window opens.
    void everyGet(Reply r) { getReply_ = std::move(r); }

    const std::vector<Request> &requests() const { return requests_; }
    int connections() const { return connections_; }

private:
    struct Connection {
        QByteArray buffer;
    };

    void serve(QTcpSocket *s) {
        ++connections_;
        auto state = std::make_shared<Connection>();
        QObject::connect(s, &QTcpSocket::disconnected, s, &QObject::deleteLater);
        QObject::connect(s, &QTcpSocket::readyRead, this, [this, s, state] {
            state->buffer += s->readAll();
            for (;;) {
                const qsizetype end = state->buffer.indexOf("\r\n\r\n");
                if (end < 0)
                    return;
                Request req;
                const QList<QByteArray> lines = state->buffer.left(end).split('\n');
                const QList<QByteArray> first = lines.value(0).trimmed().split(' ');
                req.method = first.value(0);
                req.path = first.value(1);
                for (qsizetype i = 1; i < lines.size(); ++i) {
                    const qsizetype colon = lines[i].indexOf(':');
                    if (colon > 0)
                        req.headers.insert(lines[i].left(colon).trimmed().toLower(),
                                           lines[i].mid(colon + 1).trimmed());
                }
                const qsizetype length = req.headers.value("content-length", "0").toLongLong();
                if (state->buffer.size() < end + 4 + length)
                    return;
                req.body = state->buffer.mid(end + 4, length);
                state->buffer.remove(0, end + 4 + length);
                requests_.push_back(req);
                Reply r;
                if (getReply_ && req.method == "GET") {
                    r = *getReply_;
                } else if (!replies_.empty()) {
                    r = std::move(replies_.front());
                    replies_.pop_front();
                } else if (fallback_) {
                    r = *fallback_;
                } else {
                    r = json("{}", 404);
                }
                answer(s, r);
            }
        });
    }

    static QByteArray head(const Reply &r) {
        QByteArray out = "HTTP/1.1 " + QByteArray::number(r.status) + " Canned\r\n";
        for (const auto &[name, value] : r.headers)
            out += name + ": " + value + "\r\n";
        if (!r.withoutLength)
            out += "Content-Length: " + QByteArray::number(r.body.size()) + "\r\n";
        out += r.withoutLength ? "Connection: close\r\n\r\n" : "\r\n";
        return out;
    }

    void answer(QTcpSocket *s, const Reply &r) {
        QPointer<QTcpSocket> socket(s);
        switch (r.kind) {
        case Reply::Kind::silent:
            return;
        case Reply::Kind::hangUp:
            s->abort();
            return;
        case Reply::Kind::answer:
            s->write(head(r) + r.body);
            if (r.withoutLength)
                s->disconnectFromHost();
            return;
        case Reply::Kind::slow:
            QTimer::singleShot(r.delayMs, this, [socket, r] {
                if (socket)
                    socket->write(head(r) + r.body);
            });
            return;
        case Reply::Kind::trickle: {
            s->write(head(r));
            auto timer = new QTimer(s);
            auto sent = std::make_shared<qsizetype>(0);
            QObject::connect(timer, &QTimer::timeout, s, [s, timer, sent, body = r.body] {
                if (*sent >= body.size()) {
                    timer->stop();
                    return;
                }
                s->write(body.mid((*sent)++, 1));
            });
            timer->start(r.delayMs);
            return;
        }
        }
    }

    QTcpServer server_;
    bool listening_ = false;
    std::deque<Reply> replies_;
    std::optional<Reply> fallback_;
    std::optional<Reply> getReply_;
    std::vector<Request> requests_;
    int connections_ = 0;
};

} // namespace orvane::app::testing
