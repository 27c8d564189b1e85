#pragma once

class QWidget;

namespace orvane::app {

// Brings `widget` in with an opacity that follows the library's spring: how a part that a
// choice shows (the lower panel of a new rule, the exercise row) comes in. Under reduce motion
// it is there at once. The effect goes as soon as the widget is whole, so a widget at rest is
// painted as before; a second call while it comes in starts it again.
void fadeIn(QWidget *widget);
// Whether `widget` is still coming in.
bool isFadingIn(const QWidget *widget);

} // namespace orvane::app
