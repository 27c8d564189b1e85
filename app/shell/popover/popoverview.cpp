/*
 * Builds the popover's column of rows, keeps it in step with the session controller, and swaps it
 * for an emergency-exit page on request. A controller signal leads to refresh, which reads the
 * derived model from state_, compares it with the phase and step shown last, hands rows their
 * values and starts the fades. While the view is hidden these signals are skipped, and the next
 * opening catches up. Opening and closing the exit page goes through state_, whose signal makes
 * presentEmergencyExit do the swap. Free functions beside the class derive the next-step line and
 * the mood from the controller.
 */
#include "shell/popover/popoverview.h"

#include "content/blocktext.h"
#include "content/moodvariety.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "controller/sessioncontroller.h"
#include "screens/emergencyexitview.h"
#include "screens/moodwash.h"
#include "shell/popover/actionsrow.h"
#include "shell/popover/popoverfooter.h"
#include "shell/popover/popovermotion.h"
#include "shell/popover/routinepicker.h"
#include "shell/popover/statering.h"
#include "shell/popover/stepstrip.h"
#include "shell/popover/todaycard.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/paintlayer.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/mascotviews.h"
#include "widgets/statuschip.h"
#include "widgets/textline.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPaintEvent>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

bool validIndex(std::int64_t index, std::size_t count) {
    // The sign is tested before the cast to unsigned. With three steps, 0 to 2 pass, while -1 and
    // 3 fail.
    return index >= 0 && static_cast<std::uint64_t>(index) < count;
}

// The next-step capsule: a dot in the step's colour and "Next: …", one line.
class NextCapsule : public QWidget {
public:
    explicit NextCapsule(QWidget *parent) : QWidget(parent) {
        // With the Maximum policy the capsule is never wider than its text needs, but it may
        // shrink to the minimum hint of 40, where paintEvent elides the text.
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    void set(const QColor &dot, const QString &text) {
        dot_ = dot;
        text_ = text;
        setAccessibleName(text);
        // The width hint depends on the text, so the layout has to ask for it again; a repaint
        // alone would keep the old width.
        updateGeometry();
        update();
    }
    QString text() const { return text_; }
    QSize sizeHint() const override {
        const QFontMetricsF fm(font());
        // Padding 10, dot 7, gap 5, text, padding 10: a text 100 wide asks for 132. paintEvent
        // takes the same numbers off its width before eliding, so the two must change together.
        return {static_cast<int>(std::ceil(10 + 7 + 5 + fm.horizontalAdvance(text_) + 10)),
                static_cast<int>(std::ceil(fm.height() + 8))};
    }
    QSize minimumSizeHint() const override { return {40, sizeHint().height()}; }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::fromPalette(palette());
        const QRectF r(rect());
        p.fillPath(capsulePath(r), withOpacity(primaryStyle(theme), 0.06));
        const QFontMetricsF fm(font());
        const QString shown = fm.elidedText(text_, Qt::ElideRight, r.width() - 10 - 7 - 5 - 10);
        const double content = 7 + 5 + fm.horizontalAdvance(shown);
        // Dot, gap and text are centred as one group, measured with the text as elided. The later
        // step of 12 is the dot's 7 plus the gap's 5.
        double x = (r.width() - content) / 2;
        p.setPen(Qt::NoPen);
        p.setBrush(dot_);
        p.drawEllipse(QRectF(x, r.center().y() - 3.5, 7, 7));
        x += 12;
        p.setPen(primaryStyle(theme));
        // The step's title as typed: drawn, never read as markup.
        p.drawText(QRectF(x, 0, r.width() - x, r.height()),
                   Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }

private:
    QColor dot_;
    QString text_;
};

// The divider across the popover's whole width.
class Divider : public QWidget {
public:
    explicit Divider(QWidget *parent) : QWidget(parent) {
        setFixedHeight(1);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), withOpacity(primaryStyle(Theme::fromPalette(palette())), 0.1));
    }
};

