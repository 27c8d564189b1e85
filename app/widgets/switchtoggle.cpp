/*
 * Draws an on/off switch in two steps: switchLook turns a rectangle, an eased position and colours
 * into geometry and fills without touching a painter, and paintSwitch draws the result.
 * SwitchToggle feeds both from its knob's animated value, the pointer feedback and its palette.
 * The checked flag changes at once while the knob follows by one of two paths: a jump when the
 * owner sets the state, a spring when the user toggles it.
 */
#include "widgets/switchtoggle.h"

#include "theme/motion.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <QEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orvane::app {

namespace {

constexpr double trackWidth = 38;
constexpr double trackHeight = 22;
constexpr double knobInset = 2;
constexpr Spring knobSpring{0.3, 0.85};

QColor mix(const QColor &a, const QColor &b, double t) {
    // An eased value that runs past either end holds that end's colour instead of going beyond it.
    // Alpha is mixed too, as the off track is translucent.
    t = std::clamp(t, 0.0, 1.0);
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t),
                            static_cast<float>(a.alphaF() + (b.alphaF() - a.alphaF()) * t));
}

} // namespace

SwitchLook switchLook(const QRectF &bounds, double on, bool enabled, const QColor &accent,
                      const QColor &offTrack) {
    SwitchLook look;
    look.track =
        QRectF(bounds.left() + (bounds.width() - trackWidth) / 2,
               bounds.top() + (bounds.height() - trackHeight) / 2, trackWidth, trackHeight);
    // In bounds of 42 by 26 the track starts at (2, 2), the knob is 22 - 4 = 18 wide and travels
    // 38 - 4 - 18 = 16: its left edge goes from 4 when off to 20 when on, 2 points from the
    // track's end either way.
    const double side = trackHeight - 2 * knobInset;
    const double travel = trackWidth - 2 * knobInset - side;
    look.knob = QRectF(look.track.left() + knobInset + travel * std::clamp(on, 0.0, 1.0),
                       look.track.top() + knobInset, side, side);
    look.trackColor = mix(offTrack, accent, on);
    look.knobColor = Qt::white;
    look.opacity = enabled ? 1.0 : 0.45;
    return look;
}

void paintSwitch(QPainter &painter, const SwitchLook &look) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied, not replaced, so a switch drawn with a painter already at 0.5 comes out at 0.225
    // when disabled.
    painter.setOpacity(painter.opacity() * look.opacity);
    painter.setPen(Qt::NoPen);
    painter.setBrush(look.trackColor);
    const double r = look.track.height() / 2;
    painter.drawRoundedRect(look.track, r, r);
    painter.setBrush(withOpacity(Qt::black, 0.12));
    // A shadow half a point lower; drawn before the knob, so only a sliver shows under it.
    painter.drawEllipse(look.knob.translated(0, 0.5));
    painter.setBrush(look.knobColor);
    painter.drawEllipse(look.knob);
    painter.restore();
}

SwitchToggle::SwitchToggle(QWidget *parent) : QAbstractButton(parent), feedback_(this) {
    setCheckable(true);
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(&knob_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    connect(&feedback_, &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
}

QSize SwitchToggle::sizeHint() const {
    // The extra 4 leaves 2 points on each side for the focus ring's rectangle, which paintEvent
    // sets that far outside the track.
    return QSize(static_cast<int>(trackWidth) + 4, static_cast<int>(trackHeight) + 4);
}

void SwitchToggle::checkStateSet() {
    // Set by the owner: the stored value, shown at once.
    knob_.jumpTo(isChecked() ? 1.0 : 0.0);
    update();
}

void SwitchToggle::nextCheckState() {
    // The base call flips the checked flag, so isChecked() then gives the new target. Qt does not
    // call checkStateSet() during a click, so the knob is still at its old place and the spring
    // has a way to go.
    QAbstractButton::nextCheckState();
    knob_.springTo<knobSpring>(isChecked() ? 1.0 : 0.0);
}

bool SwitchToggle::hitButton(const QPoint &pos) const {
    return rect().contains(pos);
}

void SwitchToggle::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange || event->type() == QEvent::EnabledChange)
        update();
    QAbstractButton::changeEvent(event);
}

void SwitchToggle::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::fromPalette(palette());
    const QColor accent = theme.color(OVColor::focus);
    const QColor off = withOpacity(primaryStyle(theme), 0.16 + 0.06 * feedback_.hover());
    const SwitchLook look = switchLook(QRectF(rect()), knob_.value(), isEnabled(), accent, off);
    paintSwitch(p, look);
    if (feedback_.showsFocus())
        paintFocusRing(p, look.track.adjusted(-2, -2, 2, 2), look.track.height() / 2 + 2,
                       theme.color(OVColor::focus));
}

} // namespace orvane::app
