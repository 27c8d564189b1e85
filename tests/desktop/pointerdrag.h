#pragma once

#include <QPoint>
#include <QProcess>
#include <QStringList>

#include <memory>

namespace orvane::app::testing {

// Press at `from`, move past the drag distance, travel to `to` in a few steps, wait there for
// `holdSeconds`, release: a real drag with xdotool. Runs on its own, so the test's event loop
// (and Qt's drag loop) keep going meanwhile; wait for the process to finish.
inline std::unique_ptr<QProcess> dragWithPointer(QPoint from, QPoint to, double holdSeconds) {
    const auto point = [](QPoint p) {
        return QStringList{QString::number(p.x()), QString::number(p.y())};
    };
    QStringList args{QStringLiteral("mousemove")};
    args << point(from) << QStringLiteral("sleep") << QStringLiteral("0.3")
         << QStringLiteral("mousedown") << QStringLiteral("1") << QStringLiteral("sleep")
         << QStringLiteral("0.2");
    for (int i = 1; i <= 6; ++i) {
        const QPoint p = from + (to - from) * i / 6 + QPoint(0, i < 6 ? 12 : 0);
        args << QStringLiteral("mousemove") << point(p) << QStringLiteral("sleep")
             << QStringLiteral("0.15");
    }
    args << QStringLiteral("mousemove") << point(to) << QStringLiteral("sleep")
         << QString::number(holdSeconds) << QStringLiteral("mouseup") << QStringLiteral("1");
    auto process = std::make_unique<QProcess>();
    process->setStandardOutputFile(QProcess::nullDevice());
    process->setStandardErrorFile(QProcess::nullDevice());
    process->start(QStringLiteral("xdotool"), args);
    return process;
}

} // namespace orvane::app::testing
