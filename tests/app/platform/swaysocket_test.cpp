// The client end of sway's IPC socket against a plain listening Unix socket of the test's own,
// whose end is read and written with the system calls themselves.

#include "platform/wayland/sway/swaysocket.h"

#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <thread>

using orvane::app::SwaySocket;

namespace {

// Milliseconds. Waits return as soon as their condition holds, so a large limit costs time just
// when a test fails.
constexpr int patience = 20000;

// A listening socket in a folder of its own; accept() gives the server's end of a connection.
class Listener {
public:
    // The zeroed address supplies the NUL that ends the socket path, since the copy takes the
    // name's bytes without one.
    Listener() : path_(dir_.filePath(QStringLiteral("ipc.sock"))) {
        fd_ = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
        sockaddr_un a{};
        a.sun_family = AF_UNIX;
        const QByteArray name = QFile::encodeName(path_);
        std::memcpy(a.sun_path, name.constData(), std::size_t(name.size()));
        // The result is kept for ok() because a constructor cannot use a fatal gtest assertion.
        // The backlog lets a client finish connecting before accept() is called, which SetUp
        // relies on with its single thread.
        ok_ = ::bind(fd_, reinterpret_cast<const sockaddr *>(&a), sizeof a) == 0 &&
              ::listen(fd_, 4) == 0;
    }
    // Descriptors handed out by accept() belong to the caller and are not closed here.
    ~Listener() { ::close(fd_); }
    bool ok() const { return ok_; }
    const QString &path() const { return path_; }
    // Blocks until a connection is pending and gives -1 on failure.
    int accept() const { return ::accept4(fd_, nullptr, nullptr, SOCK_CLOEXEC); }

private:
    QTemporaryDir dir_;
    QString path_;
    int fd_ = -1;
    bool ok_ = false;
};

// The i / 4093 term shifts the letters once per 4093 bytes, so a lost or swapped block shows. Byte
// 4093 is (28651 + 1) % 26 = 0, an 'a', where the plain step of 7 would give 'z'.
QByteArray pattern(qsizetype size) {
    QByteArray out(size, Qt::Uninitialized);
    for (qsizetype i = 0; i < size; ++i)
        out[i] = char('a' + (i * 7 + i / 4093) % 26);
    return out;
}

// One write may take just part of the bytes, so the loop goes on from where the last one stopped.
// Empty input succeeds without a call.
bool writeAll(int fd, const QByteArray &bytes) {
    qsizetype at = 0;
    while (at < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.constData() + at, std::size_t(bytes.size() - at));
        if (n <= 0)
            return false;
        at += n;
    }
    return true;
}

// The result is shorter than size if the stream ends or fails first. It can also be longer, as a
// read takes up to 4096 bytes whatever is still missing, so comparing the whole result catches
// surplus bytes too.
QByteArray readExactly(int fd, qsizetype size) {
    QByteArray out;
    char chunk[4096];
    while (out.size() < size) {
        const ssize_t n = ::read(fd, chunk, sizeof chunk);
        if (n <= 0)
            break;
        out.append(chunk, qsizetype(n));
    }
    return out;
}

// A socket connected to the listener, and the server's end of that connection.
class SwaySocketConnected : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(listener.ok());
        ASSERT_TRUE(socket.connectNow(listener.path(), patience))
            << socket.errorString().toStdString();
        peer = listener.accept();
        ASSERT_GE(peer, 0);
    }

    // The fixture does not close peer: each test does, at the point where its end of the stream
    // should finish.
    Listener listener;
    SwaySocket socket;
    int peer = -1;
};

