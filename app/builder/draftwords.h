#pragma once

#include "orvane/plan/drafttimeline.h"

#include <QCoreApplication>
#include <QString>

namespace orvane::app {

// The texts the builder derives from a draft or a block mode, in the current language.
class DraftWords {
    Q_DECLARE_TR_FUNCTIONS(DraftWords)

public:
    DraftWords() = delete;

    // One line that says what a block of the mode does: "Distracting apps are hidden".
    static QString plain(BlockMode mode);
    // The reply to a new draft: "Here is 1 h 55 min: 2 work blocks and 1 breaks. Change
    // anything below, or ask me." Work blocks are those that keep the user at work (only
    // apps, blocked apps, media); every other block is a break.
    static QString summary(const DraftTimeline &draft);
};

} // namespace orvane::app
