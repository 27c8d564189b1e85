/*
 * Lays out and paints a stacked bar chart whose legend can wrap over several lines. The height
 * calculation and the geometry both place the legend with the same function and font, so they
 * agree on the room it takes. Painting computes the geometry afresh from the model and the
 * rectangle, then walks the model and the geometry by the same indices. The widget stores only the
 * model; a new legend makes the layout ask for the height again, while other changes just repaint.
 */
#include "report/weekchart.h"

#include "content/timeformat.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"

#include "orvane/util/numeric.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double chartHeight = 240;
constexpr double barCorner = 3;
// A bar takes this share of its day's slot, and never more than barMaxWidth points.
constexpr double barShare = 0.6;
constexpr double barMaxWidth = 48;
constexpr double labelGap = 6;
constexpr double legendGap = 10;
constexpr double legendDot = 8;
constexpr double legendDotGap = 4;
constexpr double legendItemGap = 12;
constexpr double legendLineGap = 4;
// The plot keeps at least this much height, whatever the legend takes.
constexpr double minimumPlot = 60;

// Measuring and painting both take the font from here; with different fonts the texts would not
// fit their rectangles.
QFont labelFont() {
    return textFont(TextStyle::caption);
}

// Positions count from the top left of the legend band, and weekChartGeometry() moves them below
// the plot. Both lists run parallel to the model's legend.
struct LegendPlace {
    std::vector<QRectF> dots;
    std::vector<QRectF> texts;
    double height = 0;
};

// The legend's items from the top left of a band `width` wide.
LegendPlace placeLegend(const WeekChartModel &model, double width) {
    LegendPlace l;
    // The height stays 0 here, which the callers take as the sign to leave out the gap above the
    // legend as well.
    if (model.legend.empty())
        return l;
    const QFontMetricsF fm(labelFont());
    const double lineHeight = std::max(fm.height(), legendDot);
    double x = 0, y = 0;
    for (const ChartSeries &s : model.legend) {
        // One extra unit keeps a fractional width from eliding a name that fits. A name wider than
        // the band is cut to what remains beside the dot.
        const double textWidth = std::min(fm.horizontalAdvance(s.name) + 1,
                                          std::max(0.0, width - legendDot - legendDotGap));
        const double itemWidth = legendDot + legendDotGap + textWidth;
        // The first item of a line never wraps, however wide, so no line is left empty. In a band
        // of 200, two items of 110 need two lines: the second would start at 110 + 12 = 122 and
        // end at 232.
        if (x > 0 && x + itemWidth > width) {
            x = 0;
            y += lineHeight + legendLineGap;
        }
        l.dots.emplace_back(x, y + (lineHeight - legendDot) / 2, legendDot, legendDot);
        l.texts.emplace_back(x + legendDot + legendDotGap, y, textWidth, lineHeight);
        x += itemWidth + legendItemGap;
    }
    l.height = y + lineHeight;
    return l;
}

} // namespace

double weekChartHeight(const WeekChartModel &model, double width) {
    const QFontMetricsF fm(labelFont());
    const double legend = placeLegend(model, width).height;
    // With labels 16 high and one legend line this is 6 + 16 + 10 + 16 = 48, and the height stays
    // 240. Eight lines are 156 high, which makes it 188 and the height 248.
    const double below = labelGap + fm.height() + (legend > 0 ? legendGap + legend : 0);
    return std::max(chartHeight, minimumPlot + below);
}

WeekChartGeometry weekChartGeometry(const WeekChartModel &model, QSizeF size) {
    WeekChartGeometry g;
    const QFontMetricsF fm(labelFont());
    const double width = std::max(0.0, size.width());
    const LegendPlace legend = placeLegend(model, width);
    g.legendHeight = legend.height;
    const double below =
        labelGap + fm.height() + (legend.height > 0 ? legendGap + legend.height : 0);

    // The widest tick label sets the margin beside the plot, so it must be known before the plot's
    // width.
    double labelWidth = 0;
    for (const ChartTick &t : model.ticks)
        labelWidth = std::max(labelWidth, fm.horizontalAdvance(t.label) + 1);
    const double plotWidth = std::max(0.0, width - labelWidth - labelGap);
    // Half a line above the plot, so the top tick's label is not cut.
    const double top = fm.height() / 2;
    // At a height of 240, with labels 16 high and one legend line, this leaves 240 - 48 - 8 = 184.
    const double plotHeight = std::max(minimumPlot, size.height() - below - top);
    g.plot = QRectF(0, top, plotWidth, plotHeight);

    // A scale without height would divide by zero below, so it counts as 1.
    const double top_ = model.top > 0 ? model.top : 1;
    for (const ChartTick &t : model.ticks) {
        // Minutes grow upwards while y grows downwards. With the plot's bottom at 192, a height of
        // 184 and a top of 120 minutes, the tick at 30 lies at 192 - 46 = 146.
        const double y = g.plot.bottom() - t.minutes / top_ * g.plot.height();
        g.tickY.push_back(y);
        g.tickLabels.emplace_back(g.plot.right() + labelGap, y - fm.height() / 2, labelWidth,
                                  fm.height());
    }

    const std::size_t n = std::max<std::size_t>(model.days.size(), 1);
    const double slotWidth = g.plot.width() / static_cast<double>(n);
    // A slot of 60 gets a bar of 36; a slot of 100 would give 60 and is held at 48.
    const double barWidth = std::min(barMaxWidth, slotWidth * barShare);
    for (std::size_t i = 0; i < model.days.size(); ++i) {
        const QRectF slot(g.plot.left() + slotWidth * static_cast<double>(i), g.plot.top(),
                          slotWidth, g.plot.height());
        g.columns.push_back(slot);
        g.dayLabels.emplace_back(slot.left(), g.plot.bottom() + labelGap, slot.width(),
                                 fm.height());
        std::vector<QRectF> bars;
        // The running sum in minutes gives both edges of a segment, so each starts exactly where
        // the one below ends. With 180 for 60 minutes, segments of 15 and 30 minutes are 45 and 90
        // high.
        double base = 0;
        for (const ChartSegment &s : model.days[i].segments) {
            const double y0 = g.plot.bottom() - base / top_ * g.plot.height();
            base += s.minutes;
            const double y1 = g.plot.bottom() - base / top_ * g.plot.height();
            bars.emplace_back(slot.center().x() - barWidth / 2, y1, barWidth, y0 - y1);
        }
        // A day without segments adds an empty list, which keeps this parallel to the model's
        // days.
        g.segments.push_back(std::move(bars));
    }

    const double legendTop = g.plot.bottom() + labelGap + fm.height() + legendGap;
    for (const QRectF &r : legend.dots)
        g.legendDots.push_back(r.translated(0, legendTop));
    for (const QRectF &r : legend.texts)
        g.legendTexts.push_back(r.translated(0, legendTop));
    return g;
}

