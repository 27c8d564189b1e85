#pragma once

#include "platform/ports/panelplatform.h"
#include "platform/ports/shutdowninhibitor.h"
#include "platform/ports/timers.h"

#include <orvane/platform/breakpresenter.h>

#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QPointer>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QScreen;
class QWidget;

namespace orvane::app {

class AppLog;
class PanelFade;

// Covers every screen with a frameless panel above all ordinary windows, on every desktop,
// during a movement break, hosting the content the factory makes: the full break screen on
// the main screen, a reduced one on the others. The panels fade in on the first show and out
// on dismissal, are made anew whenever screens are added, removed or rearranged, and in a
// strict break the keyboard is taken and shutdown and sleep are held off until dismissal.
class OverlayBreakPresenter final : public QObject, public BreakPresenter {
    Q_OBJECT
public:
    // Makes the content of one panel; true for the panel on the main screen. The panel
    // takes ownership of the widget.
    using ContentFactory = std::function<QWidget *(bool isPrimary)>;

    OverlayBreakPresenter(ContentFactory makeContent, std::shared_ptr<PanelPlatform> platform,
                          std::shared_ptr<ShutdownInhibitor> inhibitor,
                          std::shared_ptr<Timers> timers, AppLog &log, QObject *parent = nullptr);
    ~OverlayBreakPresenter() override;

    // For the composition, which can make the break screen only once the controller exists;
    // panels made from then on host what it makes.
    void setContentFactory(ContentFactory makeContent);

    // Shows the break, or refreshes a break already shown (new panels, no fade).
    void present(const MovementRequirement &requirement, Strictness strictness,
                 Date endsAt) override;
    // Takes the break down and gives back everything a strict break took.
    void dismiss() override;

    // What is on screen now, in the order of the screen list (for the shell and tests).
    QList<QWidget *> panels() const;
    bool isShown() const { return current_.has_value(); }
    bool isStrict() const { return strict_; }

    static constexpr Seconds fadeInSeconds = 0.5;
    static constexpr Seconds fadeOutSeconds = 0.5;
    static constexpr Seconds keyboardRetrySeconds = 0.25;
    static constexpr Seconds raiseSeconds = 1.0;

private:
    struct Current {
        MovementRequirement requirement;
        Strictness strictness;
        Date endsAt;
    };
    struct Panel;

    // Makes the panels anew for the current screens, shown at this opacity.
    void rebuild(double opacity);
    void scheduleRebuild();
    void watchScreens();
    void unwatchScreens();
    void watchScreen(QScreen *screen);
    void engageStrict();
    void releaseStrict();
    void tryKeyboard();
    void raiseAll();

    ContentFactory makeContent_;
    std::shared_ptr<PanelPlatform> platform_;
    std::shared_ptr<ShutdownInhibitor> inhibitor_;
    std::shared_ptr<Timers> timers_;
    AppLog &log_;

    std::vector<std::unique_ptr<Panel>> panels_;
    // Panels fading out after a dismissal; each leaves when its fade ends.
    std::vector<std::unique_ptr<Panel>> leaving_;
    std::optional<Current> current_;
    std::vector<QMetaObject::Connection> screenWatch_;
    bool watching_ = false;
    bool rebuildQueued_ = false;

    bool strict_ = false;
    bool keyboardHeld_ = false;
    bool keyboardWarned_ = false;
    bool forceQuitWarned_ = false; // said once
    int keyboardTries_ = 0;
    QPointer<QWidget> keyboardPanel_;
    std::unique_ptr<TimerHandle> keyboardRetry_;
    std::unique_ptr<TimerHandle> raiseTimer_;
};

} // namespace orvane::app
