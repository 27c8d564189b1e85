/*
 * Plays a looping show of scenes. A clock turns elapsed time into a scene index and a progress,
 * and the player hands these to the strip of boxes, the desktop picture and the caption. Frame
 * ticks, clicks and showing the widget all end in the same refresh, which reads the clock anew, so
 * a skipped frame loses no time. The caption's texts are set only when the index changes, and the
 * new caption then cross-fades with a picture of the old one.
 */
#include "setup/introplayer.h"

#include "content/palette.h"
#include "setup/explainer.h"
#include "setup/setuplabel.h"
#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"
#include "widgets/icondisc.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QPainterPath>
#include <QVBoxLayout>

#include <cmath>
#include <numeric>

namespace orvane::app {
namespace {

constexpr double stripHeight = 46;
// Kept free at the strip's end by introBoxWidths, for the repeat symbol.
constexpr double repeatWidth = 26;
// A box that becomes or stops being current, and the caption of a new scene, ease in this long.
constexpr double changeSeconds = 0.25;

} // namespace

// The caption of the scene before, as it stood, fading out over the new one.
class CaptionTrace final : public QWidget {
public:
    explicit CaptionTrace(QWidget *parent) : QWidget(parent) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hideFromAccessibility(this);
        // The hidden state doubles as the answer of isCaptionChanging, so the trace must start
        // hidden.
        hide();
    }
    // `where` is in the parent's coordinates. The trace is a sibling of the caption, so the
    // caption's own geometry fits as it is, and raising puts the picture above it.
    void start(QPixmap picture, const QRect &where) {
        picture_ = std::move(picture);
        opacity_ = 1;
        setGeometry(where);
        raise();
        show();
    }
    void setOpacity(double opacity) {
        opacity_ = opacity;
        update();
    }
    void stop() {
        hide();
        picture_ = QPixmap();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        if (opacity_ <= 0 || picture_.isNull())
            return;
        QPainter p(this);
        p.setOpacity(opacity_);
        p.drawPixmap(0, 0, picture_);
    }

private:
    QPixmap picture_;
    double opacity_ = 1;
};

// A value that is not finite counts as 0, since clamp would let a NaN through into the painting.
// Halfway, at 0.5, the three results are 0.725, 0.975 and 0.45.
IntroBoxLook introBoxLook(double current) {
    const double c = std::isfinite(current) ? std::clamp(current, 0.0, 1.0) : 0.0;
    return {0.45 + 0.55 * c, 0.95 + 0.05 * c, 0.9 * c};
}

double introSceneSeconds(bool reduceMotion) {
    return reduceMotion ? 6.0 : 4.5;
}

// Wraps the elapsed time into one loop and splits it into scene and progress. With three scenes of
// 4.5 seconds the loop is 13.5: at 20.25 seconds t is 6.75, which is scene 1 at progress 0.5. No
// scenes give the default position.
IntroPosition introPosition(double elapsed, int count, bool reduceMotion) {
    if (count <= 0)
        return {};
    const double d = introSceneSeconds(reduceMotion);
    const double loop = d * count;
    double t = std::isfinite(elapsed) ? std::fmod(elapsed, loop) : 0;
    // fmod keeps the sign of its input: -1 second becomes 12.5 in a loop of 13.5.
    if (t < 0)
        t += loop;
    // The upper bound matters when a tiny negative t plus the loop rounds to the loop itself: t /
    // d would then be count, one past the last scene.
    const int index = std::clamp(static_cast<int>(t / d), 0, count - 1);
    const double progress = std::clamp((t - index * d) / d, 0.0, 1.0);
    // Under reduce motion the last value is held at 0.7, so the scene stands still while progress
    // still fills its box.
    return {index, progress, reduceMotion ? 0.7 : progress};
}

// The start time is read through the member because the parameter has been moved from; timers_
// must therefore be declared before start_.
IntroClock::IntroClock(std::shared_ptr<Timers> timers, int count)
    : timers_(std::move(timers)), count_(count), start_(timers_->monotonicNow()) {}

double IntroClock::elapsed() const {
    // start_ is a point in time, while frozen_ is a length of time: the elapsed seconds at the
    // pause. frozen_ being set is what makes the clock paused.
    return frozen_ ? *frozen_ : timers_->monotonicNow() - start_;
}

IntroPosition IntroClock::position(bool reduceMotion) const {
    return introPosition(elapsed(), count_, reduceMotion);
}

