#include "widgets/statuschip.h"

#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/paintlayer.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/surfaces.h"

#include <orvane/util/numeric.h>

#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEvent>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

constexpr double paddingH = 10;
constexpr double paddingV = 5;
constexpr double box = 14;
constexpr double dot = 7;
constexpr double spacing = 6;

QFont chipFont() {
    return textFont(TextStyle::caption, FontWeight::medium);
}

// The part of the chip the dot and the ring at its widest cover.
QRect dotCorner(QSize size) {
    return QRect(0, 0, static_cast<int>(paddingH + box + spacing), size.height());
}

QColor mix(const QColor &a, const QColor &b, double t) {
    t = clampUnit(t);
    auto l = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(l(a.redF(), b.redF()), l(a.greenF(), b.greenF()),
                            l(a.blueF(), b.blueF()), l(a.alphaF(), b.alphaF()));
}

} // namespace

StatusChipModel statusChipRing(StatusChipModel model, bool live, bool reduceMotion, double t) {
    model.ring = live && !reduceMotion;
    if (!model.ring) {
        model.ringScale = 1;
        model.ringOpacity = 0;
        return model;
    }
    double p = std::fmod(std::isfinite(t) ? t : 0.0, 1.6) / 1.6;
    if (p < 0)
        p += 1;
    model.ringScale = 1 + 1.6 * p;
    model.ringOpacity = 1 - p;
    return model;
}

namespace {

void paintRing(QPainter &painter, const QPointF &centre, double diameter, double width,
               const QColor &color) {
    painter.setPen(QPen(color, width));
    painter.setBrush(Qt::NoBrush);
    painter.drawEllipse(centre, diameter / 2, diameter / 2);
}

} // namespace

void paintStatusChipBody(QPainter &painter, const QRectF &rect, const StatusChipModel &m,
                         const Theme &theme, const QRectF &exposed) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    paintOvCapsule(painter, rect, std::nullopt, theme);
    const QRectF textRect(rect.left() + paddingH + box + spacing, rect.top(),
                          rect.width() - 2 * paddingH - box - spacing, rect.height());
    if (exposed.isValid() && !exposed.intersects(textRect)) {
        painter.restore();
        return;
    }
    painter.setFont(chipFont());
    const QColor ink = primaryStyle(theme);
    const QFontMetricsF fm(painter.font());
    auto drawText = [&](const QString &text, double opacity) {
        if (opacity <= 0 || text.isEmpty())
            return;
        painter.setPen(withOpacity(ink, opacity));
        painter.drawText(textRect, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine,
                         fm.elidedText(text, Qt::ElideRight, textRect.width()));
    };
    const double c = clampUnit(m.change);
    if (c < 1 && m.previousText != m.text) {
        drawText(m.previousText, 1 - c);
        drawText(m.text, c);
    } else {
        drawText(m.text, 1);
    }
    painter.restore();
}

void paintStatusChipDot(QPainter &painter, const QRectF &rect, const StatusChipModel &m) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QPointF centre(rect.left() + paddingH + box / 2, rect.center().y());
    if (m.ring && m.ringOpacity > 0)
        paintRing(painter, centre, dot * m.ringScale, 1.5 * m.ringScale,
                  withOpacity(m.color, m.ringOpacity));
    painter.setPen(Qt::NoPen);
    painter.setBrush(m.color);
    painter.drawEllipse(centre, dot / 2, dot / 2);
    painter.restore();
}

void paintStatusChip(QPainter &painter, const QRectF &rect, const StatusChipModel &m,
                     const Theme &theme, const QRectF &exposed) {
    // The text stands clear of the ring at its widest, so the body may come first whole.
    paintStatusChipBody(painter, rect, m, theme, exposed);
    paintStatusChipDot(painter, rect, m);
}

StatusChip::StatusChip(const QString &text, const QColor &color, bool live, QWidget *parent)
    : QWidget(parent), text_(text), previousText_(text), color_(color), previousColor_(color),
      live_(live) {
    setAccessibleName(text);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&change_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    updateClock();
}

StatusChip::~StatusChip() {
    FrameClock::shared().unsubscribe(this);
}

