/*
 * Shows the setup flow in a fixed-size window and turns its buttons and keys into moves of that
 * flow. A press runs the action stored for the current step, which calls the flow; stepChanged
 * then brings a new page and a rearranged bar, while changed only refreshes what is enabled, the
 * hint and the indicator. The flow holds the state, so pages can be thrown away at each step. The
 * installed apps arrive after the first paint and are passed to the page on show or to those built
 * later.
 */
#include "setup/setupwindow.h"

#include "platform/log/applog.h"
#include "setup/aibutton.h"
#include "setup/appsstep.h"
#include "setup/introstep.h"
#include "setup/pickstep.h"
#include "setup/readystep.h"
#include "setup/setupai.h"
#include "setup/setuplabel.h"
#include "setup/stephost.h"
#include "setup/stepindicatorview.h"
#include "setup/strictnessstep.h"
#include "setup/timestep.h"
#include "setup/whostep.h"
#include "theme/style.h"
#include "widgets/ovbutton.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QPainter>
#include <QShortcut>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane::app {
namespace {

constexpr int windowWidth = 720;
constexpr int windowHeight = 680;

// The bar under the steps, on the bar material.
class BottomBar final : public QWidget {
protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const Theme theme = Theme::current();
        p.fillRect(rect(), materialFill(theme));
        p.setPen(withOpacity(secondaryStyle(theme), 0.15));
        // Half a pixel down is the middle of the top pixel row, so the one-pixel line falls within
        // that row.
        p.drawLine(QPointF(0, 0.5), QPointF(width(), 0.5));
    }
};

} // namespace

// Members are initialised in the order the class declares them, and barLayout_ is built on bar_,
// so bar_ has to stay declared before it. The widgets made here without a parent get one when they
// are added to the layouts below.
SetupWindow::SetupWindow(SessionController &session, AppLog &log, SetupMode mode, Profile draft,
                         SetupWindowHost host, QWidget *parent)
    : QWidget(parent, Qt::Window), flow_(session, log, mode, std::move(draft)),
      host_(std::move(host)), indicatorBox_(new QWidget), indicator_(new StepIndicatorView),
      host_view_(new StepHost), bar_(new BottomBar), barLayout_(new QHBoxLayout(bar_)) {
    setObjectName(QStringLiteral("setup"));
    setWindowTitle(title(mode));
    setFixedSize(windowWidth, windowHeight);
    setAutoFillBackground(true);
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(0);
    auto *ib = new QHBoxLayout(indicatorBox_);
    ib->setContentsMargins(0, 24, 0, 0);
    ib->addStretch(1);
    ib->addWidget(indicator_);
    ib->addStretch(1);
    v->addWidget(indicatorBox_);
    auto *hostBox = new QVBoxLayout;
    hostBox->setContentsMargins(32, 24, 32, 0);
    hostBox->addWidget(host_view_, 1);
    v->addLayout(hostBox, 1);
    barLayout_->setContentsMargins(24, 24, 24, 24);
    v->addWidget(bar_);

    // Return and Escape answer the bar's default and cancel actions.
    for (const QKeySequence &key : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter)})
        connect(new QShortcut(key, this), &QShortcut::activated, this, &SetupWindow::defaultAction);
    connect(new QShortcut(QKeySequence(Qt::Key_Escape), this), &QShortcut::activated, this,
            &SetupWindow::cancelAction);

    connect(&flow_, &SetupFlow::stepChanged, this, [this] { showStep(flow_.state().forward); });
    connect(&flow_, &SetupFlow::changed, this, &SetupWindow::updateBar);
    // close() still runs on this window after the signal, so a directly connected slot must not
    // delete the window; deleteLater is the way to drop it there.
    connect(&flow_, &SetupFlow::finished, this, [this] {
        emit finished();
        close();
    });
    // The bar's widgets have to exist before showStep, because arrangeBar uses them without a null
    // check.
    buildBar();
    // The builder can become ready or stop being ready while a step is on show, and the AI button
    // has to follow without a step change.
    if (host_.ai)
        connect(host_.ai, &SetupAI::statusChanged, this, [this] { arrangeBar(); });
    showStep(true);
}

SetupWindow::~SetupWindow() = default;

QString SetupWindow::title(SetupMode mode) {
    return mode == SetupMode::newProfile
               ? QCoreApplication::translate("SetupWindow", "New block")
               : QCoreApplication::translate("SetupWindow", "Welcome to Orvane");
}

QWidget *SetupWindow::page() const {
    return host_view_->page();
}

