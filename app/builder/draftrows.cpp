/*
 * Works out the colour strip's geometry and turns a dragged row's index into text and back.
 * Lengths become widths, widths become segments placed from the left, and two such layouts are
 * blended by matching block ids, so a block can change its place and still be followed. The
 * functions keep no state between calls, so the strip can ask again on each paint.
 */
#include "builder/draftrows.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

// Blocks of 30 and 10 minutes in a width of 203 leave 203 - 3 = 200 to share, giving 150 and 50.
// The 8-point minimum is not taken from the other segments, so with very short blocks the sum can
// exceed the width.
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
    // At least 1, so a draft whose lengths are all zero does not divide by zero; its dealt blocks
    // then get the minimum width.
    total = std::max(1.0, total);
    // The gaps and the total count blocks not dealt yet as well, so a segment already showing
    // keeps its width while the next ones come in.
    for (std::size_t i = 0; i < minutes.size(); ++i)
        if (static_cast<std::int64_t>(i) < revealed)
            out[i] = std::max(
                8.0, room * static_cast<double>(std::max<std::int64_t>(0, minutes[i])) / total);
    return out;
}

std::vector<StripSegment> draftStripLayout(const std::vector<StripBlock> &blocks, int revealed,
                                           double width) {
    std::vector<std::int64_t> minutes;
    minutes.reserve(blocks.size());
    for (const StripBlock &b : blocks)
        minutes.push_back(b.minutes);
    const std::vector<double> widths = draftStripWidths(minutes, revealed, width);
    std::vector<StripSegment> out;
    out.reserve(blocks.size());
    double x = 0;
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // A dealt segment is at least 8 wide, so a width of 0 can only mean not dealt. Such a
        // block does not move x on: with widths 150 and 50 the second starts at 153.
        const bool shown = widths[i] > 0;
        out.push_back({blocks[i].id, blocks[i].color, x, widths[i], shown ? 1.0 : 0.0});
        if (shown)
            x += widths[i] + draftStripGap;
    }
    return out;
}

std::vector<StripSegment> draftStripBlend(const std::vector<StripSegment> &from,
                                          const std::vector<StripSegment> &to, double progress) {
    // A progress that is not a finite number counts as arrived, which keeps it out of every
    // coordinate.
    if (!std::isfinite(progress))
        progress = 1;
    const auto mix = [progress](double a, double b) { return a + (b - a) * progress; };
    const auto find = [](const std::vector<StripSegment> &list, const Uuid &id) {
        return std::find_if(list.begin(), list.end(),
                            [&](const StripSegment &s) { return s.id == id; });
    };
    std::vector<StripSegment> out;
    out.reserve(from.size() + to.size());
    for (const StripSegment &t : to) {
        const auto f = find(from, t.id);
        // A new block starts at its final x with no width, so it grows where it belongs instead of
        // sliding in.
        const StripSegment start = f != from.end() ? *f : StripSegment{t.id, t.color, t.x, 0, 0};
        // Past 1 the mix overshoots: a width going from 20 to 0 would be -2 at 1.1, so widths stop
        // at 0 and opacity stays between 0 and 1.
        out.push_back({t.id, t.color, mix(start.x, t.x), std::max(0.0, mix(start.width, t.width)),
                       std::clamp(mix(start.opacity, t.opacity), 0.0, 1.0)});
    }
    for (const StripSegment &f : from)
        if (find(to, f.id) == to.end())
            out.push_back({f.id, f.color, f.x, std::max(0.0, mix(f.width, 0)),
                           std::clamp(mix(f.opacity, 0), 0.0, 1.0)});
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
    // Refuses the prefix alone and a sign without digits.
    if (at == rest.size())
        return std::nullopt;
    for (qsizetype i = at; i < rest.size(); ++i)
        if (rest[i] < u'0' || rest[i] > u'9')
            return std::nullopt;
    bool ok = false;
    const qlonglong value = rest.toLongLong(&ok, 10);
    // Digits alone can still name a number too large for 64 bits. A negative one such as
    // "orvane-ai:-1" is returned as -1, so the caller has to check the range.
    if (!ok)
        return std::nullopt;
    return value;
}

// Built anew on each call, so the titles follow the current language. BlockMode::onlyApps is not
// offered, though a block may have it.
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
