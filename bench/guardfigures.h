#pragma once

// What the guard benchmarks share: the summary of a run's times and the process's own CPU,
// and the event loop run as the app runs it between events.

#include <QEventLoop>
#include <QTimer>

#include <sys/resource.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <vector>

namespace orvane::bench {

struct Figures {
    double median, p95, max;
    int failures;
};

inline Figures summarise(std::vector<double> ms, int failures) {
    std::sort(ms.begin(), ms.end());
    if (ms.empty())
        return {0, 0, 0, failures};
    const auto at = [&](double q) {
        const size_t i = std::min(ms.size() - 1, size_t(std::ceil(q * double(ms.size())) - 1));
        return ms[i];
    };
    const double median =
        ms.size() % 2 ? ms[ms.size() / 2] : (ms[ms.size() / 2 - 1] + ms[ms.size() / 2]) / 2;
    return {median, at(0.95), ms.back(), failures};
}

// This process's user and system time, in seconds.
inline double cpuSeconds() {
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_utime.tv_sec + u.ru_stime.tv_sec) +
           double(u.ru_utime.tv_usec + u.ru_stime.tv_usec) / 1e6;
}

// Runs the event loop, sleeping between events as the app does.
inline void pump(double seconds) {
    QEventLoop loop;
    QTimer::singleShot(int(seconds * 1000), &loop, &QEventLoop::quit);
    loop.exec();
}

} // namespace orvane::bench
