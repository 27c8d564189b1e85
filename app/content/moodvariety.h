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
// popover's wash of the same phase agree. A scene is chosen as one of them opens, and a save of
// the settings waits for the disk: the app keeps its choices until it quits, so that opening a
// window never waits for a busy disk.
class MoodVariety {
public:
    // Draws uniformly from 0 … n-1.
    using Draw = std::function<int(int n)>;
    // When a chosen scene goes into the settings.
    enum class Keep { atOnce, untilFlushed };

    // `settings` must outlive this object. Without a draw, the system's random generator.
    explicit MoodVariety(QSettings &settings, Draw draw = {}, Keep keep = Keep::atOnce);

    // The scene to show for `mood` in the phase that started at `startedAt`.
    int scene(Mood mood, std::optional<Date> startedAt);

    static QString settingsKey(Mood mood);

    // Puts the scenes kept since the last flush into the settings.
    void flush();

private:
    struct Pick {
        std::optional<Date> startedAt;
        int scene = 0;
    };

    QSettings &settings_;
    Draw draw_;
    Keep keep_;
    std::map<Mood, Pick> picked_;
    // Chosen, not yet in the settings, by key.
    std::map<QString, int> kept_;
};

} // namespace orvane::app
