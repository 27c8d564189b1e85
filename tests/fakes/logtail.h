#pragma once

#include "platform/log/applog.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

namespace orvane::app::testing {

// Sends the process-wide log into a temporary folder; call before anything writes to it.
inline bool redirectSharedLog() {
    static QTemporaryDir dir;
    qputenv("XDG_STATE_HOME", dir.path().toLocal8Bit());
    return true;
}

// The messages the process-wide log got in one area since this tail was made (or last read).
class LogTail {
public:
    explicit LogTail(LogArea logArea) : area(logArea) {
        AppLog::shared().flush();
        offset = QFile(AppLog::shared().filePath()).size();
    }

    QStringList messages() {
        AppLog::shared().flush();
        QFile f(AppLog::shared().filePath());
        QStringList out;
        if (!f.open(QIODevice::ReadOnly) || !f.seek(offset))
            return out;
        const QByteArray data = f.readAll();
        offset += data.size();
        const QString tag = QStringLiteral("[") + toString(area) + QStringLiteral("] (");
        for (const QString &line : QString::fromUtf8(data).split(QLatin1Char('\n'))) {
            const qsizetype at = line.indexOf(tag);
            if (at < 0)
                continue;
            const qsizetype close = line.indexOf(QStringLiteral(") "), at);
            if (close >= 0)
                out << line.mid(close + 2);
        }
        return out;
    }

private:
    LogArea area;
    qint64 offset = 0;
};

} // namespace orvane::app::testing
