#pragma once

#include "content/mood.h"
#include "orvane/util/date.h"

#include <QString>

#include <functional>
#include <map>
#include <optional>

class QSettings;

namespace orvane::app {

// Which scene a mood shows for one phase: one phase keeps one scene however often it is asked,
// the next phase of the same mood never repeats the scene before it, and the very first phase
// of a mood shows its base look. The last scene of each mood with several scenes is kept in
// the settings under "moodScene.<mood>", so it is not repeated after a relaunch either.
//
// The app keeps one MoodVariety for the whole process, so the cue, the break screen and the
// popover's wash of the same phase agree.
class MoodVariety {
public:
    // Draws uniformly from 0 … n-1.
    using Draw = std::function<int(int n)>;

    // `settings` must outlive this object. Without a draw, the system's random generator.
    explicit MoodVariety(QSettings &settings, Draw draw = {});

    // The scene to show for `mood` in the phase that started at `startedAt`.
    int scene(Mood mood, std::optional<Date> startedAt);

    static QString settingsKey(Mood mood);

private:
    struct Pick {
        std::optional<Date> startedAt;
        int scene = 0;
    };

    QSettings &settings_;
    Draw draw_;
    std::map<Mood, Pick> picked_;
};

} // namespace orvane::app
