/*
 * Loads the named images first to find the widest and the tallest, then paints them row by row
 * into cells of that one size, so pictures of different sizes still line up.
 */
#pragma once

// Pictures already written to a folder, side by side with their file names above them, to
// look at many states at once.

#include "theme/typography.h"

#include <QColor>
#include <QDir>
#include <QImage>
#include <QList>
#include <QPainter>
#include <QRect>
#include <QStringList>

#include <algorithm>

namespace orvane::app {

inline QImage contactSheetOf(const QDir &dir, const QStringList &names, int columns,
                             int labelHeight) {
    QList<QImage> images;
    int cellW = 0, cellH = 0;
    for (const QString &n : names) {
        // A file that cannot be read gives a null image of size 0; its cell keeps the label and
        // stays empty.
        images.append(QImage(dir.filePath(n)));
        cellW = std::max(cellW, images.last().width());
        cellH = std::max(cellH, images.last().height() + labelHeight);
    }
    // Rounds up, so a part-filled last row counts: 7 images in 3 columns give (7 + 2) / 3 = 3
    // rows. columns must be at least 1.
    const int rows = static_cast<int>((images.size() + columns - 1) / columns);
    QImage sheet(columns * cellW, rows * cellH, QImage::Format_ARGB32_Premultiplied);
    sheet.fill(QColor(60, 60, 60));
    QPainter p(&sheet);
    p.setPen(Qt::white);
    p.setFont(textFont(TextStyle::caption));
    for (qsizetype i = 0; i < images.size(); ++i) {
        const int x = static_cast<int>(i % columns) * cellW;
        const int y = static_cast<int>(i / columns) * cellH;
        p.drawText(QRect(x + 2, y, cellW - 4, labelHeight), Qt::AlignLeft | Qt::AlignVCenter,
                   names[i]);
        p.drawImage(x, y + labelHeight, images[i]);
    }
    p.end();
    return sheet;
}

} // namespace orvane::app
