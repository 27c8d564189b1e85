#pragma once

#include <QString>

#include <cstdint>
#include <memory>
#include <optional>

namespace orvane::app {

// Where a log line comes from; the raw value is written in brackets.
enum class LogArea { app, session, blocking, store, breaks, ui, idle, notify, sound, ai, media };

// The five levels of the system log. info/debug are written "INFO ", defaultLevel (warnings
// and refusals) "WARN ", error/fault "ERROR".
enum class LogType { debug, info, defaultLevel, error, fault };

QString toString(LogArea area);
// The area whose raw value is `text`, or none.
std::optional<LogArea> logAreaFromString(const QString &text);

// The one plain-text log: "<time> <LEVEL> [<area>] (<thread>) <message>" per line, moved to
// "Orvane.old.log" when it would pass 5,000,000 bytes, every message also sent to syslog.
// write() is callable from any thread and returns at once: formatting and I/O run on the log's
// own thread, in the order the lines reached it.
class AppLog {
public:
    static constexpr qint64 rotationBytes = 5'000'000;

    // The folder of the app's log: $XDG_STATE_HOME/Orvane (default ~/.local/state/Orvane).
    static QString defaultFolder();

    // A log writing into `folder`. The app makes one, in defaultFolder(), and hands it to
    // everything that writes lines. `toSyslog` false keeps the system log out of test runs.
    explicit AppLog(const QString &folder, bool toSyslog = true);
    ~AppLog();
    AppLog(const AppLog &) = delete;
    AppLog &operator=(const AppLog &) = delete;

    // One line for each message: characters in it that act on a line (line feeds, escape
    // sequences, bidi controls) are written as readable escapes ("\n", "\x1B", "\u202E").
    void write(LogType type, LogArea area, const QString &message);
    // Blocks until every line written before the call is in the file and on the disk. Each line
    // reaches the file as soon as the log's thread has written it; only the disk waits for this.
    void flush();
    // How many lines, counted from the log's creation, a completed flush has put on the disk.
    std::uint64_t linesOnDisk() const;

    void info(LogArea area, const QString &message) { write(LogType::info, area, message); }
    void warn(LogArea area, const QString &message) { write(LogType::defaultLevel, area, message); }
    void error(LogArea area, const QString &message) { write(LogType::error, area, message); }

    QString folder() const;
    QString filePath() const;
    QString oldFilePath() const;

private:
    struct Impl;
    std::unique_ptr<Impl> d;
};

} // namespace orvane::app
