#include "shell/popover/timelinehalo.h"

#include "theme/pixelsteps.h"
#include "theme/style.h"
#include "widgets/accessiblehidden.h"

#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace orvane::app {

namespace {

constexpr double twoPi = 2 * std::numbers::pi;
// Each segment stands this far in from both of its ends when there are several.
constexpr double segmentInset = 0.0375;
// Half of the shortest arc drawn: a step too short for its insets still shows as a dot.
constexpr double shortestHalfArc = 0.012;

double radiansToDegrees(double r) {
    return r * 180.0 / std::numbers::pi;
}

QPainterPath arcPath(const QPointF &centre, double radius, double from, double to) {
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    QPainterPath path;
    // Qt turns counter-clockwise with y up; the halo's angles turn clockwise with y down.
    path.arcMoveTo(box, -radiansToDegrees(from));
    path.arcTo(box, -radiansToDegrees(from), -radiansToDegrees(to - from));
    return path;
}

} // namespace

TimelineHaloGeometry makeTimelineHaloGeometry(const TimelineHaloInput &input, QSizeF size) {
    TimelineHaloGeometry g;
    const double w = std::isfinite(size.width()) ? std::max(0.0, size.width()) : 0.0;
    const double h = std::isfinite(size.height()) ? std::max(0.0, size.height()) : 0.0;
    g.centre = {w / 2, h / 2};
    g.radius = std::max(0.0, std::min(w, h) / 2 - 3);
    const std::size_t n = input.minutes.size();
    if (n == 0)
        return g;

    // Summed as doubles: a damaged file's huge lengths must not overflow.
    double total = 0;
    for (std::int64_t m : input.minutes)
        total += m > 0 ? static_cast<double>(m) : 0.0;
    if (total < 1)
        total = 1;
    const double inset = n > 1 ? segmentInset : 0.0;
    const double progress =
        std::isfinite(input.progress) && input.progress > 0 ? std::min(input.progress, 1.0) : 0.0;

    double a = -std::numbers::pi / 2;
    for (std::size_t i = 0; i < n; ++i) {
        const double minutes = input.minutes[i] > 0 ? static_cast<double>(input.minutes[i]) : 0.0;
        const double sweep = minutes * twoPi / total;
        const double end = a + sweep;
        const double mid = a + sweep / 2;
        const double arcEnd = std::max(end - inset, mid + shortestHalfArc);
        const double arcStart = std::min(mid - shortestHalfArc, a + inset);
        if (i < input.colors.size()) {
            const auto index = static_cast<std::int64_t>(i);
            HaloArc arc;
            arc.from = arcStart;
            arc.to = arcEnd;
            arc.color = input.colors[i];
            if (input.isRunning) {
                arc.trackOpacity = 0.25;
                arc.fillShare = index < input.current    ? 1.0
                                : index == input.current ? progress
                                                         : 0.0;
            } else {
                arc.trackOpacity = index == input.current ? 1.0 : 0.5;
            }
            g.arcs.push_back(arc);
        }
        a = end;
    }
    return g;
}

TimelineHaloGeometry timelineHaloDrawnGeometry(TimelineHaloGeometry g, double pixelRatio) {
    const double ratio = usablePixelRatio(pixelRatio);
    for (HaloArc &arc : g.arcs)
        arc.fillShare = quarterPixelShare(arc.fillShare, (arc.to - arc.from) * g.radius * ratio);
    return g;
}

void paintTimelineHalo(QPainter &painter, const TimelineHaloGeometry &g) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setBrush(Qt::NoBrush);
    for (const HaloArc &arc : g.arcs) {
        QPen pen(withOpacity(arc.color, arc.trackOpacity), g.lineWidth, Qt::SolidLine, Qt::RoundCap,
                 Qt::MiterJoin);
        pen.setMiterLimit(10);
        painter.setPen(pen);
        painter.drawPath(arcPath(g.centre, g.radius, arc.from, arc.to));
        if (arc.fillShare > 0) {
            pen.setColor(arc.color);
            painter.setPen(pen);
            painter.drawPath(arcPath(g.centre, g.radius, arc.from,
                                     arc.from + (arc.to - arc.from) * arc.fillShare));
        }
    }
    painter.restore();
}

TimelineHalo::TimelineHalo(QWidget *parent) : QWidget(parent) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

std::optional<QRectF> timelineHaloFillChange(const TimelineHaloGeometry &before,
                                             const TimelineHaloGeometry &after) {
    if (before.centre != after.centre || before.radius != after.radius ||
        before.lineWidth != after.lineWidth || before.arcs.size() != after.arcs.size())
        return std::nullopt;
    std::optional<std::size_t> moved;
    for (std::size_t i = 0; i < after.arcs.size(); ++i) {
        HaloArc a = before.arcs[i];
        const HaloArc &b = after.arcs[i];
        if (a == b)
            continue;
        a.fillShare = b.fillShare;
        if (moved || a != b)
            return std::nullopt;
        moved = i;
    }
    if (!moved)
        return QRectF();
    // A fill is a circle cut at its end. Qt lays a circle out in quarters from the compass
    // points: a move of the end within its quarter changes the fill only from that quarter's
    // start, or the arc's own start when it lies within the same quarter.
    const HaloArc &arc = after.arcs[*moved];
    const double quarter = std::numbers::pi / 2;
    const auto endOf = [&](double share) { return arc.from + (arc.to - arc.from) * share; };
    const double e0 = endOf(before.arcs[*moved].fillShare), e1 = endOf(arc.fillShare);
    if (!(before.arcs[*moved].fillShare > 0) || !(arc.fillShare > 0) ||
        std::floor(e0 / quarter) != std::floor(e1 / quarter))
        return std::nullopt;
    const double start = std::max(arc.from, std::floor(e1 / quarter) * quarter);
    const double stop = std::max(e0, e1);
    // Within a quarter the circle runs one way in x and in y: its ends bound it.
    const double reach = after.lineWidth / 2 + 2; // the round cap, and a point for antialiasing
    QRectF box;
    for (double at : {start, stop}) {
        const QPointF p = after.centre + after.radius * QPointF(std::cos(at), std::sin(at));
        const QRectF around(p.x() - reach, p.y() - reach, 2 * reach, 2 * reach);
        box = box.isNull() ? around : box.united(around);
    }
    return box;
}

void TimelineHalo::setInput(TimelineHaloInput input) {
    if (input == input_)
        return;
    const TimelineHaloGeometry before = drawnGeometry();
    input_ = std::move(input);
    const TimelineHaloGeometry after = drawnGeometry();
    if (after == before)
        return;
    // A running block's fill creeps: only the corner where its end moves repaints, not the
    // ring and everything under it.
    if (const std::optional<QRectF> change = timelineHaloFillChange(before, after))
        update(change->toAlignedRect().adjusted(-1, -1, 1, 1));
    else
        update();
}

TimelineHaloGeometry TimelineHalo::haloGeometry() const {
    return makeTimelineHaloGeometry(input_, QSizeF(size()));
}

TimelineHaloGeometry TimelineHalo::drawnGeometry() const {
    return timelineHaloDrawnGeometry(haloGeometry(), devicePixelRatioF());
}

void TimelineHalo::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const TimelineHaloGeometry g = drawnGeometry();
    layer_.paint(p, rect(), g, [&g](QPainter &lp) { paintTimelineHalo(lp, g); });
}

} // namespace orvane::app
