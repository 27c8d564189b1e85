/*
 * Draws a fading band of mood colour at the top of a widget in one of two ways: a child canvas
 * shows the scene in the dark appearance, and paintEvent fills a gradient in the light one.
 * setMood updates both, whichever is showing, so a palette switch finds the other already current.
 * follow() chooses between them and has to run after each resize or palette change, because the
 * canvas gets its geometry and visibility only there.
 */
#include "screens/moodwash.h"

#include "screens/moodbackdrop.h"
#include "screens/moodcanvas.h"
#include "theme/motion.h"
#include "theme/theme.h"
#include "widgets/accessiblehidden.h"

#include <QEvent>
#include <QLinearGradient>
#include <QPainter>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

QColor glow(std::uint32_t hex, double opacity) {
    QColor c(static_cast<int>((hex >> 16) & 0xFF), static_cast<int>((hex >> 8) & 0xFF),
             static_cast<int>(hex & 0xFF));
    c.setAlphaF(opacity);
    return c;
}

// NaN and infinity become 0, which leaves nothing to draw in either appearance; 20000 becomes
// 16384.
double finiteHeight(double h) {
    return std::isfinite(h) ? std::clamp(h, 0.0, 16384.0) : 0.0;
}

void fillBand(QPainter &p, const QRectF &band, const QGradientStops &stops) {
    QLinearGradient g(band.topLeft(), band.bottomLeft());
    g.setStops(stops);
    p.fillRect(band, g);
}

} // namespace

QGradientStops darkWashMask() {
    // 217 is 0.85 × 255 and 163 is 0.75 × 217, both rounded.
    return {{0.0, QColor(0, 0, 0, 217)}, {0.5, QColor(0, 0, 0, 163)}, {1.0, QColor(0, 0, 0, 0)}};
}

QGradientStops lightWashStops(const MoodLook &look) {
    if (look.glows.empty())
        return {{0.0, Qt::transparent}, {1.0, Qt::transparent}};
    // A look with a single glow gives both stops its colour, as front and back are then the same
    // entry.
    return {{0.0, glow(look.glows.front(), 0.16)},
            {0.5, glow(look.glows.back(), 0.06)},
            {1.0, QColor(0, 0, 0, 0)}};
}

MoodWash::MoodWash(Mood mood, std::int64_t scene, double height, QWidget *parent)
    : QWidget(parent), mood_(mood), scene_(scene), height_(finiteHeight(height)),
      canvas_(new MoodCanvas(look(mood, scene), breathes(mood), this)),
      stops_(lightWashStops(look(mood, scene))) {
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
    canvas_->setFadeMask(darkWashMask());
    connect(&fade_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    follow();
}

Appearance MoodWash::appearance() const {
    return Theme::fromPalette(palette()).appearance();
}

void MoodWash::setMood(Mood mood, std::int64_t scene) {
    const BackdropChange change = backdropChange(mood_, scene_, mood, scene);
    if (change == BackdropChange::none)
        return;
    mood_ = mood;
    scene_ = scene;
    const MoodLook &next = look(mood, scene);
    canvas_->setLook(next, breathes(mood),
                     change == BackdropChange::crossFade ? moodCrossFadeSeconds : 0.0);
    QGradientStops nextStops = lightWashStops(next);
    if (change == BackdropChange::crossFade && Motion::durationMs(washFadeSeconds) > 0) {
        // The outgoing colours must be saved before stops_ is overwritten below; a fade of zero
        // duration skips this and jumps straight to 1.
        previousStops_ = stops_;
        fade_.jumpTo(0.0);
        fade_.animateTo(1.0, washFadeSeconds, Motion::easeInOut());
    } else {
        fade_.jumpTo(1.0);
    }
    stops_ = std::move(nextStops);
    update();
}

QSize MoodWash::sizeHint() const {
    return {380, static_cast<int>(std::ceil(height_))};
}

void MoodWash::follow() {
    const bool dark = appearance() == Appearance::dark;
    canvas_->setGeometry(0, 0, width(), static_cast<int>(std::ceil(height_)));
    canvas_->setVisible(dark && height_ > 0);
    update();
}

void MoodWash::resizeEvent(QResizeEvent *event) {
    follow();
    QWidget::resizeEvent(event);
}

void MoodWash::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        follow();
    QWidget::changeEvent(event);
}

void MoodWash::paintEvent(QPaintEvent *) {
    if (appearance() == Appearance::dark || !(height_ > 0) || width() <= 0)
        return;
    QPainter p(this);
    const double f = std::clamp(fade_.value(), 0.0, 1.0);
    // Once the fade reaches 1, previous is left empty, so settled bands with the same stops
    // compare equal whatever mood came before.
    const Band band{stops_, f < 1.0 ? previousStops_ : QGradientStops(), f};
    const QRectF area(0, 0, width(), height_);
    band_.paint(p, area.toAlignedRect(), band, [&](QPainter &lp) {
        if (band.fade < 1.0 && !band.previous.isEmpty()) {
            // At a fade of 0.25 the old colours are laid at 0.75 and the new ones over them at
            // 0.25.
            lp.setOpacity(1.0 - band.fade);
            fillBand(lp, area, band.previous);
        }
        lp.setOpacity(band.fade < 1.0 ? band.fade : 1.0);
        fillBand(lp, area, band.stops);
    });
}

} // namespace orvane::app
