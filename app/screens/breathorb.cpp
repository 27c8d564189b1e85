#include "screens/breathorb.h"

#include "screens/gaugeprogress.h"
#include "screens/orbpixels.h"
#include "theme/angles.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/pixelsteps.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPaintEngine>
#include <QPainter>
#include <QRadialGradient>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace orvane::app {

namespace {

constexpr double inhaleSeconds = 4;
constexpr double breathSeconds = 10;
constexpr double steadyLevel = 0.6;

double validDiameter(double d) {
    return std::isfinite(d) && d > 0 ? std::min(d, 100000.0) : 0.0;
}

QFont labelFont(double diameter) {
    return Theme::font(
        FontSpec{std::max(1.0, 0.075 * diameter), FontWeight::medium, FontDesign::rounded, false});
}

} // namespace

double breathCycleSeconds(double t) {
    if (!std::isfinite(t))
        return 0;
    double x = std::fmod(t, breathSeconds);
    if (x < 0)
        x += breathSeconds;
    return x < breathSeconds ? x : 0.0;
}

BreathOrbModel makeBreathOrbModel(double t, double progress, bool reduceMotion) {
    BreathOrbModel m;
    const double x = breathCycleSeconds(t);
    m.inhaling = x < inhaleSeconds;
    if (reduceMotion) {
        m.level = steadyLevel;
        m.label = BreathOrbModel::Label::steady;
    } else {
        const double u = m.inhaling ? x / inhaleSeconds
                                    : 1.0 - (x - inhaleSeconds) / (breathSeconds - inhaleSeconds);
        m.level = 0.5 - 0.5 * std::cos(std::numbers::pi * u);
        m.label = m.inhaling ? BreathOrbModel::Label::breatheIn : BreathOrbModel::Label::breatheOut;
    }
    m.haloScale = 0.8 + 0.2 * m.level;
    m.coreScale = 0.84 + 0.16 * m.level;
    m.coreOpacity = 0.1 + 0.08 * m.level;
    m.arc = gaugeArc(progress);
    return m;
}

QString breathLabelText(BreathOrbModel::Label label) {
    switch (label) {
    case BreathOrbModel::Label::breatheIn:
        return QCoreApplication::translate("BreathOrb", "Breathe in");
    case BreathOrbModel::Label::breatheOut:
        return QCoreApplication::translate("BreathOrb", "Breathe out");
    case BreathOrbModel::Label::steady:
        return QCoreApplication::translate("BreathOrb", "In for 4, out for 6");
    }
    return {};
}

double breathOrbReach(double diameter) {
    // The halo at full size (0.62 of the diameter as radius), or the arc and half its stroke.
    const double d = validDiameter(diameter);
    return std::max(0.12 * d, 0.07 * d + 1.5) + 1;
}

double breathOrbDrawnArc(double arc, double diameter, double pixelRatio) {
    const double length = 2 * std::numbers::pi * (0.5 + 0.07) * validDiameter(diameter) *
                          usablePixelRatio(pixelRatio);
    return quarterPixelShare(gaugeArc(arc), length, 0.0001);
}

