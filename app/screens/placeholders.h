#pragma once

// Plain stand-ins for the break screen and the cue until their designed views land: they show
// what the session needs the user to see, and nothing else.

#include "content/moodcueinfo.h"

class QWidget;

namespace orvane::app {

class SessionController;

// One break panel's content: what to do, and the time until the break ends.
QWidget *makeBreakPlaceholder(SessionController &controller, bool isPrimary);
// One cue: its word and title.
QWidget *makeCuePlaceholder(const MoodCueInfo &info);

} // namespace orvane::app
