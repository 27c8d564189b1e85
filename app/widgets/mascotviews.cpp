/*
 * Shows the mascot in widgets with two sources of motion. The empty state bobs through its own
 * animation, which runs while it is shown, and the state mascot subscribes to the shared frame
 * clock and builds a fresh model from the clock's time in each paint. A change of picture keeps
 * the leaving one and runs a value from 0 to 1 that the painting reads as a cross-fade. The clock
 * knows the state mascot by its pointer, so the destructor ends the subscription.
 */
#include "widgets/mascotviews.h"

#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/mascotimages.h"

#include <orvane/util/numeric.h>

#include <QFontMetrics>
#include <QLabel>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double bobDown = 2; // the empty-state mascot rests 2 points low …
constexpr double bobUp = -4;  // … and rises to 4 points high
constexpr double bobRoom = 4; // room above and below the picture for that

int ceilInt(double v) {
    return saturatingCast<int>(std::ceil(v));
}

// The widest the title and the text grow before they wrap.
constexpr int textMaxWidth = 380;

// A wrapping label sized to its text: as wide as the text's longest line up to `maxWidth`,
// and as tall as the lines it then needs, so nothing is cut off whatever the layout offers.
void fitWrapped(QLabel *label, int maxWidth) {
    // Measures with the label's current font, so the font and word wrap have to be set before the
    // call, and a later change of text or font needs another call.
    const QFontMetrics fm(label->font());
    int natural = 0;
    for (const QString &line : label->text().split(QLatin1Char('\n')))
        natural = std::max(natural, fm.horizontalAdvance(line));
    // A longest line of 150 gives 152, a little slack so it does not wrap; one of 500 gives
    // `maxWidth` and wraps.
    const int width = std::clamp(natural + 2, 1, maxWidth);
    label->setFixedWidth(width);
    label->setMinimumHeight(label->heightForWidth(width));
}

} // namespace

// A NaN, infinite or non-positive size becomes 0, and painting then gets an empty square and draws
// nothing.
Mascot::Mascot(double size, QWidget *parent)
    : QWidget(parent), size_(std::isfinite(size) && size > 0 ? size : 0) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
}

void Mascot::setOffset(double y) {
    if (y == offset_)
        return;
    offset_ = y;
    update();
}

QSize Mascot::sizeHint() const {
    return {ceilInt(size_), ceilInt(size_)};
}

void Mascot::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const QRectF r((width() - size_) / 2, (height() - size_) / 2 + offset_, size_, size_);
    MascotImages::paint(p, r, QStringLiteral("Mascot"));
}

MascotEmpty::MascotEmpty(const QString &title, const QString &text, double size, QWidget *parent)
    : QWidget(parent), mascot_(new Mascot(size, this)), title_(new QLabel(title, this)),
      text_(new QLabel(text, this)) {
    // The picture travels inside this extra height: a size of 84 makes the widget 92 high, which
    // leaves 4 points above the centred picture, and at `bobUp` it just touches the top edge.
    mascot_->setFixedSize(ceilInt(size), ceilInt(size + 2 * bobRoom));
    mascot_->setOffset(bobDown);

    title_->setTextFormat(Qt::PlainText);
    title_->setFont(textFont(TextStyle::title3, FontWeight::semibold));
    title_->setAlignment(Qt::AlignHCenter);
    title_->setWordWrap(true);
    fitWrapped(title_, textMaxWidth);
    text_->setTextFormat(Qt::PlainText);
    text_->setFont(textFont(TextStyle::callout));
    text_->setAlignment(Qt::AlignHCenter);
    text_->setWordWrap(true);
    fitWrapped(text_, textMaxWidth);
    QPalette secondary = text_->palette();
    secondary.setColor(QPalette::WindowText, secondaryStyle(Theme::fromPalette(palette())));
    text_->setPalette(secondary);

    auto *layout = new QVBoxLayout(this);
    const int margin = static_cast<int>(OVSpace::l);
    const int gap = static_cast<int>(OVSpace::s);
    // The mascot widget already carries `bobRoom` above and below its picture, so the top margin
    // and the gap under it are cut by the same amount. The visible distances then match the plain
    // spacing.
    layout->setContentsMargins(margin, margin - static_cast<int>(bobRoom), margin, margin);
    layout->setSpacing(0);
    layout->addWidget(mascot_, 0, Qt::AlignHCenter);
    layout->addSpacing(gap - static_cast<int>(bobRoom));
    layout->addWidget(title_, 0, Qt::AlignHCenter);
    layout->addSpacing(gap);
    layout->addWidget(text_, 0, Qt::AlignHCenter);

    // One element for assistive technology: the title and the text read together.
    setAccessibleName(title + QStringLiteral(". ") + text);
    title_->setAccessibleName(QString());
    text_->setAccessibleName(QString());

    bob_.setStartValue(bobDown);
    bob_.setEndValue(bobUp);
    bob_.setEasingCurve(Motion::easeInOut());
    connect(&bob_, &QVariantAnimation::valueChanged, this,
            [this](const QVariant &v) { mascot_->setOffset(v.toDouble()); });
    // Up and down forever: reverse at each end.
    connect(&bob_, &QVariantAnimation::finished, this, [this] {
        // The direction turns before start(), which begins a backward run at the end value, so the
        // mascot continues from where it stopped. A looping animation would jump from 4 points
        // high back to 2 low.
        bob_.setDirection(bob_.direction() == QAbstractAnimation::Forward
                              ? QAbstractAnimation::Backward
                              : QAbstractAnimation::Forward);
        bob_.start();
    });
}

