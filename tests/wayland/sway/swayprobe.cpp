/*
 * Drives a running sway over one blocking IPC connection and owns the client processes started for
 * a test. Commands and tree queries pass through request(), which writes one message and waits for
 * one reply, so calls run strictly one after another. Window lookups fetch a fresh tree each time.
 * Starting a client ends in polling that tree until a window with the process's pid turns up,
 * which gives the container id used from then on.
 */
#include "swayprobe.h"

#include "platform/wayland/sway/swayipc.h"

#include <QDeadlineTimer>
#include <QTest>

namespace orvane::app::testing {

namespace {

constexpr int deadline = 10000; // ms

} // namespace

SwayProbe::SwayProbe() {
    socket.connectToServer(qEnvironmentVariable("SWAYSOCK"));
    socket.waitForConnected(deadline);
}

SwayProbe::~SwayProbe() {
    for (auto &c : clients) {
        c->kill();
        c->waitForFinished(deadline);
    }
}

bool SwayProbe::ok() const {
    return socket.state() == QLocalSocket::ConnectedState;
}

// The first complete message to arrive is taken as the answer, whatever its type, so this
// connection must not subscribe to events.
QByteArray SwayProbe::request(quint32 type, const QByteArray &payload) {
    socket.write(swayipc::encode(type, payload));
    socket.flush();
    swayipc::Reader reader;
    QDeadlineTimer timer(deadline);
    while (!timer.hasExpired()) {
        auto m = reader.next();
        // A failed result gives up at once, while a good but empty one means the message is still
        // incomplete and more bytes are read.
        if (!m)
            return {};
        if (*m)
            return (*m)->payload;
        // Time may run out after the loop's test, so the wait is kept to at least 1 ms.
        if (!socket.waitForReadyRead(int(std::max<qint64>(timer.remainingTime(), 1))))
            break;
        reader.append(socket.readAll());
    }
    return {};
}

bool SwayProbe::command(const QString &line) {
    const auto outcome = parseSwayCommandReply(request(swayipc::runCommand, line.toUtf8()));
    // No outcomes at all counts as failure, or the loop below would pass an empty reply as
    // success.
    if (!outcome || outcome->empty())
        return false;
    for (const SwayCommandOutcome &o : *outcome)
        if (!o.success)
            return false;
    return true;
}

std::optional<SwayTree> SwayProbe::tree() {
    auto t = parseSwayTree(request(swayipc::getTree, {}));
    if (!t)
        return std::nullopt;
    return std::move(*t);
}

std::optional<SwayWindow> SwayProbe::window(qint64 conId) {
    if (const auto t = tree())
        for (const SwayWindow &w : t->windows)
            if (w.conId == conId)
                return w;
    return std::nullopt;
}

std::optional<SwayWindow> SwayProbe::windowOf(qint64 pid) {
    if (const auto t = tree())
        for (const SwayWindow &w : t->windows)
            if (w.pid == pid)
                return w;
    return std::nullopt;
}

qint64 SwayProbe::waitForWindow(QProcess &process) {
    if (!process.waitForStarted(deadline))
        return 0;
    std::optional<SwayWindow> w;
    // The assignment inside the condition keeps the window found by the last poll for the return
    // below.
    if (!QTest::qWaitFor([&] { return bool(w = windowOf(process.processId())); }, deadline))
        return 0;
    return w->conId;
}

qint64 SwayProbe::startNative(const QString &appId) {
    auto process = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    process->setProcessEnvironment(env);
    process->setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process->start(QStringLiteral(ORVANE_WAYLAND_CLIENT), {appId});
    // Stored before the wait, so the destructor stops the client even if its window never comes.
    clients.push_back(std::move(process));
    return waitForWindow(*clients.back());
}

// The program must open the window in its own process, as a window of a forked child has another
// pid and is not found.
qint64 SwayProbe::startX11(const QString &program) {
    auto process = std::make_unique<QProcess>();
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(program, {});
    clients.push_back(std::move(process));
    return waitForWindow(*clients.back());
}

qint64 SwayProbe::pidOf(qint64 conId) {
    const auto w = window(conId);
    return w ? w->pid : 0;
}

void SwayProbe::kill(qint64 conId) {
    const qint64 pid = pidOf(conId);
    for (auto &c : clients)
        if (c->processId() == pid) {
            c->kill();
            c->waitForFinished(deadline);
        }
}

} // namespace orvane::app::testing
