#pragma once

#include "orvane/model/routine.h"
#include "orvane/model/strictness.h"
#include "orvane/session/sessionsettings.h"
#include "orvane/util/uuid.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane {

// What a session plays: a copy taken at the start, so later edits of the timeline do not
// reach a running session.
struct SessionConfig {
    std::optional<Uuid> routineID; // none when the steps were made from a single block
    std::string name;
    std::vector<RoutineStep> steps;
    bool loops = false;
    Strictness strictness = Strictness::gentle;
    SessionSettings settings;

    friend bool operator==(const SessionConfig &, const SessionConfig &) = default;

    // Plays a timeline; its symbol and colour are not carried.
    static SessionConfig make(const Routine &routine, SessionSettings settings);
    // Plays one block as its classic looping timeline, without a routineID.
    static SessionConfig make(const Profile &profile, SessionSettings settings);

    // steps[i] when i is an index of the steps; otherwise none.
    const RoutineStep *step(std::int64_t i) const;
    bool hasStep(std::int64_t i) const {
        return i >= 0 && static_cast<std::uint64_t>(i) < steps.size();
    }
    // The index after i: i + 1 while that is a step; else 0 when the config loops and some
    // step lasts longer than 0 minutes; else none. An i that is no index of the steps gives none,
    // so a broken stored index never wraps around or overflows.
    std::optional<std::int64_t> next(std::int64_t after) const;
};

} // namespace orvane
