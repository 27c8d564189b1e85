#include "platform/log/applog.h"

#include <QDateTime>
#include <QThread>
#include <QCoreApplication>

#include <cstdio>
#include <mutex>

namespace orvane::app {

QString toString(LogArea area) {
    switch (area) {
    case LogArea::app: return QStringLiteral("app");
    case LogArea::session: return QStringLiteral("session");
    case LogArea::blocking: return QStringLiteral("blocking");
    case LogArea::store: return QStringLiteral("store");
    case LogArea::breaks: return QStringLiteral("breaks");
    case LogArea::ui: return QStringLiteral("ui");
    case LogArea::idle: return QStringLiteral("idle");
    case LogArea::notify: return QStringLiteral("notify");
    case LogArea::sound: return QStringLiteral("sound");
    case LogArea::ai: return QStringLiteral("ai");
    case LogArea::media: return QStringLiteral("media");
    }
    return QStringLiteral("app");
}

namespace {
const char *levelText(LogType type) {
    switch (type) {
    case LogType::error:
    case LogType::fault: return "ERROR";
    case LogType::defaultLevel: return "WARN ";
    case LogType::info:
    case LogType::debug: return "INFO ";
    }
    return "INFO ";
}
} // namespace

// Until the file writer lands, lines go to standard error in the file's line format.
struct AppLog::Impl {
    std::mutex mutex;
};

AppLog::AppLog() : d(std::make_unique<Impl>()) {}
AppLog::~AppLog() = default;

AppLog &AppLog::shared() {
    static AppLog log;
    return log;
}

void AppLog::write(LogType type, LogArea area, const QString &message) {
    const bool onMain = QCoreApplication::instance() &&
                        QThread::currentThread() == QCoreApplication::instance()->thread();
    const QString line = QDateTime::currentDateTime().toString(QStringLiteral("yyyy-MM-dd HH:mm:ss.zzz")) +
                         QLatin1Char(' ') + QLatin1String(levelText(type)) + QStringLiteral(" [") +
                         toString(area) + QStringLiteral("] (") +
                         (onMain ? QStringLiteral("main") : QStringLiteral("bg")) +
                         QStringLiteral(") ") + message + QLatin1Char('\n');
    std::lock_guard lock(d->mutex);
    std::fputs(line.toUtf8().constData(), stderr);
}

void AppLog::flush() {
    std::lock_guard lock(d->mutex);
    std::fflush(stderr);
}

} // namespace orvane::app