QWidget *SetupWindow::makePage(SetupStep step) {
    switch (step) {
    case SetupStep::intro:
        return new IntroStep;
    case SetupStep::who:
        return new WhoStep(flow_);
    case SetupStep::pick: {
        // apps_ is empty until loadApps has run; loadApps then gives the list to a pick or apps
        // page that is already on show.
        auto *pick = new PickStep(flow_, apps_, host_.ai);
        connect(pick, &PickStep::aiRequested, this, &SetupWindow::openBuilder);
        return pick;
    }
    case SetupStep::time:
        return new TimeStep(flow_);
    case SetupStep::apps:
        return new AppsStep(flow_, apps_);
    case SetupStep::strictness:
        return new StrictnessStep(flow_);
    case SetupStep::done:
        // A ready-made run whose timeline can't be resolved falls through to the page for the
        // draft.
        if (flow_.onReadyMadePath())
            if (const std::optional<ReadyTimeline> ready = flow_.readyTimeline())
                return new ReadyStep(*ready);
        return new DoneStep(flow_.state().draft, flow_.state().mode);
    }
    return new QWidget;
}

// Each step change builds a new page, even when going back, so whatever a page must remember has
// to live in the flow's state.
void SetupWindow::showStep(bool forward) {
    const SetupStep step = flow_.state().step;
    // These are the two steps for which stepIndicator gives no value.
    indicatorBox_->setVisible(step != SetupStep::intro && step != SetupStep::done);
    host_view_->setPage(makePage(step), forward);
    arrangeBar();
}

// Creates the bar's parts once, from left to right. The two main buttons start without text
// because arrangeBar fills them in for each step.
void SetupWindow::buildBar() {
    skip_ = new OVButton(QCoreApplication::translate("SetupWindow", "Skip setup"),
                         OVButtonStyle{buttonkind::Text{}, false, std::nullopt});
    connect(skip_, &QAbstractButton::clicked, this, [this] { finishFlow(false); });
    barLayout_->addWidget(skip_);
    language_ = new QWidget;
    auto *lang = new QHBoxLayout(language_);
    lang->setContentsMargins(12, 0, 0, 0);
    barLayout_->addWidget(language_);
    secondary_ = new SecondaryButton(QString());
    connect(secondary_, &QAbstractButton::clicked, this, [this] {
        // The last step's secondary button finishes without starting; the others go back or
        // cancel, as Escape does.
        if (flow_.state().step == SetupStep::done)
            finishFlow(false);
        else
            cancelAction();
    });
    barLayout_->addWidget(secondary_);
    barLayout_->addStretch(1);
    hint_ = new SetupLabel(QCoreApplication::translate("SetupWindow", "Pick at least one"),
                           textFont(TextStyle::caption), SetupLabel::Tone::secondary);
    barLayout_->addWidget(hint_);
    primary_ = new PrimaryButton(QString());
    // Going through defaultAction puts a click under the same checks as the Return key.
    connect(primary_, &QAbstractButton::clicked, this, [this] { defaultAction(); });
    barLayout_->addWidget(primary_);
}

// Sets the bar for the current step. It also runs when only the AI status changes, so repeating it
// within a step must not add a second menu or button.
void SetupWindow::arrangeBar() {
    const SetupState &s = flow_.state();
    const bool newProfile = s.mode == SetupMode::newProfile;
    const bool intro = s.step == SetupStep::intro;
    skip_->setVisible(intro);
    // The layout stays empty until the host has supplied a menu, so the menu is asked for on the
    // introduction only and not again once it is in place.
    if (intro && language_->layout()->isEmpty() && host_.languageMenu)
        if (QWidget *menu = host_.languageMenu(language_))
            language_->layout()->addWidget(menu);
    language_->setVisible(intro && !language_->layout()->isEmpty());
    secondary_->setVisible(!intro);
    hint_->setVisible(false);
    const bool ai = s.step == SetupStep::pick && host_.ai && host_.ai->ready();
    // The button is created the first time the builder is ready on the pick step, directly to the
    // left of the primary button. After that it is only shown or hidden.
    if (ai && !aiButton_) {
        auto *button = new AIButton;
        connect(button, &QAbstractButton::clicked, this, &SetupWindow::openBuilder);
        aiButton_ = button;
        barLayout_->insertWidget(barLayout_->indexOf(primary_), button);
    }
    if (aiButton_)
        aiButton_->setVisible(ai);
    switch (s.step) {
    case SetupStep::intro:
        primary_->setText(QCoreApplication::translate("SetupWindow", "Set up my day"));
        primary_->setSymbol(QString());
        primary_->setFixedWidth(220);
        primaryAction_ = [this] { flow_.go(+1); };
        // Skipping is no cancel action: Escape does nothing here.
        secondaryAction_ = nullptr;
        break;
    case SetupStep::who:
    case SetupStep::pick:
    case SetupStep::time:
    case SetupStep::apps:
    case SetupStep::strictness: {
        // The path for a new block starts at the time step, so there is nothing to go back to and
        // the button cancels instead. In welcome mode the same step offers Back.
        const bool cancel = newProfile && s.step == SetupStep::time;
        secondary_->setText(cancel ? QCoreApplication::translate("SetupWindow", "Cancel")
                                   : QCoreApplication::translate("SetupWindow", "Back"));
        secondary_->setFixedWidth(140);
        secondaryAction_ = cancel ? std::function<void()>([this] { flow_.cancel(); })
                                  : std::function<void()>([this] { flow_.go(-1); });
        primary_->setText(QCoreApplication::translate("SetupWindow", "Continue"));
        primary_->setSymbol(QString());
        primary_->setFixedWidth(200);
        primaryAction_ = [this] { flow_.go(+1); };
        break;
    }
    case SetupStep::done: {
        secondary_->setText(newProfile ? QCoreApplication::translate("SetupWindow", "Save")
                                       : QCoreApplication::translate("SetupWindow", "Start later"));
        secondary_->setFixedWidth(150);
        // The button's own click handler finishes the flow on this step, so an empty action only
        // means that Escape does nothing here.
        secondaryAction_ = nullptr;
        primary_->setText(newProfile ? QCoreApplication::translate("SetupWindow", "Save and start")
                          : flow_.onReadyMadePath()
                              ? QCoreApplication::translate("SetupWindow", "Start timeline")
                              : QCoreApplication::translate("SetupWindow", "Start first block"));
        primary_->setSymbol(QStringLiteral("play.fill"));
        primary_->setFixedWidth(280);
        primaryAction_ = [this] { finishFlow(true); };
        break;
    }
    }
    // This has to come last: the hint was hidden above, and updateBar shows it again on the who
    // step when no pack is chosen.
    updateBar();
}

