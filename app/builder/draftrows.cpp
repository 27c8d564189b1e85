#include "builder/draftrows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

std::vector<double> draftStripWidths(const std::vector<std::int64_t> &minutes, int revealed,
                                     double width) {
    std::vector<double> out(minutes.size(), 0.0);
    if (minutes.empty())
        return out;
    if (!std::isfinite(width) || width < 0)
        width = 0;
    const double room =
        std::max(0.0, width - draftStripGap * static_cast<double>(minutes.size() - 1));
    // Negative lengths count as none; the sum saturates rather than wraps.
    double total = 0;
    for (std::int64_t m : minutes)
        total += static_cast<double>(std::max<std::int64_t>(0, m));
    total = std::max(1.0, total);
    for (std::size_t i = 0; i < minutes.size(); ++i)
        if (static_cast<std::int64_t>(i) < revealed)
            out[i] = std::max(
                8.0, room * static_cast<double>(std::max<std::int64_t>(0, minutes[i])) / total);
    return out;
}

QString draftRowDragText(int index) {
    return QStringLiteral("orvane-ai:") + QString::number(index);
}

std::optional<std::int64_t> readDraftRowDrag(const QString &text) {
    static const QString prefix = QStringLiteral("orvane-ai:");
    if (!text.startsWith(prefix))
        return std::nullopt;
    const QStringView rest = QStringView(text).mid(prefix.size());
    qsizetype at = 0;
    if (at < rest.size() && (rest[at] == u'+' || rest[at] == u'-'))
        ++at;
    if (at == rest.size())
        return std::nullopt;
    for (qsizetype i = at; i < rest.size(); ++i)
        if (rest[i] < u'0' || rest[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong value = rest.toLongLong(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

std::vector<DraftModeItem> draftModeItems() {
    return {
        {BlockMode::blockApps, QStringLiteral("laptopcomputer"),
         QCoreApplication::translate("StarterLibrary", "Focus")},
        {BlockMode::allApps, QStringLiteral("cup.and.saucer.fill"),
         QCoreApplication::translate("StarterLibrary", "Rest")},
        {BlockMode::blockAll, QStringLiteral("figure.walk"),
         QCoreApplication::translate("StarterLibrary", "Walk")},
        {BlockMode::mediaOnly, QStringLiteral("play.rectangle.fill"),
         QCoreApplication::translate("StarterLibrary", "Video")},
    };
}

} // namespace orvane::app
