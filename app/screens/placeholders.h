#pragma once

// A plain stand-in for the break screen until its designed view lands: it shows what the
// session needs the user to see, and nothing else.

class QWidget;

namespace orvane::app {

class SessionController;

// One break panel's content: what to do, and the time until the break ends.
QWidget *makeBreakPlaceholder(SessionController &controller, bool isPrimary);

} // namespace orvane::app
