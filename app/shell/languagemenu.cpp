/*
 * Shows the language in use on a tool button and turns a menu choice into a restart. rebuild()
 * fills the menu from the AppLanguage table, and each entry leads to choose(), which stores the
 * choice, starts the relaunch child and then quits. That order matters: the setting must be
 * written before the child starts, and the app may quit only once the child is running. The button
 * follows the session's stateChanged signal, so it is disabled while the session is active.
 */
#include "shell/languagemenu.h"

#include "controller/sessioncontroller.h"
#include "platform/log/applog.h"
#include "theme/symbolicon.h"

#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QSettings>

namespace orvane::app {

LanguageMenu::LanguageMenu(SessionController &session, Context context, QWidget *parent)
    : QToolButton(parent), session_(session), context_(std::move(context)), menu_(new QMenu(this)) {
    setPopupMode(QToolButton::InstantPopup);
    setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMenu(menu_);
    rebuild();
    updateEnabled();
    connect(&session_, &SessionController::stateChanged, this, &LanguageMenu::updateEnabled);
}

// Runs again on every language or palette change, so the menu is emptied first; otherwise each run
// would add a second set of entries.
void LanguageMenu::rebuild() {
    const QString current = AppLanguage::current();
    setText(AppLanguage::name(current));
    setIcon(symbolIcon(QStringLiteral("globe"), palette().color(QPalette::ButtonText)));
    setToolTip(QCoreApplication::translate("LanguageMenu", "Language. Orvane restarts to apply it.")
                   .toHtmlEscaped());
    setAccessibleName(QCoreApplication::translate("LanguageMenu", "Language"));
    menu_->clear();
    connect(menu_->addAction(QCoreApplication::translate("LanguageMenu", "System language")),
            &QAction::triggered, this, [this] { choose(std::nullopt); });
    menu_->addSeparator();
    for (const AppLanguage::Language &language : AppLanguage::all()) {
        // A menu takes a single "&" as the mark of a shortcut letter, so it is doubled: "A & B"
        // becomes "A && B" and shows as "A & B".
        QAction *action = menu_->addAction(
            QString(language.name).replace(QLatin1Char('&'), QStringLiteral("&&")));
        action->setData(language.code);
        action->setCheckable(true);
        action->setChecked(language.code == current);
        const QString code = language.code;
        connect(action, &QAction::triggered, this, [this, code] { choose(code); });
    }
}

void LanguageMenu::updateEnabled() {
    setEnabled(!session_.state().isActive());
}

void LanguageMenu::choose(const std::optional<QString> &code) {
    // The menu may have been opened before a timeline started.
    if (session_.state().isActive())
        return;
    // The choice is stored as a list of one code. For the system language the key is removed, not
    // set to an empty value.
    if (code)
        context_.settings->setValue(AppLanguage::key(), QStringList{*code});
    else
        context_.settings->remove(AppLanguage::key());
    // QSettings may delay its writes; this forces them out before the child starts and reads the
    // setting.
    context_.settings->sync();
    const QString program =
        context_.program.isEmpty() ? QCoreApplication::applicationFilePath() : context_.program;
    context_.log->info(LogArea::app, QStringLiteral("Language ") +
                                         (code ? *code : QStringLiteral("system")) +
                                         QStringLiteral(": relaunching"));
    // Without the child there would be no app afterwards: stay.
    if (!AppLanguage::startRelaunch(program, *context_.log, context_.start))
        return;
    if (context_.quit)
        context_.quit();
}

void LanguageMenu::changeEvent(QEvent *event) {
    QToolButton::changeEvent(event);
    // The globe is drawn in the palette's button text colour, so a palette change needs a new
    // icon.
    if (event->type() == QEvent::LanguageChange || event->type() == QEvent::PaletteChange)
        rebuild();
}

} // namespace orvane::app
