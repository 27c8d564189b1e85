/*
 * Lays out, paints and animates a card of numbers that acts as one button. setModel stores the new
 * model and hands its texts and fills to one roll per number and one animated value per bar. Their
 * change signals ask for repaints; paintCard then samples them through motion() while anything
 * still moves, and paints straight from the model at rest. Painting, tooltips and height all call
 * todayCardGeometry afresh, so a layout change made there reaches all three. values_ and bars_
 * match the model's metrics by index.
 */
#include "shell/popover/todaycard.h"

#include "theme/digitcells.h"
#include "theme/motion.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double cornerRadius = 14;
constexpr double paddingV = 10;
constexpr double paddingH = 12;
constexpr double stackSpacing = 6;
constexpr double metricSpacing = 3;
constexpr double dividerHeight = 34;
constexpr double barWidth = 60;
constexpr double barHeight = 3;
constexpr Spring barSpring{0.5, 0.8};
const double caption2Size = textStyleSize(TextStyle::caption2);

QFont caption2(FontWeight weight = FontWeight::regular) {
    return textFont(TextStyle::caption2, weight);
}
QFont valueFont() {
    return Theme::font(
        FontSpec{textStyleSize(TextStyle::title3), FontWeight::bold, FontDesign::rounded, true});
}

double headerHeight() {
    return QFontMetricsF(textFont(TextStyle::caption, FontWeight::semibold)).height();
}
double valueHeight() {
    return QFontMetricsF(valueFont()).height();
}
double captionHeight() {
    return QFontMetricsF(caption2()).height();
}
// The bar's row is counted even when no metric has a bar, so the card keeps its height when one
// comes or goes. With small fonts the divider's height is the floor.
double metricsHeight() {
    const double withBar =
        valueHeight() + metricSpacing + captionHeight() + metricSpacing + barHeight;
    return std::max(withBar, dividerHeight);
}

// The share of the track to fill: a missing or non-finite progress gives 0, even an infinite one,
// and 1.4 gives 1. The finite test comes first because a clamp alone does not catch a NaN.
double barFill(std::optional<double> progress) {
    if (!progress)
        return 0;
    return std::clamp(std::isfinite(*progress) ? *progress : 0.0, 0.0, 1.0);
}

QString cardHelp() {
    return QCoreApplication::translate("MenuBarView", "Open the weekly report by block");
}

} // namespace

// The height follows from the fonts alone, not from the width or the count. The header is inset at
// both sides while the columns share the full width: at 348 with three metrics they start at 0,
// 116 and 232, and the dividers, 1 wide and centred on the borders, start at 115.5 and 231.5.
TodayCardGeometry todayCardGeometry(double width, std::size_t metricCount) {
    TodayCardGeometry g;
    g.header = QRectF(paddingH, paddingV, std::max(0.0, width - 2 * paddingH), headerHeight());
    const double top = g.header.bottom() + stackSpacing;
    const double h = metricsHeight();
    // Without metrics this avoids a division by 0; the loop then adds nothing, and the height
    // still includes the empty row.
    const std::size_t n = std::max<std::size_t>(metricCount, 1);
    const double share = width / static_cast<double>(n);
    for (std::size_t i = 0; i < metricCount; ++i) {
        g.metrics.emplace_back(share * static_cast<double>(i), top, share, h);
        if (i > 0)
            g.dividers.emplace_back(share * static_cast<double>(i) - 0.5,
                                    top + (h - dividerHeight) / 2, 1, dividerHeight);
    }
    g.height = top + h + paddingV;
    return g;
}