void paintWeekChart(QPainter &p, const QRectF &rect, const WeekChartModel &model,
                    const Theme &theme) {
    p.save();
    // The geometry starts at zero, so the painter is moved to the rectangle; restore() undoes this
    // together with the pen, brush and font.
    p.translate(rect.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const WeekChartGeometry g = weekChartGeometry(model, rect.size());
    const QColor primary = primaryStyle(theme);
    const QColor secondary = secondaryStyle(theme);
    const QFont font = labelFont();
    const QFontMetricsF fm(font);
    p.setFont(font);

    // Grid lines and the value labels.
    for (std::size_t i = 0; i < model.ticks.size(); ++i) {
        // A line one unit wide is sharp under antialiasing when it runs through the middle of a
        // pixel: 100.3 becomes 100.5.
        const double y = std::round(g.tickY[i]) + 0.5;
        // The first tick is the zero line and is drawn stronger than the rest.
        p.setPen(QPen(withOpacity(primary, i == 0 ? 0.25 : 0.1), 1));
        p.drawLine(QPointF(g.plot.left(), y), QPointF(g.plot.right(), y));
        p.setPen(secondary);
        p.drawText(g.tickLabels[i], Qt::AlignLeft | Qt::AlignVCenter, model.ticks[i].label);
    }

    // The bars: every segment its own rounded shape, as the stack's marks are.
    p.setPen(Qt::NoPen);
    for (std::size_t d = 0; d < model.days.size(); ++d)
        for (std::size_t s = 0; s < model.days[d].segments.size(); ++s) {
            const QRectF r = g.segments[d][s];
            if (r.height() <= 0 || r.width() <= 0)
                continue;
            // A low segment cannot hold the full corner: at a height of 4 the radius is 2.
            const double radius = std::min({barCorner, r.width() / 2, r.height() / 2});
            p.fillPath(continuousRoundedRect(r, radius),
                       Theme::color(model.days[d].segments[s].color));
        }

    p.setPen(secondary);
    for (std::size_t d = 0; d < model.days.size(); ++d)
        p.drawText(g.dayLabels[d], Qt::AlignHCenter | Qt::AlignTop,
                   fm.elidedText(model.days[d].label, Qt::ElideRight, g.dayLabels[d].width()));

    for (std::size_t i = 0; i < model.legend.size(); ++i) {
        // The dot is filled without an outline but the text needs a pen, so the pen is switched
        // for each item.
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::color(model.legend[i].color));
        p.drawEllipse(g.legendDots[i]);
        p.setPen(secondary);
        p.drawText(g.legendTexts[i], Qt::AlignLeft | Qt::AlignVCenter,
                   fm.elidedText(model.legend[i].name, Qt::ElideRight, g.legendTexts[i].width()));
    }
    p.restore();
}

WeekChart::WeekChart(QWidget *parent) : QWidget(parent) {
    // The layout gives the chart the height that heightForWidth() returns for its width and does
    // not stretch it vertically.
    QSizePolicy policy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
    updateAccessibleText();
}

void WeekChart::setModel(WeekChartModel model) {
    if (model == model_)
        return;
    // Compared before the move below. The height depends on the legend alone, so new minutes or
    // ticks need no new layout.
    const bool legendChanged = model.legend != model_.legend;
    model_ = std::move(model);
    if (legendChanged)
        updateGeometry();
    updateAccessibleText();
    update();
}

// Days without minutes are left out, so an empty week gives an empty description.
void WeekChart::updateAccessibleText() {
    QStringList days;
    for (const ChartDay &d : model_.days)
        if (d.minutes > 0)
            days << d.label + QStringLiteral(": ") + durationText(saturatingRound(d.minutes));
    setAccessibleName(tr("Minutes by day"));
    setAccessibleDescription(days.join(QStringLiteral(", ")));
}

QSize WeekChart::sizeHint() const {
    return QSize(600, heightForWidth(600));
}

int WeekChart::heightForWidth(int width) const {
    // Rounded up, so a fraction of a unit is not cut off.
    return static_cast<int>(std::ceil(weekChartHeight(model_, width)));
}

void WeekChart::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // The theme is read from the palette at each paint, so a repaint is enough to follow a palette
    // change.
    paintWeekChart(p, QRectF(rect()), model_, Theme::fromPalette(palette()));
}

void WeekChart::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange)
        update();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
