#include "shell/popover/statering.h"

#include "content/timeformat.h"
#include "theme/digitroll.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/pixelsteps.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/statedial.h"

#include <orvane/util/numeric.h>

#include <QAccessible>
#include <QAccessibleWidget>
#include <QBackingStore>
#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPaintEvent>
#include <QPainter>
#include <QRadialGradient>
#include <QTextOption>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

template <class... F> struct Overloaded : F... { using F::operator()...; };

RingStyle idleRingStyle(const RoutineStep *idleStep) {
    if (!idleStep)
        return RingStyle::idle;
    return std::visit(Overloaded{
                          [](const stepkind::Focus &) { return RingStyle::idle; },
                          [](const stepkind::MoveBreak &) { return RingStyle::breakPending; },
                          [](const stepkind::FreeBreak &) { return RingStyle::verified; },
                      },
                      idleStep->kind);
}

QColor mixColors(const QColor &a, const QColor &b, double t) {
    t = clampUnit(t);
    auto lerp = [t](float x, float y) { return static_cast<float>(x + (y - x) * t); };
    return QColor::fromRgbF(lerp(a.redF(), b.redF()), lerp(a.greenF(), b.greenF()),
                            lerp(a.blueF(), b.blueF()), lerp(a.alphaF(), b.alphaF()));
}

// The ring is read as one element: its label says the title, the time left and the counter,
// and nothing inside it is announced on its own.
class RingAccessible : public QAccessibleWidget {
public:
    explicit RingAccessible(QWidget *ring) : QAccessibleWidget(ring, QAccessible::StaticText) {}
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? widget()->accessibleName() : QString();
    }
};

QAccessibleInterface *ringFactory(const QString &, QObject *object) {
    if (auto *ring = qobject_cast<StateRing *>(object))
        return new RingAccessible(ring);
    return nullptr;
}

constexpr double columnSpacing = 4;
constexpr double capsulePaddingH = 10;
constexpr double capsulePaddingV = 3;
// How far the labels' glyphs and the capsule's antialiased edge may reach past their rows.
constexpr int labelsOverhang = 4;

QFont titleFont() {
    return textFont(TextStyle::caption, FontWeight::semibold);
}
QFont counterFont() {
    return textFont(TextStyle::caption, FontWeight::regular, true);
}

} // namespace

RingStyle ringStyle(const Phase &phase, const RoutineStep *idleStep) {
    return std::visit(Overloaded{
                          [&](const phase::Idle &) { return idleRingStyle(idleStep); },
                          [](const phase::Focus &) { return RingStyle::focus; },
                          [](const phase::FreeBreak &) { return RingStyle::verified; },
                          [](const phase::BreakPending &) { return RingStyle::breakPending; },
                          [](const phase::BreakVerified &) { return RingStyle::verified; },
                          [](const phase::ReadyForNext &) { return RingStyle::idle; },
                          [](const phase::Paused &) { return RingStyle::paused; },
                      },
                      phase);
}

QColor ringStyleColor(RingStyle style, const Theme &theme) {
    switch (style) {
    case RingStyle::focus:
        return theme.color(OVColor::focus);
    case RingStyle::breakPending:
        return theme.color(OVColor::move);
    case RingStyle::verified:
        return theme.color(OVColor::success);
    case RingStyle::idle:
    case RingStyle::paused:
        return theme.color(OVColor::textSecondary);
    }
    return theme.color(OVColor::textSecondary);
}

double ringDialFill(const Phase &phase, double progress, double movementProgress) {
    const double toCome = 1.0 - dialFill(progress);
    return std::visit(Overloaded{
                          [](const phase::Idle &) { return 1.0; },
                          [&](const phase::Focus &) { return toCome; },
                          [&](const phase::FreeBreak &) { return toCome; },
                          [&](const phase::BreakPending &) { return dialFill(movementProgress); },
                          [](const phase::BreakVerified &) { return 1.0; },
                          [](const phase::ReadyForNext &) { return 1.0; },
                          [&](const phase::Paused &) { return toCome; },
                      },
                      phase);
}

