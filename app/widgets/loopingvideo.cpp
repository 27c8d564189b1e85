/*
 * Shows the frames of a video player on black and, if asked, lays a bar of controls over them.
 * User actions go from the bar or the keyboard to the playback object, and its listener brings the
 * new state back to the bar, so the bar follows the player rather than the click. Hover and
 * keyboard focus together decide whether the bar is shown, and an animated value turns that
 * decision into its opacity. Without a playback object the widget still works, but paints only
 * black.
 */
#include "widgets/loopingvideo.h"

#include "theme/shapes.h"
#include "widgets/mediamodule.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"
#include "widgets/videocontrols.h"

#include <QApplication>
#include <QGraphicsOpacityEffect>
#include <QKeyEvent>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>

namespace orvane::app {

namespace {
constexpr double fadeSeconds = 0.2;
constexpr qint64 arrowStepMs = 5000;
} // namespace

QRectF fittedVideoRect(const QSizeF &frame, const QRectF &area) {
    if (frame.isEmpty() || area.isEmpty())
        return {};
    // A 1920 x 1080 frame in a 400 x 400 area becomes 400 x 225 and stands 87.5 below the top.
    const QSizeF fitted = frame.scaled(area.size(), Qt::KeepAspectRatio);
    return {area.center().x() - fitted.width() / 2, area.center().y() - fitted.height() / 2,
            fitted.width(), fitted.height()};
}

LoopingVideo::LoopingVideo(const QUrl &url, Controls controls, qreal cornerRadius, QWidget *parent)
    : QWidget(parent), url_(url), cornerRadius_(cornerRadius) {
    setAccessibleName(tr("Video"));
    setMinimumSize(1, 1);

    if (controls == Controls::floating) {
        // A click on the picture takes the keys (Space plays and pauses), Tab goes on to the
        // buttons.
        setFocusPolicy(Qt::ClickFocus);
        controls_ = new VideoControls(this);
        connect(controls_, &VideoControls::playToggled, this, &LoopingVideo::togglePlay);
        connect(controls_, &VideoControls::muteToggled, this, &LoopingVideo::toggleMute);
        connect(controls_, &VideoControls::seekRequested, this, [this](qint64 position) {
            if (playback_)
                playback_->setPosition(position);
        });
        // Focus and key events go to these children, not to this widget, so a filter on each one
        // reports them here.
        for (QWidget *w : {static_cast<QWidget *>(controls_->playButton()),
                           static_cast<QWidget *>(controls_->positionBar()),
                           static_cast<QWidget *>(controls_->muteButton())})
            watchFocus(w);
        connect(&controlsOpacity_, &AnimatedValue::changed, this,
                [this] { applyControlsOpacity(); });
        // The value starts at 0 and has not changed yet, so the bar would be fully visible until
        // the first fade without this call.
        applyControlsOpacity();
    }

    const MediaModule *media = MediaModule::ofThisProgram();
    // playback_ stays null from here on, which is why each use of it is guarded.
    if (!media)
        return;
    VideoPlayback::Listener listener;
    listener.frameChanged = [this] { update(); };
    // These callbacks use controls_ unchecked, so they are set only when the bar exists. They must
    // be in place before the playback is made, since the listener is moved into that call.
    if (controls_) {
        listener.playingChanged = [this](bool playing) { controls_->setPlaying(playing); };
        listener.mutedChanged = [this](bool muted) { controls_->setMuted(muted); };
        listener.durationChanged = [this](qint64 ms) { controls_->setDuration(ms); };
        listener.positionChanged = [this](qint64 ms) { controls_->setPosition(ms); };
    }
    // It starts playing at once.
    playback_ = media->newVideoPlayback(url_, this, std::move(listener));
}

LoopingVideo::~LoopingVideo() {
    // Before this object's own fields go: nothing the player hands over while it stops reaches
    // them. The player itself goes after, with the other children.
    playback_.reset();
}

QImage LoopingVideo::currentFrame() const {
    return playback_ ? playback_->currentFrame() : QImage();
}

void LoopingVideo::togglePlay() {
    if (!playback_)
        return;
    if (playback_->playing())
        playback_->pause();
    else
        playback_->play();
}

void LoopingVideo::toggleMute() {
    // The bar is not touched here; mutedChanged updates it.
    if (playback_)
        playback_->setMuted(!playback_->muted());
}

void LoopingVideo::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    const QRectF area(rect());
    // The clip is set before the black fill, so that the corners outside the curve stay unpainted.
    if (cornerRadius_ > 0) {
        QPainterPath clip = continuousRoundedRect(area, cornerRadius_);
        p.setClipPath(clip);
    }
    p.fillRect(area, Qt::black);
    const QImage image = currentFrame();
    if (!image.isNull())
        p.drawImage(fittedVideoRect(QSizeF(image.size()), area), image);
}

void LoopingVideo::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The aligned rectangle is the smallest whole-pixel one that contains the computed bar, so no
    // fraction of it is cut off.
    if (controls_)
        controls_->setGeometry(videoControlsRect(QSizeF(size())).toAlignedRect());
}

