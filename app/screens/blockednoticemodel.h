#pragma once

#include "platform/ports/blockednoticepresenter.h"
#include "theme/outsidename.h"

#include <QString>

#include <cstdint>

namespace orvane::app {

// What the blocked-app notice says and shows, from what the controller handed over. Every
// number is made safe here, before it becomes an integer or a width: the view only draws it.
struct BlockedNoticeModel {
    QString headline;
    QString timeLine;
    // How much of the block bar is filled, 0…1 (NaN counts as 0).
    double barFraction = 0;
    // The block done in whole per cent, as the block bar's text shows it: not limited to
    // 0…100, but a value that is not a finite number shows 0.
    std::int64_t percent = 0;
    QString percentText;
    // The try dots: none before the second try, at most five.
    int dots = 0;
    QString triesHelp; // empty without dots
    QString backTitle;
    bool offersAllow = false;
    QString allowTitle; // the name as in the sentences; the button keeps it free of mnemonics
    QString allowHelp;
    QString accessibleLabel;

    friend bool operator==(const BlockedNoticeModel &, const BlockedNoticeModel &) = default;
};

// The app's and the block's names go into the texts isolated, each elided to `room` where one
// is given (the view gives its column), so a long name cannot make the card taller than a
// screen.
BlockedNoticeModel makeBlockedNoticeModel(const BlockedNoticeContent &content,
                                          const std::optional<NameRoom> &room = std::nullopt);

// The filled part of the block bar on a track `trackWidth` points wide: never narrower than
// six points, so a block just begun still shows where the bar starts.
double blockBarFillWidth(double trackWidth, double fraction);

inline constexpr int maxTryDots = 5;

} // namespace orvane::app