DialKind ringDialKind(const QString &phaseKey) {
    if (phaseKey == QLatin1String("focus"))
        return DialKind::focus;
    if (phaseKey == QLatin1String("free"))
        return DialKind::rest;
    if (phaseKey == QLatin1String("pending"))
        return DialKind::move;
    if (phaseKey == QLatin1String("verified"))
        return DialKind::done;
    if (phaseKey == QLatin1String("paused"))
        return DialKind::paused;
    if (phaseKey == QLatin1String("ready"))
        return DialKind::ready;
    return DialKind::idle;
}

double ringClockPointSize(const QString &clock) {
    return clock.size() <= 5 ? 44.0 : 34.0;
}

StateRingModel makeStateRingModel(const StateRingInput &in, const Theme &theme) {
    StateRingModel m;
    m.style = ringStyle(in.phase, in.idleStep ? &*in.idleStep : nullptr);
    m.color = in.currentTint.value_or(ringStyleColor(m.style, theme));
    m.kind = ringDialKind(in.phaseKey);
    m.fill = ringDialFill(in.phase, in.progress, in.movementProgress);
    m.clock = clockString(in.displayedSeconds);
    m.clockPointSize = ringClockPointSize(m.clock);
    m.title = in.phaseLabel;
    m.counter = in.stepCounter;
    m.accessibleName =
        QCoreApplication::translate("StateRing", "%1, %2, %3")
            .arg(nameInSentence(in.phaseLabel), spokenMinutes(in.displayedSeconds), in.stepCounter);
    m.halo = in.halo;
    return m;
}

// ---- RingCenter

double ringClockDrawnProgress(double progress, double lineHeight, double pixelRatio) {
    if (!(progress < 1.0))
        return 1.0;
    if (!(progress > 0.0))
        return 0.0;
    const double steps = std::isfinite(lineHeight) && lineHeight > 0
                             ? 4 * lineHeight * usablePixelRatio(pixelRatio)
                             : 0;
    if (!(steps >= 1))
        return progress;
    return std::min(1.0, std::round(progress * steps) / steps);
}

RingCenter::RingCenter(QWidget *parent) : QWidget(parent), clock_(new DigitRoll({}, this)) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    // The time left counts down: its digits roll down.
    clock_->setDirection(RollDirection::down);
    connect(clock_, &DigitRoll::changed, this, &RingCenter::clockChanged);
}

void RingCenter::setContent(const StateRingModel &model, bool animated) {
    const bool labels = model.title != title_ || model.counter != counter_ || model.color != color_;
    const bool size = model.clockPointSize != clockSize_;
    clockSize_ = model.clockPointSize;
    title_ = model.title;
    counter_ = model.counter;
    color_ = model.color;
    // The title's lines place the clock: a new title moves every row.
    if (labels || size)
        update();
    clock_->setText(model.clock, animated);
}

RingCenter::ClockPicture RingCenter::clockPicture() const {
    const ClockFontFor &face = clockFace();
    const double progress =
        ringClockDrawnProgress(clock_->progress(), face.lineHeight, devicePixelRatioF());
    return {clock_->previous(), clock_->text(), progress, face.font,
            primaryStyle(Theme::fromPalette(palette()))};
}

QRect RingCenter::clockBounds() const {
    return rows().clock.toAlignedRect().intersected(rect());
}

void RingCenter::clockChanged() {
    // The roll eases at the animation timer's 60 steps a second, out of step with the dial
    // and the status dot, which move on the frame clock: each of its steps was a pass of its
    // own over the dial and the wash behind it. Its frames come with the clock's ticks
    // instead, so that what moves at once repaints at once; the text set at once (reduce
    // motion, a hidden popover) lands at once.
    const bool rolling = clock_->isRolling() && isVisible() && !Motion::reduceMotion();
    followRoll(rolling);
    if (rolling)
        return;
    repaintClock();
}

void RingCenter::repaintClock() {
    // A roll's last frames move its digits by less than a pixel: they would show the same.
    const ClockPicture next = clockPicture();
    if (paintedClock_ && *paintedClock_ == next)
        return;
    update(clockChange(next));
}