void IntroClock::jump(int index, bool reduceMotion) {
    const double d = introSceneSeconds(reduceMotion);
    // The inner max keeps the bounds of clamp in order when there are no scenes.
    const double target = std::clamp(index, 0, std::max(count_ - 1, 0)) * d;
    if (frozen_)
        frozen_ = target + 0.7 * d;
    else
        start_ = timers_->monotonicNow() - target;
}

void IntroClock::toggle() {
    if (frozen_) {
        // Moves the start so that the show goes on where it stopped: paused at 5 seconds and
        // resumed at time 100, it now counts from 95.
        start_ = timers_->monotonicNow() - *frozen_;
        frozen_.reset();
    } else {
        frozen_ = timers_->monotonicNow() - start_;
    }
}

// Gives each box 96 and shares what is left by minutes. At width 656 with scenes of 25, 5 and 20
// minutes, 656 - 12 - 26 - 288 leaves 330, so the boxes are 261, 129 and 228 wide. Every box has a
// gap of 4 after it, the last one too. Negative minutes count as 0; with no minutes at all, or no
// room to spare, each box is 96.
std::vector<double> introBoxWidths(const std::vector<IntroScene> &scenes, double width) {
    const double n = static_cast<double>(scenes.size());
    const double spare = std::max(0.0, width - 4 * n - repeatWidth - 96 * n);
    const int total =
        std::accumulate(scenes.begin(), scenes.end(), 0,
                        [](int s, const IntroScene &x) { return s + std::max(x.minutes, 0); });
    std::vector<double> out;
    for (const IntroScene &s : scenes)
        out.push_back(96 + (total > 0 ? spare * std::max(s.minutes, 0) / total : 0));
    return out;
}

IntroStrip::IntroStrip(const std::vector<IntroScene> &scenes, QWidget *parent)
    : QWidget(parent), scenes_(scenes) {
    setFixedHeight(static_cast<int>(stripHeight));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    const int n = static_cast<int>(scenes_.size());
    for (int i = 0; i < n; ++i) {
        auto *box = new HitArea(this);
        const IntroScene &s = scenes_[static_cast<std::size_t>(i)];
        box->setAccessibleName(QCoreApplication::translate("IntroPlayer", "Block %1 of %2")
                                   .arg(QString::number(i + 1), QString::number(n)) +
                               QStringLiteral(": ") + s.title + QStringLiteral(", ") + s.rule);
        box->setCheckable(true);
        box->setCursor(Qt::PointingHandCursor);
        // A click only reports the box's number. The player moves its clock, and the new position
        // comes back through setPosition.
        connect(box, &QAbstractButton::clicked, this, [this, i] { emit picked(i); });
        boxes_.push_back(box);
        // Held by pointer, so that the address connected below stays the same while the vector
        // grows. The box that is current at the start begins at 1 and has nothing to ease.
        current_.push_back(std::make_unique<AnimatedValue>(i == index_ ? 1.0 : 0.0));
        connect(current_.back().get(), &AnimatedValue::changed, this,
                qOverload<>(&QWidget::update));
    }
    setToolTip(QString());
}

IntroStrip::~IntroStrip() = default;

double IntroStrip::currentAmount(int index) const {
    if (index < 0 || index >= static_cast<int>(current_.size()))
        return 0;
    return current_[static_cast<std::size_t>(index)]->value();
}

bool IntroStrip::isEasing() const {
    return std::any_of(current_.begin(), current_.end(),
                       [](const auto &c) { return c->isAnimating(); });
}

QSize IntroStrip::sizeHint() const {
    return QSize(656, static_cast<int>(stripHeight));
}

// Called on every refresh. The easing starts only when the index changes; otherwise each frame
// would begin it again.
void IntroStrip::setPosition(int index, double progress) {
    if (index != index_)
        for (std::size_t i = 0; i < boxes_.size(); ++i) {
            const bool current = static_cast<int>(i) == index;
            boxes_[i]->setChecked(current);
            current_[i]->animateTo(current ? 1.0 : 0.0, changeSeconds, Motion::easeOut(),
                                   Motion::Change::decorative);
        }
    index_ = index;
    progress_ = progress;
    update();
}

void IntroStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // The same widths as in paintEvent, so that the click areas lie on the painted boxes. Only
    // these are rounded to whole pixels.
    const std::vector<double> w = introBoxWidths(scenes_, width());
    double x = 0;
    for (std::size_t i = 0; i < boxes_.size(); ++i) {
        boxes_[i]->setGeometry(QRectF(x, 0, w[i], stripHeight).toRect());
        x += w[i] + 4;
    }
}

void IntroStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    const std::vector<double> w = introBoxWidths(scenes_, width());
    double x = 0;
    for (std::size_t i = 0; i < scenes_.size(); ++i) {
        const IntroScene &s = scenes_[i];
        // Changes at once with the index, unlike the look, which eases: the progress fill jumps to
        // the new box while its border is still growing.
        const bool current = static_cast<int>(i) == index_;
        const IntroBoxLook look = introBoxLook(current_[i]->value());
        const OVPalette::Swatch sw = OVPalette::swatch(s.swatch.toStdString());
        QRectF box(x, 0, w[i], stripHeight);
        x += w[i] + 4;
        p.save();
        p.setOpacity(look.opacity);
        if (look.scale != 1) {
            // Moves the centre to the origin and back, so the box shrinks around its middle.
            p.translate(box.center());
            p.scale(look.scale, look.scale);
            p.translate(-box.center());
        }
        QPainterPath shape;
        shape.addRoundedRect(box, 10, 10);
        p.fillPath(shape, Theme::color(sw.fill));
        if (current)
            p.fillRect(QRectF(box.left(), box.top(), box.width() * progress_, box.height())
                           .intersected(box),
                       withOpacity(Qt::white, 0.22));
        p.setClipPath(shape);
        const QColor on = Theme::color(sw.onFill);
        paintSymbol(p, QPointF(box.left() + 8 + 7, box.center().y()), s.symbol, 12,
                    SymbolWeight::bold, on);
        p.setPen(on);
        const QFont titleFont = textFont(TextStyle::caption, FontWeight::bold);
        p.setFont(titleFont);
        // The text starts after 8 of margin, 14 for the symbol and 6 of gap. Taking 36 off the
        // width leaves 8 free on the right, so the narrowest box, 96, has 60 for text.
        const QRectF text(box.left() + 8 + 14 + 6, box.top() + 8, box.width() - 36, 15);
        // One line each: a title longer than its box ends in an ellipsis rather than at the
        // box's edge.
        p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(titleFont).elidedText(s.title, Qt::ElideRight, text.width()));
        // Multiplied because setOpacity replaces the value: in a box at 0.45 the minutes are drawn
        // at 0.3825, still fainter than the title.
        p.setOpacity(p.opacity() * 0.85);
        const QFont mins = textFont(TextStyle::caption2);
        p.setFont(mins);
        p.drawText(
            text.translated(0, 15), Qt::AlignLeft | Qt::AlignVCenter,
            QFontMetricsF(mins).elidedText(QCoreApplication::translate("IntroPlayer", "%1 min")
                                               .arg(QString::number(s.minutes)),
                                           Qt::ElideRight, text.width()));
        p.setClipping(false);
        if (look.border > 0) {
            p.setPen(QPen(withOpacity(primaryStyle(theme), look.border), 2));
            p.setBrush(Qt::NoBrush);
            // Inset by half the pen's width of 2, so the stroke ends at the box's edge; the radius
            // shrinks by the same 1.
            p.drawRoundedRect(box.adjusted(1, 1, -1, -1), 9, 9);
        }
        p.restore();
    }
    // x already stands past the last box and its gap, so the symbol's centre is 11 further on.
    paintSymbol(p, QPointF(x + repeatWidth / 2 - 2, stripHeight / 2),
                QStringLiteral("arrow.counterclockwise"), 13, SymbolWeight::bold,
                secondaryStyle(theme));
}

