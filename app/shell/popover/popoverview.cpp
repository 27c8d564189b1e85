#include "shell/popover/popoverview.h"

#include "content/blocktext.h"
#include "content/moodvariety.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "controller/sessioncontroller.h"
#include "screens/emergencyexitview.h"
#include "screens/moodwash.h"
#include "shell/popover/popovermotion.h"
#include "shell/popover/routinepicker.h"
#include "shell/popover/statering.h"
#include "shell/popover/stepstrip.h"
#include "shell/popover/textline.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/mascotviews.h"
#include "widgets/statuschip.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QStackedWidget>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

template <class... F> struct Overloaded : F... {
    using F::operator()...;
};

// A text marked below with QT_TRANSLATE_NOOP, looked up at the call.
QString popoverText(const char *text) {
    return QCoreApplication::translate("PopoverView", text);
}

bool validIndex(std::int64_t index, std::size_t count) {
    return index >= 0 && static_cast<std::uint64_t>(index) < count;
}

struct PhaseTexts {
    const char *key;
    const char *status;
    const char *guide; // null: none
};

PhaseTexts phaseTexts(const Phase &phase) {
    return std::visit(
        Overloaded{
            [](const phase::Focus &) { return PhaseTexts{"focus", "Running", nullptr}; },
            [](const phase::FreeBreak &) { return PhaseTexts{"free", "Free rest", nullptr}; },
            [](const phase::BreakPending &) {
                return PhaseTexts{"pending", "Screen closed",
                                  "Stand up and do the exercise. The screen opens again when it "
                                  "is done."};
            },
            [](const phase::BreakVerified &) {
                return PhaseTexts{"verified", "Screen open",
                                  "Exercise done. The rest of this block is free time."};
            },
            [](const phase::ReadyForNext &) {
                return PhaseTexts{"ready", "Block over",
                                  "The block is over. Press Next block when you are ready."};
            },
            [](const phase::Paused &) {
                return PhaseTexts{"paused", "Paused",
                                  "Paused while you were away. Press Resume when you are back."};
            },
            [](const phase::Idle &) {
                return PhaseTexts{"idle", "Ready",
                                  "Pick a timeline, then press Start. Click a block to start "
                                  "from it."};
            },
        },
        phase);
}

// The texts above only mark their sources for the catalogue; they are looked up here.
[[maybe_unused]] void catalogueTexts() {
    (void)QT_TRANSLATE_NOOP("PopoverView", "Running");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Free rest");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Screen closed");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Screen open");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Block over");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Paused");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Ready");
    (void)QT_TRANSLATE_NOOP(
        "PopoverView",
        "Stand up and do the exercise. The screen opens again when it is done.");
    (void)QT_TRANSLATE_NOOP("PopoverView", "Exercise done. The rest of this block is free time.");
    (void)QT_TRANSLATE_NOOP("PopoverView",
                            "The block is over. Press Next block when you are ready.");
    (void)QT_TRANSLATE_NOOP("PopoverView",
                            "Paused while you were away. Press Resume when you are back.");
    (void)QT_TRANSLATE_NOOP("PopoverView",
                            "Pick a timeline, then press Start. Click a block to start from it.");
}

QColor statusColor(const Phase &phase, const std::optional<QColor> &tint, const Theme &theme) {
    return std::visit(
        Overloaded{
            [&](const phase::Focus &) { return tint.value_or(theme.color(OVColor::focus)); },
            [&](const phase::FreeBreak &) { return tint.value_or(theme.color(OVColor::success)); },
            [&](const phase::BreakPending &) { return tint.value_or(theme.color(OVColor::move)); },
            [&](const phase::BreakVerified &) { return theme.color(OVColor::success); },
            [&](const phase::ReadyForNext &) { return theme.color(OVColor::success); },
            [&](const phase::Paused &) { return theme.color(OVColor::warning); },
            [&](const phase::Idle &) { return secondaryStyle(theme); },
        },
        phase);
}

