/*
 * Wraps a step's content in a frameless area that scrolls it vertically.
 */
#include "setup/stepscroll.h"

#include "widgets/overlayscrollbar.h"

#include <QScrollArea>

namespace orvane::app {

QScrollArea *stepScrollArea(QWidget *content) {
    auto *scroll = new QScrollArea;
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(content);
    scroll->viewport()->setAutoFillBackground(false);
    // setWidget() turns the content's background filling on, so it has to be turned off after that
    // call.
    content->setAutoFillBackground(false);
    new OverlayScrollBar(scroll);
    return scroll;
}

} // namespace orvane::app
