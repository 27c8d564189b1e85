/*
 * Shows a row of equal segments over a sliding highlight and lets the user pick one by clicking.
 * Layout, painting and the highlight all take their rectangles from segmentRects(), so the click
 * areas and the drawn segments agree. A click goes through choose(), which checks the right
 * button, starts the slide and then emits chosen(); an index set by the owner jumps into place and
 * emits nothing. The highlight lies between from_ and selected_ as slide_ says, and a change of
 * slide_ repaints the bar.
 */
#include "widgets/segmentbar.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"

#include <orvane/util/numeric.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double barPadding = 3;
constexpr double barSpacing = 2;
constexpr double segmentMinHeight = 32;
constexpr double symbolGap = 5;
constexpr double labelPadding = 10;
constexpr double segmentRadius = OVRadius::small;
// The bar's corner follows the segments' at the padding's distance.
constexpr double barRadius = segmentRadius + barPadding;

QFont labelFont(bool selected) {
    return textFont(TextStyle::callout, selected ? FontWeight::semibold : FontWeight::regular);
}

// Symbol, gap and title without padding. The symbol counts with the caption's text size as its
// width, and the gap only when both parts are there.
double labelWidth(const SegmentOption &o, bool selected) {
    const QFontMetricsF fm(labelFont(selected));
    double w = fm.horizontalAdvance(o.title);
    if (!o.symbol.isEmpty())
        w += textStyleSize(TextStyle::caption) + (o.title.isEmpty() ? 0 : symbolGap);
    return w;
}

QRectF lerpRect(const QRectF &a, const QRectF &b, double t) {
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    return {l(a.x(), b.x()), l(a.y(), b.y()), l(a.width(), b.width()), l(a.height(), b.height())};
}

} // namespace

std::vector<QRectF> segmentRects(std::size_t count, const QRectF &bar) {
    std::vector<QRectF> out;
    // Must come before the division: with no segments, count - 1 would wrap round and the share
    // would be divided by zero.
    if (count == 0)
        return out;
    const QRectF inner = bar.adjusted(barPadding, barPadding, -barPadding, -barPadding);
    // A bar 307 wide with three segments has 301 inside its padding; two gaps take 4, so each
    // share is 99. A bar too narrow for its gaps gets shares of 0, not negative ones.
    const double share =
        std::max(0.0, (inner.width() - barSpacing * static_cast<double>(count - 1)) /
                          static_cast<double>(count));
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.emplace_back(inner.left() + static_cast<double>(i) * (share + barSpacing), inner.top(),
                         share, inner.height());
    return out;
}

SegmentBar::SegmentBar(std::vector<SegmentOption> options, int selected, QWidget *parent)
    : QWidget(parent), options_(std::move(options)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        // The bar owns the buttons as their parent. They are kept in option order, so one index
        // fits options_, hits_ and the rectangles.
        auto *hit = new HitArea(this);
        hit->setCheckable(true);
        hit->setAccessibleName(options_[i].title);
        hit->setToolTip(QString());
        const int index = static_cast<int>(i);
        connect(hit, &QAbstractButton::clicked, this, [this, index] { choose(index); });
        hits_.push_back(hit);
    }
    connect(&slide_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    setSelectedIndex(selected);
}

void SegmentBar::setSelectedIndex(int index) {
    // An index that no option has becomes -1, which unchecks the buttons and leaves the highlight
    // out.
    if (index < 0 || static_cast<std::size_t>(index) >= options_.size())
        index = -1;
    selected_ = index;
    // With both ends equal the highlight rests on the segment, which also ends a slide still under
    // way.
    from_ = index;
    slide_.jumpTo(1.0);
    for (std::size_t i = 0; i < hits_.size(); ++i)
        hits_[i]->setChecked(static_cast<int>(i) == selected_);
    update();
}

void SegmentBar::choose(int index) {
    // Qt toggles a checkable button before it emits clicked(), so a click on the chosen segment
    // would leave it unchecked. It is checked again here, and the choice is reported once more
    // without a slide.
    if (index == selected_) {
        hits_[static_cast<std::size_t>(index)]->setChecked(true);
        emit chosen(index);
        return;
    }
    from_ = selected_;
    selected_ = index;
    for (std::size_t i = 0; i < hits_.size(); ++i)
        hits_[i]->setChecked(static_cast<int>(i) == selected_);
    // After no selection there is no place to slide from, so the highlight appears at the new
    // segment at once.
    if (from_ >= 0) {
        slide_.jumpTo(0.0);
        slide_.springTo<Spring{0.2, 0.85}>(1.0);
    }
    update();
    // Comes last, when the bar's state is complete. An owner that answers with setSelectedIndex(),
    // even with the same index, ends the slide at once.
    emit chosen(index);
}

