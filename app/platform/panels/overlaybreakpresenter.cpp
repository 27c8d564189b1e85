/*
 * Keeps one black full-screen cover on each screen while a break is up. present() stores the
 * break, builds the covers, and starts the screen watch and a repeating raise timer; later screen
 * changes queue a rebuild from the stored state. A strict break also acquires the inhibitor and
 * grabs the keyboard through the primary cover, retrying while another program holds it. dismiss()
 * gives these back and moves the covers to leaving_, where each lives until its fade-out
 * completes.
 */
#include "platform/panels/overlaybreakpresenter.h"

#include "platform/log/applog.h"
#include "platform/panels/panelfade.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

namespace orvane::app {

namespace {

// Keyboard grabs fail while another program holds the keyboard; after this many tries in a
// row the break says so once in the log and keeps trying.
constexpr int keyboardTriesBeforeWarning = 8;

// One screen's cover. It refuses to stay minimised while it is meant to be up.
class CoverPanel final : public QWidget {
public:
    CoverPanel() {
        setWindowFlags(Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint);
        // The owning Panel deletes the window, so closing it must not.
        setAttribute(Qt::WA_DeleteOnClose, false);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, Qt::black);
        setPalette(p);
        setObjectName(QStringLiteral("breakPanel"));
        setAccessibleName(OverlayBreakPresenter::tr("Break"));
        auto *layout = new QVBoxLayout(this);
        layout->setContentsMargins(0, 0, 0, 0);
        layout->setSpacing(0);
    }
    bool keepUp = true;

protected:
    void changeEvent(QEvent *event) override {
        QWidget::changeEvent(event);
        // The restore is queued so that it runs after Qt has finished delivering this state
        // change. Qt drops the queued call if the cover is destroyed first.
        if (event->type() == QEvent::WindowStateChange && keepUp && isMinimized())
            QMetaObject::invokeMethod(
                this, [this] { showFullScreen(); }, Qt::QueuedConnection);
    }
};

} // namespace

struct OverlayBreakPresenter::Panel {
    QPointer<CoverPanel> window;
    std::unique_ptr<PanelFade> fade;
    bool isPrimary = false;

    ~Panel() {
        // The fade holds a plain reference to the window and may have an animation running on it,
        // so it goes first.
        fade.reset();
        if (window) {
            // Cleared before hiding, so that a state change on the way out does not ask for full
            // screen again.
            window->keepUp = false;
            window->hide();
            // Content may be in the middle of handling the click that took the break down.
            window->deleteLater();
        }
    }
};

OverlayBreakPresenter::OverlayBreakPresenter(ContentFactory makeContent,
                                             std::shared_ptr<PanelPlatform> platform,
                                             std::shared_ptr<ShutdownInhibitor> inhibitor,
                                             std::shared_ptr<Timers> timers, AppLog &log,
                                             QObject *parent)
    : QObject(parent), makeContent_(std::move(makeContent)), platform_(std::move(platform)),
      inhibitor_(std::move(inhibitor)), timers_(std::move(timers)), log_(log) {}

void OverlayBreakPresenter::setContentFactory(ContentFactory makeContent) {
    makeContent_ = std::move(makeContent);
}

OverlayBreakPresenter::~OverlayBreakPresenter() {
    // The screen connections and both timers call back into this object, so they end before its
    // members are destroyed.
    unwatchScreens();
    keyboardRetry_.reset();
    raiseTimer_.reset();
}

QList<QWidget *> OverlayBreakPresenter::panels() const {
    QList<QWidget *> out;
    for (const auto &panel : panels_)
        if (panel->window)
            out.push_back(panel->window);
    return out;
}

void OverlayBreakPresenter::present(const MovementRequirement &requirement, Strictness strictness,
                                    Date endsAt) {
    // Read before rebuild() fills panels_; afterwards a first show could not be told from a
    // refresh, and the covers would never fade in.
    const bool firstShow = panels_.empty();
    current_ = Current{requirement, strictness, endsAt};
    rebuild(firstShow ? 0.0 : 1.0);

    if (firstShow)
        for (const auto &panel : panels_)
            panel->fade->run(1.0, fadeInSeconds);
    watchScreens();
    // A refresh keeps the running timer, so repeated calls neither stack timers nor put off the
    // next raise.
    if (!raiseTimer_)
        raiseTimer_ = timers_->every(raiseSeconds, [this] { raiseAll(); });

    for (const auto &panel : panels_)
        if (panel->isPrimary && panel->window)
            panel->window->activateWindow();

    // Gentle and firm breaks leave a strict break's hold alone until dismissal.
    if (strictness == Strictness::strict)
        engageStrict();
}

