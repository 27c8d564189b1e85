#pragma once

#include "platform/ports/panelplatform.h"

#include <QObject>
#include <QPointer>

#include <memory>
#include <optional>
#include <set>

namespace orvane::app {

class AppLog;

// The panels' platform in a GNOME session under Wayland: our panels are XWayland windows and
// the X11 platform does their work. But mutter keeps a newly mapped X11 window from taking the
// focus from the app in front, and an X11 keyboard grab does not stop the shell's own
// shortcuts: so while break covers are up, Orvane's GNOME Shell extension gives them the
// focus, and while a strict break holds the keyboard it keeps the focus there and turns the
// window switcher, the overview and the other shell shortcuts off. Without the extension the
// X11 platform is all there is, and the log says so once.
class GnomeShellPanelPlatform final : public QObject, public PanelPlatform {
    Q_OBJECT
public:
    GnomeShellPanelPlatform(std::shared_ptr<PanelPlatform> x11, AppLog &log);
    ~GnomeShellPanelPlatform() override;

    void prepare(QWidget &panel, PanelRole role) override;
    QScreen *mainScreen() const override;
    bool hasFocus() const override;
    Grab grabKeyboard(QWidget &panel) override;
    void releaseKeyboard(QWidget &panel) override;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Wanted {
        bool shown = false;
        bool strict = false;
        friend bool operator==(const Wanted &, const Wanted &) = default;
    };
    // Tells the extension what the panels now ask, once the current burst of changes is over
    // (a rebuild takes every cover down and puts new ones up at once).
    void update();
    void send();

    std::shared_ptr<PanelPlatform> x11;
    AppLog &log;
    std::set<QObject *> shownCovers;
    bool holding = false;
    bool queued = false;
    std::optional<Wanted> sent;
    bool warned = false;
};

} // namespace orvane::app
