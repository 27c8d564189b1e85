#pragma once

#include <QPixmap>
#include <QRectF>
#include <QString>

class QPainter;

namespace orvane::app {

// The owl mascot's pictures, one SVG per picture name ("Mascot", "MascotOpen",
// "MascotFocus", …), rendered at the size asked and kept for the next frame.
class MascotImages {
public:
    static bool exists(const QString &name);
    // The picture scaled to fit `target` (it is square), centred; nothing for an unknown name.
    static void paint(QPainter &painter, const QRectF &target, const QString &name);
    // The picture rendered at `pixels` device pixels square.
    static QPixmap pixmap(const QString &name, int pixels);
};

} // namespace orvane::app
