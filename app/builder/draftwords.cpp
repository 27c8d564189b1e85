#include "builder/draftwords.h"

#include "content/timeformat.h"

#include <algorithm>

namespace orvane::app {

QString DraftWords::plain(BlockMode mode) {
    switch (mode) {
    case BlockMode::onlyApps:
        return tr("Only work apps are open");
    case BlockMode::blockApps:
        return tr("Distracting apps are hidden");
    case BlockMode::allApps:
        return tr("Free break, every app is open");
    case BlockMode::blockAll:
        return tr("Screen closes: get up and move");
    case BlockMode::mediaOnly:
        return tr("Only your video is on screen");
    }
    return {};
}

QString DraftWords::summary(const DraftTimeline &draft) {
    const auto work = std::count_if(draft.blocks.begin(), draft.blocks.end(), [](const auto &b) {
        return b.mode == BlockMode::onlyApps || b.mode == BlockMode::blockApps ||
               b.mode == BlockMode::mediaOnly;
    });
    const auto breaks = static_cast<qint64>(draft.blocks.size()) - work;
    // One pass over the placeholders.
    return tr("Here is %1: %2 work blocks and %3 breaks. Change anything below, or ask me.")
        .arg(durationText(draft.blockMinutes()), QString::number(work), QString::number(breaks));
}

} // namespace orvane::app
