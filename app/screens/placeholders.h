#pragma once

// A plain stand-in for the cue until its designed view lands: it shows what the session needs
// the user to see, and nothing else.

#include "content/moodcueinfo.h"

class QWidget;

namespace orvane::app {

// One cue: its word and title.
QWidget *makeCuePlaceholder(const MoodCueInfo &info);

} // namespace orvane::app