// The painter is moved to the rectangle's corner because the geometry starts at 0, 0; save and
// restore keep that shift, the pens and the fonts from the caller. The lists in `motion` may be
// shorter than the model's: a value or bar they lack is drawn in its final state.
void paintTodayContent(QPainter &p, const QRectF &rect, const TodayModel &model, const Theme &theme,
                       const TodayMotion *motion) {
    p.save();
    p.translate(rect.topLeft());
    const TodayCardGeometry g = todayCardGeometry(rect.width(), model.metrics.size());
    const QColor primary = primaryStyle(theme);
    const QColor secondary = secondaryStyle(theme);
    const auto rollOf = [motion](std::size_t i) -> const TodayRoll * {
        return motion && i < motion->values.size() ? &motion->values[i] : nullptr;
    };

    // Header: "Today", then on the right the minutes and the chevron.
    p.setPen(primary);
    p.setFont(textFont(TextStyle::caption, FontWeight::semibold));
    p.drawText(g.header, Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("MenuBarView", "Today"));
    const double chevronSide = caption2Size;
    paintSymbol(p, QPointF(g.header.right() - chevronSide / 2, g.header.center().y()),
                u"chevron.right", caption2Size, SymbolWeight::bold, secondary);
    p.setPen(secondary);
    p.setFont(textFont(TextStyle::caption, FontWeight::regular, true));
    // The right-aligned minutes end 6 short of the chevron's box.
    const QRectF focusedRect = g.header.adjusted(0, 0, -(chevronSide + 6), 0);
    if (motion)
        paintDigitRoll(p, focusedRect, Qt::AlignRight, motion->focused.from, model.focusedText,
                       motion->focused.progress);
    else
        paintDigitCells(p, focusedRect, Qt::AlignRight, model.focusedText);

    for (std::size_t i = 0; i < model.metrics.size(); ++i) {
        const TodayMetric &m = model.metrics[i];
        const QRectF r = g.metrics[i];
        const QColor tint = theme.color(m.tint);
        // A metric without a bar is 6 shorter (spacing 3 and bar 3), so its lines start 3 lower
        // and stay centred in the row.
        const double content = valueHeight() + metricSpacing + captionHeight() +
                               (m.progress ? metricSpacing + barHeight : 0);
        double y = r.top() + (r.height() - content) / 2;

        // The symbol and the value, centred together; while the value rolls, the pair moves
        // from the old width to the new one.
        const QFont vf = valueFont();
        const QFontMetricsF vm(vf);
        const TodayRoll *roll = rollOf(i);
        const double toWidth = digitCellsWidth(m.value, vm);
        // Two widths: valueWidth places the pair, rollWidth gives the digits room. Rolling from 20
        // to 30 wide, half way the pair counts as 10 + 4 + 25 = 39 for centring, while the digits
        // get the wider text's 30, plus 1, during the whole roll.
        double valueWidth = toWidth;
        double rollWidth = toWidth;
        if (roll && roll->progress < 1) {
            const double fromWidth = digitCellsWidth(roll->from, vm);
            valueWidth = fromWidth + (toWidth - fromWidth) * std::clamp(roll->progress, 0.0, 1.0);
            rollWidth = std::max(fromWidth, toWidth);
        }
        const double symbolSide = 10;
        const double lineWidth = symbolSide + 4 + valueWidth;
        const double x = r.center().x() - lineWidth / 2;
        paintSymbol(p, QPointF(x + symbolSide / 2, y + valueHeight() / 2), m.symbol, 10,
                    SymbolWeight::bold, tint);
        p.setPen(primary);
        p.setFont(vf);
        const QRectF valueRect(x + symbolSide + 4, y, rollWidth + 1, valueHeight());
        // Something else in the card may still move after this value has settled, so its own
        // progress decides, not the presence of `motion`.
        if (roll && roll->progress < 1)
            paintDigitRoll(p, valueRect, Qt::AlignLeft, roll->from, m.value, roll->progress);
        else
            paintDigitCells(p, valueRect, Qt::AlignLeft, m.value);
        y += valueHeight() + metricSpacing;

        p.setPen(secondary);
        p.setFont(caption2());
        const QFontMetricsF cf(caption2());
        p.drawText(QRectF(r.left() + 2, y, r.width() - 4, captionHeight()), Qt::AlignCenter,
                   cf.elidedText(m.caption, Qt::ElideRight, r.width() - 4));
        y += captionHeight() + metricSpacing;

        if (m.progress) {
            const QRectF bar(r.center().x() - barWidth / 2, y, barWidth, barHeight);
            p.setRenderHint(QPainter::Antialiasing);
            p.fillPath(capsulePath(bar), withOpacity(tint, 0.18));
            double fill = barFill(m.progress);
            // The bar's present value replaces the model's target; an empty entry leaves the
            // target in place. A fill of 0.4 paints 24 of the 60.
            if (motion && i < motion->fills.size() && motion->fills[i])
                fill = *motion->fills[i];
            // A spring passes its target a little; the bar's capsule never runs past its track.
            fill = std::clamp(fill, 0.0, 1.0);
            if (fill > 0)
                p.fillPath(capsulePath(QRectF(bar.left(), bar.top(), barWidth * fill, barHeight)),
                           tint);
        }
    }
    for (const QRectF &d : g.dividers)
        p.fillRect(d, withOpacity(primary, 0.12));
    p.restore();
}

TodayCard::TodayCard(QWidget *parent) : CardButton(parent) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    connect(&focused_, &DigitRoll::changed, this, qOverload<>(&QWidget::update));
    updateAccessibleName();
}

