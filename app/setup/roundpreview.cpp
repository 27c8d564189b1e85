/*
 * Turns the lengths of a round into three segment widths and draws them as a bar under a rolling
 * label. setRound() notes where the segments stand now, stores the new lengths and restarts a
 * spring from 0 to 1; as the spring moves, the widget repaints with the widths shownWidths()
 * blends for that moment. The model and the label are worked out from the three stored lengths on
 * each call, so there is no derived copy to keep in step. The tooltip finds its segment through
 * the same model.
 */
#include "setup/roundpreview.h"

#include "content/palette.h"
#include "content/timeformat.h"
#include "setup/rollinglabel.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QHelpEvent>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {
namespace {

constexpr std::int64_t dayMinutes = 24 * 60;
constexpr double minSegment = 26;
constexpr double barHeight = 34;
constexpr Spring roundSpring{0.45, 0.82};

std::int64_t clampMinutes(std::int64_t m) {
    return std::clamp<std::int64_t>(m, 0, dayMinutes);
}

} // namespace

RoundPreviewModel roundPreview(std::int64_t focus, std::int64_t rest, std::int64_t moveSeconds,
                               double usable) {
    focus = clampMinutes(focus);
    rest = clampMinutes(rest);
    const double seconds =
        static_cast<double>(std::clamp<std::int64_t>(moveSeconds, 0, dayMinutes * 60));
    // Written as a negation so that NaN, which fails every comparison, becomes 0 along with
    // negative widths.
    if (!(usable > 0))
        usable = 0;
    RoundPreviewModel m;
    m.totalMinutes = focus + rest;
    // Movement is taken out of the rest and cannot exceed it: a rest of 5 with 600 seconds of
    // movement gives 5 minutes of movement and 0 free.
    m.moveMinutes = std::min(static_cast<double>(rest), seconds / 60.0);
    m.freeMinutes = std::max(static_cast<double>(rest) - m.moveMinutes, 0.0);
    const double total = static_cast<double>(m.totalMinutes);
    m.segments = {RoundSegment{QCoreApplication::translate("RoundPreview", "Focus block"),
                               QStringLiteral("timer"), QStringLiteral("indigo")},
                  RoundSegment{QCoreApplication::translate("RoundPreview", "Move"),
                               QStringLiteral("figure.walk"), QStringLiteral("coral")},
                  RoundSegment{QCoreApplication::translate("RoundPreview", "Free rest"),
                               QStringLiteral("cup.and.saucer.fill"), QStringLiteral("green")}};
    if (total > 0) {
        m.segments[0].width = static_cast<double>(focus) * usable / total;
        // Raising a narrow segment to the minimum takes nothing from the others, so the sum can
        // pass `usable`. For 25, 5 and 60 seconds over 394 points the widths are 328.3, 26 (up
        // from 13.1) and 52.5, together 406.9.
        m.segments[1].width = std::max(m.moveMinutes * usable / total, minSegment);
        m.segments[2].width = std::max(m.freeMinutes * usable / total, minSegment);
    }
    for (RoundSegment &s : m.segments)
        s.showsTitle = s.width > 90;
    return m;
}

RoundPreview::RoundPreview(QWidget *parent)
    : QWidget(parent), label_(new RollingLabel(textFont(TextStyle::caption, FontWeight::semibold),
                                               OVColor::textSecondary)) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    v->addWidget(label_);
    v->addSpacing(static_cast<int>(barHeight));
    connect(&slide_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    setRound(focus_, rest_, moveSeconds_);
    // Ends the slide setRound() has just begun, so the first round stands at its final widths.
    slide_.jumpTo(1.0);
}

void RoundPreview::setRound(std::int64_t focus, std::int64_t rest, std::int64_t moveSeconds) {
    // An empty label marks the constructor's call. Its lengths equal the fields' defaults, so
    // without this test the early return would leave the label without a text.
    const bool first = label_->text().isEmpty();
    if (focus == focus_ && rest == rest_ && moveSeconds == moveSeconds_ && !first)
        return;
    // The segments slide from where they stand now to their new widths.
    const double usable = std::max(barRect().width() - 6, 1.0);
    // Must be read before the lengths are replaced and the slide is reset, since shownWidths()
    // depends on both. A change in the middle of a slide thus carries on from the widths on
    // screen.
    const auto shown = shownWidths();
    for (std::size_t i = 0; i < 3; ++i)
        from_[i] = shown[i] / usable;
    focus_ = focus;
    rest_ = rest;
    moveSeconds_ = moveSeconds;
    label_->setText(label(), !first);
    setAccessibleName(label());
    slide_.jumpTo(0.0);
    slide_.springTo<roundSpring>(1.0);
    update();
}

