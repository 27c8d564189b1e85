#include "theme/theme.h"

#include "orvane/util/numeric.h"

#include <QFontDatabase>
#include <QGuiApplication>
#include <QLocale>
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

namespace {

// Whether `family` has faces of its own for Medium and SemiBold, so that neither is drawn as a
// synthesised or substituted Bold.
bool hasMiddleWeights(const QString &family) {
    bool medium = false;
    bool semibold = false;
    for (const QString &style : QFontDatabase::styles(family)) {
        if (QFontDatabase::italic(family, style))
            continue;
        const int w = QFontDatabase::weight(family, style);
        medium = medium || w == QFont::Medium;
        semibold = semibold || w == QFont::DemiBold;
    }
    return medium && semibold;
}

// The CJK face that suits the user's language: the glyph shapes differ between the regions.
QString cjkFamily() {
    const QLocale locale;
    switch (locale.language()) {
    case QLocale::Korean:
        return QStringLiteral("Noto Sans CJK KR");
    case QLocale::Chinese:
        return locale.script() == QLocale::TraditionalChineseScript ||
                       locale.territory() == QLocale::Taiwan ||
                       locale.territory() == QLocale::HongKong
                   ? QStringLiteral("Noto Sans CJK TC")
                   : QStringLiteral("Noto Sans CJK SC");
    default:
        return QStringLiteral("Noto Sans CJK JP");
    }
}

} // namespace

QStringList Theme::uiFontFamilies() {
    static const QStringList families = [] {
        const QString desktop = QGuiApplication::font().family();
        const QString noto = QStringLiteral("Noto Sans");
        QStringList out;
        if (hasMiddleWeights(desktop))
            out << desktop;
        else if (QFontDatabase::hasFamily(noto))
            out << noto;
        else
            out << desktop;
        const QString cjk = cjkFamily();
        if (QFontDatabase::hasFamily(cjk))
            out << cjk;
        return out;
    }();
    return families;
}

QFont Theme::font(const FontSpec &spec) {
    const bool gui = qobject_cast<QGuiApplication *>(QCoreApplication::instance()) != nullptr;
    QFont f = gui ? QGuiApplication::font() : QFont();
    if (gui)
        f.setFamilies(uiFontFamilies());
    // The family also holds condensed faces; only the normal width is meant.
    f.setStretch(QFont::Unstretched);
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
    // No rounded face exists on Linux: "rounded" takes the same family. Qt 6.4 has no
    // OpenType "tnum" switch either; clocks lay their digits out in fixed cells instead
    // (theme/digitcells.h).
    f.setKerning(!spec.monospacedDigits);
    return f;
}

int Theme::milliseconds(double seconds) {
    if (!(seconds > 0))
        return 0;
    return saturatingRound<int>(seconds * 1000.0);
}

} // namespace orvane::app
