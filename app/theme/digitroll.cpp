#include "theme/digitroll.h"

#include "theme/motion.h"

#include <orvane/util/numeric.h>

#include <QFontMetricsF>
#include <QPainter>

#include <algorithm>
#include <vector>

namespace orvane::app {

namespace {
// Critically damped, so a digit never bounces past its place.
constexpr Spring rollSpring{0.35, 1.0};

// A rolling clock draws the same two texts on every frame of its roll, and measuring their
// digits shapes each one: the latest layouts are kept, by text and font. GUI thread only.
struct LaidOut {
    QString text;
    QFont font;
    TextUnits units;
};
constexpr std::size_t layoutsKept = 8;

const TextUnits &laidOut(const QString &text, const QFont &font) {
    static std::vector<LaidOut> kept;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const LaidOut &l) {
        return l.text == text && l.font == font;
    });
    if (it != kept.end())
        return it->units;
    if (kept.size() >= layoutsKept)
        kept.erase(kept.begin());
    kept.push_back({text, font, layoutDigitCells(text, QFontMetricsF(font))});
    return kept.back().units;
}
} // namespace

std::vector<RolledUnit> digitRollFrame(const TextUnits &from, double fromStart, const TextUnits &to,
                                       double toStart, double progress, RollDirection direction) {
    const double p = clampUnit(progress);
    // In line heights: where a leaving digit goes and where an arriving one comes from.
    const double away = direction == RollDirection::up ? -1.0 : 1.0;
    std::vector<RolledUnit> out;
    const std::size_t nFrom = from.units.size();
    const std::size_t nTo = to.units.size();
    const std::size_t n = std::max(nFrom, nTo);
    for (std::size_t k = 0; k < n; ++k) {
        const TextUnit *a = k < nFrom ? &from.units[nFrom - 1 - k] : nullptr;
        const TextUnit *b = k < nTo ? &to.units[nTo - 1 - k] : nullptr;
        if (a && b && a->text == b->text) {
            const double ax = fromStart + a->x;
            const double bx = toStart + b->x;
            out.push_back({b->text, ax + (bx - ax) * p, b->width, 0.0, 1.0});
            continue;
        }
        if (a && p < 1.0)
            out.push_back({a->text, fromStart + a->x, a->width, away * p, 1.0 - p});
        if (b && p > 0.0)
            out.push_back({b->text, toStart + b->x, b->width, -away * (1.0 - p), p});
    }
    return out;
}

void paintDigitRoll(QPainter &painter, const QRectF &rect, const std::vector<RolledUnit> &frame) {
    const double line = QFontMetricsF(painter.font()).height();
    painter.save();
    painter.setClipRect(rect, Qt::IntersectClip);
    const double base = painter.opacity();
    // A fading digit takes its strength in its pen's colour rather than in the painter's
    // opacity: Qt copies text at full opacity straight from its glyph cache, and at any other
    // opacity it goes span by span, which for a clock's digits means its thread pool, in
    // pieces, on every frame of a roll.
    const QPen pen = painter.pen();
    const bool solid = pen.style() != Qt::NoPen && pen.brush().style() == Qt::SolidPattern &&
                       pen.brush().transform().isIdentity();
    if (solid)
        painter.setOpacity(1.0);
    for (const RolledUnit &u : frame) {
        if (u.opacity <= 0)
            continue;
        const double opacity = base * std::min(1.0, u.opacity);
        if (solid) {
            QColor ink = pen.color();
            ink.setAlphaF(static_cast<float>(ink.alphaF() * opacity));
            QPen faded = pen;
            faded.setColor(ink);
            painter.setPen(faded);
        } else {
            painter.setOpacity(opacity);
        }
        const QRectF cell(u.x, rect.top() + u.lift * line, u.width, rect.height());
        painter.drawText(
            cell, Qt::AlignHCenter | Qt::AlignVCenter | Qt::TextSingleLine | Qt::TextDontClip,
            u.text);
    }
    painter.restore();
}

void paintDigitRoll(QPainter &painter, const QRectF &rect, Qt::Alignment alignment,
                    const QString &from, const QString &to, double progress,
                    RollDirection direction) {
    const QFont font = painter.font();
    const TextUnits b = laidOut(to, font);
    if (progress >= 1.0 || from == to) {
        paintTextUnits(painter, rect, alignment, b);
        return;
    }
    const TextUnits a = laidOut(from, font);
    paintDigitRoll(painter, rect,
                   digitRollFrame(a, alignedStart(rect, alignment, a.width), b,
                                  alignedStart(rect, alignment, b.width), progress, direction));
}

std::vector<RolledUnit> digitRollUnits(const QFont &font, const QRectF &rect,
                                       Qt::Alignment alignment, const QString &from,
                                       const QString &to, double progress,
                                       RollDirection direction) {
    // Copied, as the old text's below: laying out the other makes room among the kept ones,
    // which moves them.
    const TextUnits b = laidOut(to, font);
    const double toStart = alignedStart(rect, alignment, b.width);
    if (progress >= 1.0 || from == to) {
        std::vector<RolledUnit> still;
        for (const TextUnit &u : b.units)
            still.push_back({u.text, toStart + u.x, u.width, 0.0, 1.0});
        return still;
    }
    const TextUnits a = laidOut(from, font);
    return digitRollFrame(a, alignedStart(rect, alignment, a.width), b, toStart, progress,
                          direction);
}

QRectF digitRollChange(const QFont &font, const QRectF &rect, Qt::Alignment alignment,
                       RollDirection direction, const RollMoment &before, const RollMoment &after,
                       double margin) {
    const std::vector<RolledUnit> first =
        digitRollUnits(font, rect, alignment, before.from, before.to, before.progress, direction);
    const std::vector<RolledUnit> second =
        digitRollUnits(font, rect, alignment, after.from, after.to, after.progress, direction);
    QRectF changed;
    const auto add = [&](const std::vector<RolledUnit> &frame,
                         const std::vector<RolledUnit> &other) {
        for (const RolledUnit &u : frame) {
            if (u.opacity <= 0 || std::find(other.begin(), other.end(), u) != other.end())
                continue;
            changed |= QRectF(u.x - margin, rect.top(), u.width + 2 * margin, rect.height());
        }
    };
    add(first, second);
    add(second, first);
    return changed;
}

DigitRoll::DigitRoll(QString text, QObject *parent)
    : QObject(parent), from_(text), to_(std::move(text)) {
    connect(&progress_, &AnimatedValue::changed, this, &DigitRoll::changed);
}

void DigitRoll::setText(const QString &text, bool animated) {
    if (text == to_)
        return;
    // A change during a roll starts from the text that is arriving.
    from_ = to_;
    to_ = text;
    if (!animated || Motion::reduceMotion()) {
        progress_.jumpTo(1.0);
    } else {
        progress_.jumpTo(0.0);
        progress_.springTo<rollSpring>(1.0);
    }
    emit changed();
}

void DigitRoll::paint(QPainter &painter, const QRectF &rect, Qt::Alignment alignment) const {
    paintDigitRoll(painter, rect, alignment, from_, to_, progress_.value(), direction_);
}

} // namespace orvane::app