QRect RingCenter::clockChange(const ClockPicture &next) const {
    const ClockPicture *shown = paintedClock_ ? &*paintedClock_ : nullptr;
    if (!shown || shown->font != next.font || shown->ink != next.ink)
        return clockBounds();
    // A frame of a roll moves the digits that change, which for a clock counting seconds is
    // the last one: the rest of the row, and the dial and the wash behind it, stay as they are.
    constexpr double glyphEdge = 2;
    return digitRollChange(next.font, rows().clock, Qt::AlignHCenter | Qt::AlignVCenter,
                           clock_->direction(), {shown->from, shown->to, shown->progress},
                           {next.from, next.to, next.progress}, glyphEdge)
        .toAlignedRect()
        .intersected(rect());
}

void RingCenter::rollFrame() {
    if (!clock_->isRolling())
        followRoll(false);
    repaintClock();
}

void RingCenter::followRoll(bool rolling) {
    if (rolling == rollOnClock_)
        return;
    rollOnClock_ = rolling;
    // At the dial's and the status dot's cadence, so that the three repaint on the same ticks
    // in one pass over the layers behind them. A roll at its own faster cadence ticked the
    // frame clock faster, which left the others on every other tick of it (15 frames a second)
    // and added a pass of its own between theirs. The digit's way is mostly covered in the
    // spring's first 0.15 s, where it also fades: at 20 frames a second it still steps by less
    // than a third of its height.
    if (rolling)
        FrameClock::shared().subscribe(this, FrameClock::softMotionInterval,
                                       [this] { rollFrame(); });
    else
        FrameClock::shared().unsubscribe(this);
}

QFont RingCenter::clockFont() const {
    return clockFace().font;
}

const RingCenter::ClockFontFor &RingCenter::clockFace() const {
    if (clockFont_ && clockFont_->text == clock_->text() && clockFont_->size == clockSize_)
        return *clockFont_;
    QFont f = Theme::timerFont(clockSize_);
    const double width = QFontMetricsF(f).horizontalAdvance(clock_->text());
    if (width > ringCenterWidth && width > 0) {
        const double scale = std::max(ringClockMinimumScale, ringCenterWidth / width);
        // The theme sizes its fonts in pixels; a point size here would make the clock larger.
        f.setPixelSize(std::max(1, static_cast<int>(std::floor(clockSize_ * scale))));
    }
    clockFont_ = ClockFontFor{clock_->text(), clockSize_, f, QFontMetricsF(f).height()};
    return *clockFont_;
}

RingCenter::Rows RingCenter::rows() const {
    if (!rows_ || rows_->title != title_ || rows_->size != size())
        rows_ = RowsFor{title_, size(), layOutRows()};
    return rows_->rows;
}

RingCenter::Rows RingCenter::layOutRows() const {
    // The clock keeps the height of the large size, so the dial's middle stays put when the
    // clock changes size; the whole column is centred in the dial.
    const double clockHeight = QFontMetricsF(Theme::timerFont(44)).height();
    const QFontMetricsF tfm(titleFont());
    const QFontMetricsF cfm(counterFont());
    const double w = width();
    // A long title wraps onto a second line rather than losing its end.
    const double room = std::max(0.0, w - 2 * capsulePaddingH);
    const QRectF text = tfm.boundingRect(QRectF(0, 0, room, 2 * tfm.lineSpacing()),
                                         Qt::AlignHCenter | Qt::TextWordWrap, title_);
    const double lines = title_.isEmpty()
                             ? 1.0
                             : std::clamp(std::round(text.height() / tfm.lineSpacing()), 1.0, 2.0);
    const double capsuleHeight =
        lines * tfm.height() + (lines - 1) * tfm.leading() + 2 * capsulePaddingV;
    const double capsuleWidth =
        std::min(w, (title_.isEmpty() ? 0.0 : text.width()) + 2 * capsulePaddingH);
    const double total = clockHeight + columnSpacing + capsuleHeight + columnSpacing + cfm.height();
    double y = (height() - total) / 2;
    Rows r;
    r.clock = QRectF(0, y, w, clockHeight);
    y += clockHeight + columnSpacing;
    r.capsule = QRectF((w - capsuleWidth) / 2, y, capsuleWidth, capsuleHeight);
    r.capsuleLines = static_cast<int>(lines);
    y += capsuleHeight + columnSpacing;
    r.counter = QRectF(0, y, w, cfm.height());
    return r;
}