IntroDesktop::IntroDesktop(QWidget *parent) : QWidget(parent) {
    setFixedSize(400, 240);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

// Keeps the scene's address rather than a copy, so the scene must live as long as it may be
// painted. An equal frame of the same scene asks for no repaint, which spares the repeated calls
// while the picture stands still.
void IntroDesktop::setScene(const IntroScene &scene, double p, bool animate) {
    const IntroDesktopFrame frame = introDesktopFrame(scene, p, animate);
    if (scene_ == &scene && frame == frame_)
        return;
    scene_ = &scene;
    frame_ = frame;
    update();
}

void IntroDesktop::paintEvent(QPaintEvent *) {
    if (!scene_)
        return;
    QPainter p(this);
    paintIntroDesktop(p, QRectF(rect()), *scene_, frame_);
}

IntroPlayer::IntroPlayer(std::shared_ptr<Timers> timers, QWidget *parent)
    : QWidget(parent), clock_(std::move(timers), static_cast<int>(IntroScene::all().size())),
      strip_(new IntroStrip(IntroScene::all())), desktop_(new IntroDesktop),
      counter_(new SetupLabel(QString(), textFont(TextStyle::caption, FontWeight::semibold),
                              SetupLabel::Tone::secondary)),
      title_(new SetupLabel(QString(), textFont(TextStyle::title3, FontWeight::bold))),
      detail_(new SetupLabel(QString(), textFont(TextStyle::callout), SetupLabel::Tone::secondary)),
      explain_(new SetupLabel(QString(), textFont(TextStyle::callout))), repeatNote_(new QWidget),
      disc_(new IconDisc(QString(), Qt::gray, Qt::white, 34)),
      play_(new OVButton(QString(), OVButtonStyle{buttonkind::Text{}, false, std::nullopt})) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(12);
    auto *top = new QVBoxLayout;
    top->setSpacing(6);
    top->addWidget(strip_);
    top->addWidget(new SetupLabel(
        QCoreApplication::translate(
            "IntroPlayer", "Each colored box is a block. Together, in order, they are a timeline."),
        textFont(TextStyle::caption), SetupLabel::Tone::secondary));
    v->addLayout(top);
    auto *row = new QHBoxLayout;
    row->setSpacing(24);
    row->addWidget(desktop_, 0, Qt::AlignTop);
    auto *caption = new QVBoxLayout;
    caption->setSpacing(12);
    caption->addWidget(counter_);
    auto *head = new QHBoxLayout;
    head->setSpacing(10);
    head->addWidget(disc_);
    auto *names = new QVBoxLayout;
    names->setSpacing(2);
    names->addWidget(title_);
    names->addWidget(detail_->wrapping());
    head->addLayout(names, 1);
    caption->addLayout(head);
    caption->addWidget(explain_->wrapping());
    auto *rn = new QHBoxLayout(repeatNote_);
    rn->setContentsMargins(0, 0, 0, 0);
    rn->setSpacing(6);
    rn->addWidget(
        new SymbolBadge(QStringLiteral("arrow.counterclockwise"), OVColor::textSecondary, 16), 0,
        Qt::AlignTop);
    rn->addWidget((new SetupLabel(QCoreApplication::translate("IntroPlayer",
                                                              "Then it starts again from block 1."),
                                  textFont(TextStyle::callout), SetupLabel::Tone::secondary))
                      ->wrapping(),
                  1);
    caption->addWidget(repeatNote_);
    caption->addStretch(1);
    auto *sound = new QHBoxLayout;
    sound->setSpacing(6);
    sound->addWidget(
        new SymbolBadge(QStringLiteral("speaker.wave.2.fill"), OVColor::textSecondary, 16), 0,
        Qt::AlignTop);
    sound->addWidget(
        (new SetupLabel(
             QCoreApplication::translate(
                 "IntroPlayer",
                 "Each block plays its own sound when it starts, so you know without looking."),
             textFont(TextStyle::caption), SetupLabel::Tone::secondary))
            ->wrapping(),
        1);
    caption->addLayout(sound);
    caption->addWidget(play_, 0, Qt::AlignLeft);
    caption_ = new QWidget;
    caption_->setLayout(caption);
    caption_->setMinimumHeight(240);
    caption->setContentsMargins(0, 0, 0, 0);
    row->addWidget(caption_, 1);
    v->addLayout(row);
    // Left out of the layouts, since it has to lie over the caption; start gives it its place.
    trace_ = new CaptionTrace(this);
    connect(&captionIn_, &AnimatedValue::changed, this, &IntroPlayer::applyCaptionFade);

    connect(strip_, &IntroStrip::picked, this, [this](int index) {
        // The refresh that follows shows the picked scene at once, even when the clock is paused.
        clock_.jump(index, Motion::reduceMotion());
        refresh();
    });
    connect(play_, &QAbstractButton::clicked, this, [this] {
        // Comes first: both calls below ask the clock whether it is paused.
        clock_.toggle();
        updateTicking();
        refresh();
    });
    // Thirty frames a second: the show moves gently, and half the frames cost half the core.
    FrameClock::shared().subscribe(this, 1.0 / 30, [this] { refresh(); });
    refresh();
}

IntroPlayer::~IntroPlayer() {
    // The subscribed callback holds a bare pointer to this player and must not outlive it.
    FrameClock::shared().unsubscribe(this);
}

QString IntroPlayer::captionTitle() const {
    return title_->text();
}

bool IntroPlayer::repeatNoteShown() const {
    return !repeatNote_->isHidden();
}

bool IntroPlayer::isCaptionChanging() const {
    return !trace_->isHidden();
}

