#pragma once

// Blocks of a library for the tests of the library's rules, with readable ids.

#include "plan_support.h"

#include "orvane/model/profile.h"

#include <cstdint>
#include <optional>
#include <string>

namespace orvane::test {

// A block of the library with the id counted(100 + n), far from those a test's maker hands out.
inline Profile libraryBlock(std::uint8_t n, std::string name, BlockMode mode = BlockMode::onlyApps,
                            std::int64_t minutes = 25) {
    Profile p = Profile::block(mode, std::move(name), "star", minutes, {}, movement::TimerOnly{60},
                               std::nullopt, false);
    p.id = counted(static_cast<std::uint8_t>(100 + n));
    return p;
}

} // namespace orvane::test
