#pragma once

#include "orvane/session/sessionstate.h"
#include "orvane/util/date.h"

#include <QString>

#include <cstdint>
#include <optional>

namespace orvane::app {

// What the tray shows for one phase.
enum class LabelImage {
    appIcon,     // the "MenuBarIcon" artwork: nothing runs
    ring,        // the share of the block left
    cup,         // "cup.and.saucer": a free break
    figureStand, // "figure.stand": a movement break waits for the movement
    figureWalk,  // "figure.walk": the movement is done, the rest of the break is free
    forward,     // "forward.circle": the next block waits to be started
};

// The tray label of one moment: an image and, where the phase counts down, the minutes left.
struct MenuBarLabel {
    LabelImage image = LabelImage::appIcon;
    // Whole minutes left, rounded up; none where the phase shows no number.
    std::optional<std::int64_t> minutes;
    // The ring's share left, 0…1 (only for the ring).
    double ringFraction = 0;
    // A paused block's ring is drawn dashed.
    bool dashed = false;

    friend bool operator==(const MenuBarLabel &, const MenuBarLabel &) = default;

    static MenuBarLabel of(const SessionState &state, Date now);
    // The symbol name of a symbol image; empty for the app icon and the ring.
    static QString symbolName(LabelImage image);
    // "25m": the minutes as the label writes them; empty without minutes.
    QString minutesText() const;
};

// Seconds left of the phase: a pause's stored remainder; otherwise the time to the phase's end,
// not below 0, or 0 without an end. Rounded up to whole minutes.
std::int64_t minutesLeft(const SessionState &state, Date now);

} // namespace orvane::app
