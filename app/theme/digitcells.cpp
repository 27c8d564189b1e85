/*
 * Splits a text into units with offsets and widths, then draws each unit in its own rectangle.
 * Layout only measures, and painting shifts the stored offsets by the aligned start. The result
 * fits only the font it was measured with.
 */
#include "theme/digitcells.h"

#include <QPainter>

#include <algorithm>

namespace orvane::app {

namespace {
// True for decimal digits of other scripts too, not just 0 to 9.
bool isDigit(QChar c) {
    return c.isDigit();
}
} // namespace

TextUnits layoutDigitCells(QStringView text, const std::function<double(QStringView)> &advance) {
    double cell = 0;
    for (char16_t d = u'0'; d <= u'9'; ++d) {
        const QChar c(d);
        cell = std::max(cell, advance(QStringView(&c, 1)));
    }
    TextUnits out;
    double x = 0;
    qsizetype i = 0;
    while (i < text.size()) {
        TextUnit u;
        u.x = x;
        if (isDigit(text[i])) {
            u.text = text.mid(i, 1).toString();
            u.digit = true;
            // Digits of other scripts may be wider than the Latin ones the cell was made for.
            u.width = std::max(cell, advance(u.text));
            ++i;
        } else {
            qsizetype j = i;
            // The run takes at least one character, so the outer loop moves on: "1:05" gives "1",
            // ":", "0" and "5".
            while (j < text.size() && !isDigit(text[j]))
                ++j;
            u.text = text.mid(i, j - i).toString();
            u.width = advance(u.text);
            i = j;
        }
        // With cells 8 wide and a colon of 3, "1:05" starts its units at 0, 8, 11 and 19 and ends
        // 27 wide.
        x += u.width;
        out.units.push_back(std::move(u));
    }
    out.width = x;
    return out;
}

TextUnits layoutDigitCells(QStringView text, const QFontMetricsF &metrics) {
    return layoutDigitCells(
        text, [&metrics](QStringView s) { return metrics.horizontalAdvance(s.toString()); });
}

double digitCellsWidth(QStringView text, const QFontMetricsF &metrics) {
    return layoutDigitCells(text, metrics).width;
}

double alignedStart(const QRectF &rect, Qt::Alignment alignment, double width) {
    // Right wins over centre if both flags are set, and anything else starts at the left.
    if (alignment & Qt::AlignRight)
        return rect.right() - width;
    if (alignment & Qt::AlignHCenter)
        return rect.center().x() - width / 2;
    return rect.left();
}

void paintTextUnits(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                    const TextUnits &units) {
    const double start = alignedStart(rect, alignment, units.width);
    for (const TextUnit &u : units.units) {
        const QRectF cell(start + u.x, rect.top(), u.width, rect.height());
        // A run starts at its left edge to follow on from the unit before, and TextDontClip keeps
        // glyph edges that overhang the cell.
        painter.drawText(cell,
                         (u.digit ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignVCenter |
                             Qt::TextSingleLine | Qt::TextDontClip,
                         u.text);
    }
}

void paintDigitCells(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                     QStringView text) {
    paintTextUnits(painter, rect, alignment, layoutDigitCells(text, QFontMetricsF(painter.font())));
}

} // namespace orvane::app