// The column's background: the window's own colour; the wash lies over its top.
class Backdrop : public QWidget {
public:
    explicit Backdrop(QWidget *parent) : QWidget(parent) {
        // The backdrop is only painted, so mouse events pass through it.
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *event) override {
        QPainter p(this);
        fillRegion(p, event->region(), Theme::fromPalette(palette()).color(OVColor::bgBase));
    }
};

} // namespace

NowLineModel makeNowLineModel(const SessionController &c, std::int64_t shownStep) {
    NowLineModel m;
    const std::vector<RoutineStep> steps = c.displayedSteps();
    // An index outside the steps, as with an empty timeline, returns the default model, whose
    // present flag applyNowLine uses to hide the line.
    if (!validIndex(shownStep, steps.size()))
        return m;
    m.present = true;
    const auto index = static_cast<std::size_t>(shownStep);
    const RoutineStep &step = steps[index];
    // A step whose block can't be found keeps its place in the line but gets no rule text.
    if (const Profile *block = c.block(step))
        m.rule = rule(block->blockMode());
    const SessionState &state = c.state();
    // A session's own config decides whether the timeline loops. The selected routine is asked
    // only when there is no config, so choosing another routine can't change the next step of a
    // running session.
    const std::optional<Routine> selected = state.config ? std::nullopt : c.selectedRoutine();
    const bool loops = state.config ? state.config->loops : (selected ? selected->loops : false);
    const RoutineStep *next = nullptr;
    if (index + 1 < steps.size())
        next = &steps[index + 1];
    else if (loops && steps.size() >= 2)
        next = &steps.front();
    if (next) {
        m.hasNext = true;
        m.nextColor = Theme::color(StepText::swatch(*next, c.profiles()).fill);
        m.nextText = QCoreApplication::translate("PopoverView", "Next: %1, %2")
                         .arg(nameInSentence(StepText::title(*next, c.profiles())),
                              durationText(next->minutes));
    }
    return m;
}

Mood popoverMood(const SessionController &c) {
    const SessionState &state = c.state();
    // Without a current step the mood is derived from the phase alone, with a null block.
    const RoutineStep *step = state.currentStepPointer();
    return currentMood(state.phase, step ? c.block(*step) : nullptr);
}

// ---- PopoverView