namespace {

QRadialGradient haloGradient(QPointF c, double r, const QColor &tint) {
    QRadialGradient halo(c, r);
    halo.setColorAt(0.0, withOpacity(tint, 0.34));
    halo.setColorAt(0.5, withOpacity(tint, 0.1));
    halo.setColorAt(1.0, withOpacity(tint, 0.0));
    return halo;
}

// The halo's colours for a tint, kept: the tint seldom changes.
const orbpixels::FadeTable &haloFade(const QColor &tint) {
    struct Kept {
        QColor tint;
        orbpixels::FadeTable fade{};
    };
    thread_local std::optional<Kept> kept;
    if (!kept || kept->tint != tint)
        kept = Kept{tint, orbpixels::fadeTable(haloGradient({}, 1, tint))};
    return kept->fade;
}

// The pixels a painter draws on, when the orb's body can be written straight into them: a
// raster painter on an image it neither clips nor turns, drawing opaquely over what is there.
struct Straight {
    QImage *image = nullptr;
    QRegion area; // in the image's pixels
    double scale = 1;
    QPointF offset;
};

std::optional<Straight> straightTarget(QPainter &p) {
    QPaintEngine *engine = p.paintEngine();
    if (!engine || engine->type() != QPaintEngine::Raster || p.hasClipping() || p.opacity() < 1.0 ||
        p.compositionMode() != QPainter::CompositionMode_SourceOver)
        return std::nullopt;
    QPaintDevice *device = engine->paintDevice();
    if (!device || device->devType() != QInternal::Image)
        return std::nullopt;
    auto *image = static_cast<QImage *>(device);
    if (image->format() != QImage::Format_ARGB32_Premultiplied &&
        image->format() != QImage::Format_RGB32)
        return std::nullopt;
    const QTransform &t = p.deviceTransform();
    if (t.type() > QTransform::TxScale || t.m11() != t.m22() || !(t.m11() > 0))
        return std::nullopt;
    QRegion area = engine->systemClip();
    if (area.isEmpty())
        area = image->rect();
    return Straight{image, area.intersected(image->rect()), t.m11(), QPointF(t.dx(), t.dy())};
}

// The radii of the orb's parts for a frame.
struct Parts {
    double halo, core, border;
};

Parts partsOf(double d, const BreathOrbModel &m) {
    const double s = std::max(0.0, m.coreScale);
    const double core = 0.5 * d * s, border = 1.5 * s;
    // The border scales with the core and lies inside its edge, when the core has room.
    return {0.62 * d * clampUnit(m.haloScale), core, core > border ? border : 0.0};
}

orbpixels::Body bodyOf(const Straight &target, QPointF c, const Parts &parts,
                       const BreathOrbModel &m, const QColor &tint) {
    const double k = target.scale;
    return {QPointF(k * c.x() + target.offset.x(), k * c.y() + target.offset.y()),
            k * parts.halo,
            k * parts.core,
            k * parts.border,
            orbpixels::fillColour(withOpacity(tint, m.coreOpacity)),
            orbpixels::fillColour(withOpacity(tint, 0.55))};
}

// The halo, the core and its border.
void paintBody(QPainter &p, QPointF c, double d, const BreathOrbModel &m, const QColor &tint) {
    const Parts parts = partsOf(d, m);
    if (parts.halo > 0) {
        if (const std::optional<Straight> target = straightTarget(p)) {
            orbpixels::paintOnto(*target->image, target->area, bodyOf(*target, c, parts, m, tint),
                                 haloFade(tint));
            return;
        }
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);

    // Halo: a soft radial glow that overflows the gauge.
    if (parts.halo > 0) {
        p.setBrush(haloGradient(c, parts.halo, tint));
        p.drawEllipse(c, parts.halo, parts.halo);
    }

    // Core, with its border inside the edge; the border scales with the core.
    p.setBrush(withOpacity(tint, m.coreOpacity));
    p.drawEllipse(c, parts.core, parts.core);
    if (parts.border > 0) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(withOpacity(tint, 0.55), parts.border));
        p.drawEllipse(c, parts.core - parts.border / 2, parts.core - parts.border / 2);
    }
    p.restore();
}

// The progress arc, just outside the gauge's square, clockwise from the top.
double arcRadius(double d) {
    return 0.5 * d + 0.07 * d;
}

void paintArc(QPainter &p, QPointF c, double d, double arc, const QColor &tint) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const double arcR = arcRadius(d);
    QPen arcPen(withOpacity(tint, 0.9), 3);
    arcPen.setCapStyle(Qt::RoundCap);
    strokeGaugeArc(p, QRectF(c.x() - arcR, c.y() - arcR, 2 * arcR, 2 * arcR), gaugeArc(arc),
                   arcPen);
    p.restore();
}

// Where the arc draws: its circle, half its stroke and a pixel of its edge's shading.
QRect arcBounds(QPointF c, double d) {
    const double r = arcRadius(d) + 1.5 + 1;
    return QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r).toAlignedRect();
}

} // namespace

void paintBreathOrb(QPainter &p, QPointF c, double diameter, const BreathOrbModel &m,
                    const QColor &tint) {
    const double d = validDiameter(diameter);
    if (d <= 0)
        return;
    paintBody(p, c, d, m, tint);
    paintArc(p, c, d, m.arc, tint);
}

