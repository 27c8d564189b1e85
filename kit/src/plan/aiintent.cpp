/*
 * Turns the model's decoded answer into the PlanIntent used for planning: plain fields are copied
 * and the break kind is translated enum by enum. It also instantiates the codec for AIIntent.
 */
#include "orvane/plan/aiintent.h"

#include "plan/aiintent_codec_p.h"

namespace orvane {

PlanIntent AIIntent::intent() const {
    PlanIntent p;
    p.name = name;
    p.totalMinutes = totalMinutes;
    p.workMinutes = workMinutes;
    p.breakMinutes = breakMinutes;
    p.repeats = repeats;
    switch (breakKind) {
    case AIBreak::rest:
        p.breakStyle = PlanIntent::BreakStyle::rest;
        break;
    case AIBreak::walk:
        p.breakStyle = PlanIntent::BreakStyle::walk;
        break;
    case AIBreak::stretch:
        p.breakStyle = PlanIntent::BreakStyle::stretch;
        break;
    }
    p.tasks.reserve(tasks.size());
    // A plan task has just a video flag, so other kinds become false.
    for (const AITask &t : tasks)
        p.tasks.push_back(PlanIntent::Task{
            .name = t.name, .minutes = t.minutes, .video = t.kind == AITaskKind::video});
    return p;
}

ORVANE_CODEC_INSTANTIATE(AIIntent)

} // namespace orvane