void MascotEmpty::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    up_ = true;
    const int ms = Motion::durationMs(1.8, Motion::Change::decorative);
    // Without a duration the animation is not started: the mascot simply stands at its upper
    // position.
    if (ms <= 0) {
        mascot_->setOffset(bobUp);
        return;
    }
    bob_.setDuration(ms);
    // A bob paused by hideEvent() goes on from the same height; only a stopped one starts from an
    // end.
    if (bob_.state() == QAbstractAnimation::Paused)
        bob_.resume();
    else if (bob_.state() == QAbstractAnimation::Stopped)
        bob_.start();
}

void MascotEmpty::hideEvent(QHideEvent *event) {
    // No motion while nobody sees it.
    if (bob_.state() == QAbstractAnimation::Running)
        bob_.pause();
    QWidget::hideEvent(event);
}

void paintStateMascot(QPainter &painter, const QRectF &rect, const StateMascotModel &m,
                      const QString &previous, double change, bool scaleTransition) {
    auto draw = [&](const QString &name, double opacity, double transitionScale, bool peeks) {
        if (opacity <= 0)
            return;
        painter.save();
        // Multiplied into the painter's opacity instead of replacing it, so a fade set by the
        // caller still counts.
        painter.setOpacity(painter.opacity() * std::min(opacity, 1.0));
        const QPointF c = rect.center();
        // Read from the last call up: the rect's centre moves to the origin, the picture is
        // scaled, then turned, then put back at the centre plus the shift. Scale and turn
        // therefore pivot on the centre, and the shift itself is neither scaled nor turned.
        painter.translate(c + QPointF(m.motion.x, m.motion.y));
        painter.rotate(m.motion.angle);
        const double s = m.motion.scale * transitionScale;
        painter.scale(s, s);
        painter.translate(-c);
        MascotImages::paint(painter, rect, name);
        if (peeks && m.eyesOpacity > 0) {
            // On top of the opacity set above, so the open eyes fade in together with the picture
            // they belong to.
            painter.setOpacity(painter.opacity() * m.eyesOpacity);
            MascotImages::paint(painter, rect, QStringLiteral("MascotOpen"));
        }
        painter.restore();
    };
    const double c = std::max(0.0, change);
    // At c = 0.4 the old picture has opacity 0.6 and scale 0.8, the new one opacity 0.4 and scale
    // 0.7. From 1 on the new picture is drawn alone, at full size even while the spring
    // overshoots.
    if (c < 1.0 && !previous.isEmpty() && previous != m.picture) {
        draw(previous, 1.0 - c, scaleTransition ? 1.0 - 0.5 * c : 1.0, false);
        draw(m.picture, c, scaleTransition ? 0.5 + 0.5 * c : 1.0, m.peeks);
    } else {
        draw(m.picture, 1.0, 1.0, m.peeks);
    }
}

StateMascot::StateMascot(const QString &phase, double size, QWidget *parent)
    : QWidget(parent), phase_(phase), size_(std::isfinite(size) && size > 0 ? size : 0),
      exists_(&MascotImages::exists) {
    picture_ = mascotPictureName(phase_, exists_);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&change_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    // The interval depends on the picture, so `picture_` has to be settled first; setPhase()
    // subscribes again when the picture changes.
    FrameClock::shared().subscribe(this, mascotFrameInterval(picture_));
}

StateMascot::~StateMascot() {
    FrameClock::shared().unsubscribe(this);
}

void StateMascot::setPictureLookup(std::function<bool(const QString &)> exists) {
    // An empty function brings back the default lookup, so `exists_` can be called without a
    // check.
    exists_ =
        exists ? std::move(exists) : std::function<bool(const QString &)>(&MascotImages::exists);
    picture_ = mascotPictureName(phase_, exists_);
    update();
}

void StateMascot::setPhase(const QString &phase) {
    if (phase == phase_)
        return;
    phase_ = phase;
    const QString next = mascotPictureName(phase_, exists_);
    // Phases can share a picture, such as "idle" and an unknown key. Nothing fades then, and the
    // motion stays the same too because it follows the picture.
    if (next != picture_) {
        previous_ = picture_;
        picture_ = next;
        FrameClock::shared().subscribe(this, mascotFrameInterval(picture_));
        // Starts over even in the middle of a change. Only one leaving picture is kept, so going
        // from A to B and quickly on to C drops A and fades B out.
        change_.jumpTo(0);
        change_.springTo<Spring{0.45, 0.6}>(1);
    }
    update();
}

StateMascotModel StateMascot::model(double t) const {
    return makeStateMascotModel(phase_, t, Motion::reduceMotion(), exists_);
}

QSize StateMascot::sizeHint() const {
    return {ceilInt(size_), ceilInt(size_)};
}

void StateMascot::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    const QRectF r((width() - size_) / 2, (height() - size_) / 2, size_, size_);
    paintStateMascot(p, r, model(FrameClock::shared().time()), previous_, change_.value(),
                     !Motion::reduceMotion());
}

} // namespace orvane::app