// Blends from the kept fractions to the model's widths. With 394 usable points, a segment that
// stood at 0.5 (197 points) and is bound for 328.3 is 262.7 wide at t = 0.5. From t = 1 on, the
// spring's overshoot included, the model's width is used as it is. Keeping fractions lets the
// starting widths scale when the widget is resized during a slide.
std::array<double, 3> RoundPreview::shownWidths() const {
    const RoundPreviewModel m = model();
    const double usable = std::max(barRect().width() - 6, 1.0);
    const double t = slide_.value();
    std::array<double, 3> out{};
    for (std::size_t i = 0; i < 3; ++i)
        out[i] =
            t >= 1
                ? m.segments[i].width
                : std::max(0.0, from_[i] * usable + (m.segments[i].width - from_[i] * usable) * t);
    return out;
}

QString RoundPreview::label() const {
    // The total does not depend on the width, so 0 serves as `usable` here.
    return QCoreApplication::translate("RoundPreview", "One round: %1")
        .arg(durationText(roundPreview(focus_, rest_, moveSeconds_, 0).totalMinutes));
}

QRectF RoundPreview::barRect() const {
    return QRectF(0, height() - barHeight, width(), barHeight);
}

RoundPreviewModel RoundPreview::model() const {
    return roundPreview(focus_, rest_, moveSeconds_, barRect().width() - 6);
}

QSize RoundPreview::sizeHint() const {
    return QSize(400, label_->sizeHint().height() + 6 + static_cast<int>(barHeight));
}

// Steps over the segments with the same gap of 3 that paintEvent() leaves. With a first segment
// 328.3 wide the second starts at 331.3, so x = 330 lies in the gap and gives an empty title.
QString RoundPreview::segmentAt(QPointF pos) const {
    const QRectF bar = barRect();
    if (!bar.contains(pos))
        return {};
    double x = bar.left();
    for (const RoundSegment &s : model().segments) {
        if (s.width > 0 && pos.x() >= x && pos.x() < x + s.width)
            return s.title;
        x += s.width + 3;
    }
    return {};
}

bool RoundPreview::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString title = segmentAt(help->pos());
        if (title.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), plainToolTip(title), this);
        return true;
    }
    return QWidget::event(event);
}

void RoundPreview::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const RoundPreviewModel m = model();
    const QRectF bar = barRect();
    // The minimum widths can carry the last segment past the right edge; the clip cuts it there.
    p.setClipRect(bar);
    double x = bar.left();
    const QFont font = textFont(TextStyle::caption, FontWeight::semibold);
    const std::array<double, 3> widths = shownWidths();
    for (std::size_t k = 0; k < 3; ++k) {
        RoundSegment s = m.segments[k];
        s.width = widths[k];
        // Judged again by the width shown now, so a title comes or goes as its segment passes 90
        // points during the slide.
        s.showsTitle = s.width > 90;
        if (s.width <= 0)
            continue;
        const OVPalette::Swatch sw = OVPalette::swatch(s.swatch.toStdString());
        const QRectF r(x, bar.top(), s.width, bar.height());
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::color(sw.fill));
        p.drawRoundedRect(r, 8, 8);
        const QColor on = Theme::color(sw.onFill);
        if (s.showsTitle) {
            p.setFont(font);
            const double tw = QFontMetricsF(font).horizontalAdvance(s.title);
            // The symbol takes 14 points and the gap 4, so the symbol is centred at 7 and the text
            // starts at 18. A title 60 wide makes a group of 78, centred in the segment.
            const double w = 14 + 4 + tw;
            const double left = r.center().x() - w / 2;
            paintSymbol(p, QPointF(left + 7, r.center().y()), s.symbol, 12, SymbolWeight::semibold,
                        on);
            p.setPen(on);
            p.drawText(QRectF(left + 18, r.top(), tw + 2, r.height()),
                       Qt::AlignVCenter | Qt::AlignLeft, s.title);
        } else {
            paintSymbol(p, r.center(), s.symbol, 12, SymbolWeight::semibold, on);
        }
        x += s.width + 3;
    }
}

} // namespace orvane::app