// Must run before refresh writes the new texts, because the grab below has to catch the old ones.
void IntroPlayer::startCaptionChange() {
    // A change during a change starts from the caption in place.
    captionIn_.jumpTo(1.0);
    // With nobody to see the fade, or no time for it, the new texts simply take the old ones'
    // place.
    if (!isVisible() || Motion::durationMs(changeSeconds, Motion::Change::decorative) <= 0)
        return;
    // The caption is replaced as a whole: the old one, as it stood, fades out over the new one,
    // which fades in.
    trace_->start(caption_->grab(), caption_->geometry());
    // Made only after the grab: with this effect at 0 already on the caption, the picture would
    // come out empty.
    captionFade_ = new QGraphicsOpacityEffect(caption_);
    captionFade_->setOpacity(0);
    // The caption now owns the effect and deletes it when another one, or null, is set.
    // captionFade_ is only a borrowed pointer.
    caption_->setGraphicsEffect(captionFade_);
    captionIn_.jumpTo(0.0);
    captionIn_.animateTo(1.0, changeSeconds, Motion::easeOut(), Motion::Change::decorative);
}

void IntroPlayer::applyCaptionFade() {
    const double in = std::clamp(captionIn_.value(), 0.0, 1.0);
    if (in >= 1.0) {
        // Done: the caption draws plainly again and the picture goes.
        if (captionFade_) {
            caption_->setGraphicsEffect(nullptr);
            // The line above deleted the effect, so the pointer has to be cleared with it.
            captionFade_ = nullptr;
        }
        trace_->stop();
        return;
    }
    if (captionFade_)
        captionFade_->setOpacity(in);
    trace_->setOpacity(1.0 - in);
}

void IntroPlayer::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The clock is not paused by hiding, so the scene may have changed meanwhile; the refresh
    // after this catches up without waiting for a tick.
    updateTicking();
    refresh();
}

void IntroPlayer::hideEvent(QHideEvent *event) {
    QWidget::hideEvent(event);
    // Dropping the handle ends the slow timer; showEvent starts it again if it is needed.
    tick_.reset();
}

void IntroPlayer::updateTicking() {
    // The frame clock holds under reduce motion; the show still moves on (the strip fills
    // and the scenes change), so a slow timer of its own keeps it drawn then.
    if (isVisible() && Motion::reduceMotion() && !clock_.paused()) {
        // A timer that is already running is kept, so repeated calls neither add a second one nor
        // reset its beat.
        if (!tick_)
            tick_ = clock_.timers().every(0.1, [this] { refresh(); });
    } else {
        tick_.reset();
    }
}

void IntroPlayer::refresh() {
    const bool reduce = Motion::reduceMotion();
    const IntroPosition at = clock_.position(reduce);
    const std::vector<IntroScene> &scenes = IntroScene::all();
    // The index fits because the clock was built with the size of this same list.
    const IntroScene &scene = scenes[static_cast<std::size_t>(at.index)];
    strip_->setPosition(at.index, at.progress);
    // The strip gets the true progress, the desktop the value that reduce motion holds at 0.7.
    desktop_->setScene(scene, at.p, !reduce);
    const QString playText = clock_.paused() ? QCoreApplication::translate("IntroPlayer", "Play")
                                             : QCoreApplication::translate("IntroPlayer", "Pause");
    // Runs up to thirty times a second, so the button is touched only when its text differs.
    if (play_->text() != playText) {
        play_->setText(playText);
        play_->setSymbol(clock_.paused() ? QStringLiteral("play.fill")
                                         : QStringLiteral("pause.fill"));
    }
    // What follows depends on the scene alone and is skipped while the scene stays the same.
    if (at.index == shownIndex_)
        return;
    // A negative index means that no scene has been shown yet, so there is no old caption to fade
    // out.
    if (shownIndex_ >= 0)
        startCaptionChange();
    shownIndex_ = at.index;
    const int n = static_cast<int>(scenes.size());
    counter_->setText(QCoreApplication::translate("IntroPlayer", "Block %1 of %2")
                          .arg(QString::number(at.index + 1), QString::number(n)));
    const OVPalette::Swatch sw = OVPalette::swatch(scene.swatch.toStdString());
    disc_->setLook(scene.symbol, Theme::color(sw.fill), Theme::color(sw.onFill));
    title_->setText(scene.title);
    detail_->setText(
        QCoreApplication::translate("IntroPlayer", "%1 min").arg(QString::number(scene.minutes)) +
        QStringLiteral(" · ") + scene.rule);
    explain_->setText(scene.explain);
    // The note belongs to the last scene: with three scenes it shows at index 2.
    repeatNote_->setVisible(at.index + 1 == n);
}

} // namespace orvane::app