void OverlayBreakPresenter::dismiss() {
    // Cleared first: a rebuild still waiting in the event queue finds no current break and returns
    // without making covers.
    current_.reset();
    releaseStrict();
    raiseTimer_.reset();

    auto going = std::move(panels_);
    panels_.clear();
    for (auto &panel : going) {
        // From here on a fading cover and its content get no mouse events, so a second click
        // cannot act on a break that is over.
        if (panel->window)
            panel->window->setAttribute(Qt::WA_TransparentForMouseEvents, true);
        Panel *raw = panel.get();
        // The panel must be in leaving_ before its fade starts. Without a compositor run() calls
        // the completion at once, and that erases the panel from leaving_. The raw pointer stays
        // good while the vector grows, because only the unique_ptr moves.
        leaving_.push_back(std::move(panel));
        raw->fade->run(0.0, fadeOutSeconds, [this, raw] {
            std::erase_if(leaving_, [raw](const auto &p) { return p.get() == raw; });
        });
    }
    unwatchScreens();
}

void OverlayBreakPresenter::rebuild(double opacity) {
    if (!current_)
        return;

    // Asked before the old panels go, while the active window still says where the user is.
    const QList<QScreen *> screens = QGuiApplication::screens();
    QScreen *primary = platform_->mainScreen();
    // Covers a null answer as well as a screen that has just left the list. As long as there is a
    // screen, one cover is primary; the activation and the keyboard grab depend on it.
    if (!screens.contains(primary))
        primary = screens.isEmpty() ? nullptr : screens.first();

    // The grab belongs to a window about to be destroyed, so it is released while that window
    // still exists. strict_ stays set, which makes the end of this function grab again through the
    // new primary cover.
    if (keyboardHeld_) {
        if (keyboardPanel_)
            platform_->releaseKeyboard(*keyboardPanel_);
        keyboardHeld_ = false;
        keyboardPanel_.clear();
    }
    panels_.clear();

    for (QScreen *screen : screens) {
        auto panel = std::make_unique<Panel>();
        panel->isPrimary = screen == primary;
        auto *window = new CoverPanel;
        panel->window = window;
        panel->fade = std::make_unique<PanelFade>(*window, *timers_);
        if (QWidget *content = makeContent_ ? makeContent_(panel->isPrimary) : nullptr)
            window->layout()->addWidget(content);
        window->setGeometry(screen->geometry());
        // Forces the native window into being; before that windowHandle() is null and the screen
        // could not be chosen ahead of showing.
        window->winId();
        if (QWindow *handle = window->windowHandle())
            handle->setScreen(screen);
        platform_->prepare(*window, PanelRole::breakCover);
        // Transparent before it is first mapped, so a fade-in does not start with a flash.
        window->setWindowOpacity(opacity);
        window->showFullScreen();
        // Going full screen can change the geometry, so the screen's rectangle is applied again.
        window->setGeometry(screen->geometry());
        if (panel->isPrimary)
            window->activateWindow();
        window->raise();
        panels_.push_back(std::move(panel));
    }
    if (strict_)
        tryKeyboard();
}

void OverlayBreakPresenter::scheduleRebuild() {
    if (rebuildQueued_ || !current_)
        return;
    rebuildQueued_ = true;
    // Screens change in bursts (a monitor leaves, the rest move); one rebuild answers them.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the rebuild, so a screen change that arrives during it can queue
            // another.
            rebuildQueued_ = false;
            rebuild(1.0);
        },
        Qt::QueuedConnection);
}

void OverlayBreakPresenter::watchScreen(QScreen *screen) {
    // The connection is kept so that unwatchScreens() can cut it. If the screen goes away first,
    // its entry stays in the list, and disconnecting it later does nothing.
    screenWatch_.push_back(
        connect(screen, &QScreen::geometryChanged, this, [this] { scheduleRebuild(); }));
}

