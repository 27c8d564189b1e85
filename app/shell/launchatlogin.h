#pragma once

#include <QCheckBox>

namespace orvane::app {

class AppLog;
class LoginItem;

// "Open Orvane at login": starts from what the desktop says, registers or unregisters on every
// change, and after a refused change shows the desktop's real state again (which is a change
// of its own and is handled the same way).
class LaunchAtLoginToggle final : public QCheckBox {
    Q_OBJECT
public:
    LaunchAtLoginToggle(LoginItem &item, AppLog &log, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void changed(bool on);
    void retranslate();

    LoginItem &item_;
    AppLog &log_;
};

} // namespace orvane::app
