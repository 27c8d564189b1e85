#pragma once

#include "platform/ports/panelplatform.h"
#include "platform/wayland/sway/swayipc.h"
#include "platform/wayland/sway/swaysocket.h"

#include <QObject>
#include <QPointer>
#include <QRect>
#include <QWidget>

#include <deque>
#include <memory>
#include <vector>

namespace orvane::app {

class AppLog;
struct SwayOutput;
struct SwayWindowEvent;

// The break covers on sway. Orvane's windows run on XWayland, and sway opens every XWayland
// window on the focused workspace whatever screen it asks for, and lets one window per
// workspace be full screen: left alone, all covers would pile up on one output. Through its
// IPC socket each cover is moved to the output of its screen and made full screen there, and
// again on every switch of workspace while it is up; during a strict break (while a cover
// holds the keyboard) the focus is taken back to that cover whenever it goes elsewhere, which
// is what sway's own key bindings do. The screen the user works on is the output sway has the
// focus on (the X server knows only which X window had it last). Everything else is the X11
// platform's.
class SwayPanelPlatform final : public QObject, public PanelPlatform {
public:
    // None when sway's IPC socket does not answer.
    static std::unique_ptr<SwayPanelPlatform> create(std::shared_ptr<PanelPlatform> x11,
                                                     const QString &socketPath, AppLog &log);
    ~SwayPanelPlatform() override;

    void prepare(QWidget &panel, PanelRole role) override;
    QScreen *mainScreen() const override;
    bool hasFocus() const override;
    Grab grabKeyboard(QWidget &panel) override;
    void releaseKeyboard(QWidget &panel) override;

private:
    struct Cover {
        QPointer<QWidget> panel;
        quint32 xWindow = 0;
        QRect screen; // the screen it was made for
        qint64 conId = 0;
        int corrections = 0; // made full screen again since it opened
    };

    SwayPanelPlatform(std::shared_ptr<PanelPlatform> x11, AppLog &log);
    void send(quint32 type, const QByteArray &payload);
    void readSocket();
    void handle(const swayipc::Message &message);
    void windowEvent(const SwayWindowEvent &event);
    void place(const Cover &cover);
    void placeAll();
    void keepFocus();
    Cover *coverOf(qint64 conId);

    std::shared_ptr<PanelPlatform> x11;
    AppLog &log;
    std::unique_ptr<SwaySocket> socket;
    swayipc::Reader reader;
    std::deque<quint32> replies; // the type of each request not yet answered
    std::vector<SwayOutput> outputs;
    QString focusedOutput;
    std::vector<Cover> covers;
    QPointer<QWidget> strictPanel;
};

} // namespace orvane::app
