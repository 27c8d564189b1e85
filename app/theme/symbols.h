#pragma once

#include <QColor>
#include <QPainterPath>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QStringView>

class QPainter;

namespace orvane::app {

// How heavy a symbol is drawn. The icon font has one weight; heavier weights are drawn by
// outlining the glyph with a thin stroke of its own colour.
enum class SymbolWeight { regular, medium, semibold, bold };

// The stored symbol names ("figure.walk") are drawn from the embedded Material Icons font
// through one table. Names that are not in it draw a neutral glyph; the name itself is never
// changed, so a symbol chosen elsewhere survives a round trip through this app.
bool isKnownSymbol(QStringView name);
QStringList knownSymbolNames();
// The font's code point for `name` (the neutral glyph's for unknown names); 0 for names
// drawn as paths ("sparkle", "triangle.fill").
char16_t symbolCodepoint(QStringView name);
char16_t neutralSymbolCodepoint();
// Whether the icon font could be loaded from the resources.
bool symbolFontAvailable();

// The symbol's outline for a symbol of `pointSize`, centred on (0, 0).
QPainterPath symbolPath(QStringView name, double pointSize);

// Draws the symbol centred on `centre`.
void paintSymbol(QPainter &painter, QPointF centre, QStringView name, double pointSize,
                 SymbolWeight weight, const QColor &color);

} // namespace orvane::app
