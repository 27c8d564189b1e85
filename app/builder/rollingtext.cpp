/*
 * Hands its text to a DigitRoll, which also paints it, and decides for itself only how much room
 * to ask for. wide_ is set while a roll is under way, so that the size hint covers the old text
 * too; the roll's changed signal takes it back once the digits stand still.
 */
#include "builder/rollingtext.h"

#include "theme/digitcells.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

RollingText::RollingText(const QFont &font, Tone tone, Qt::Alignment alignment, QWidget *parent)
    : QWidget(parent), roll_({}, this), tone_(tone), alignment_(alignment) {
    setFont(font);
    connect(&roll_, &DigitRoll::changed, this, [this] {
        update();
        // Narrower once the old text has rolled away.
        if (wide_ && !roll_.isRolling()) {
            wide_ = false;
            updateGeometry();
        }
    });
}

void RollingText::setText(const QString &text, bool animated) {
    if (text == roll_.text())
        return;
    roll_.setText(text, animated);
    // Asked after setText(), which may have started a roll, and set before updateGeometry(),
    // because sizeHint() reads it.
    wide_ = roll_.isRolling();
    setAccessibleName(text);
    updateGeometry();
}

QSize RollingText::sizeHint() const {
    // While it rolls it holds the old text as well: neither is cut off.
    const QFontMetricsF fm(font());
    double w = digitCellsWidth(roll_.text(), fm);
    if (wide_)
        w = std::max(w, digitCellsWidth(roll_.previous(), fm));
    // Rounded up, since a size cut to whole pixels could clip the last digit: 30.2 asks for 31.
    return {static_cast<int>(std::ceil(w)), static_cast<int>(std::ceil(fm.height()))};
}

void RollingText::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(font());
    const Theme theme = Theme::fromPalette(palette());
    p.setPen(tone_ == Tone::primary ? primaryStyle(theme) : secondaryStyle(theme));
    roll_.paint(p, QRectF(rect()), alignment_);
}

} // namespace orvane::app
