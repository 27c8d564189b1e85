#include "platform/log/applog.h"

#include "platform/xdgfolders.h"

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
    std::condition_variable drained;
    std::deque<Line> queue;
    quint64 enqueued = 0;
    quint64 written = 0;
    bool stopping = false;
    bool syncRequested = false;

    // Touched on the writer thread only.
    QFile file;
    qint64 bytes = 0;

    std::thread worker;

    void open() {
        QDir().mkpath(folder);
        file.setFileName(filePath);
        if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
            bytes = 0;
            return;
        }
        bytes = file.size();
        if (bytes > rotationBytes)
            rotate();
    }

    void rotate() {
        file.close();
        QFile::remove(oldPath);
        QFile::rename(filePath, oldPath);
        file.setFileName(filePath);
        file.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Truncate);
        bytes = 0;
    }

    void emitLine(const Line &l) {
        if (toSyslog) {
            const QByteArray msg = l.message.toUtf8();
            ::syslog(syslogPriority(l.type), "[%s] %s", toString(l.area).toUtf8().constData(),
                     msg.constData());
        }
        const QByteArray line =
            (l.time.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) + QLatin1Char(' ') +
             QLatin1String(levelText(l.type)) + QStringLiteral(" [") + toString(l.area) +
             QStringLiteral("] (") + (l.onMain ? QStringLiteral("main") : QStringLiteral("bg")) +
             QStringLiteral(") ") + l.message + QLatin1Char('\n'))
                .toUtf8();
        if (bytes + line.size() > rotationBytes)
            rotate();
        if (file.isOpen())
            file.write(line);
        bytes += line.size();
    }

    void run() {
        std::unique_lock lock(mutex);
        open();
        for (;;) {
            wake.wait(lock, [&] { return stopping || !queue.empty() || syncRequested; });
            while (!queue.empty()) {
                Line l = std::move(queue.front());
                queue.pop_front();
                lock.unlock();
                emitLine(l);
                lock.lock();
                ++written;
            }
            if (syncRequested) {
                lock.unlock();
                if (file.isOpen()) {
                    file.flush();
                    ::fsync(file.handle());
                }
                lock.lock();
                syncRequested = false;
            }
            drained.notify_all();
            if (stopping)
                break;
        }
        lock.unlock();
        file.flush();
    }
};

QString AppLog::defaultFolder() {
    // Without any home folder the log still has somewhere to go for this session.
    return userStateFolder().value_or(QDir::tempPath()) + QStringLiteral("/Orvane");
}

AppLog &AppLog::shared() {
    static AppLog log(defaultFolder(), true);
    return log;
}

AppLog::AppLog(const QString &folder, bool toSyslog) : d(std::make_unique<Impl>()) {
    d->folder = folder;
    d->filePath = folder + QStringLiteral("/Orvane.log");
    d->oldPath = folder + QStringLiteral("/Orvane.old.log");
    d->toSyslog = toSyslog;
    if (toSyslog)
        ::openlog("orvane", LOG_PID, LOG_USER);
    d->worker = std::thread([this] { d->run(); });
    flush(); // the file is open before the first caller's line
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
        ++d->enqueued;
    }
    d->wake.notify_one();
}

void AppLog::flush() {
    std::unique_lock lock(d->mutex);
    const quint64 target = d->enqueued;
    d->syncRequested = true;
    d->wake.notify_one();
    d->drained.wait(lock, [&] { return d->written >= target && !d->syncRequested; });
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