BreathOrb::BreathOrb(double diameter, QWidget *parent)
    : QWidget(parent), diameter_(validDiameter(diameter)) {
    tint_ = Theme::fromPalette(palette()).color(OVColor::focus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    arc_.jumpTo(gaugeArc(0));
    label_ = previousLabel_ = model(FrameClock::shared().time()).label;
    setAccessibleName(breathLabelText(label_));
    connect(&arc_, &AnimatedValue::changed, this, [this] {
        // Only a step the eye can see: a hair's progress eases over a quarter second.
        const double drawn = breathOrbDrawnArc(arc_.value(), diameter_, devicePixelRatioF());
        if (requestedArc_ == drawn)
            return;
        requestedArc_ = drawn;
        if (framesFollow())
            return;
        if (underlay_)
            underlay_->update();
        update();
    });
    connect(&labelFade_, &AnimatedValue::changed, this, [this] {
        if (!framesFollow())
            update();
    });
    FrameClock::shared().subscribe(this, 1.0 / 30, [this] { frame(); });
    follow();
}

BreathOrb::~BreathOrb() {
    FrameClock::shared().unsubscribe(this);
    delete underlay_;
}

void BreathOrb::follow() {
    if (underlay_ || !parentWidget())
        return;
    underlay_ = new SiblingUnderlay(this, saturatingCeil<int>(breathOrbReach(diameter_)),
                                    [this](QPainter &p) { paintUnderlay(p); });
}

void BreathOrb::paintUnderlay(QPainter &p) {
    const BreathOrbModel m = drawnModel();
    const QPointF c = QRectF(rect()).center();
    const std::optional<Straight> target = straightTarget(p);
    const Parts parts = partsOf(diameter_, m);
    if (!target || !copiesPixelForPixel(p) || !(diameter_ > 0) || !(parts.halo > 0)) {
        paintBreathOrb(p, c, diameter_, m, tint_);
        return;
    }
    // As a picture of the whole orb laid over the scene would be: the body, the arc over it,
    // then the two together over what lies beneath, in one pass.
    const QRect bounds = arcBounds(c, diameter_);
    const QPointF at = p.deviceTransform().map(QPointF(bounds.topLeft()));
    const QPoint origin(static_cast<int>(std::lround(at.x())),
                        static_cast<int>(std::lround(at.y())));
    if (std::abs(at.x() - origin.x()) > 1e-6 || std::abs(at.y() - origin.y()) > 1e-6) {
        paintBreathOrb(p, c, diameter_, m, tint_);
        return;
    }
    const QImage &arc =
        arcPicture_.picture(p, bounds, ArcKey{m.arc, tint_, diameter_, c},
                            [&](QPainter &ap) { paintArc(ap, c, diameter_, m.arc, tint_); });
    orbpixels::Body body = bodyOf(*target, c, parts, m, tint_);
    // The arc's stroke is 3 wide, and shades a pixel more at each edge.
    body.arcInner = target->scale * (arcRadius(diameter_) - 1.5 - 1);
    body.arcReach = target->scale * (arcRadius(diameter_) + 1.5 + 1);
    orbpixels::layOver(*target->image, target->area, body, haloFade(tint_), &arc, origin);
}

void BreathOrb::setDiameter(double diameter) {
    diameter_ = validDiameter(diameter);
    // A new underlay for the new reach.
    delete underlay_;
    underlay_ = nullptr;
    follow();
    updateGeometry();
    layOut();
    update();
}

void BreathOrb::setTint(const QColor &tint) {
    if (tint == tint_)
        return;
    tint_ = tint;
    if (underlay_)
        underlay_->update();
    update();
}

void BreathOrb::setProgress(double progress) {
    progress_ = progress;
    const double target = gaugeArc(progress);
    if (target != arc_.target())
        arc_.animateTo(target, 0.25, Motion::linear());
}

void BreathOrb::setCenter(QWidget *content) {
    if (centre_.hold(content))
        layOut();
}

BreathOrbModel BreathOrb::model(double t) const {
    BreathOrbModel m = makeBreathOrbModel(t, progress_, Motion::reduceMotion());
    m.arc = gaugeArc(arc_.value());
    return m;
}

bool BreathOrb::framesFollow() const {
    // The arc's ease and the label's fade run on Qt's animation timer, twice as often as the
    // orb's frames and out of step with them: were each of their steps to repaint, the scene
    // under the orb would be composed again between its own frames. While the clock ticks,
    // the orb's next frame shows them as they stand then.
    return FrameClock::shared().isTicking() && isVisible();
}

void BreathOrb::frame() {
    const BreathOrbModel::Label now = model(FrameClock::shared().time()).label;
    if (now != label_) {
        previousLabel_ = label_;
        label_ = now;
        labelFade_.jumpTo(0);
        labelFade_.animateTo(1, 0.8, Motion::easeInOut());
        setAccessibleName(breathLabelText(label_));
    }
    if (underlayShows()) {
        // The orb's own widget holds the label and lies over the underlay: it repaints with it.
        underlay_->update();
        if (labelFade_.value() >= 1.0)
            return;
    }
    update();
}

QSize BreathOrb::sizeHint() const {
    const int side = saturatingCeil<int>(diameter_);
    return {side, side};
}

QRectF BreathOrb::labelRect() const {
    const QFontMetricsF fm(labelFont(diameter_));
    QWidget *content = centre_.content();
    const QSizeF centre = content ? QSizeF(content->size()) : QSizeF();
    const double spacing = content ? 0.02 * diameter_ : 0.0;
    const double total = centre.height() + spacing + fm.height();
    const QPointF c = QRectF(rect()).center();
    const double top = c.y() - total / 2 + centre.height() + spacing;
    return {c.x() - diameter_ / 2, top, diameter_, fm.height()};
}

void BreathOrb::layOut() {
    QWidget *content = centre_.content();
    if (!content)
        return;
    // The content stands above the label, the two together centred in the orb.
    const QSize hint = centre_.size(diameter_);
    const QFontMetricsF fm(labelFont(diameter_));
    const double total = hint.height() + 0.02 * diameter_ + fm.height();
    const QPointF c = QRectF(rect()).center();
    QRect r(QPoint(0, 0), hint);
    r.moveTopLeft(QPoint(saturatingRound<int>(c.x() - hint.width() / 2.0),
                         saturatingRound<int>(c.y() - total / 2)));
    content->setGeometry(r);
}

BreathOrbModel BreathOrb::drawnModel() const {
    BreathOrbModel m = model(FrameClock::shared().time());
    m.arc = breathOrbDrawnArc(m.arc, diameter_, devicePixelRatioF());
    return m;
}

void BreathOrb::resizeEvent(QResizeEvent *event) {
    layOut();
    QWidget::resizeEvent(event);
}

void BreathOrb::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        setAccessibleName(breathLabelText(label_));
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::LanguageChange)
        update();
    QWidget::changeEvent(event);
}

