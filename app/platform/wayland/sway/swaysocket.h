#pragma once

#include <QByteArray>
#include <QDeadlineTimer>
#include <QObject>
#include <QString>

class QSocketNotifier;

namespace orvane::app {

// The client end of sway's IPC socket: a plain Unix stream socket, non-blocking, driven by socket
// notifiers on the GUI thread (Qt's local socket would bring Qt Network and what it links into
// every session, for this one socket). Reads take everything the socket holds; writes go out as
// far as the socket takes them and the rest as it drains, so a large request or answer crosses in
// pieces. Writes made while a connection is on its way go out, in order, once it is made.
class SwaySocket final : public QObject {
    Q_OBJECT

public:
    explicit SwaySocket(QObject *parent = nullptr);
    ~SwaySocket() override;

    // Connects to the socket at `path`, waiting up to `timeoutMs` while its queue is full; false,
    // with the reason in errorString(), when it cannot.
    bool connectNow(const QString &path, int timeoutMs);
    // Connects without waiting: connected() or errorOccurred() follows on the event loop.
    void connectLater(const QString &path);
    bool isConnected() const { return fd_ >= 0; }
    QString errorString() const { return error_; }

    void write(const QByteArray &bytes);
    // Waits until everything written went out; false when the time ran out or the connection
    // is gone first.
    bool waitForBytesWritten(int timeoutMs);
    // Waits until bytes come, and hands them over through readyRead() (and the end of the
    // connection through disconnected()); false when none came in time.
    bool waitForReadyRead(int timeoutMs);
    // The bytes received and not read yet.
    QByteArray readAll();
    // Closes the connection without a word: no signal follows.
    void abort();

signals:
    void connected();
    void readyRead();
    // The connection ended: the peer closed it, or it broke (errorString() says how).
    void disconnected();
    // connectLater() could not connect (errorString() says why).
    void errorOccurred();

private:
    enum class Attempt { connected, retry, failed };
    Attempt attempt(const QString &path);
    void attemptLater(const QString &path, QDeadlineTimer deadline, int delayMs);
    void opened();
    // Reads what the socket holds; whether any bytes came.
    bool readAvailable();
    void writeAvailable();
    void close();

    int fd_ = -1;
    QSocketNotifier *reading_ = nullptr;
    QSocketNotifier *writing_ = nullptr;
    QByteArray in_;
    QByteArray out_;
    QString error_;
};

} // namespace orvane::app