PopoverView::PopoverView(SessionController &controller, MoodVariety &moods, QWidget *parent)
    : QWidget(parent), controller_(controller), moods_(moods), state_(controller) {
    setFixedWidth(columnWidth);
    auto *backdrop = new Backdrop(this);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    wash_ = new MoodWash(Mood::idle, 0, 300, this);
    wash_->setAttribute(Qt::WA_TransparentForMouseEvents);

    // The column and the exit page take turns; a hidden one takes no room, so the popup is as
    // tall as the page it shows.
    pages_ = new QWidget(this);
    pages_->setObjectName(QStringLiteral("pages"));
    pagesLayout_ = new QVBoxLayout(pages_);
    pagesLayout_->setContentsMargins(0, 0, 0, 0);
    pagesLayout_->setSpacing(0);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);

    // The column is created without a parent and gets one when it is added to pagesLayout_ further
    // down.
    column_ = new QWidget;
    column_->setObjectName(QStringLiteral("column"));
    auto *columnLayout = new QVBoxLayout(column_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    auto *top = new QWidget(column_);
    top->setObjectName(QStringLiteral("top"));
    auto *topLayout = new QVBoxLayout(top);
    topLayout->setContentsMargins(16, 16, 16, 16);
    topLayout->setSpacing(16);
    buildHeader(topLayout);
    picker_ = new RoutinePicker(controller_, top);
    topLayout->addWidget(picker_);
    strip_ = new StepStrip(controller_, top);
    topLayout->addWidget(strip_);
    ring_ = new StateRing(top);
    topLayout->addWidget(ring_, 0, Qt::AlignHCenter);
    buildNowLine(topLayout);
    actions_ = new ActionsRow(top);
    topLayout->addWidget(actions_);
    today_ = new TodayCard(top);
    topLayout->addWidget(today_);
    columnLayout->addWidget(top);
    auto *divider = new Divider(column_);
    divider->setObjectName(QStringLiteral("divider"));
    columnLayout->addWidget(divider);
    auto *bottom = new QWidget(column_);
    bottom->setObjectName(QStringLiteral("bottom"));
    auto *bottomLayout = new QVBoxLayout(bottom);
    bottomLayout->setContentsMargins(16, 16, 16, 16);
    footer_ = new PopoverFooter(bottom);
    bottomLayout->addWidget(footer_);
    columnLayout->addWidget(bottom);
    // The action row, the today card and the footer are bound to state_, and refresh gives them no
    // model. For the action row it only starts the animation.
    state_.bind(*actions_);
    connect(&actionsChange_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        if (actionsEffect_)
            actionsEffect_->setLook(actionRowLook(v.toDouble(), Motion::reduceMotion()));
    });
    // Settled, the row draws plainly again: the effect goes (and deletes itself).
    connect(&actionsChange_, &QVariantAnimation::finished, this, [this] {
        if (actionsEffect_)
            actions_->setGraphicsEffect(nullptr);
    });
    state_.bind(*today_);
    state_.bind(*footer_);
    connect(&state_, &MenuBarState::emergencyExitChanged, this, &PopoverView::presentEmergencyExit);
    pagesLayout_->addWidget(column_);

    // From back to front the order is backdrop, wash, pages. The first two are in no layout, so
    // resizeEvent has to size them.
    backdrop->lower();
    wash_->stackUnder(pages_);

    const auto changed = [this] { refreshIfShown(); };
    // The loop needs every signal in the list to have the same member-pointer type. A signal with
    // other arguments needs a connect of its own.
    for (auto signal :
         {&SessionController::stateChanged, &SessionController::profilesChanged,
          &SessionController::routinesChanged, &SessionController::selectedRoutineIDChanged,
          &SessionController::startStepChanged, &SessionController::nowChanged,
          &SessionController::movementProgressChanged})
        connect(&controller_, signal, this, changed);
    // Fills the rows before the first showing, so that sizeHint already measures real content.
    // This pass also records the first phase and step, and it starts no fade.
    refresh();
}

PopoverView::~PopoverView() = default;

// The widgets made here have no parent yet; adding the header to the column's layout gives them
// one. The chip's text and colour and the guide's text are placeholders until refresh sets them.
void PopoverView::buildHeader(QVBoxLayout *layout) {
    auto *header = new QHBoxLayout;
    header->setSpacing(10);
    header->setAlignment(Qt::AlignTop);
    mascot_ = new StateMascot(QStringLiteral("idle"), 40);
    header->addWidget(mascot_, 0, Qt::AlignTop);
    auto *text = new QVBoxLayout;
    text->setSpacing(3);
    auto *titleRow = new QHBoxLayout;
    auto *title = new QLabel(QCoreApplication::translate("PopoverView", "Orvane"));
    title->setTextFormat(Qt::PlainText);
    title->setFont(Theme::font(FontSpec{textStyleSize(TextStyle::body), FontWeight::semibold,
                                        FontDesign::rounded, false}));
    titleRow->addWidget(title);
    titleRow->addStretch(1);
    status_ = new StatusChip(QString(), Theme::current().color(OVColor::textSecondary), false);
    titleRow->addWidget(status_);
    text->addLayout(titleRow);
    guide_ = new QLabel;
    guide_->setTextFormat(Qt::PlainText);
    guide_->setWordWrap(true);
    guide_->setFont(textFont(TextStyle::caption));
    text->addWidget(guide_);
    header->addLayout(text, 1);
    layout->addLayout(header);
}