void StatusChip::setState(const QString &text, const QColor &color, bool live) {
    // Read again on every clock tick: the same state leaves the chip and its row alone.
    if (text == text_ && color == color_ && live == live_)
        return;
    if (color != color_) {
        // Start from what shows now, so a second change mid-way does not jump.
        const StatusChipModel now = model(0);
        previousColor_ = now.color;
        previousText_ = text_;
        color_ = color;
        text_ = text;
        change_.jumpTo(0);
        change_.animateTo(1, 0.25, Motion::easeInOut());
    } else {
        text_ = text;
        previousText_ = text;
    }
    if (live != live_) {
        live_ = live;
        updateClock();
    }
    setAccessibleName(text_);
    updateGeometry();
    update();
}

StatusChipModel StatusChip::model(double t) const {
    StatusChipModel m;
    m.text = text_;
    m.previousText = previousText_;
    m.change = change_.value();
    m.color = mix(previousColor_, color_, m.change);
    return statusChipRing(m, live_, Motion::reduceMotion(), t);
}

QSize StatusChip::sizeHint() const {
    const QFontMetricsF fm(chipFont());
    const double w = 2 * paddingH + box + spacing + fm.horizontalAdvance(text_);
    const double h = std::max(box, fm.height()) + 2 * paddingV;
    return {saturatingCast<int>(std::ceil(w)), saturatingCast<int>(std::ceil(h))};
}

void StatusChip::updateClock() {
    if (live_ && !Motion::reduceMotion()) {
        // The ring grows about 7 points a second and fades: soft motion. Only the dot's corner
        // of the chip changes.
        FrameClock::shared().subscribe(this, FrameClock::softMotionInterval,
                                       [this] { update(dotCorner(size())); });
    } else {
        FrameClock::shared().unsubscribe(this);
        dots_.clear();
    }
}

void StatusChip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::fromPalette(palette());
    const double t = FrameClock::shared().time();
    const StatusChipModel m = model(t);
    const QRectF r(rect());
    const bool crossFading = m.change < 1 && m.previousText != m.text;
    const Body body{size(),
                    m.text,
                    crossFading ? m.previousText : m.text,
                    crossFading ? m.change : 1.0,
                    materialFill(theme).rgba(),
                    primaryStyle(theme).rgba()};
    body_.paint(p, rect(), body, [&](QPainter &lp) { paintStatusChipBody(lp, r, m, theme); });
    paintDot(p, m, t);
}

void StatusChip::paintDot(QPainter &p, const StatusChipModel &m, double t) {
    const QRectF r(rect());
    // While the colour eases every frame differs: drawn straight.
    if (!m.ring || m.change < 1 || !std::isfinite(t)) {
        paintStatusChipDot(p, r, m);
        return;
    }
    // The ring's loop in frames of its cadence, each shown from its time to the next: the
    // frame clock's ticks at that cadence show the same poses as before, one after another,
    // and only the loop's phase moves, by less than a frame. Rounding to the nearest would
    // start the loop again up to half a frame early, the wide faint ring giving way at once
    // to the small strong one.
    constexpr double loopSeconds = 1.6;
    constexpr double cadence = FrameClock::softMotionInterval;
    const int frames = static_cast<int>(std::lround(loopSeconds / cadence));
    double frame = std::fmod(std::floor(t / cadence), static_cast<double>(frames));
    if (frame < 0)
        frame += frames;
    const int k = static_cast<int>(frame);
    if (dots_.size() != static_cast<std::size_t>(frames))
        dots_.assign(static_cast<std::size_t>(frames),
                     PaintLayer<Dot>(PaintLayer<Dot>::Where::caller));
    const StatusChipModel pose = statusChipRing(m, true, false, k * cadence);
    dots_[static_cast<std::size_t>(k)].paint(
        p, dotCorner(size()), Dot{size(), m.color.rgba(), k},
        [&](QPainter &lp) { paintStatusChipDot(lp, r, pose); });
}

void StatusChip::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        body_.reset();
        update();
    }
    QWidget::changeEvent(event);
}

} // namespace orvane::app
