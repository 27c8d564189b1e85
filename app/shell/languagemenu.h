#pragma once

#include "shell/applanguage.h"

#include <QToolButton>

#include <functional>

class QMenu;
class QSettings;

namespace orvane::app {

class AppLog;
class SessionController;

// The language pop-up: "System language", then the languages of the table with a checkmark
// beside the one in use. Choosing an entry writes the choice (or removes it for the system's),
// starts the child that opens the app again and quits normally; choosing the current entry
// restarts too. Disabled while a timeline runs, pauses or waits. Reusable wherever a window
// offers the language.
class LanguageMenu final : public QToolButton {
    Q_OBJECT
public:
    struct Context {
        QSettings *settings = nullptr;
        AppLog *log = nullptr;
        // The app's normal quit; called after the relaunch child started.
        std::function<void()> quit;
        AppLanguage::Starter start = AppLanguage::detachedStarter();
        // The program the child starts; the running one when empty.
        QString program;
    };

    LanguageMenu(SessionController &session, Context context, QWidget *parent = nullptr);

    // What choosing an entry does: none for "System language".
    void choose(const std::optional<QString> &code);
    QMenu *languages() const { return menu_; }

protected:
    void changeEvent(QEvent *event) override;

private:
    void rebuild();
    void updateEnabled();

    SessionController &session_;
    Context context_;
    QMenu *menu_;
};

} // namespace orvane::app
