#pragma once

#include "content/mood.h"
#include "content/moodcueinfo.h"

#include <orvane/util/date.h>

namespace orvane::app {

// How long a cue stays before it hides, by its mood.
Seconds cueDisplaySeconds(Mood mood);

// The island at the top of the main screen that names a new phase; it never takes the focus,
// lets clicks through and hides by itself.
class CuePresenter {
public:
    virtual ~CuePresenter() = default;
    // Shows one cue, replacing the one on screen; it hides by itself after its mood's time.
    virtual void show(const MoodCueInfo &info) = 0;
    // Fades the cue out.
    virtual void hide() = 0;
};

} // namespace orvane::app
