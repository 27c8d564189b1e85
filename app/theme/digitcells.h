#pragma once

#include <QFontMetricsF>
#include <QRectF>
#include <QString>
#include <QStringView>

#include <functional>
#include <vector>

class QPainter;

namespace orvane::app {

// One piece of a laid-out number text: a single digit, or a run of anything else.
struct TextUnit {
    QString text;
    double x = 0;     // from the start of the text
    double width = 0; // the digit's cell, or the run's advance
    bool digit = false;
    friend bool operator==(const TextUnit &, const TextUnit &) = default;
};

struct TextUnits {
    std::vector<TextUnit> units;
    double width = 0;
    friend bool operator==(const TextUnits &, const TextUnits &) = default;
};

// Clocks and counters must not jitter as their digits change, and Qt 6.4 cannot switch a
// font to tabular figures. So every digit sits in a cell as wide as the font's widest digit
// and is centred in it; where the font's digits already share one width that is exactly the
// font's own layout. Runs between digits keep their own shaping. `advance` measures a string.
TextUnits layoutDigitCells(QStringView text, const std::function<double(QStringView)> &advance);
TextUnits layoutDigitCells(QStringView text, const QFontMetricsF &metrics);

// The width of `text` laid out in digit cells with the painter's font.
double digitCellsWidth(QStringView text, const QFontMetricsF &metrics);

// Draws `units` (laid out with the painter's font) in `rect`, placed by `alignment`
// horizontally and centred vertically.
void paintTextUnits(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                    const TextUnits &units);
void paintDigitCells(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                     QStringView text);

// Where a text of `width` starts inside `rect` for the horizontal part of `alignment`.
double alignedStart(const QRectF &rect, Qt::Alignment alignment, double width);

} // namespace orvane::app
