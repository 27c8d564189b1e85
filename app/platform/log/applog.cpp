#include "platform/log/applog.h"

#include "content/controlchars.h"
#include "platform/xdg/xdgfolders.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QThread>

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include <cerrno>
#include <cstdint>

#include <fcntl.h>
#include <syslog.h>
#include <unistd.h>

namespace orvane::app {

QString toString(LogArea area) {
    switch (area) {
    case LogArea::app:
        return QStringLiteral("app");
    case LogArea::session:
        return QStringLiteral("session");
    case LogArea::blocking:
        return QStringLiteral("blocking");
    case LogArea::store:
        return QStringLiteral("store");
    case LogArea::breaks:
        return QStringLiteral("breaks");
    case LogArea::ui:
        return QStringLiteral("ui");
    case LogArea::idle:
        return QStringLiteral("idle");
    case LogArea::notify:
        return QStringLiteral("notify");
    case LogArea::sound:
        return QStringLiteral("sound");
    case LogArea::ai:
        return QStringLiteral("ai");
    case LogArea::media:
        return QStringLiteral("media");
    }
    return QStringLiteral("app");
}

std::optional<LogArea> logAreaFromString(const QString &text) {
    for (auto a :
         {LogArea::app, LogArea::session, LogArea::blocking, LogArea::store, LogArea::breaks,
          LogArea::ui, LogArea::idle, LogArea::notify, LogArea::sound, LogArea::ai, LogArea::media})
        if (toString(a) == text)
            return a;
    return std::nullopt;
}

namespace {

const char *levelText(LogType type) {
    switch (type) {
    case LogType::error:
    case LogType::fault:
        return "ERROR";
    case LogType::defaultLevel:
        return "WARN ";
    case LogType::info:
    case LogType::debug:
        return "INFO ";
    }
    return "INFO ";
}

int syslogPriority(LogType type) {
    switch (type) {
    case LogType::debug:
        return LOG_DEBUG;
    case LogType::info:
        return LOG_INFO;
    case LogType::defaultLevel:
        return LOG_NOTICE;
    case LogType::error:
        return LOG_ERR;
    case LogType::fault:
        return LOG_CRIT;
    }
    return LOG_INFO;
}

struct Line {
    LogType type;
    LogArea area;
    QString message;
    QDateTime time;
    bool onMain;
};

} // namespace

struct AppLog::Impl {
    QString folder;
    QString filePath;
    QString oldPath;
    bool toSyslog;

    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable synced;
    std::deque<Line> queue;
    bool stopping = false;
    // Each flush() takes the next request number and waits until a sync that started after its
    // lines were written has completed. One flag could not tell two callers' requests apart:
    // the second one would be answered by the sync already running for the first.
    std::uint64_t syncRequested = 0;
    std::uint64_t syncCompleted = 0;
    std::uint64_t linesWritten = 0;
    std::uint64_t linesOnDisk = 0;
    // Set once the writer thread has opened the file (or found it cannot), under the mutex.
    bool opened = false;

    // Touched on the writer thread only. A plain descriptor with no buffer of its own: each
    // line reaches the file (the kernel's page cache) as soon as it is written, so a process
    // killed the next moment still leaves it there.
    int fd = -1;
    qint64 bytes = 0;

    std::thread worker;

    void openFile(bool truncate) {
        const QByteArray path = QFile::encodeName(filePath);
        fd = ::open(path.constData(),
                    O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | (truncate ? O_TRUNC : 0), 0644);
    }

    void closeFile() {
        if (fd >= 0)
            ::close(fd);
        fd = -1;
    }

    void open() {
        QDir().mkpath(folder);
        openFile(false);
        if (fd < 0) {
            bytes = 0;
            return;
        }
        const off_t end = ::lseek(fd, 0, SEEK_END);
        bytes = end > 0 ? end : 0;
        if (bytes > rotationBytes)
            rotate();
    }

    void rotate() {
        closeFile();
        QFile::remove(oldPath);
        QFile::rename(filePath, oldPath);
        openFile(true);
        bytes = 0;
    }

