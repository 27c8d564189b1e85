#pragma once

#include "orvane/plan/planassembler.h"

#include <cstdint>
#include <memory>

namespace orvane::test {

// Ids 1, 2, 3, … so drafts compare equal run after run.
inline MakeId countingIds() {
    auto next = std::make_shared<std::uint8_t>(0);
    return [next] {
        Uuid u;
        u.bytes[15] = ++*next;
        return u;
    };
}

// The n-th id countingIds() hands out.
inline Uuid counted(std::uint8_t n) {
    Uuid u;
    u.bytes[15] = n;
    return u;
}

inline PlanIntent::Task task(std::string name, bool video = false, std::int64_t minutes = 0) {
    return PlanIntent::Task{.name = std::move(name), .minutes = minutes, .video = video};
}

} // namespace orvane::test
