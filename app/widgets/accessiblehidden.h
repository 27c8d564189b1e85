#pragma once

class QWidget;

namespace orvane::app {

// Keeps a purely decorative widget out of the accessibility tree: assistive tools see it as
// invisible and without a role, so they skip it and read what lies over it.
void hideFromAccessibility(QWidget *widget);
bool isHiddenFromAccessibility(const QWidget *widget);

} // namespace orvane::app
