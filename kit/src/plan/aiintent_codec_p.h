/*
 * Tells the codec which JSON key belongs to which member of a task and of the whole intent. Each
 * entry pairs the two, so a member can be renamed without changing the stored key.
 */
#pragma once

// Stored form of the model's answer; fields in ascending key order, as the codec writes them.

#include "orvane/plan/aiintent.h"

#include "store/codec_p.h"

namespace orvane::codec {

template <> struct Codec<AITask> {
    static constexpr auto fields() {
        return std::make_tuple(field("kind", &AITask::kind), field("minutes", &AITask::minutes),
                               field("name", &AITask::name));
    }
};

// The tasks list holds AITask values, which are described by the specialization above.
template <> struct Codec<AIIntent> {
    static constexpr auto fields() {
        return std::make_tuple(field("breakKind", &AIIntent::breakKind),
                               field("breakMinutes", &AIIntent::breakMinutes),
                               field("name", &AIIntent::name), field("repeats", &AIIntent::repeats),
                               field("tasks", &AIIntent::tasks),
                               field("totalMinutes", &AIIntent::totalMinutes),
                               field("workMinutes", &AIIntent::workMinutes));
    }
};

} // namespace orvane::codec
