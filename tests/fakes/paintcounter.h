#pragma once

#include <QEvent>
#include <QImage>
#include <QObject>
#include <QPaintEvent>
#include <QRegion>
#include <QWidget>

namespace orvane::app::testing {

// The paint events a widget got from its making on, and the region they covered together.
struct PaintCounter : QObject {
    explicit PaintCounter(QWidget *w) { w->installEventFilter(this); }
    bool eventFilter(QObject *, QEvent *e) override {
        if (e->type() == QEvent::Paint) {
            ++count;
            region += static_cast<QPaintEvent *>(e)->region();
        }
        return false;
    }
    int count = 0;
    QRegion region;
};

// The pixels that differ between two pictures of one widget outside the region it repainted:
// a repaint that leaves any out shows a stale picture there.
inline int changedOutside(const QImage &before, const QImage &after, const QRegion &repainted) {
    int outside = 0;
    for (int y = 0; y < after.height(); ++y)
        for (int x = 0; x < after.width(); ++x)
            if (after.pixel(x, y) != before.pixel(x, y) && !repainted.contains(QPoint(x, y)))
                ++outside;
    return outside;
}

} // namespace orvane::app::testing