// The next-step capsule: a dot in the step's colour and "Next: …", one line.
class NextCapsule : public QWidget {
public:
    explicit NextCapsule(QWidget *parent) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Maximum, QSizePolicy::Fixed);
    }
    void set(const QColor &dot, const QString &text) {
        dot_ = dot;
        text_ = text;
        setAccessibleName(text);
        updateGeometry();
        update();
    }
    QString text() const { return text_; }
    QSize sizeHint() const override {
        const QFontMetricsF fm(font());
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
        setAttribute(Qt::WA_TransparentForMouseEvents);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(), Theme::fromPalette(palette()).color(OVColor::bgBase));
    }
};

} // namespace

PopoverShared makePopoverShared(const SessionController &c) {
    const SessionState &state = c.state();
    const Theme theme = Theme::current();
    PopoverShared s;
    const std::vector<RoutineStep> steps = c.displayedSteps();
    s.running = state.isActive();
    s.shownStep = stepIndex(state.phase).value_or(c.startStep());
    const PhaseTexts texts = phaseTexts(state.phase);
    s.phaseKey = QString::fromLatin1(texts.key);
    if (validIndex(c.startStep(), steps.size()))
        s.idleStep = steps[static_cast<std::size_t>(c.startStep())];
    const std::optional<RoutineStep> current = state.currentStep();
    const std::optional<RoutineStep> tinted = current ? current : s.idleStep;
    if (tinted)
        s.currentTint = Theme::color(StepText::swatch(*tinted, c.profiles()).fill);
    const auto currentTitle = [&] {
        return current ? StepText::title(*current, c.profiles()) : QString();
    };
    s.phaseLabel = std::visit(
        Overloaded{
            [](const phase::BreakVerified &) { return QCoreApplication::translate("PopoverView", "Exercise done · free time"); },
            [](const phase::ReadyForNext &) { return QCoreApplication::translate("PopoverView", "Ready for the next block"); },
            [&](const phase::Idle &) {
                return s.idleStep ? StepText::title(*s.idleStep, c.profiles()) : QString();
            },
            [&](const phase::Focus &) { return currentTitle(); },
            [&](const phase::FreeBreak &) { return currentTitle(); },
            [&](const phase::BreakPending &) { return currentTitle(); },
            [&](const phase::Paused &) { return currentTitle(); },
        },
        state.phase);
    // No counter for a step the timeline no longer has (it was shortened after the choice).
    if (!steps.empty() && validIndex(s.shownStep, steps.size()))
        s.stepCounter =
            QCoreApplication::translate("PopoverView", "Block %1 of %2").arg(QString::number(s.shownStep + 1), QString::number(steps.size()));
    s.statusText = popoverText(texts.status);
    s.statusColor = statusColor(state.phase, s.currentTint, theme);
    if (texts.guide)
        s.guide = popoverText(texts.guide);
    return s;
}

NowLineModel makeNowLineModel(const SessionController &c, std::int64_t shownStep) {
    NowLineModel m;
    const std::vector<RoutineStep> steps = c.displayedSteps();
    if (!validIndex(shownStep, steps.size()))
        return m;
    m.present = true;
    const auto index = static_cast<std::size_t>(shownStep);
    const RoutineStep &step = steps[index];
    if (const Profile *block = c.block(step))
        m.rule = rule(block->blockMode());
    const SessionState &state = c.state();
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
                         .arg(StepText::title(*next, c.profiles()), durationText(next->minutes));
    }
    return m;
}

Mood popoverMood(const SessionController &c) {
    const SessionState &state = c.state();
    const RoutineStep *step = state.currentStepPointer();
    return currentMood(state.phase, step ? c.block(*step) : nullptr);
}

// ---- PopoverView

