/*
 * Builds n entries laid end to end in time, each field but the random ids picked by the entry's
 * index, so two calls with the same n differ only in those ids.
 */
#pragma once

// A large session log shaped like a real one: five blocks taking turns, most entries with their
// optional fields, some with a movement result.
#include "orvane/model/sessionlogentry.h"

#include <string>
#include <utility>
#include <vector>

namespace orvane {

inline std::vector<SessionLogEntry> makeLog(std::size_t n) {
    const std::vector<std::pair<std::string, std::string>> blocks = {
        {"Deep work", "chevron.left.forwardslash.chevron.right"},
        {"Writing the report", "pencil.line"},
        {"Reading", "book"},
        {"Stretch", "figure.walk"},
        {"Coffee", "cup.and.saucer"},
    };
    std::vector<Uuid> blockIDs;
    // Drawn once per call, so the entries of one block share an id.
    for (std::size_t i = 0; i < blocks.size(); ++i)
        blockIDs.push_back(Uuid::random());

    std::vector<SessionLogEntry> log;
    log.reserve(n);
    Date t = makeUTCDate(2024, 1, 1, 8);
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t b = i % blocks.size();
        SessionLogEntry e;
        e.id = Uuid::random();
        e.profileID = blockIDs[b];
        e.device = i % 50 == 0 ? DeviceKind::iPhone : DeviceKind::mac;
        e.startedAt = t;
        // Lengths run from 1500 to 1506 s, and this end is the next entry's start: no gaps, no
        // overlaps.
        t = addSeconds(t, 25 * 60 + static_cast<double>(i % 7));
        e.endedAt = t;
        e.kind = b == 3 ? BlockKind::moveBreak : b == 4 ? BlockKind::freeBreak : BlockKind::focus;
        e.outcome = i % 11 == 0 ? Outcome::skipped : Outcome::completed;
        // Focus and free break entries get a result too when i divides by 3.
        if (e.kind == BlockKind::moveBreak || i % 3 == 0)
            e.movement = MovementResult{{}, {}, 60 + static_cast<std::int64_t>(i % 30)};
        // Ten is a multiple of the five blocks, so i = 0, 10, 20 all fall on block 0, keeping only
        // profileID.
        if (i % 10 != 0) {
            e.blockID = blockIDs[b];
            e.blockName = blocks[b].first;
            e.blockSymbol = blocks[b].second;
        }
        log.push_back(std::move(e));
    }
    return log;
}

} // namespace orvane