void PopoverView::buildNowLine(QVBoxLayout *layout) {
    nowLine_ = new QWidget;
    nowLine_->setObjectName(QStringLiteral("nowLine"));
    auto *v = new QVBoxLayout(nowLine_);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(6);
    nowRule_ = new QLabel(nowLine_);
    nowRule_->setTextFormat(Qt::PlainText);
    nowRule_->setWordWrap(true);
    nowRule_->setAlignment(Qt::AlignHCenter);
    nowRule_->setFont(textFont(TextStyle::caption));
    v->addWidget(nowRule_);
    auto *capsule = new NextCapsule(nowLine_);
    capsule->setObjectName(QStringLiteral("nextCapsule"));
    capsule->setFont(textFont(TextStyle::caption, FontWeight::medium));
    // Kept as a plain QWidget pointer, which applyNowLine casts back without a check, so only a
    // NextCapsule may be stored here.
    nextCapsule_ = capsule;
    v->addWidget(nextCapsule_, 0, Qt::AlignHCenter);
    layout->addWidget(nowLine_);
}

// Dropping a change while hidden loses nothing, because refresh reads current values and showEvent
// runs it.
void PopoverView::refreshIfShown() {
    if (isVisible())
        refresh();
}

void PopoverView::showEvent(QShowEvent *event) {
    // The state is marked open before refresh reads its model, so the rows are filled from the
    // state of an open popover.
    state_.setOpen(true);
    refresh();
    QWidget::showEvent(event);
}

void PopoverView::hideEvent(QHideEvent *event) {
    // Closed, the today card's numbers wait for the next opening, and a change of the action
    // row that nobody sees any more stops where it is: the row is drawn plainly next time.
    state_.setOpen(false);
    // Stopping an animation early doesn't emit finished, so the handler that removes the effect
    // won't run and the effect is removed here.
    actionsChange_.stop();
    if (actionsEffect_)
        actions_->setGraphicsEffect(nullptr);
    QWidget::hideEvent(event);
}

void PopoverView::changeEvent(QEvent *event) {
    // Colours are computed from the palette inside refresh, so a switch of appearance needs a full
    // pass and not just a repaint.
    if (event->type() == QEvent::PaletteChange)
        refreshIfShown();
    QWidget::changeEvent(event);
}

void PopoverView::refresh() {
    const Theme theme = Theme::fromPalette(palette());
    const PopoverModel &s = state_.model();
    // Both comparisons must come before the remembered values are overwritten below. hasShown_ is
    // false on the first pass, so the initial values don't count as a change.
    const bool phaseChanged = hasShown_ && s.phaseKey != shownKey_;
    const bool stepChanged = hasShown_ && s.shownStep != shownStep_;
    shownKey_ = s.phaseKey;
    shownStep_ = s.shownStep;
    hasShown_ = true;
    const std::optional<QColor> tint =
        s.currentTint ? std::optional<QColor>(Theme::color(*s.currentTint)) : std::nullopt;

    for (QLabel *label : {guide_, nowRule_}) {
        const QColor secondary = secondaryStyle(theme);
        // The palette is set only when the colour differs, which spares the labels a palette
        // change and a repaint on each clock signal.
        if (label->palette().color(QPalette::WindowText) != secondary) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, secondary);
            label->setPalette(p);
        }
    }
    mascot_->setPhase(s.phaseKey);
    status_->setState(s.status.text, theme.color(s.status.color), s.running);
    // A new text within the same phase is swapped at once; only one that comes with a new phase
    // fades in. fadeIn skips hidden rows, so a guide that was hidden until now appears without a
    // fade.
    if (s.guide != guide_->text()) {
        guide_->setText(s.guide);
        if (phaseChanged)
            fadeIn(guide_);
    }
    guide_->setVisible(!s.guide.isEmpty());

    picker_->refresh();
    strip_->setModel(makeStepStripModel(controller_, s.shownStep));

    const SessionState &state = controller_.state();
    const double progress = state.progress(controller_.now());
    StateRingInput in;
    in.phase = state.phase;
    in.idleStep = s.idleStep;
    in.currentTint = tint;
    in.phaseKey = s.phaseKey;
    in.progress = progress;
    in.movementProgress = controller_.movementProgress();
    in.displayedSeconds = controller_.displayedSeconds();
    in.phaseLabel = s.phaseLabel;
    in.stepCounter = s.stepCounter;
    // Colours and minutes are parallel lists with one entry per displayed step, in timeline order,
    // and current is an index into them. Both must be pushed together.
    for (const RoutineStep &step : controller_.displayedSteps()) {
        in.halo.colors.push_back(Theme::color(StepText::swatch(step, controller_.profiles()).fill));
        in.halo.minutes.push_back(step.minutes);
    }
    // The step is 64-bit and the halo's index is an int, so the range is tested before narrowing.
    // A value that doesn't fit becomes -1, which matches no entry.
    in.halo.current = s.shownStep >= 0 && s.shownStep <= std::numeric_limits<int>::max()
                          ? static_cast<int>(s.shownStep)
                          : -1;
    in.halo.progress = progress;
    in.halo.isRunning = s.running;
    ring_->setModel(makeStateRingModel(in, theme));

    // The line gets its new content and visibility first, so the fade below shows the new step and
    // is skipped when there is none.
    applyNowLine(makeNowLineModel(controller_, s.shownStep));
    if (stepChanged && nowLine_->isVisible())
        fadeIn(nowLine_);
    // The action row's controls change with the phase: the new ones fade in and grow.
    if (phaseChanged)
        changeActions();

    const Mood mood = popoverMood(controller_);
    wash_->setMood(mood, moods_.scene(mood, state.phaseStartedAt));
}

