#pragma once

#include "theme/spring.h"

#include <QEasingCurve>

class QWidget;

namespace orvane::app {

// How an item of a group comes in when it first shows: after `delay` seconds it fades in and
// rises by `offset` points to its place, with the spring, or under reduce motion with a plain
// ease-out of `seconds` that does not move it.
struct StaggerTiming {
    double delay = 0;
    double offset = 0;
    bool spring = true;
    double seconds = 0;

    friend bool operator==(const StaggerTiming &, const StaggerTiming &) = default;
};

inline constexpr Spring staggerSpring{0.45, 0.85};

// Items start 0.05 s apart; from the eleventh on they start together, 0.5 s after the first.
// A negative index counts as the first.
StaggerTiming staggerTiming(int index, bool reduceMotion);

// Makes `item` come in by staggerTiming the next time it shows (at once when it is on screen
// already). It is drawn invisible until then; once in, the helper removes itself and the item
// draws as ever. Asking again while it comes in starts it afresh.
void staggerIn(QWidget *item, int index);
// The same with a timing and a spring of the caller's own (a group that comes in its own way).
void staggerIn(QWidget *item, const StaggerTiming &timing, const QEasingCurve &springCurve);
// Whether the item has finished coming in (or never had the helper).
bool hasStaggeredIn(const QWidget *item);

} // namespace orvane::app
