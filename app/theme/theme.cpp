#include "theme/theme.h"

#include "orvane/util/numeric.h"

#include <QGuiApplication>
#include <QPalette>

#include <algorithm>

namespace orvane::app {

Theme Theme::fromPalette(const QPalette &palette) {
    return Theme(appearanceForLightness(palette.color(QPalette::Window).lightnessF()));
}

Theme Theme::current() {
    if (!qobject_cast<QGuiApplication *>(QCoreApplication::instance()))
        return Theme(Appearance::light);
    return fromPalette(QGuiApplication::palette());
}

QColor Theme::color(Rgb c) {
    QColor out =
        QColor::fromRgbF(static_cast<float>(c.red()), static_cast<float>(c.green()),
                         static_cast<float>(c.blue()), static_cast<float>(clampUnit(c.opacity)));
    return out;
}

QLinearGradient Theme::gradient(const LinearGradient &g, const QRectF &bounds) {
    auto at = [&bounds](UnitPoint p) {
        return QPointF(bounds.left() + p.x * bounds.width(), bounds.top() + p.y * bounds.height());
    };
    QLinearGradient out(at(g.start), at(g.end));
    out.setColorAt(0.0, color(g.stops[0]));
    out.setColorAt(1.0, color(g.stops[1]));
    return out;
}

QFont Theme::font(const FontSpec &spec) {
    QFont f = qobject_cast<QGuiApplication *>(QCoreApplication::instance())
                  ? QGuiApplication::font()
                  : QFont();
    // Points of the design are logical pixels in Qt.
    f.setPixelSize(std::max(1, saturatingRound<int>(spec.size, 1)));
    switch (spec.weight) {
    case FontWeight::regular:
        f.setWeight(QFont::Normal);
        break;
    case FontWeight::medium:
        f.setWeight(QFont::Medium);
        break;
    case FontWeight::semibold:
        f.setWeight(QFont::DemiBold);
        break;
    case FontWeight::bold:
        f.setWeight(QFont::Bold);
        break;
    }
    // Neither a rounded face nor an OpenType "tnum" switch exists in Qt 6.4 on Linux: the
    // family stays the desktop's, whose digits are tabular.
    f.setKerning(!spec.monospacedDigits);
    return f;
}

int Theme::milliseconds(double seconds) {
    if (!(seconds > 0))
        return 0;
    return saturatingRound<int>(seconds * 1000.0);
}

} // namespace orvane::app