TEST_F(SwaySocketConnected, ALargeAnswerAndALargeRequestCrossWholeAndInOrder) {
    // Far more than a socket holds at once, both ways: each crosses in many pieces.
    const QByteArray answer = pattern(6 << 20);
    // Starts at offset 3 of the pattern, with 'v' where the answer starts with 'a', so the two
    // directions cannot be mistaken for each other.
    const QByteArray request = pattern((8 << 20) + 5).mid(3);
    QByteArray received;
    QByteArray got;
    QObject::connect(&socket, &SwaySocket::readyRead, [&] { got += socket.readAll(); });
    // The server's blocking calls need their own thread, because the client's side depends on this
    // thread's event loop.
    std::thread server([&] {
        received = readExactly(peer, request.size());
        writeAll(peer, answer);
    });
    socket.write(request);
    const bool whole = QTest::qWaitFor([&] { return got.size() >= answer.size(); }, patience);
    // Joined before any assertion can return, since destroying a running std::thread ends the
    // process, and before received is read, since the thread writes it.
    server.join();
    ::close(peer);
    ASSERT_TRUE(whole) << got.size() << " of " << answer.size() << " bytes";
    // Compared inside EXPECT_TRUE so that a failure prints sizes and not megabytes of letters.
    EXPECT_TRUE(received == request) << received.size() << " of " << request.size() << " bytes";
    EXPECT_TRUE(got == answer);
}

TEST(SwaySocket, WhatIsWrittenWhileTheConnectionIsOnItsWayGoesOutFirst) {
    Listener listener;
    ASSERT_TRUE(listener.ok());
    SwaySocket socket;
    bool connected = false;
    QObject::connect(&socket, &SwaySocket::connected, [&] {
        connected = true;
        // Written from inside the signal, the earliest moment a caller can react to the
        // connection, and still it must come after "first;".
        socket.write("second");
    });
    socket.connectLater(listener.path());
    EXPECT_FALSE(socket.isConnected());
    socket.write("first;");
    ASSERT_TRUE(QTest::qWaitFor([&] { return connected; }, patience));
    const int peer = listener.accept();
    ASSERT_GE(peer, 0);
    EXPECT_EQ(readExactly(peer, 12), "first;second");
    ::close(peer);
}

TEST_F(SwaySocketConnected, TheLastBytesComeBeforeTheEndAndAWriteToAClosedPeerIsHarmless) {
    QStringList seen;
    QObject::connect(&socket, &SwaySocket::readyRead,
                     [&] { seen << QString::fromLatin1(socket.readAll()); });
    QObject::connect(&socket, &SwaySocket::disconnected, [&] { seen << QStringLiteral("end"); });
    QObject::connect(&socket, &SwaySocket::errorOccurred, [&] { seen << QStringLiteral("error"); });

    // Data and end are both waiting before the event loop runs again, so the order of the signals
    // is the socket's own doing.
    ASSERT_TRUE(writeAll(peer, "last words"));
    ::close(peer);
    // Written before the end is seen: the peer is gone, which must not end this process.
    socket.write(QByteArray(1 << 16, 'x'));
    socket.write("more");
    ASSERT_TRUE(QTest::qWaitFor([&] { return seen.contains(QStringLiteral("end")); }, patience));
    // No "error" in the list: the failed writes to the closed peer are reported as nothing more
    // than the end.
    EXPECT_EQ(seen.join(QLatin1Char('|')), QStringLiteral("last words|end"));
    EXPECT_FALSE(socket.isConnected());
    socket.write("after the end");
    EXPECT_FALSE(socket.waitForReadyRead(10));
}

TEST_F(SwaySocketConnected, WaitingHandsTheBytesOverThroughReadyReadAndSaysWhenNoneCame) {
    QByteArray got;
    QObject::connect(&socket, &SwaySocket::readyRead, [&] { got += socket.readAll(); });
    EXPECT_FALSE(socket.waitForReadyRead(20));
    ASSERT_TRUE(writeAll(peer, "hello"));
    EXPECT_TRUE(socket.waitForReadyRead(patience));
    // No event loop has run since the write, so the slot must have been called from within
    // waitForReadyRead.
    EXPECT_EQ(got, "hello");
    socket.write("bye");
    EXPECT_TRUE(socket.waitForBytesWritten(patience));
    EXPECT_EQ(readExactly(peer, 3), "bye");
    ::close(peer);

    SwaySocket nowhere;
    // The folder exists and the file does not, which makes the expected system error ENOENT.
    EXPECT_FALSE(nowhere.connectNow(listener.path() + QStringLiteral(".missing"), 100));
    EXPECT_FALSE(nowhere.isConnected());
    EXPECT_EQ(nowhere.errorString(), QString::fromLocal8Bit(std::strerror(ENOENT)));
}

} // namespace