QRectF RingCenter::titleCapsule() const {
    return rows().capsule;
}

QSize RingCenter::sizeHint() const {
    // The dial's whole middle: the column centres itself in it, whatever its title's lines.
    return {static_cast<int>(ringCenterWidth), static_cast<int>(ringDialDiameter)};
}

void RingCenter::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const Rows r = rows();
    // The dial's frames repaint the corner round the comet's head, which often falls inside
    // this widget's square but clear of its rows: what lies outside the region stays on
    // screen as it was, so a row the region misses is left alone.
    const QRegion &region = event->region();
    if (region.intersects(clockBounds()))
        paintClock(p, event, r);
    const QRect labelsBounds = r.capsule.united(r.counter).toAlignedRect().adjusted(
        -labelsOverhang, -labelsOverhang, labelsOverhang, labelsOverhang);
    if (!region.intersects(labelsBounds))
        return;
    const LabelsPicture labels{title_,      counter_,     color_, primaryStyle(theme),
                               titleFont(), counterFont()};
    labelsLayer_.paint(p, rect(), labels, [&](QPainter &lp) { paintLabels(lp, r, labels); });
}

void RingCenter::paintClock(QPainter &p, QPaintEvent *event, const Rows &r) {
    const ClockPicture clock = clockPicture();
    // The screen shows this picture from now on where this paint reaches, and everywhere only
    // if it reaches all that differs from the last (a paint for the dial behind may cover a
    // corner of a rolling digit): else the next frame of the roll repaints the whole row.
    // A paint into something else (a grab, a graphics effect's picture) leaves it as it is.
    QBackingStore *store = backingStore();
    if (store && p.paintEngine() && p.paintEngine()->paintDevice() == store->paintDevice()) {
        const QRect differs = clockChange(clock);
        if (differs.isEmpty() || event->region().contains(differs))
            paintedClock_ = clock;
        else
            paintedClock_.reset();
    }
    constexpr Qt::Alignment clockAlignment = Qt::AlignHCenter | Qt::AlignVCenter;
    StillClock still{{}, clock.progress >= 1.0 || clock.from == clock.to, clock.font, clock.ink};
    std::vector<RolledUnit> moving;
    for (RolledUnit &u : digitRollUnits(clock.font, r.clock, clockAlignment, clock.from, clock.to,
                                        clock.progress, clock_->direction()))
        (still.atRest || (u.lift == 0 && u.opacity >= 1) ? still.units : moving)
            .push_back(std::move(u));
    clockLayer_.paint(p, clockBounds(), still, [&](QPainter &lp) {
        lp.setFont(clock.font);
        lp.setPen(clock.ink);
        if (still.atRest)
            paintDigitRoll(lp, r.clock, clockAlignment, clock.from, clock.to, clock.progress,
                           clock_->direction());
        else
            paintDigitRoll(lp, r.clock, still.units);
    });
    if (!moving.empty()) {
        p.save();
        p.setFont(clock.font);
        p.setPen(clock.ink);
        paintDigitRoll(p, r.clock, moving);
        p.restore();
    }
}

