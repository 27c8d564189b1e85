/*
 * Puts a block mode, or a whole draft, into translated sentences; the summary sorts blocks into
 * work and breaks by mode alone, whatever their names.
 */
#include "builder/draftwords.h"

#include "content/countnumber.h"
#include "content/timeformat.h"

#include <algorithm>

namespace orvane::app {

QString DraftWords::plain(BlockMode mode) {
    // There is no default case, so a compiler can warn when a new mode lacks its text; a value
    // outside the enum falls through to an empty string.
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
    // Cast before subtracting, to keep the arithmetic signed. Blocks of blockApps, allApps and
    // mediaOnly give 2 work blocks and 3 - 2 = 1 break.
    const auto breaks = static_cast<qint64>(draft.blocks.size()) - work;
    // One pass over the placeholders.
    //: %1 is the timeline's length ("1 h 30 min"), %2 is "%n work blocks" and %3 is "%n breaks".
    return tr("Here is %1: %2 and %3. Change anything below, or ask me.")
        .arg(durationText(draft.blockMinutes()), tr("%n work blocks", nullptr, shownCount(work)),
             tr("%n breaks", nullptr, shownCount(breaks)));
}

} // namespace orvane::app