void LoopingVideo::enterEvent(QEnterEvent *event) {
    hovered_ = true;
    updateControls();
    QWidget::enterEvent(event);
}

void LoopingVideo::leaveEvent(QEvent *event) {
    hovered_ = false;
    updateControls();
    QWidget::leaveEvent(event);
}

void LoopingVideo::keyPressEvent(QKeyEvent *event) {
    // Keys on the numeric pad carry this modifier, and some platforms set it for the arrow keys
    // too; left in, it would make them fail the test below.
    const Qt::KeyboardModifiers modifiers =
        event->modifiers() & ~Qt::KeyboardModifiers(Qt::KeypadModifier);
    // Ignored keys go on to the parent, so shortcuts with Ctrl, Alt or Shift are not swallowed.
    if (!controls_ || modifiers != Qt::NoModifier) {
        QWidget::keyPressEvent(event);
        return;
    }
    switch (event->key()) {
    case Qt::Key_Space:
        togglePlay();
        break;
    case Qt::Key_M:
        toggleMute();
        break;
    case Qt::Key_Left:
        // Stepping back from 3000 ms gives 0 rather than -2000.
        if (playback_)
            playback_->setPosition(std::max<qint64>(0, playback_->position() - arrowStepMs));
        break;
    case Qt::Key_Right:
        // The step ends at the duration: at 58000 of 60000 ms it goes to 60000, not 63000.
        if (playback_)
            playback_->setPosition(
                std::min(playback_->duration(), playback_->position() + arrowStepMs));
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    // Reached only for keys handled above; others returned earlier and do not bring up the
    // controls.
    noteKey();
    event->accept();
}

void LoopingVideo::focusInEvent(QFocusEvent *event) {
    QWidget::focusInEvent(event);
    if (controls_)
        noteFocusIn(event->reason());
}

void LoopingVideo::watchFocus(QWidget *widget) {
    widget->installEventFilter(this);
}

// Only observes: the result comes from the base class, so the buttons still receive their own
// events.
bool LoopingVideo::eventFilter(QObject *watched, QEvent *event) {
    switch (event->type()) {
    case QEvent::FocusIn:
        noteFocusIn(static_cast<QFocusEvent *>(event)->reason());
        break;
    case QEvent::FocusOut:
        // The widget taking the focus has it already; the controls stay up while it is one
        // of ours.
        noteFocusGone();
        break;
    case QEvent::KeyPress:
        noteKey();
        break;
    default:
        break;
    }
    return QWidget::eventFilter(watched, event);
}

bool LoopingVideo::focusInside() const {
    const QWidget *focus = QApplication::focusWidget();
    return focus && (focus == this || isAncestorOf(focus));
}

// Focus gained by a click leaves the flag as it was, so clicking the picture does not by itself
// pin the bar once the pointer leaves.
void LoopingVideo::noteFocusIn(Qt::FocusReason reason) {
    if (isKeyboardFocusReason(reason))
        keyboardInside_ = true;
    updateControls();
}

// Moving between the video and its buttons keeps the flag; it falls only when the focus is on none
// of them.
void LoopingVideo::noteFocusGone() {
    if (!focusInside())
        keyboardInside_ = false;
    updateControls();
}

void LoopingVideo::noteKey() {
    // Using the keys in it is keyboard use, however the focus came.
    if (!keyboardInside_ && focusInside()) {
        keyboardInside_ = true;
        updateControls();
    }
}

void LoopingVideo::focusOutEvent(QFocusEvent *event) {
    QWidget::focusOutEvent(event);
    if (controls_)
        noteFocusGone();
}

void LoopingVideo::updateControls() {
    if (!controls_)
        return;
    // The flag alone is not enough: the focus must also still be inside at this moment.
    const bool shown = hovered_ || (keyboardInside_ && focusInside());
    // Hover and focus events often leave the decision unchanged, and returning here keeps them
    // from restarting a running fade.
    if (shown == controlsShown_)
        return;
    controlsShown_ = shown;
    controlsOpacity_.animateTo(shown ? 1.0 : 0.0, fadeSeconds, Motion::easeOut());
}

void LoopingVideo::applyControlsOpacity() {
    if (!controls_)
        return;
    // Faded out, not hidden: the buttons stay in the focus chain and before assistive tools.
    const double opacity = std::clamp(controlsOpacity_.value(), 0.0, 1.0);
    auto *effect = qobject_cast<QGraphicsOpacityEffect *>(controls_->graphicsEffect());
    // At full opacity the effect is removed, sparing the bar the detour through an offscreen
    // pixmap. Qt deletes the effect when it is replaced by null, so the next fade-out creates a
    // new one below.
    if (opacity >= 1.0) {
        if (effect)
            controls_->setGraphicsEffect(nullptr);
        return;
    }
    if (!effect) {
        effect = new QGraphicsOpacityEffect(controls_);
        controls_->setGraphicsEffect(effect);
    }
    effect->setOpacity(opacity);
}

} // namespace orvane::app