void PopoverView::applyNowLine(const NowLineModel &m) {
    // Clock signals bring the same model again and again, and this return spares the labels that
    // work. While nowIdentity_ is negative the model is applied even if it equals the stored one,
    // so that an empty model can still hide the widgets.
    if (m == nowModel_ && nowIdentity_ >= 0)
        return;
    nowModel_ = m;
    nowIdentity_ = 0;
    nowLine_->setVisible(m.present);
    nowRule_->setText(m.rule.value_or(QString()));
    nowRule_->setVisible(m.rule.has_value());
    static_cast<NextCapsule *>(nextCapsule_)->set(m.nextColor, m.nextText);
    nextCapsule_->setVisible(m.hasNext);
    nowLine_->setAccessibleName(m.rule.value_or(QString()) +
                                (m.hasNext ? QStringLiteral(", ") + m.nextText : QString()));
}

// Fades a row in through a temporary opacity effect that owns its animation. A second call on the
// same row replaces the effect, and Qt deletes the old one together with its animation, so two
// fades never compete. With a duration of 0 or a hidden row nothing is installed.
void PopoverView::fadeIn(QWidget *row) {
    const PopoverChange change = popoverChange();
    if (change.milliseconds <= 0 || !row->isVisible())
        return;
    auto *effect = new QGraphicsOpacityEffect(row);
    effect->setOpacity(0);
    row->setGraphicsEffect(effect);
    auto *fade = new QVariantAnimation(effect);
    fade->setStartValue(0.0);
    fade->setEndValue(1.0);
    fade->setDuration(change.milliseconds);
    fade->setEasingCurve(change.curve);
    connect(fade, &QVariantAnimation::valueChanged, effect,
            [effect](const QVariant &v) { effect->setOpacity(std::min(1.0, v.toDouble())); });
    // The effect renders the row off screen; it goes as soon as the row is settled.
    connect(fade, &QVariantAnimation::finished, row, [row] { row->setGraphicsEffect(nullptr); });
    fade->start(QAbstractAnimation::DeleteWhenStopped);
}

