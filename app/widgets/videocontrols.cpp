/*
 * Provides a playback bar that holds no player: state comes in through setters and the user's
 * wishes go out as signals. VideoControls sets a play button, a VideoPositionBar and a mute button
 * in a row, forwards duration and position to the bar and passes its seeks on. The bar is a
 * QSlider counting milliseconds that does its own painting and mouse handling. Give it the
 * duration before the position, since a slider clamps its value to the range it has.
 */
#include "widgets/videocontrols.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"

#include <QEvent>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <limits>

namespace orvane::app {

namespace {

constexpr double edge = 12;
constexpr double maxWidth = 420;
constexpr double barHeight = 44;
constexpr double barRadius = 12;
constexpr double trackHeight = 4;
constexpr double knobDiameter = 12;
constexpr int keyStepMs = 5000;

int clampedMs(qint64 ms) {
    // QSlider counts in int, so negative times become 0 and anything beyond about 24 days is held
    // at the largest int.
    return static_cast<int>(std::clamp<qint64>(ms, 0, std::numeric_limits<int>::max()));
}

} // namespace

QRectF videoControlsRect(const QSizeF &video) {
    // A 640 by 360 video gets a bar of 420 by 44 at (110, 304). One of 200 by 50 gets 176 by 26 at
    // (12, 12), and the size never falls below 0.
    const double width = std::clamp(video.width() - 2 * edge, 0.0, maxWidth);
    const double height = std::min(barHeight, std::max(0.0, video.height() - 2 * edge));
    return {(video.width() - width) / 2, video.height() - edge - height, width, height};
}

double videoPlayedFraction(qint64 position, qint64 duration) {
    // An unknown duration counts as nothing played and avoids a division by zero.
    if (duration <= 0)
        return 0;
    return std::clamp(static_cast<double>(position) / static_cast<double>(duration), 0.0, 1.0);
}

void paintVideoPositionBar(QPainter &p, const QRectF &rect, double played, bool knob,
                           bool focusRing, const Theme &theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The knob's half stays inside the bar at either end.
    const double inset = knobDiameter / 2;
    const QRectF track(rect.left() + inset, rect.center().y() - trackHeight / 2,
                       std::max(0.0, rect.width() - 2 * inset), trackHeight);
    p.fillPath(capsulePath(track), withOpacity(Qt::white, 0.3));
    QRectF done = track;
    done.setWidth(track.width() * std::clamp(played, 0.0, 1.0));
    if (done.width() > 0)
        p.fillPath(capsulePath(done), withOpacity(Qt::white, 0.9));
    if (knob) {
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::white);
        p.drawEllipse(QPointF(done.right(), track.center().y()), knobDiameter / 2,
                      knobDiameter / 2);
    }
    p.restore();
    if (focusRing)
        paintFocusRing(p, rect, rect.height() / 2, withOpacity(theme.color(OVColor::focus), 0.9));
}

// ---- VideoPositionBar

VideoPositionBar::VideoPositionBar(QWidget *parent) : QSlider(Qt::Horizontal, parent) {
    setFocusPolicy(Qt::StrongFocus);
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setRange(0, 0);
    setSingleStep(keyStepMs);
    setPageStep(keyStepMs);
    setTracking(true);
    // valueChanged fires for keys, drags and the setters alike; following_ is true while a setter
    // runs, so only the user's changes go out as seeks. With tracking on, a drag seeks at each
    // move, not just on release.
    connect(this, &QAbstractSlider::valueChanged, this, [this](int value) {
        if (!following_)
            emit seekRequested(value);
    });
}

void VideoPositionBar::setDuration(qint64 milliseconds) {
    // A shorter range can clamp the value and so change it, which must not look like a seek.
    following_ = true;
    const int length = clampedMs(milliseconds);
    setRange(0, length);
    // A tenth of the length, but no less than an arrow key's step: 10 minutes gives 60000, 20
    // seconds gives 5000 instead of 2000.
    setPageStep(std::max(keyStepMs, length / 10));
    following_ = false;
    setEnabled(length > 0);
}

void VideoPositionBar::setPosition(qint64 milliseconds) {
    // While the user holds the knob, playback must not pull it away; the next position after the
    // release moves it again.
    if (isSliderDown())
        return;
    following_ = true;
    setValue(clampedMs(milliseconds));
    following_ = false;
}

bool VideoPositionBar::showsFocus() const {
    return keyboardFocus_ && hasFocus();
}

QSize VideoPositionBar::sizeHint() const {
    return {160, 30};
}

QSize VideoPositionBar::minimumSizeHint() const {
    return {static_cast<int>(knobDiameter) * 2, 30};
}

int VideoPositionBar::valueAt(double x) const {
    // The same inset as in paintVideoPositionBar, so the knob lands under the pointer. At width
    // 212 the span is 200, and x = 106 in a 60000 ms video gives 30000. The floor of 1 for the
    // span avoids dividing by zero in a very narrow bar.
    const double inset = knobDiameter / 2;
    const double span = std::max(1.0, width() - 2 * inset);
    const double f = std::clamp((x - inset) / span, 0.0, 1.0);
    return minimum() + static_cast<int>(std::lround(f * (maximum() - minimum())));
}

void VideoPositionBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    paintVideoPositionBar(p, QRectF(rect()),
                          videoPlayedFraction(sliderPosition() - minimum(), maximum() - minimum()),
                          isEnabled() && (hovering_ || hasFocus() || isSliderDown()), showsFocus(),
                          Theme::fromPalette(palette()));
}

