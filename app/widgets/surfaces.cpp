/*
 * Draws the app's surface kinds with a QPainter and wraps them in a container widget. paintSurface
 * visits the Surface variant and hands the held alternative's fields to its painter, which saves
 * the painter's state, fills the shape without a pen, strokes any edge on top and restores.
 * SurfaceFrame holds one Surface, turns its padding into contents margins whenever the surface is
 * set, and reads the theme from its palette at each paint, so a palette change needs no more than
 * a repaint.
 */
#include "widgets/surfaces.h"

#include "theme/shapes.h"
#include "theme/style.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

// A border drawn along the inside of the shape's edge.
void strokeInside(QPainter &p, const QRectF &rect, double radius, const QColor &color,
                  double width) {
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    // A pen is centred on its path, so the path is pulled in by half the width: a 1.5-point border
    // follows a path 0.75 inside the edge and does not spill over it.
    p.drawPath(insetContinuousRoundedRect(rect, radius, width / 2.0));
}

} // namespace

void paintOvCapsule(QPainter &painter, const QRectF &rect, const std::optional<QColor> &tint,
                    const Theme &theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    // A tint replaces the material outright; the two are not blended.
    painter.setBrush(tint ? *tint : materialFill(theme));
    painter.drawPath(capsulePath(rect));
    // Over a light window the material alone is nearly the window's own colour: a hairline
    // edge, as the material's own rim shows it, keeps the pill apart from what lies behind.
    if (!tint && !theme.isDark())
        strokeInside(painter, rect, rect.height() / 2, withOpacity(primaryStyle(theme), 0.12), 1.0);
    painter.restore();
}

void paintOvCard(QPainter &painter, const QRectF &rect, double cornerRadius,
                 const std::optional<QColor> & /*tint: glass only*/, const Theme &theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(materialFill(theme));
    painter.drawPath(continuousRoundedRect(rect, cornerRadius));
    // White in light and dark alike, unlike the edges of the capsule and the panel, which take the
    // theme's primary style.
    strokeInside(painter, rect, cornerRadius, withOpacity(Qt::white, 0.08), 1.0);
    painter.restore();
}

void paintOvTinted(QPainter &painter, const QRectF &rect, const QColor &color, double cornerRadius,
                   bool strong) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The gradient is set in the rectangle's own coordinates, so it always spans corner to corner:
    // 0.16 (0.26 when strong) fading to 0.04. Even the strong wash is translucent and lets what
    // lies behind show.
    QLinearGradient wash(rect.topLeft(), rect.bottomRight());
    wash.setColorAt(0, withOpacity(color, strong ? 0.26 : 0.16));
    wash.setColorAt(1, withOpacity(color, 0.04));
    painter.setPen(Qt::NoPen);
    painter.setBrush(wash);
    painter.drawPath(continuousRoundedRect(rect, cornerRadius));
    strokeInside(painter, rect, cornerRadius, withOpacity(color, strong ? 0.7 : 0.22),
                 strong ? 1.5 : 1.0);
    painter.restore();
}

void paintOvPanel(QPainter &painter, const QRectF &rect, double cornerRadius, const Theme &theme) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(Qt::NoPen);
    painter.setBrush(theme.color(OVColor::bgRaised));
    painter.drawPath(continuousRoundedRect(rect, cornerRadius));
    strokeInside(painter, rect, cornerRadius, withOpacity(primaryStyle(theme), 0.07), 1.0);
    painter.restore();
}

namespace {
// The references last only for the visit in paintSurface, so this must not be stored. A kind added
// to Surface does not compile until it has an overload here and in SurfacePadding.
struct PaintSurface {
    QPainter &p;
    const QRectF &rect;
    const Theme &theme;
    void operator()(const surface::Capsule &s) const { paintOvCapsule(p, rect, s.tint, theme); }
    void operator()(const surface::Card &s) const {
        paintOvCard(p, rect, s.cornerRadius, s.tint, theme);
    }
    void operator()(const surface::Tinted &s) const {
        paintOvTinted(p, rect, s.color, s.cornerRadius, s.strong);
    }
    void operator()(const surface::Panel &s) const { paintOvPanel(p, rect, s.cornerRadius, theme); }
};

struct SurfacePadding {
    int operator()(const surface::Panel &s) const {
        // Margins are whole numbers, so 15.5 becomes 16. The test comes first because lround has
        // no defined result for NaN or infinity; those and negative paddings give 0.
        return std::isfinite(s.padding) && s.padding > 0 ? static_cast<int>(std::lround(s.padding))
                                                         : 0;
    }
    int operator()(const surface::Capsule &) const { return 0; }
    int operator()(const surface::Card &) const { return 0; }
    int operator()(const surface::Tinted &) const { return 0; }
};
} // namespace

void paintSurface(QPainter &painter, const QRectF &rect, const Surface &surface,
                  const Theme &theme) {
    std::visit(PaintSurface{painter, rect, theme}, surface);
}

SurfaceFrame::SurfaceFrame(Surface surface, QWidget *parent)
    : QWidget(parent), surface_(std::move(surface)) {
    // Margins move the children's layout inwards but leave rect() alone, so the surface is still
    // painted over the whole widget.
    const int pad = std::visit(SurfacePadding{}, surface_);
    setContentsMargins(pad, pad, pad, pad);
}

void SurfaceFrame::setSurface(Surface surface) {
    surface_ = std::move(surface);
    const int pad = std::visit(SurfacePadding{}, surface_);
    setContentsMargins(pad, pad, pad, pad);
    // Needed on its own: going from one tint to another leaves the margins equal, and setting
    // equal margins repaints nothing.
    update();
}

void SurfaceFrame::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintSurface(p, QRectF(rect()), surface_, Theme::fromPalette(palette()));
}

void SurfaceFrame::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
