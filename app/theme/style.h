#pragma once

#include "theme/theme.h"

#include <QColor>
#include <QString>

namespace orvane::app {

// The content styles of the views: "primary" and "secondary" text colours, which follow the
// appearance like every other token.
QColor primaryStyle(const Theme &theme);
QColor secondaryStyle(const Theme &theme);

// `color` with its alpha multiplied by `opacity` (clamped to 0...1; NaN gives clear).
QColor withOpacity(QColor color, double opacity);
// The colour `t` of the way from `from` to `to` (0 `from`, 1 `to`; clamped), channels and alpha
// alike: what a view shows while a change of colour animates.
QColor mixColor(const QColor &from, const QColor &to, double t);

// Materials: Qt cannot blur what lies behind a window on X11, so every material is a
// near-opaque fill of the overlay token (with a hint of the text colour in the light
// appearance, where white on white would vanish): 0.88 alpha with a compositor, opaque
// without one.
QColor materialFill(const Theme &theme);

// A tooltip that shows `text` exactly as it stands: Qt reads a tooltip that looks like markup
// as rich text, so a block named "<b>" would otherwise turn bold. One line, as typed.
QString plainToolTip(const QString &text);

// Whether a compositing manager runs: the one answer the materials, the panels' translucency
// and their fades all read. The platform's compositor check (followCompositor) sets it at
// start-up and whenever a compositor starts or stops. Off by default, which draws everything
// opaque and shows panels at once.
bool compositorActive();
void setCompositorActive(bool active);

} // namespace orvane::app