PopoverView::PopoverView(SessionController &controller, MoodVariety &moods, QWidget *parent)
    : QWidget(parent), controller_(controller), moods_(moods) {
    setFixedWidth(columnWidth);
    auto *backdrop = new Backdrop(this);
    backdrop->setObjectName(QStringLiteral("backdrop"));
    wash_ = new MoodWash(Mood::idle, 0, 300, this);
    wash_->setAttribute(Qt::WA_TransparentForMouseEvents);

    pages_ = new QStackedWidget(this);
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->addWidget(pages_);

    column_ = new QWidget;
    auto *columnLayout = new QVBoxLayout(column_);
    columnLayout->setContentsMargins(0, 0, 0, 0);
    columnLayout->setSpacing(0);
    auto *top = new QWidget(column_);
    topLayout_ = new QVBoxLayout(top);
    topLayout_->setContentsMargins(16, 16, 16, 16);
    topLayout_->setSpacing(16);
    buildHeader(topLayout_);
    picker_ = new RoutinePicker(controller_, top);
    topLayout_->addWidget(picker_);
    strip_ = new StepStrip(controller_, top);
    topLayout_->addWidget(strip_);
    ring_ = new StateRing(top);
    topLayout_->addWidget(ring_, 0, Qt::AlignHCenter);
    buildNowLine(topLayout_);
    for (int i = 0; i < 2; ++i) {
        slots_[i] = new QWidget(top);
        slots_[i]->setFixedHeight(0);
        topLayout_->addWidget(slots_[i]);
    }
    columnLayout->addWidget(top);
    columnLayout->addWidget(new Divider(column_));
    auto *bottom = new QWidget(column_);
    bottomLayout_ = new QVBoxLayout(bottom);
    bottomLayout_->setContentsMargins(16, 16, 16, 16);
    slots_[2] = new QWidget(bottom);
    slots_[2]->setFixedHeight(0);
    bottomLayout_->addWidget(slots_[2]);
    columnLayout->addWidget(bottom);
    pages_->addWidget(column_);

    backdrop->lower();
    wash_->stackUnder(pages_);

    const auto changed = [this] { refreshIfShown(); };
    connect(&controller_, &SessionController::stateChanged, this, [this] { stateChanged(); });
    for (auto signal : {&SessionController::profilesChanged, &SessionController::routinesChanged,
                        &SessionController::selectedRoutineIDChanged,
                        &SessionController::startStepChanged, &SessionController::nowChanged,
                        &SessionController::movementProgressChanged})
        connect(&controller_, signal, this, changed);
    wasRunning_ = controller_.state().isActive();
    refresh();
}

PopoverView::~PopoverView() = default;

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
    status_ = new StatusChip(QCoreApplication::translate("PopoverView", "Ready"), Theme::current().color(OVColor::textSecondary), false);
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
    capsule->setFont(textFont(TextStyle::caption, FontWeight::medium));
    nextCapsule_ = capsule;
    v->addWidget(nextCapsule_, 0, Qt::AlignHCenter);
    layout->addWidget(nowLine_);
}

void PopoverView::setRow(Slot slot, QWidget *row) {
    const int i = static_cast<int>(slot);
    QVBoxLayout *layout = slot == Slot::footer ? bottomLayout_ : topLayout_;
    QWidget *old = slots_[i];
    row->setParent(old->parentWidget());
    layout->replaceWidget(old, row);
    delete old;
    slots_[i] = row;
    row->show();
}

QWidget *PopoverView::row(Slot slot) const {
    return slots_[static_cast<int>(slot)];
}

void PopoverView::stateChanged() {
    const bool running = controller_.state().isActive();
    // The typed sentence belongs to the run it was opened for: when that run ends by any other
    // way, the sheet goes, so the sentence can never end a later run.
    if (wasRunning_ && !running)
        closeEmergencyExit();
    wasRunning_ = running;
    refreshIfShown();
}

void PopoverView::refreshIfShown() {
    if (isVisible())
        refresh();
}

void PopoverView::showEvent(QShowEvent *event) {
    refresh();
    QWidget::showEvent(event);
}

void PopoverView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        refreshIfShown();
    QWidget::changeEvent(event);
}