void VideoPositionBar::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton || !isEnabled()) {
        event->ignore();
        return;
    }
    // A press jumps straight to the pointer instead of moving by a page. The slider is marked down
    // first because the jump emits a seek at once, and a position reported back during it must
    // already be ignored by setPosition.
    setSliderDown(true);
    setSliderPosition(valueAt(event->position().x()));
    event->accept();
}

void VideoPositionBar::mouseMoveEvent(QMouseEvent *event) {
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    setSliderPosition(valueAt(event->position().x()));
    event->accept();
}

void VideoPositionBar::mouseReleaseEvent(QMouseEvent *event) {
    if (!isSliderDown()) {
        event->ignore();
        return;
    }
    // The last point is applied while the slider is still down, for the same reason as in the
    // press.
    setSliderPosition(valueAt(event->position().x()));
    setSliderDown(false);
    event->accept();
}

void VideoPositionBar::focusInEvent(QFocusEvent *event) {
    // Focus gained by a click shows no ring until a key is pressed.
    keyboardFocus_ = isKeyboardFocusReason(event->reason());
    QSlider::focusInEvent(event);
    update();
}

void VideoPositionBar::focusOutEvent(QFocusEvent *event) {
    keyboardFocus_ = false;
    QSlider::focusOutEvent(event);
    update();
}

void VideoPositionBar::keyPressEvent(QKeyEvent *event) {
    // Moving on with the keys is keyboard use too.
    if (!keyboardFocus_) {
        keyboardFocus_ = true;
        update();
    }
    QSlider::keyPressEvent(event);
}

void VideoPositionBar::enterEvent(QEnterEvent *event) {
    hovering_ = true;
    update();
    QSlider::enterEvent(event);
}

void VideoPositionBar::leaveEvent(QEvent *event) {
    hovering_ = false;
    update();
    QSlider::leaveEvent(event);
}

// ---- VideoControls

VideoControls::VideoControls(QWidget *parent) : QWidget(parent) {
    setObjectName(QStringLiteral("videoControls"));
    // Light on the dark bar whatever the desktop's appearance.
    QPalette dark = palette();
    dark.setColor(QPalette::Window, QColor(0x1C, 0x1F, 0x26));
    for (const auto role : {QPalette::WindowText, QPalette::Text, QPalette::ButtonText})
        dark.setColor(role, Qt::white);
    setPalette(dark);

    const OVButtonStyle style{buttonkind::Icon{}, false, QColor(Qt::white)};
    play_ = new OVButton(QString(), style, this);
    play_->setObjectName(QStringLiteral("videoPlay"));
    bar_ = new VideoPositionBar(this);
    mute_ = new OVButton(QString(), style, this);
    mute_->setObjectName(QStringLiteral("videoMute"));
    // A click only asks: playing_ and muted_, and with them the symbols, change when the owner
    // calls setPlaying or setMuted.
    connect(play_, &QAbstractButton::clicked, this, &VideoControls::playToggled);
    connect(mute_, &QAbstractButton::clicked, this, &VideoControls::muteToggled);
    connect(bar_, &VideoPositionBar::seekRequested, this, &VideoControls::seekRequested);
    // The filter sees the bar's keys before the slider does, which is how eventFilter can claim
    // Space.
    bar_->installEventFilter(this);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(8, 0, 8, 0);
    row->setSpacing(8);
    row->addWidget(play_, 0, Qt::AlignVCenter);
    row->addWidget(bar_, 1, Qt::AlignVCenter);
    row->addWidget(mute_, 0, Qt::AlignVCenter);
    // Fills in the first texts and symbols, since the setters return early when the state is
    // unchanged.
    updateTexts();
}

void VideoControls::setPlaying(bool playing) {
    if (playing == playing_)
        return;
    playing_ = playing;
    updateTexts();
}

void VideoControls::setMuted(bool muted) {
    if (muted == muted_)
        return;
    muted_ = muted;
    updateTexts();
}

void VideoControls::setDuration(qint64 milliseconds) {
    bar_->setDuration(milliseconds);
}

void VideoControls::setPosition(qint64 milliseconds) {
    bar_->setPosition(milliseconds);
}

void VideoControls::updateTexts() {
    // Each button says what a press does.
    const QString play = playing_ ? tr("Pause") : tr("Play", "a video");
    play_->setSymbol(playing_ ? QStringLiteral("pause.fill") : QStringLiteral("play.fill"));
    play_->setAccessibleName(play);
    play_->setToolTip(play);
    const QString sound = muted_ ? tr("Unmute") : tr("Mute");
    // The symbol shows the present state while the name and tooltip give the action: when muted, a
    // struck-out speaker reads "Unmute".
    mute_->setSymbol(muted_ ? QStringLiteral("speaker.slash.fill")
                            : QStringLiteral("speaker.wave.2.fill"));
    mute_->setAccessibleName(sound);
    mute_->setToolTip(sound);
    bar_->setAccessibleName(tr("Position"));
}

bool VideoControls::eventFilter(QObject *watched, QEvent *event) {
    // Space plays and pauses from the position bar too, as it does from the play button.
    if (watched == bar_ && event->type() == QEvent::KeyPress &&
        static_cast<QKeyEvent *>(event)->key() == Qt::Key_Space) {
        emit playToggled();
        // Consumes the key, so the slider never gets it.
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

void VideoControls::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(continuousRoundedRect(QRectF(rect()), barRadius), withOpacity(Qt::black, 0.6));
}

void VideoControls::changeEvent(QEvent *event) {
    // The texts were translated when they were set, so a new language needs them set again.
    if (event->type() == QEvent::LanguageChange)
        updateTexts();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
