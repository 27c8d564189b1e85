#pragma once

#include "orvane/model/profile.h"

#include <QString>

#include <cstdint>

namespace orvane::app {

// The built-in names the kit's factories take ready-made, in the current language.
struct BuiltInNames {
    BuiltInNames() = delete;

    // The three sample blocks of Profile::starterProfiles.
    static StarterProfileNames starterProfiles();
    // The name of Routine::focusThenMove: "Coding → Rest ×2 → Health". The block's name is
    // inserted as typed, in the same single pass as the number, so a "%2" in it stays text.
    static std::string focusThenMove(const std::string &blockName, std::int64_t rounds);
};

} // namespace orvane::app