void SetupWindow::updateBar() {
    primary_->setEnabled(!flow_.isOver() && flow_.canContinue());
    // Skip and the secondary button are only ever turned off here, never on again, since a flow
    // that is over does not resume.
    if (flow_.isOver()) {
        skip_->setEnabled(false);
        secondary_->setEnabled(false);
    }
    hint_->setVisible(flow_.state().step == SetupStep::who && flow_.state().packs.empty());
    // On steps without an indicator the old value stays in the view, which showStep has hidden by
    // then.
    if (const auto ind = flow_.indicator())
        indicator_->setIndicator(*ind);
}

OVButton *SetupWindow::button(const QString &text) const {
    // isHidden looks at the button's own flag, so a button of this step is found even before the
    // window is on screen. The text to match is the translated one.
    for (OVButton *b : bar_->findChildren<OVButton *>())
        if (!b->isHidden() && b->text() == text)
            return b;
    return nullptr;
}

QWidget *SetupWindow::aiButton() const {
    return aiButton_ && !aiButton_->isHidden() ? aiButton_ : nullptr;
}

// Return skips the button itself, so its enabled state has to be checked here. While the builder
// is open, neither key moves the flow underneath it.
void SetupWindow::defaultAction() {
    if (!primary_ || !primary_->isEnabled() || flow_.isOver() || builderOpen_)
        return;
    primaryAction_();
}

void SetupWindow::cancelAction() {
    if (!secondaryAction_ || flow_.isOver() || builderOpen_)
        return;
    secondaryAction_();
}

// Every way to finish comes through here: Skip and the last step's secondary button pass false,
// the last step's primary button passes true.
void SetupWindow::finishFlow(bool start) {
    // The first press acts; the buttons are off before the hand-over runs.
    if (flow_.isOver())
        return;
    primary_->setEnabled(false);
    skip_->setEnabled(false);
    secondary_->setEnabled(false);
    flow_.finish(start);
}

void SetupWindow::openBuilder() {
    if (!host_.ai || !host_.ai->ready() || builderOpen_ || flow_.isOver())
        return;
    // Set before the call, so that a builder answering at once clears the flag rather than having
    // it set afterwards. The callback has to come even when nothing was added, or Return, Escape
    // and the AI button stay without effect.
    builderOpen_ = true;
    QPointer<SetupWindow> self(this);
    host_.ai->openBuilder(this, [self](std::optional<Routine> added) {
        // A builder that answers after the window has gone finds nobody.
        if (!self)
            return;
        self->builderOpen_ = false;
        self->flow_.aiBuilderDone(added);
    });
}

void SetupWindow::paintEvent(QPaintEvent *event) {
    QWidget::paintEvent(event);
    // Paint events keep coming, so this flag lets only the first one schedule the load. The timer
    // is bound to the window and does not fire once the window is destroyed.
    if (loadAsked_)
        return;
    loadAsked_ = true;
    // After the first frame: the window shows at once, the apps fill in when the scan is done.
    QTimer::singleShot(0, this, &SetupWindow::loadApps);
}

void SetupWindow::loadApps() {
    if (appsLoaded_)
        return;
    // Set before the scan, so a second call made while the scan runs returns at once.
    appsLoaded_ = true;
    if (host_.installedApps)
        apps_ = uniqueApps(host_.installedApps());
    // qobject_cast gives null for a page of another type, so at most one of the two branches acts.
    // On other steps the list just waits in apps_ for makePage.
    if (auto *pick = qobject_cast<PickStep *>(page()))
        pick->setApps(apps_);
    if (auto *apps = qobject_cast<AppsStep *>(page()))
        apps->setApps(apps_);
}

} // namespace orvane::app
