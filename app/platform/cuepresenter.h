#pragma once

#include <orvane/util/date.h>
#include <orvane/util/enumnames.h>

#include <functional>
#include <string_view>

class QWidget;

namespace orvane::app {

// How long a cue stays before it hides, by the name of its mood: "focus" 3.2 seconds, "rest"
// and "away" 4.5, every other mood 4.0.
Seconds cueDisplaySeconds(std::string_view moodName);
template <NamedEnum Mood> Seconds cueDisplaySeconds(Mood mood) {
    return cueDisplaySeconds(toString(mood));
}

// The island at the top of the main screen that names a new phase; it never takes the focus,
// lets clicks through and hides by itself.
class CuePresenter {
public:
    // Makes the cue's content; the presenter takes ownership of the widget.
    using ViewFactory = std::function<QWidget *()>;

    virtual ~CuePresenter() = default;
    // Shows one cue for `displaySeconds` (see cueDisplaySeconds), replacing the one on screen.
    virtual void show(Seconds displaySeconds, ViewFactory makeView) = 0;
    // Fades the cue out.
    virtual void hide() = 0;
};

} // namespace orvane::app
