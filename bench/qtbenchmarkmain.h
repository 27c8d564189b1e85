#pragma once

// The main of a Qt widget benchmark: offscreen unless the caller names a platform
// (QT_QPA_PLATFORM=xcb under a desktop), the application, then Google Benchmark.

#include <QApplication>
#include <QByteArray>

#include <benchmark/benchmark.h>

#include <functional>

namespace orvane::app::bench {

// `withApp` runs once the application exists, before the first benchmark.
inline int runQtBenchmarks(int argc, char **argv, const std::function<void()> &withApp = {}) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (withApp)
        withApp();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

} // namespace orvane::app::bench
