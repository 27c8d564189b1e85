#pragma once

#include <QString>

class QWidget;

namespace orvane::app {

// Whether the keyboard focus sits in a field that takes typed text: the popover's own keys
// (Space, Ctrl+digit, Ctrl+.) stand back then, so typing never starts, stops or switches.
bool textFieldHasFocus();

// A menu item's text shown as it stands: Qt reads "&" as the mark of an accelerator key.
QString menuText(const QString &text);

} // namespace orvane::app
