#pragma once

#include <QByteArray>
#include <QFile>
#include <QList>
#include <QString>

#include <ctime>

#include <sys/types.h>
#include <unistd.h>

namespace orvane::bench {

// Another process's user and system time so far, in seconds, threads that ended included.
// Its CPU clock counts nanoseconds; /proc's clock ticks of 10 ms would round an idle
// program's minute to 0 or 0.01 s. Negative when the process is gone.
inline double processCpuSeconds(qint64 pid) {
    clockid_t clock{};
    timespec t{};
    if (::clock_getcpuclockid(static_cast<pid_t>(pid), &clock) == 0 &&
        ::clock_gettime(clock, &t) == 0)
        return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
    QFile f(QStringLiteral("/proc/%1/stat").arg(pid));
    if (!f.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray text = f.readAll();
    // The name in parentheses may hold blanks: count fields after its end (utime, stime).
    const QList<QByteArray> fields = text.mid(text.lastIndexOf(')') + 2).split(' ');
    return (fields.value(11).toDouble() + fields.value(12).toDouble()) /
           static_cast<double>(::sysconf(_SC_CLK_TCK));
}

} // namespace orvane::bench