QRectF SegmentBar::segmentRect(int index) const {
    const auto rects = segmentRects(options_.size(), QRectF(rect()));
    return index >= 0 && static_cast<std::size_t>(index) < rects.size()
               ? rects[static_cast<std::size_t>(index)]
               : QRectF();
}

// Both ends are computed anew on each call, so a resize in mid-slide moves them too. Halfway from
// the first to the third of three segments, the highlight covers the second.
QRectF SegmentBar::highlightRect() const {
    if (selected_ < 0)
        return {};
    if (from_ < 0 || from_ == selected_)
        return segmentRect(selected_);
    return lerpRect(segmentRect(from_), segmentRect(selected_), slide_.value());
}

QSize SegmentBar::sizeHint() const {
    double widest = 0;
    // Measured as if selected, in semibold, so the hint stays the same whichever segment is
    // chosen. The widest label decides for all, as the shares are equal: two labels 40 and 60 wide
    // give 6 + 2 * 80 + 2 = 168.
    for (const SegmentOption &o : options_)
        widest = std::max(widest, labelWidth(o, true) + 2 * labelPadding);
    const double n = static_cast<double>(options_.size());
    const double w = 2 * barPadding + n * widest + barSpacing * std::max(0.0, n - 1);
    const double h =
        2 * barPadding + std::max(segmentMinHeight, QFontMetricsF(labelFont(true)).height());
    return {saturatingCast<int>(std::ceil(w)), saturatingCast<int>(std::ceil(h))};
}

QSize SegmentBar::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void SegmentBar::layoutSegments() {
    const auto rects = segmentRects(options_.size(), QRectF(rect()));
    for (std::size_t i = 0; i < hits_.size(); ++i) {
        // The button takes whole pixels, rounded outwards, while its hit shape keeps the exact
        // segment in the button's coordinates. A segment starting at x 3.5 gets a button at 3 and
        // a shape that starts at 0.5.
        hits_[i]->setGeometry(rects[i].toAlignedRect());
        QPainterPath shape = continuousRoundedRect(
            QRectF(rects[i].topLeft() - QPointF(hits_[i]->pos()), rects[i].size()), segmentRadius);
        hits_[i]->setHitShape(shape);
    }
}

void SegmentBar::resizeEvent(QResizeEvent *event) {
    layoutSegments();
    QWidget::resizeEvent(event);
}

void SegmentBar::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    QWidget::changeEvent(event);
}

void SegmentBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QColor ink = primaryStyle(theme);
    const QRectF bar(rect());
    p.fillPath(continuousRoundedRect(bar, barRadius), withOpacity(ink, 0.06));
    const QRectF highlight = highlightRect();
    // Not valid without a selection, or when the segments have no width or height left.
    if (highlight.isValid())
        p.fillPath(continuousRoundedRect(highlight, segmentRadius),
                   Theme::gradient(OVColor::primaryGradient, highlight));

    const auto rects = segmentRects(options_.size(), bar);
    for (std::size_t i = 0; i < options_.size(); ++i) {
        const SegmentOption &o = options_[i];
        const bool selected = static_cast<int>(i) == selected_;
        const QColor color = selected ? QColor(Qt::white) : ink;
        const QRectF r = rects[i];
        const QFont f = labelFont(selected);
        const QFontMetricsF fm(f);
        const double symbolSize = textStyleSize(TextStyle::caption);
        const double symbolPart =
            o.symbol.isEmpty() ? 0 : symbolSize + (o.title.isEmpty() ? 0 : symbolGap);
        // Only 4 points stay free on each side here, fewer than sizeHint() plans for, so a
        // squeezed title uses up padding before it is elided.
        const double room = std::max(0.0, r.width() - 2 * 4 - symbolPart);
        const QString title = fm.elidedText(o.title, Qt::ElideRight, room);
        const double total = symbolPart + fm.horizontalAdvance(title);
        double x = r.center().x() - total / 2;
        if (!o.symbol.isEmpty()) {
            paintSymbol(p, {x + symbolSize / 2, r.center().y()}, o.symbol, symbolSize,
                        SymbolWeight::semibold, color);
            x += symbolPart;
        }
        p.setFont(f);
        p.setPen(color);
        p.drawText(QRectF(x, r.top(), r.right() - x, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, title);
        if (hits_[i]->feedback().showsFocus())
            paintFocusRing(p, r, segmentRadius,
                           selected ? withOpacity(Qt::white, 0.9)
                                    : withOpacity(theme.color(OVColor::focus), 0.85),
                           selected ? 2 : 0);
    }
}

} // namespace orvane::app
