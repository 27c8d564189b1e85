#pragma once

#include "shell/popover/popoverplacement.h"
#include "theme/animatedvalue.h"

#include <QElapsedTimer>
#include <QRect>
#include <QWidget>

#include <functional>
#include <optional>

namespace orvane::app {

class MoodVariety;
class PopoverView;
class SessionController;

// The popover the tray icon opens: a frameless popup built once and shown again and again,
// placed by itself against the tray icon, the cursor or the main screen's top right corner.
// It closes on a click outside it or Escape, and when a break is presented (a popup holds
// the keyboard and pointer, which the break screen needs). Where the desktop has no tray it
// is a plain titled window instead.
class PopoverWindow : public QWidget {
    Q_OBJECT

public:
    using ScreensSource = std::function<std::vector<PlacementScreen>()>;
    using CursorSource = std::function<std::optional<QPoint>()>;

    // `openLibrary`: what the controller's hook does while the popover has been shown; set
    // again on every show. `titled`: a plain window with a title bar (no tray on the desktop).
    PopoverWindow(SessionController &controller, MoodVariety &moods,
                  std::function<void()> openLibrary, bool titled = false,
                  QWidget *parent = nullptr);
    ~PopoverWindow() override;

    // Shows it near the tray icon's geometry when given (else near the cursor, else top
    // right), or moves it there when it is open.
    void showNear(std::optional<QRect> anchor);
    // A tray click: opens it, or closes it when it is open. The click that closed it from
    // outside, landing on the tray icon, does not open it again.
    void toggleNear(std::optional<QRect> anchor);
    bool isOpen() const;
    void close();

    PopoverView *view() const { return view_; }
    bool isTitled() const { return titled_; }
    // Where it would stand now for `size` (its placement).
    QRect placementFor(QSize size) const;

    // How long after an outside press a tray click still counts as that press (a tray that
    // reports clicks over D-Bus shows us no press of its own); tests lengthen it.
    void setReopenGuard(int milliseconds) { reopenGuardMs_ = milliseconds; }

    // Tests give their own screens and pointer.
    void setScreensSource(ScreensSource source);
    void setCursorSource(CursorSource source);

signals:
    void settingsRequested();
    void quitRequested();
    // Shown and hidden (for the shell and tests).
    void opened();
    void closed();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    void contentHeightChanged();
    void applyHeight(int height);
    void stateChanged();

    SessionController &controller_;
    std::function<void()> openLibrary_;
    bool titled_;
    PopoverView *view_;
    std::optional<QRect> anchor_;
    ScreensSource screens_;
    CursorSource cursor_;
    AnimatedValue height_{0.0};
    // When it last closed because the pointer went down outside it, and that press's time: the
    // same press, handed on to the tray icon under it, is not a new click.
    QElapsedTimer outsideClose_;
    quint64 closingPress_ = 0;
    int reopenGuardMs_ = 500;
};

// The screens as Qt sees them, the primary first.
std::vector<PlacementScreen> desktopScreens();

} // namespace orvane::app
