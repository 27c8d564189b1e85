#pragma once

// What the tests of widgets that keep a picture of themselves share: the widget as it reaches
// the screen, drawn over black the way its window would draw it.

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <QWidget>

namespace orvane::app::testing {

inline QImage onScreen(QWidget &widget) {
    QImage image(widget.size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::black);
    QPainter p(&image);
    widget.render(&p, QPoint(), QRegion(), QWidget::DrawWindowBackground);
    return image;
}

} // namespace orvane::app::testing
