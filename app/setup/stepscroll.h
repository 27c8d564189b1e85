#pragma once

class QScrollArea;
class QWidget;

namespace orvane::app {

// A vertical scroll area for a step's content: no frame, no horizontal scrolling, the page
// showing through, and the app's thin bar in place of the desktop's.
QScrollArea *stepScrollArea(QWidget *content);

} // namespace orvane::app
