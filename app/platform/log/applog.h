#pragma once

#include <QString>

#include <memory>

namespace orvane::app {

// Where a log line comes from; the raw value is written in brackets.
enum class LogArea { app, session, blocking, store, breaks, ui, idle, notify, sound, ai, media };

// The five levels of the system log. info/debug are written "INFO ", defaultLevel (warnings
// and refusals) "WARN ", error/fault "ERROR".
enum class LogType { debug, info, defaultLevel, error, fault };

QString toString(LogArea area);

// The one plain-text log. write() is callable from any thread and returns at once.
class AppLog {
public:
    static AppLog &shared();

    void write(LogType type, LogArea area, const QString &message);
    // Blocks until every line written before the call is on disk.
    void flush();

    // Convenience for the common levels.
    void info(LogArea area, const QString &message) { write(LogType::info, area, message); }
    void warn(LogArea area, const QString &message) { write(LogType::defaultLevel, area, message); }
    void error(LogArea area, const QString &message) { write(LogType::error, area, message); }

    ~AppLog();
    AppLog(const AppLog &) = delete;
    AppLog &operator=(const AppLog &) = delete;

private:
    AppLog();
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orvane::app
