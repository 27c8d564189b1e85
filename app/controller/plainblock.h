#pragma once

#include "orvane/model/profile.h"

#include <optional>
#include <string>

namespace orvane::app {

// A block of the plain settings: 25 minutes, gentle, a one-minute timer, paused when the user is
// away, no name, no mode and no apps, with a fresh id.
inline Profile plainBlock(std::string symbol) {
    return Profile{.id = Uuid::random(),
                   .name = "",
                   .symbol = std::move(symbol),
                   .focusMinutes = 25,
                   .shortBreakMinutes = 5,
                   .longBreakMinutes = 15,
                   .blocksBeforeLongBreak = 4,
                   .strictness = Strictness::gentle,
                   .movement = movement::TimerOnly{60},
                   .macBundleIDs = {},
                   .pausesWhenIdle = true,
                   .role = std::nullopt,
                   .media = std::nullopt,
                   .mode = std::nullopt,
                   .closesWholeBlock = std::nullopt,
                   .color = std::nullopt,
                   .startSound = std::nullopt};
}

} // namespace orvane::app
