#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

namespace orvane::bench {

// The machine's load over the last 1, 5 and 15 minutes, printed beside each figure: figures
// from a busy machine run high.
inline QByteArray loadAverage() {
    QFile f(QStringLiteral("/proc/loadavg"));
    if (!f.open(QIODevice::ReadOnly))
        return "unknown";
    const QList<QByteArray> fields = f.readAll().simplified().split(' ');
    return fields.size() >= 3 ? fields[0] + ' ' + fields[1] + ' ' + fields[2] : "unknown";
}

} // namespace orvane::bench
