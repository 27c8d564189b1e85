#pragma once

#include <QObject>

class QWidget;

namespace orvane::app {

// Keeps a popup (the popover, the tray menu) open through the application's deactivation that
// answers an earlier popup's close.
//
// When a popup closes, the X server takes the keyboard back from it, and Qt waits a moment for
// another of our windows to get it before it counts the whole application as inactive, which
// closes every open popup. A popup opened again within that moment (the popover reopened from
// the tray, the menu right after the popover) asks the server for the keyboard at once, but on
// a busy machine Qt's moment can run out before the server's answer is read: the deactivation
// then lands on the new popup and closes it as it opens, and the user sees it flash and vanish
// or sees nothing at all. A popup that opens while Qt still counts a hidden window as holding
// the keyboard is one whose deactivation is still due: it stays open through that one. Qt's
// count is settled with the next change of the focus window.
class PopupKeeper final : public QObject {
public:
    // Watches `popup` for as long as it lives.
    explicit PopupKeeper(QWidget *popup);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QWidget *popup_;
    bool dueDeactivation_ = false;
};

} // namespace orvane::app
