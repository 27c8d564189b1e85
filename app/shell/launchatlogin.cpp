/*
 * Keeps a check box and the desktop's login item in step. A toggle reaches changed(), which asks
 * the item for the new state and logs the outcome; when the item refuses, the box is set again
 * from the item's status.
 */
#include "shell/launchatlogin.h"

#include "platform/log/applog.h"
#include "platform/log/logdescribe.h"
#include "platform/ports/loginitem.h"

#include <QCoreApplication>
#include <QEvent>

namespace orvane::app {

LaunchAtLoginToggle::LaunchAtLoginToggle(LoginItem &item, AppLog &log, QWidget *parent)
    : QCheckBox(parent), item_(item), log_(log) {
    retranslate();
    // Read once: the first value is the desktop's and registers nothing.
    setChecked(item_.status() == LoginItem::enabled);
    // Connected after setChecked(), so the starting value does not reach changed().
    connect(this, &QCheckBox::toggled, this, &LaunchAtLoginToggle::changed);
}

void LaunchAtLoginToggle::changed(bool on) {
    const QString word = on ? QStringLiteral("on") : QStringLiteral("off");
    const orvane::Result<void> done = item_.setEnabled(on);
    if (done) {
        log_.info(LogArea::app, QStringLiteral("Launch at login ") + word +
                                    QStringLiteral(", status ") + QString::number(item_.status()));
        return;
    }
    log_.error(LogArea::app, QStringLiteral("Launch at login ") + word +
                                 QStringLiteral(" failed: ") + Log::describe(done.error()));
    // toggled fires only when the value differs, which ends the chain. After a refused "on" the
    // box falls back to off and changed(false) runs; if that is refused too and the status is
    // still not enabled, the box already matches and nothing more fires.
    setChecked(item_.status() == LoginItem::enabled);
}

void LaunchAtLoginToggle::retranslate() {
    setText(QCoreApplication::translate("LaunchAtLoginToggle", "Open Orvane at login"));
}

void LaunchAtLoginToggle::changeEvent(QEvent *event) {
    QCheckBox::changeEvent(event);
    if (event->type() == QEvent::LanguageChange)
        retranslate();
}

} // namespace orvane::app