void OverlayBreakPresenter::watchScreens() {
    // present() calls this on every refresh; without the guard each signal would be connected
    // again.
    if (watching_)
        return;
    watching_ = true;
    screenWatch_.push_back(
        connect(qGuiApp, &QGuiApplication::screenAdded, this, [this](QScreen *screen) {
            watchScreen(screen);
            scheduleRebuild();
        }));
    screenWatch_.push_back(
        connect(qGuiApp, &QGuiApplication::screenRemoved, this, [this] { scheduleRebuild(); }));
    screenWatch_.push_back(connect(qGuiApp, &QGuiApplication::primaryScreenChanged, this,
                                   [this] { scheduleRebuild(); }));
    for (QScreen *screen : QGuiApplication::screens())
        watchScreen(screen);
}

void OverlayBreakPresenter::unwatchScreens() {
    for (const auto &connection : screenWatch_)
        disconnect(connection);
    screenWatch_.clear();
    watching_ = false;
}

void OverlayBreakPresenter::engageStrict() {
    // Only the step into strict mode acquires the inhibitor and rearms the keyboard warning.
    // Presenting a strict break again while one is held just tries the keyboard.
    if (!strict_) {
        strict_ = true;
        keyboardWarned_ = false;
        inhibitor_->acquire();
        if (!forceQuitWarned_) {
            forceQuitWarned_ = true;
            log_.warn(LogArea::breaks, QStringLiteral("Strict break: force quit cannot be "
                                                      "switched off on this desktop; skipped"));
        }
    }
    tryKeyboard();
}

void OverlayBreakPresenter::releaseStrict() {
    // The retry ends before the keyboard is let go, so no later tick can take it again.
    keyboardRetry_.reset();
    if (keyboardHeld_ && keyboardPanel_)
        platform_->releaseKeyboard(*keyboardPanel_);
    keyboardHeld_ = false;
    keyboardPanel_.clear();
    strict_ = false;
    // Given back in every case, as a dismissal resets whatever a break had asked for.
    inhibitor_->release();
}

// Called on entering strict mode, after each rebuild in strict mode and by the retry timer; it
// does nothing once the keyboard is held.
void OverlayBreakPresenter::tryKeyboard() {
    if (!strict_ || keyboardHeld_)
        return;
    CoverPanel *primary = nullptr;
    for (const auto &panel : panels_)
        if (panel->isPrimary)
            primary = panel->window;
    if (primary) {
        switch (platform_->grabKeyboard(*primary)) {
        case PanelPlatform::Grab::held:
            keyboardHeld_ = true;
            keyboardPanel_ = primary;
            keyboardRetry_.reset();
            return;
        // Waiting cannot help here, so the retry ends. keyboardHeld_ stays false, and a later
        // rebuild or strict present() asks again.
        case PanelPlatform::Grab::unsupported:
            keyboardRetry_.reset();
            return;
        case PanelPlatform::Grab::busy:
            break;
        }
    }
    // Reached when the keyboard is busy or there is no primary cover. A retry already running is
    // left alone, so its count goes on.
    if (!keyboardRetry_) {
        keyboardTries_ = 0;
        keyboardRetry_ = timers_->every(keyboardRetrySeconds, [this] {
            // The first try, made before the timer started, is not counted: the eighth tick comes
            // 8 × 0.25 = 2 seconds later and warns just before trying again. keyboardWarned_ keeps
            // this to one warning per strict break, even if a rebuild starts a new retry with the
            // count at zero.
            if (++keyboardTries_ == keyboardTriesBeforeWarning && !keyboardWarned_) {
                keyboardWarned_ = true;
                log_.warn(LogArea::breaks, QStringLiteral("Strict break: the keyboard is held by "
                                                          "another program; trying again"));
            }
            tryKeyboard();
        });
    }
}

void OverlayBreakPresenter::raiseAll() {
    CoverPanel *primary = nullptr;
    for (const auto &panel : panels_) {
        if (!panel->window)
            continue;
        // Each second this also restores a cover that is still minimised, besides the restore that
        // changeEvent() queues.
        if (panel->window->isMinimized())
            panel->window->showFullScreen();
        panel->window->raise();
        if (panel->isPrimary)
            primary = panel->window;
    }
    // A window that opened during the break may have taken the focus behind the cover; a
    // window of our own (a dialog of the break screen) keeps it.
    if (primary && !platform_->hasFocus())
        primary->activateWindow();
}

} // namespace orvane::app