void PopoverView::changeActions() {
    // A phase change during a running animation starts over from 0 and reuses the effect that is
    // still installed.
    actionsChange_.stop();
    const PopoverChange change = popoverChange();
    if (change.milliseconds <= 0 || !actions_->isVisible()) {
        // With no animation to run, an effect left from a stopped one must go, or the row would
        // stay half faded.
        if (actionsEffect_)
            actions_->setGraphicsEffect(nullptr);
        return;
    }
    // Nothing in this class resets actionsEffect_ when the effect is removed from the row. These
    // tests rely on the pointer turning null once the effect is deleted.
    if (!actionsEffect_)
        actionsEffect_ = new TransitionEffect(actions_);
    // Sets the starting look before the animation runs, so the new controls aren't drawn at full
    // strength first.
    actionsEffect_->setLook(actionRowLook(0, Motion::reduceMotion()));
    actionsChange_.setStartValue(0.0);
    actionsChange_.setEndValue(1.0);
    actionsChange_.setDuration(change.milliseconds);
    actionsChange_.setEasingCurve(change.curve);
    actionsChange_.start();
}

TransitionLook PopoverView::actionsLook() const {
    // A settled row has no effect and reports the default look.
    return actionsEffect_ ? actionsEffect_->look() : TransitionLook{};
}

void PopoverView::showEmergencyExit() {
    state_.perform(PopoverAction::emergencyExit);
}

void PopoverView::closeEmergencyExit() {
    state_.closeEmergencyExit();
}

// Brings the pages in line with the wanted state. Both directions return early when nothing would
// change, so a repeated signal neither builds a second sheet nor removes one twice.
void PopoverView::presentEmergencyExit(bool showing) {
    if (!showing) {
        if (!exit_)
            return;
        EmergencyExitView *sheet = exit_;
        // Cleared first, because sizeHint and isShowingEmergencyExit read exit_ and must describe
        // the column by the time contentHeightChanged is emitted.
        exit_ = nullptr;
        // The sheet leaves the layout before the column returns, so the heights of the two pages
        // never add up.
        pagesLayout_->removeWidget(sheet);
        column_->show();
        // Called from the sheet's own buttons: it goes once their handlers are done.
        sheet->hide();
        sheet->deleteLater();
        emit contentHeightChanged();
        return;
    }
    if (exit_)
        return;
    // The sheet closes itself through state_, which keeps the state and the visible page in
    // agreement; it doesn't call presentEmergencyExit directly.
    exit_ = new EmergencyExitView(controller_, [this] { state_.closeEmergencyExit(); });
    exit_->setFixedWidth(columnWidth);
    column_->hide();
    pagesLayout_->addWidget(exit_);
    exit_->show();
    // The column is hidden and can't keep the keyboard focus, so the sheet takes it.
    exit_->setFocus();
    emit contentHeightChanged();
}

bool PopoverView::isShowingEmergencyExit() const {
    return exit_ != nullptr;
}

QSize PopoverView::sizeHint() const {
    QWidget *page = exit_ ? static_cast<QWidget *>(exit_) : column_;
    const int h = page ? page->sizeHint().height() : 0;
    // The larger of the page's preferred and minimum heights wins: a hint of 420 with a minimum of
    // 440 gives 440. The width is fixed whichever page is shown.
    return {columnWidth, std::max(h, page ? page->minimumSizeHint().height() : 0)};
}

bool PopoverView::event(QEvent *event) {
    // Qt sends a layout request when a child's size needs or visibility change. The signal
    // therefore means that the height may have changed, not that it has.
    if (event->type() == QEvent::LayoutRequest)
        emit contentHeightChanged();
    return QWidget::event(event);
}

void PopoverView::resizeEvent(QResizeEvent *event) {
    // Found by the object name set in the constructor, so the two strings must stay equal. The
    // search covers direct children only.
    if (auto *backdrop =
            findChild<QWidget *>(QStringLiteral("backdrop"), Qt::FindDirectChildrenOnly))
        backdrop->setGeometry(rect());
    // The wash covers at most the top 300: a view 200 high gets 200, one 640 high gets 300.
    wash_->setGeometry(0, 0, columnWidth, std::min(height(), 300));
    QWidget::resizeEvent(event);
}

} // namespace orvane::app
