#pragma once

// Shared by the idle, notification and sound tests: a clock the test moves by hand and a
// private log whose lines can be read back.

#include "content/wallclock.h"
#include "orvane/util/date.h"
#include "platform/log/applog.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace orvane::app::test {

class ManualClock {
public:
    explicit ManualClock(orvane::Date start = orvane::makeUTCDate(2026, 12, 18, 9, 0, 0))
        : now_(std::make_shared<orvane::Date>(start)) {}

    orvane::Date now() const { return *now_; }
    void advance(double seconds) { *now_ = orvane::addSeconds(*now_, seconds); }
    // A function the adapters can keep; it follows every later advance.
    WallClock function() const {
        return [now = now_] { return *now; };
    }

private:
    std::shared_ptr<orvane::Date> now_;
};

// A log of its own in a temporary folder, kept out of the system log.
class TestLog {
public:
    TestLog() : log_(std::make_unique<AppLog>(dir_.path(), false)) {}

    AppLog &log() { return *log_; }

    // "<LEVEL> [<area>] <message>" for every line written so far, e.g.
    // "INFO  [idle] Away: screen locked".
    QStringList lines() {
        log_->flush();
        QFile f(log_->filePath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly))
            return out;
        for (const QString &line : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'))) {
            if (line.size() < 24)
                continue;
            // Drop the time stamp and the thread tag.
            QString rest = line.mid(24);
            const qsizetype tag = rest.indexOf(QStringLiteral("] ("));
            const qsizetype after = rest.indexOf(QStringLiteral(") "), tag);
            if (tag >= 0 && after >= 0)
                rest = rest.left(tag + 1) + rest.mid(after + 1);
            out << rest;
        }
        return out;
    }

private:
    QTemporaryDir dir_;
    std::unique_ptr<AppLog> log_;
};

} // namespace orvane::app::test
