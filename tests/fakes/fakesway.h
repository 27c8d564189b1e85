#pragma once

// A stand-in for sway's IPC socket on its own thread, so a client may wait for its answers
// with the GUI thread blocked: it answers subscribe, get_tree (with the tree it is given) and
// run_command (each command taken, and written down), and sends events or raw bytes when told.
// Frames are built and cut here by hand, not with the code under test.

#include <QByteArray>
#include <QLocalServer>
#include <QLocalSocket>
#include <QMetaObject>
#include <QMutex>
#include <QMutexLocker>
#include <QPointer>
#include <QStringList>
#include <QTemporaryDir>
#include <QThread>

#include <cstring>
#include <functional>

namespace orvane::app::testing {

class FakeSway {
public:
    FakeSway() {
        worker.start();
        server = new QLocalServer;
        server->moveToThread(&worker);
        onWorker([this] {
            QObject::connect(server, &QLocalServer::newConnection, server, [this] {
                while (QLocalSocket *s = server->nextPendingConnection()) {
                    {
                        QMutexLocker lock(&mutex);
                        ++connectionCount;
                    }
                    if (client)
                        client->deleteLater();
                    client = s;
                    incoming.clear();
                    QObject::connect(s, &QLocalSocket::readyRead, s, [this, s] { read(s); });
                }
            });
            server->listen(dir.filePath(QStringLiteral("sway-ipc.sock")));
        });
    }

    ~FakeSway() {
        onWorker([this] {
            delete client.data();
            delete server;
        });
        worker.quit();
        worker.wait();
    }

    QString path() const { return dir.filePath(QStringLiteral("sway-ipc.sock")); }

    void setTree(const QByteArray &json) {
        QMutexLocker lock(&mutex);
        tree = json;
    }
    // Every command received, one per entry, in order; cleared when taken.
    QStringList takeCommands() {
        QMutexLocker lock(&mutex);
        QStringList out;
        out.swap(commands);
        return out;
    }
    int treeReads() {
        QMutexLocker lock(&mutex);
        return treesSent;
    }
    int connections() {
        QMutexLocker lock(&mutex);
        return connectionCount;
    }

    static QByteArray frame(quint32 type, const QByteArray &payload) {
        QByteArray out("i3-ipc");
        const quint32 words[] = {quint32(payload.size()), type};
        out.append(reinterpret_cast<const char *>(words), sizeof words);
        return out + payload;
    }
    void event(quint32 type, const QByteArray &json) { raw(frame(type, json)); }
    void raw(const QByteArray &bytes) {
        onWorker([this, bytes] {
            if (client) {
                client->write(bytes);
                client->flush();
            }
        });
    }
    // Closes the client's connection, as sway does when it exits.
    void drop() {
        onWorker([this] {
            if (client)
                client->disconnectFromServer();
        });
    }

private:
    void onWorker(std::function<void()> f) {
        QMetaObject::invokeMethod(server, std::move(f), Qt::BlockingQueuedConnection);
    }

    // sway's own rule: a semicolon inside double quotes is part of the argument.
    static QStringList splitCommands(const QString &text) {
        QStringList out{QString()};
        bool quoted = false;
        for (const QChar c : text) {
            if (c == QLatin1Char('"'))
                quoted = !quoted;
            if (c == QLatin1Char(';') && !quoted)
                out << QString();
            else
                out.back() += c;
        }
        for (QString &c : out)
            c = c.trimmed();
        return out;
    }

    void read(QLocalSocket *s) {
        if (s != client)
            return;
        incoming += s->readAll();
        while (incoming.size() >= 14) {
            quint32 length = 0, type = 0;
            std::memcpy(&length, incoming.constData() + 6, 4);
            std::memcpy(&type, incoming.constData() + 10, 4);
            if (incoming.size() < 14 + qsizetype(length))
                return;
            const QByteArray payload = incoming.mid(14, length);
            incoming.remove(0, 14 + length);
            QByteArray reply;
            QMutexLocker lock(&mutex);
            if (type == 2) {
                reply = R"({"success":true})";
            } else if (type == 4) {
                reply = tree;
                ++treesSent;
            } else if (type == 0) {
                reply = "[";
                for (const QString &c : splitCommands(QString::fromUtf8(payload))) {
                    commands << c;
                    reply += QByteArray(reply.size() > 1 ? "," : "") + R"({"success":true})";
                }
                reply += "]";
            }
            s->write(frame(type, reply));
            s->flush();
        }
    }

    QTemporaryDir dir;
    QThread worker;
    QLocalServer *server = nullptr;
    QPointer<QLocalSocket> client;
    QByteArray incoming;
    QMutex mutex;
    QByteArray tree = R"({"type":"root","nodes":[]})";
    QStringList commands;
    int treesSent = 0;
    int connectionCount = 0;
};

} // namespace orvane::app::testing
