#pragma once

#include "platform/log/applog.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <memory>

namespace orvane::app::testing {

// A private log in a temporary folder, and the messages it got in one area since this tail
// was made (or last read). Pass log() to what the test watches.
class LogTail {
public:
    explicit LogTail(LogArea logArea)
        : area(logArea), own(std::make_unique<AppLog>(dir.path(), false)) {}

    AppLog &log() { return *own; }

    QStringList messages() {
        own->flush();
        QFile f(own->filePath());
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
    QTemporaryDir dir;
    std::unique_ptr<AppLog> own;
    qint64 offset = 0;
};

} // namespace orvane::app::testing
