// A timeline the builder drafted, put into the library: blocks the library already has are
// reused, the rest made, and the timeline saved and selected.
#include "controller/sessioncontroller.h"

#include "content/personapack.h"
#include "content/plannames.h"
#include "content/timeformat.h"

#include "orvane/library/draftadoption.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {

Routine SessionController::add(const DraftTimeline &draft) {
    DraftAdoptionTexts texts;
    texts.names = localisedPlanNames();
    texts.copySuffix = QCoreApplication::translate("SessionController", " copy").toStdString();
    texts.duration = [](std::int64_t minutes) { return durationText(minutes).toStdString(); };
    texts.distractions = PersonaPack::distractions();
    const DraftAdoption adopted = adoptDraft(profiles_, routines_, draft, texts, env_.makeID);
    for (const Profile &made : adopted.newBlocks)
        save(made);
    save(adopted.timeline);
    setSelectedRoutineID(adopted.timeline.id);
    // What save() keeps is the timeline with its steps linked to their blocks.
    const auto saved = std::find_if(routines_.begin(), routines_.end(),
                                    [&](const Routine &r) { return r.id == adopted.timeline.id; });
    return saved != routines_.end() ? *saved : adopted.timeline;
}

} // namespace orvane::app
