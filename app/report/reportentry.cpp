/*
 * Lays out and paints one report row: a disc on the left, and beside it a line of name and
 * minutes, a bar and a line of detail. reportEntryGeometry() is the single source of positions:
 * painting and the size hints both go through it, so they cannot disagree. The widget holds just
 * the entry and computes layout and colours afresh on each paint.
 */
#include "report/reportentry.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/icondisc.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double padV = 4;
constexpr double discSide = 30;
constexpr double gap = 12;
constexpr double lineGap = 4;
constexpr double barHeight = 8;
constexpr double barMinimum = 6;

QFont nameFont() {
    return textFont(TextStyle::callout, FontWeight::semibold);
}
// Layout and painting must take their fonts from these same functions, or text would be measured
// in one font and drawn in another.
QFont minutesFont() {
    return textFont(TextStyle::callout, FontWeight::bold, true);
}
QFont detailFont() {
    return textFont(TextStyle::caption);
}

} // namespace

ReportEntryGeometry reportEntryGeometry(const ReportEntry &e, double width) {
    ReportEntryGeometry g;
    // A width that is negative or not finite counts as 0, so no rectangle gets a negative width.
    width = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    const QFontMetricsF nameFm(nameFont());
    const QFontMetricsF minutesFm(minutesFont());
    const QFontMetricsF detailFm(detailFont());
    const double line = std::max(nameFm.height(), minutesFm.height());
    const double column = line + lineGap + barHeight + lineGap + detailFm.height();
    // The taller of disc and text column sets the height, and the other is centred against it.
    // With a column of 44 the row is 4 + 44 + 4 = 52 high and the disc starts at 4 + 7 = 11. The
    // height depends on the fonts alone, not on the width or the texts.
    const double inner = std::max(discSide, column);
    g.height = padV + inner + padV;
    g.disc = QRectF(0, padV + (inner - discSide) / 2, discSide, discSide);

    const double left = discSide + gap;
    const double textWidth = std::max(0.0, width - left);
    const double top = padV + (inner - column) / 2;
    // The minutes take their room first and the name gets what is left. At width 400 the text area
    // is 400 - 42 = 358 wide; minutes of 60 leave the name 358 - 60 - 12 = 286.
    const double minutesWidth = std::min(textWidth, minutesFm.horizontalAdvance(e.minutes) + 1);
    g.minutes = QRectF(left + textWidth - minutesWidth, top, minutesWidth, line);
    g.name = QRectF(left, top, std::max(0.0, textWidth - minutesWidth - gap), line);
    g.track = QRectF(left, top + line + lineGap, textWidth, barHeight);
    // The fraction is clamped to 0..1, and a value that is not finite counts as 0. With 358 of
    // text width, 0.5 fills 179, while 0.01 would fill 3.58 and is raised to 6; the outer min
    // keeps the fill inside a track narrower than that.
    const double filled = std::isfinite(e.bar) ? std::clamp(e.bar, 0.0, 1.0) * textWidth : 0.0;
    g.fill =
        QRectF(left, g.track.top(), std::min(textWidth, std::max(barMinimum, filled)), barHeight);
    g.detail = QRectF(left, g.track.bottom() + lineGap, textWidth, detailFm.height());
    return g;
}

void paintReportEntry(QPainter &p, const QRectF &rect, const ReportEntry &e, const Theme &theme) {
    const ReportEntryGeometry g = reportEntryGeometry(e, rect.width());
    p.save();
    // The geometry starts at (0, 0), so the painter is moved to the row's corner; save and restore
    // keep this and the pens and fonts from the caller.
    p.translate(rect.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    paintIconDisc(p, g.disc, e.symbol, Theme::color(e.fill), Theme::color(e.onFill));

    const QColor primary = primaryStyle(theme);
    p.setPen(primary);
    p.setFont(nameFont());
    // Only the name and the detail are elided; the minutes are drawn as they are.
    p.drawText(g.name, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(nameFont()).elidedText(e.name, Qt::ElideRight, g.name.width()));
    p.setFont(minutesFont());
    p.drawText(g.minutes, Qt::AlignRight | Qt::AlignVCenter, e.minutes);

    p.fillPath(capsulePath(g.track), withOpacity(primary, 0.07));
    // The fill lies on top of the track, so it has to be painted after it.
    p.fillPath(capsulePath(g.fill), Theme::color(e.fill));

    p.setPen(secondaryStyle(theme));
    p.setFont(detailFont());
    p.drawText(g.detail, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(detailFont()).elidedText(e.detail, Qt::ElideRight, g.detail.width()));
    p.restore();
}

ReportEntryView::ReportEntryView(ReportEntry entry, QWidget *parent)
    : QWidget(parent), entry_(std::move(entry)) {
    // The fixed vertical policy makes layouts take the height from sizeHint() as it is.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(entry_.accessible);
}

void ReportEntryView::setEntry(ReportEntry entry) {
    if (entry == entry_)
        return;
    entry_ = std::move(entry);
    setAccessibleName(entry_.accessible);
    // A repaint is enough, as the height does not depend on the entry's contents.
    update();
}

QSize ReportEntryView::sizeHint() const {
    // 400 is only a preferred width. The height is rounded up so that the last fraction of a point
    // is not cut off.
    return QSize(400, static_cast<int>(std::ceil(reportEntryGeometry(entry_, 400).height)));
}

QSize ReportEntryView::minimumSizeHint() const {
    return QSize(120, sizeHint().height());
}

void ReportEntryView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintReportEntry(p, QRectF(rect()), entry_, Theme::fromPalette(palette()));
}

void ReportEntryView::changeEvent(QEvent *event) {
    // The theme is derived from the palette in paintEvent(), so a new palette needs a repaint and
    // nothing else.
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