    void append(const QByteArray &line) {
        const char *p = line.constData();
        qsizetype left = line.size();
        while (left > 0) {
            const ssize_t n = ::write(fd, p, static_cast<std::size_t>(left));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return; // a full disk loses the line, never the app
            p += n;
            left -= n;
        }
    }

    void emitLine(const Line &l) {
        // Messages carry names and texts from other programs and from the user: a line feed
        // in one would forge a line of its own, an escape sequence would act on the terminal
        // that shows the log. Here every message becomes one line that reads as it was.
        const QString message = escapedForLine(l.message);
        if (toSyslog) {
            const QByteArray msg = message.toUtf8();
            ::syslog(syslogPriority(l.type), "[%s] %s", toString(l.area).toUtf8().constData(),
                     msg.constData());
        }
        const QByteArray line =
            (l.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ') +
             QLatin1String(levelText(l.type)) + QStringLiteral(" [") + toString(l.area) +
             QStringLiteral("] (") + (l.onMain ? QStringLiteral("main") : QStringLiteral("bg")) +
             QStringLiteral(") ") + message + QLatin1Char('\n'))
                .toUtf8();
        if (bytes + line.size() > rotationBytes)
            rotate();
        if (fd >= 0)
            append(line);
        bytes += line.size();
    }

    void run() {
        std::unique_lock lock(mutex);
        open();
        opened = true;
        synced.notify_all();
        for (;;) {
            wake.wait(lock,
                      [&] { return stopping || !queue.empty() || syncRequested != syncCompleted; });
            // Every request taken here was made after its caller's lines were queued, so the
            // lines below are in the file before the sync that answers it.
            const std::uint64_t answering = syncRequested;
            while (!queue.empty()) {
                Line l = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                emitLine(l);
                lock.lock();
                ++linesWritten;
            }
            if (answering != syncCompleted) {
                const std::uint64_t covered = linesWritten;
                lock.unlock();
                if (fd >= 0)
                    ::fsync(fd);
                lock.lock();
                syncCompleted = answering;
                linesOnDisk = covered;
                synced.notify_all();
            }
            if (stopping && queue.empty())
                break;
        }
        lock.unlock();
        closeFile();
    }
};

QString AppLog::defaultFolder() {
    // Without any home folder the log still has somewhere to go for this session.
    return userStateFolder().value_or(QDir::tempPath()) + QStringLiteral("/Orvane");
}

AppLog::AppLog(const QString &folder, bool toSyslog) : d(std::make_unique<Impl>()) {
    d->folder = folder;
    d->filePath = folder + QStringLiteral("/Orvane.log");
    d->oldPath = folder + QStringLiteral("/Orvane.old.log");
    d->toSyslog = toSyslog;
    if (toSyslog)
        ::openlog("orvane", LOG_PID, LOG_USER);
    d->worker = std::thread([this] { d->run(); });
    // The file is open before the constructor returns. Waiting for a flush here would also
    // wait for the disk, at every launch before the tray icon, for a file nothing was written
    // to yet.
    std::unique_lock lock(d->mutex);
    d->synced.wait(lock, [&] { return d->opened; });
}

AppLog::~AppLog() {
    {
        std::lock_guard lock(d->mutex);
        d->stopping = true;
    }
    d->wake.notify_all();
    d->worker.join();
}

void AppLog::write(LogType type, LogArea area, const QString &message) {
    auto *app = QCoreApplication::instance();
    const bool onMain = app ? QThread::currentThread() == app->thread() : false;
    Line line{type, area, message, QDateTime::currentDateTime(), onMain};
    {
        std::lock_guard lock(d->mutex);
        d->queue.push_back(std::move(line));
    }
    d->wake.notify_one();
}

void AppLog::flush() {
    std::unique_lock lock(d->mutex);
    const std::uint64_t request = ++d->syncRequested;
    d->wake.notify_one();
    d->synced.wait(lock, [&] { return d->syncCompleted >= request; });
}

std::uint64_t AppLog::linesOnDisk() const {
    std::lock_guard lock(d->mutex);
    return d->linesOnDisk;
}

QString AppLog::folder() const {
    return d->folder;
}
QString AppLog::filePath() const {
    return d->filePath;
}
QString AppLog::oldFilePath() const {
    return d->oldPath;
}

} // namespace orvane::app