bool BreathOrb::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        follow();
    return QWidget::event(event);
}

void BreathOrb::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // With no underlay yet, the orb paints its halo and arc itself.
    if (!underlayShows())
        paintBreathOrb(p, QRectF(rect()).center(), diameter_, drawnModel(), tint_);
    const QFont font = labelFont(diameter_);
    p.setFont(font);
    const QColor fg = palette().color(QPalette::WindowText);
    const QRectF r = labelRect();
    const double fade = clampUnit(labelFade_.value());
    if (fade < 1.0 && previousLabel_ != label_) {
        p.setPen(withOpacity(fg, 0.85 * (1.0 - fade)));
        p.drawText(r, Qt::AlignCenter, breathLabelText(previousLabel_));
        p.setPen(withOpacity(fg, 0.85 * fade));
        p.drawText(r, Qt::AlignCenter, breathLabelText(label_));
        return;
    }
    // Between changes the label is a kept picture, across the orb's width and a line's height
    // above and below, for text that reaches past its line.
    const QColor colour = withOpacity(fg, 0.85 * fade);
    const QString text = breathLabelText(label_);
    const int room = saturatingCeil<int>(r.height());
    const QRect bounds = QRect(0, static_cast<int>(std::floor(r.top())) - room, width(), 3 * room)
                             .intersected(rect());
    labelPicture_.paint(p, bounds, LabelKey{text, colour, font, r}, [&](QPainter &lp) {
        lp.setFont(font);
        lp.setPen(colour);
        lp.drawText(r, Qt::AlignCenter, text);
    });
}

} // namespace orvane::app