void RingCenter::paintLabels(QPainter &p, const Rows &r, const LabelsPicture &labels) const {
    // The capsule stays when the title is empty: the ring keeps its shape without a timeline.
    const QPainterPath capsule = capsulePath(r.capsule);
    p.fillPath(capsule, withOpacity(labels.color, 0.18));
    p.setPen(QPen(withOpacity(labels.color, 0.4), 1));
    p.drawPath(capsulePath(r.capsule.adjusted(0.5, 0.5, -0.5, -0.5)));
    const QFont &tf = labels.titleFace;
    p.setFont(tf);
    p.setPen(labels.ink);
    const QRectF titleRect =
        r.capsule.adjusted(capsulePaddingH, capsulePaddingV, -capsulePaddingH, -capsulePaddingV);
    if (r.capsuleLines <= 1) {
        p.drawText(titleRect, Qt::AlignCenter | Qt::TextSingleLine,
                   QFontMetricsF(tf).elidedText(labels.title, Qt::ElideRight, titleRect.width()));
    } else {
        // Two lines at most: whatever does not fit is cut at the end of the second.
        QTextOption option(Qt::AlignHCenter);
        option.setWrapMode(QTextOption::WordWrap);
        p.save();
        p.setClipRect(titleRect);
        p.drawText(titleRect, labels.title, option);
        p.restore();
    }

    const QFont &cf = labels.counterFace;
    p.setFont(cf);
    p.setPen(withOpacity(labels.ink, 0.5)); // the tertiary style
    p.drawText(r.counter, Qt::AlignCenter | Qt::TextSingleLine,
               QFontMetricsF(cf).elidedText(labels.counter, Qt::ElideRight, r.counter.width()));
}

void RingCenter::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::FontChange) {
        rows_.reset();
        clockFont_.reset();
        clockLayer_.reset();
        paintedClock_.reset();
        labelsLayer_.reset();
        update();
    }
    QWidget::changeEvent(event);
}

// ---- StateRing

StateRing::StateRing(QWidget *parent)
    : QWidget(parent), halo_(new TimelineHalo(this)), dial_(new StateDial(ringDialDiameter, this)),
      center_(new RingCenter) {
    static const bool installed = [] {
        QAccessible::installFactory(&ringFactory);
        return true;
    }();
    (void)installed;
    dial_->setCenter(center_);
    connect(&glowChange_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    place();
}

QSize StateRing::sizeHint() const {
    const int side =
        saturatingCast<int>(std::ceil(dialViewSize(ringDialDiameter) + 2 * ringDialPadding));
    return {side, side};
}

void StateRing::place() {
    halo_->setGeometry(rect());
    const QSize dialSize = dial_->sizeHint();
    QRect r(QPoint(0, 0), dialSize);
    r.moveCenter(rect().center());
    dial_->setGeometry(r);
    halo_->lower();
}

void StateRing::resizeEvent(QResizeEvent *event) {
    place();
    QWidget::resizeEvent(event);
}

QColor StateRing::glowColor() const {
    return mixColors(glowFrom_, model_.color, glowChange_.value());
}

void StateRing::setModel(const StateRingModel &model) {
    if (hasModel_ && model == model_)
        return;
    const bool styleChanged = hasModel_ && model.style != model_.style;
    if (styleChanged) {
        glowFrom_ = glowColor();
        glowChange_.jumpTo(0.0);
        glowChange_.animateTo(1.0, ringGlowSeconds, Motion::easeInOut());
    } else if (!glowChange_.isAnimating()) {
        glowFrom_ = model.color;
    }
    const bool clockAnimated = hasModel_;
    const QColor glowBefore = glowColor();
    model_ = model;
    hasModel_ = true;
    dial_->setState(model.kind, model.fill, model.color);
    halo_->setInput(model.halo);
    center_->setContent(model, clockAnimated);
    setAccessibleName(model.accessibleName);
    if (QAccessible::isActive()) {
        QAccessibleEvent e(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&e);
    }
    // The dial, the halo and the centre repaint what changed of theirs; the glow only when
    // its colour moves.
    if (!clockAnimated || glowColor() != glowBefore || glowChange_.isAnimating())
        update();
}

void StateRing::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor glow = glowColor();
    glowLayer_.paint(p, rect(), glow, [&](QPainter &lp) {
        const QPointF c = QRectF(rect()).center();
        const double radius = ringGlowDiameter / 2;
        QRadialGradient g(c, radius);
        // From the start radius of 20 to the circle's edge.
        g.setColorAt(20.0 / radius, withOpacity(glow, 0.35));
        g.setColorAt(1.0, withOpacity(glow, 0.0));
        g.setColorAt(0.0, withOpacity(glow, 0.35));
        lp.setPen(Qt::NoPen);
        lp.setBrush(g);
        lp.drawEllipse(c, radius, radius);
    });
}

} // namespace orvane::app
