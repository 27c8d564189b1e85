/*
 * Carries bytes over a non-blocking Unix socket with one buffer for each direction. attempt()
 * makes the descriptor and opened() arms the notifiers; from then on readAvailable() fills the
 * input buffer and writeAvailable() drains the output buffer, called by the event loop or by the
 * waiting methods, which poll the same descriptor themselves. A descriptor of -1 means not
 * connected, and the loops test it again on each turn because a read can close it. close() keeps
 * both buffers, abort() empties them.
 */
#include "platform/wayland/sway/swaysocket.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>

#include <cerrno>
#include <cstring>

#include <poll.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace orvane::app {

namespace {

// How often a connection is tried again while the server's queue of connections is full.
constexpr int retryMs = 10;
constexpr qint64 connectLaterTimeoutMs = 2000;

QString errnoText(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

// Waits for `events` on `fd` up to the deadline; the events that came, 0 when the time ran out.
short waitFor(int fd, short events, const QDeadlineTimer &deadline) {
    for (;;) {
        pollfd p{fd, events, 0};
        // The remaining time is worked out again on each turn, so interruptions by signals do not
        // lengthen the wait.
        const int n = ::poll(&p, 1, int(std::max<qint64>(deadline.remainingTime(), 0)));
        if (n > 0)
            return p.revents;
        // A poll that fails for another reason than a signal gives 0 as well, so callers treat it
        // like a timeout.
        if (n == 0 || errno != EINTR)
            return 0;
    }
}

} // namespace

SwaySocket::SwaySocket(QObject *parent) : QObject(parent) {}

SwaySocket::~SwaySocket() {
    close();
}

SwaySocket::Attempt SwaySocket::attempt(const QString &path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    const QByteArray name = QFile::encodeName(path);
    // The length must stay below the size of sun_path, so the zeroed address keeps a closing zero
    // byte: with Linux's 108 bytes a path may have 107.
    if (name.isEmpty() || std::size_t(name.size()) >= sizeof address.sun_path) {
        error_ = QStringLiteral("no socket can have that path");
        return Attempt::failed;
    }
    std::memcpy(address.sun_path, name.constData(), std::size_t(name.size()));
    const int fd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
    if (fd < 0) {
        error_ = errnoText(errno);
        return Attempt::failed;
    }
    // A Unix socket connects at once, or says EAGAIN while the server's queue is full.
    if (::connect(fd, reinterpret_cast<const sockaddr *>(&address), sizeof address) == 0) {
        fd_ = fd;
        opened();
        return Attempt::connected;
    }
    // Saved first, as close() may overwrite errno.
    const int why = errno;
    ::close(fd);
    error_ = errnoText(why);
    return why == EAGAIN || why == EINTR ? Attempt::retry : Attempt::failed;
}

bool SwaySocket::connectNow(const QString &path, int timeoutMs) {
    close();
    const QDeadlineTimer deadline(timeoutMs);
    for (;;) {
        switch (attempt(path)) {
        case Attempt::connected:
            return true;
        case Attempt::failed:
            return false;
        case Attempt::retry:
            if (deadline.hasExpired())
                return false;
            ::usleep(retryMs * 1000);
            break;
        }
    }
}

void SwaySocket::connectLater(const QString &path) {
    close();
    attemptLater(path, QDeadlineTimer(connectLaterTimeoutMs), 0);
}

void SwaySocket::attemptLater(const QString &path, QDeadlineTimer deadline, int delayMs) {
    // With this object as the context, Qt drops the timer if the socket is destroyed first. The
    // deadline is copied along, so retries share the one limit of 2000 ms.
    QTimer::singleShot(delayMs, this, [this, path, deadline] {
        switch (attempt(path)) {
        case Attempt::connected:
            emit connected();
            return;
        case Attempt::retry:
            if (!deadline.hasExpired()) {
                attemptLater(path, deadline, retryMs);
                return;
            }
            [[fallthrough]];
        case Attempt::failed:
            emit errorOccurred();
            return;
        }
    });
}

void SwaySocket::opened() {
    reading_ = new QSocketNotifier(fd_, QSocketNotifier::Read, this);
    connect(reading_, &QSocketNotifier::activated, this, [this] { readAvailable(); });
    writing_ = new QSocketNotifier(fd_, QSocketNotifier::Write, this);
    // An idle socket is nearly always writable, so this notifier would keep firing;
    // writeAvailable() turns it on only while bytes are left over.
    writing_->setEnabled(false);
    connect(writing_, &QSocketNotifier::activated, this, [this] { writeAvailable(); });
    // What was written while the connection was on its way.
    writeAvailable();
}

void SwaySocket::close() {
    for (QSocketNotifier *n : {reading_, writing_})
        if (n) {
            // It may be inside its own signal.
            n->setEnabled(false);
            n->deleteLater();
        }
    reading_ = writing_ = nullptr;
    if (fd_ >= 0)
        ::close(fd_);
    fd_ = -1;
}

void SwaySocket::abort() {
    close();
    in_.clear();
    out_.clear();
}

void SwaySocket::write(const QByteArray &bytes) {
    out_.append(bytes);
    if (fd_ >= 0)
        writeAvailable();
}

void SwaySocket::writeAvailable() {
    // Bytes taken are counted and cut off once at the end. If 100000 are queued and the kernel
    // takes 65536 before EAGAIN, 34464 stay and the write notifier is turned on for them.
    qsizetype sent = 0;
    while (fd_ >= 0 && sent < out_.size()) {
        // No SIGPIPE for a peer that is gone: the read side sees the end.
        const ssize_t n =
            ::send(fd_, out_.constData() + sent, std::size_t(out_.size() - sent), MSG_NOSIGNAL);
        if (n > 0) {
            sent += n;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        // The connection broke: nothing more goes out, and reading says how it ended.
        error_ = errnoText(errno);
        out_.clear();
        sent = 0;
        break;
    }
    out_.remove(0, sent);
    if (writing_)
        writing_->setEnabled(!out_.isEmpty());
}

bool SwaySocket::readAvailable() {
    bool got = false;
    bool ended = false;
    while (fd_ >= 0) {
        char chunk[16384];
        const ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
        if (n > 0) {
            in_.append(chunk, qsizetype(n));
            got = true;
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
            break;
        error_ = n < 0 ? errnoText(errno) : QStringLiteral("the peer closed the connection");
        ended = true;
        break;
    }
    // Closed before any signal, so a handler already sees isConnected() false, while bytes that
    // came before the end stay in in_ for readAll().
    if (ended) {
        close();
        out_.clear();
    }
    // A readyRead() handler may delete this object; after that only locals may be touched.
    const QPointer<SwaySocket> self(this);
    if (got)
        emit readyRead();
    if (ended && self)
        emit disconnected();
    return got;
}

bool SwaySocket::waitForBytesWritten(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (fd_ >= 0 && !out_.isEmpty()) {
        if (!waitFor(fd_, POLLOUT, deadline))
            return false;
        writeAvailable();
    }
    return fd_ >= 0;
}

bool SwaySocket::waitForReadyRead(int timeoutMs) {
    const QDeadlineTimer deadline(timeoutMs);
    while (fd_ >= 0) {
        // Queued output is watched too, since the answer awaited may depend on a request that has
        // not fully gone out.
        const short events = waitFor(fd_, out_.isEmpty() ? POLLIN : POLLIN | POLLOUT, deadline);
        if (!events)
            return false;
        if (events & POLLOUT)
            writeAvailable();
        // Anything besides POLLOUT, such as POLLHUP or POLLERR, also leads to a read, where recv()
        // reports the end.
        if ((events & ~POLLOUT) && readAvailable())
            return true;
    }
    return false;
}

QByteArray SwaySocket::readAll() {
    QByteArray out;
    out.swap(in_);
    return out;
}

} // namespace orvane::app