void TodayCard::setModel(const TodayModel &model) {
    if (model == model_)
        return;
    // The first numbers, and those that change while the card is away, are simply there; only
    // a change the user can watch counts up.
    const bool animated = isVisible() && !model_.metrics.empty();
    // `animated` has to be worked out before this line: it looks at the old model's metrics to
    // tell a first filling from a change.
    model_ = model;
    focused_.setText(model_.focusedText, animated);
    const std::size_t n = model_.metrics.size();
    // Rolls and bars are added in pairs and kept from model to model, so metric i moves on from
    // what position i showed before, even if it now means something else. After this loop the
    // resizes can only shrink the lists; growing there would leave null pointers. A dropped entry
    // takes its connection with it.
    while (values_.size() < n) {
        values_.push_back(std::make_unique<DigitRoll>());
        connect(values_.back().get(), &DigitRoll::changed, this, qOverload<>(&QWidget::update));
        bars_.push_back(std::make_unique<AnimatedValue>());
        connect(bars_.back().get(), &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    }
    values_.resize(n);
    bars_.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const TodayMetric &m = model_.metrics[i];
        values_[i]->setText(m.value, animated);
        const double fill = barFill(m.progress);
        // A metric that loses its progress jumps to 0, so a bar that comes back later while the
        // card is visible springs up from empty.
        if (animated && m.progress && !Motion::reduceMotion())
            bars_[i]->springTo<barSpring>(fill);
        else
            bars_[i]->jumpTo(fill);
    }
    updateAccessibleName();
    updateGeometry();
    update();
}

bool TodayCard::isAnimating() const {
    if (focused_.isRolling())
        return true;
    for (const auto &v : values_)
        if (v->isRolling())
            return true;
    for (const auto &b : bars_)
        if (b->isAnimating())
            return true;
    return false;
}

// A snapshot for one paint. A metric without progress still gets an entry, an empty one, so that
// the fills keep the metrics' indexes.
TodayMotion TodayCard::motion() const {
    TodayMotion m;
    m.focused = {focused_.previous(), focused_.progress()};
    for (const auto &v : values_)
        m.values.push_back({v->previous(), v->progress()});
    for (std::size_t i = 0; i < bars_.size(); ++i)
        m.fills.push_back(i < model_.metrics.size() && model_.metrics[i].progress
                              ? std::optional<double>(bars_[i]->value())
                              : std::nullopt);
    return m;
}

// Built from the model's texts, not from the rolls, so assistive tools get the new numbers at once
// while the digits still move.
void TodayCard::updateAccessibleName() {
    QStringList parts{QCoreApplication::translate("MenuBarView", "Today"), model_.focusedText};
    for (const TodayMetric &m : model_.metrics)
        parts << m.caption + QStringLiteral(" ") + m.value;
    setAccessibleName(parts.join(QStringLiteral(", ")));
    setAccessibleDescription(cardHelp());
}

// The columns touch and a rectangle's edge counts as inside, so at width 348 a point at x = 116
// belongs to the first metric. The header and the padding above and below fall to the card's own
// help.
QString TodayCard::toolTipAt(QPointF pos) const {
    const TodayCardGeometry g = todayCardGeometry(width(), model_.metrics.size());
    for (std::size_t i = 0; i < g.metrics.size(); ++i)
        if (g.metrics[i].contains(pos))
            return model_.metrics[i].help;
    return cardHelp();
}

// The text depends on the point under the cursor, so it is looked up when the tooltip is asked
// for; returning here keeps the base class from handling the same request.
bool TodayCard::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        QToolTip::showText(help->globalPos(), plainToolTip(toolTipAt(help->pos())), this);
        return true;
    }
    return CardButton::event(event);
}

QSize TodayCard::sizeHint() const {
    return QSize(348, heightForWidth(348));
}

// Neither the width nor the 3 changes the result, since the height rests on the fonts. Rounding up
// keeps a fractional height from cutting into the bottom padding.
int TodayCard::heightForWidth(int width) const {
    return static_cast<int>(std::ceil(todayCardGeometry(width, 3).height));
}

QPainterPath TodayCard::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, cornerRadius);
}

// The theme is taken from the palette at each paint, so a changed palette shows with the next one.
// The surface goes first because the content lies over it.
void TodayCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::fromPalette(palette());
    paintOvCard(p, rect, cornerRadius, std::nullopt, theme);
    if (isAnimating()) {
        const TodayMotion m = motion();
        paintTodayContent(p, rect, model_, theme, &m);
    } else {
        paintTodayContent(p, rect, model_, theme);
    }
}

} // namespace orvane::app