void PopoverView::refresh() {
    const Theme theme = Theme::fromPalette(palette());
    const PopoverShared s = makePopoverShared(controller_);
    const bool phaseChanged = hasShared_ && s.phaseKey != shared_.phaseKey;
    const bool stepChanged = hasShared_ && s.shownStep != shared_.shownStep;
    shared_ = s;
    hasShared_ = true;

    for (QLabel *label : {guide_, nowRule_}) {
        const QColor secondary = secondaryStyle(theme);
        if (label->palette().color(QPalette::WindowText) != secondary) {
            QPalette p = label->palette();
            p.setColor(QPalette::WindowText, secondary);
            label->setPalette(p);
        }
    }
    mascot_->setPhase(s.phaseKey);
    status_->setState(s.statusText, s.statusColor, s.running);
    const QString guide = s.guide.value_or(QString());
    if (guide != guide_->text()) {
        guide_->setText(guide);
        if (phaseChanged)
            fadeIn(guide_);
    }
    guide_->setVisible(s.guide.has_value());

    picker_->refresh();
    strip_->setModel(makeStepStripModel(controller_, s.shownStep));

    const SessionState &state = controller_.state();
    const double progress = state.progress(controller_.now());
    StateRingInput in;
    in.phase = state.phase;
    in.idleStep = s.idleStep;
    in.currentTint = s.currentTint;
    in.phaseKey = s.phaseKey;
    in.progress = progress;
    in.movementProgress = controller_.movementProgress();
    in.displayedSeconds = controller_.displayedSeconds();
    in.phaseLabel = s.phaseLabel;
    in.stepCounter = s.stepCounter;
    for (const RoutineStep &step : controller_.displayedSteps()) {
        in.halo.colors.push_back(Theme::color(StepText::swatch(step, controller_.profiles()).fill));
        in.halo.minutes.push_back(step.minutes);
    }
    in.halo.current = s.shownStep >= 0 && s.shownStep <= std::numeric_limits<int>::max()
                          ? static_cast<int>(s.shownStep)
                          : -1;
    in.halo.progress = progress;
    in.halo.isRunning = s.running;
    ring_->setModel(makeStateRingModel(in, theme));

    applyNowLine(makeNowLineModel(controller_, s.shownStep));
    if (stepChanged && nowLine_->isVisible())
        fadeIn(nowLine_);
    if (phaseChanged && slots_[0])
        fadeIn(slots_[0]);

    const Mood mood = popoverMood(controller_);
    wash_->setMood(mood, moods_.scene(mood, state.phaseStartedAt));
}

void PopoverView::applyNowLine(const NowLineModel &m) {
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

void PopoverView::showEmergencyExit() {
    if (exit_)
        return;
    exit_ = new EmergencyExitView(controller_, [this] { closeEmergencyExit(); });
    exit_->setFixedWidth(columnWidth);
    pages_->addWidget(exit_);
    pages_->setCurrentWidget(exit_);
    exit_->setFocus();
    emit contentHeightChanged();
}

void PopoverView::closeEmergencyExit() {
    if (!exit_)
        return;
    EmergencyExitView *sheet = exit_;
    exit_ = nullptr;
    pages_->setCurrentWidget(column_);
    pages_->removeWidget(sheet);
    // Called from the sheet's own buttons: it goes once their handlers are done.
    sheet->hide();
    sheet->deleteLater();
    emit contentHeightChanged();
}

bool PopoverView::isShowingEmergencyExit() const {
    return exit_ != nullptr;
}

QSize PopoverView::sizeHint() const {
    QWidget *page = pages_->currentWidget();
    const int h = page ? page->sizeHint().height() : 0;
    return {columnWidth, std::max(h, page ? page->minimumSizeHint().height() : 0)};
}

bool PopoverView::event(QEvent *event) {
    if (event->type() == QEvent::LayoutRequest)
        emit contentHeightChanged();
    return QWidget::event(event);
}

void PopoverView::resizeEvent(QResizeEvent *event) {
    if (auto *backdrop = findChild<QWidget *>(QStringLiteral("backdrop"), Qt::FindDirectChildrenOnly))
        backdrop->setGeometry(rect());
    wash_->setGeometry(0, 0, columnWidth, std::min(height(), 300));
    QWidget::resizeEvent(event);
}

} // namespace orvane::app
