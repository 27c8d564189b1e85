/*
 * Works out what the tray shows from a session state and a moment, keeping nothing between calls.
 * MenuBarLabel::of() picks the image by phase and takes the number from minutesLeft();
 * symbolName() and minutesText() then turn the label's parts into strings.
 */
#include "shell/menubarlabel.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

// Rounding up means 61 seconds give 2 and the last second still gives 1. Values that are not
// finite return 0 before the cast, since converting them to an integer is undefined.
std::int64_t minutesLeft(const SessionState &state, Date now) {
    double seconds = 0;
    if (const auto *paused = std::get_if<phase::Paused>(&state.phase))
        seconds = remainingSeconds(paused->resuming);
    else if (state.phaseEndsAt)
        seconds = std::max(0.0, secondsBetween(now, *state.phaseEndsAt));
    if (!std::isfinite(seconds) || seconds <= 0)
        return 0;
    return static_cast<std::int64_t>(std::ceil(seconds / 60.0));
}

// std::visit needs an overload for every phase, so a newly added phase does not compile until it
// has a label here.
MenuBarLabel MenuBarLabel::of(const SessionState &state, Date now) {
    struct Visitor {
        const SessionState &s;
        Date now;
        MenuBarLabel operator()(const phase::Idle &) const { return {}; }
        MenuBarLabel operator()(const phase::Focus &) const { return ring(false); }
        MenuBarLabel operator()(const phase::FreeBreak &) const {
            return {LabelImage::cup, minutesLeft(s, now)};
        }
        MenuBarLabel operator()(const phase::BreakPending &) const {
            return {LabelImage::figureStand, std::nullopt};
        }
        MenuBarLabel operator()(const phase::BreakVerified &) const {
            return {LabelImage::figureWalk, minutesLeft(s, now)};
        }
        MenuBarLabel operator()(const phase::ReadyForNext &) const {
            return {LabelImage::forward, std::nullopt};
        }
        MenuBarLabel operator()(const phase::Paused &) const { return ring(true); }
        MenuBarLabel ring(bool dashed) const {
            // A progress of 0.25 leaves 0.75 of the ring. The finite check comes first because
            // std::clamp would let a NaN through.
            const double left = 1.0 - s.progress(now);
            return {LabelImage::ring, minutesLeft(s, now),
                    std::isfinite(left) ? std::clamp(left, 0.0, 1.0) : 0.0, dashed};
        }
    };
    return std::visit(Visitor{state, now}, state.phase);
}

QString MenuBarLabel::symbolName(LabelImage image) {
    switch (image) {
    case LabelImage::appIcon:
    case LabelImage::ring:
        return {};
    case LabelImage::cup:
        return QStringLiteral("cup.and.saucer");
    case LabelImage::figureStand:
        return QStringLiteral("figure.stand");
    case LabelImage::figureWalk:
        return QStringLiteral("figure.walk");
    case LabelImage::forward:
        return QStringLiteral("forward.circle");
    }
    return {};
}

QString MenuBarLabel::minutesText() const {
    // Tests for a missing number, not for zero: 0 minutes still reads "0m".
    if (!minutes)
        return {};
    return QCoreApplication::translate("MenuBarLabel", "%1m").arg(*minutes);
}

} // namespace orvane::app
