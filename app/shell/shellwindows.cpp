/*
 * Opens the shell's windows on request and remembers them in guarded pointers, which turn null
 * when a window is deleted. The setup and the AI builder are made afresh each time and deleted on
 * closing; the library and the settings are made at the first request and used again after that.
 * All four end in bringForward(). The builder's sheet is not remembered: it belongs to its parent
 * and reports through a callback.
 */
#include "shell/shellwindows.h"

#include "builder/aibuilderview.h"
#include "controller/sessioncontroller.h"
#include "platform/log/applog.h"
#include "setup/setupwindow.h"
#include "shell/languagemenu.h"

#include <QCoreApplication>
#include <QDialog>
#include <QGuiApplication>
#include <QScreen>
#include <QVBoxLayout>

namespace orvane::app {
// Serves new, hidden and covered windows alike. show() comes first because activating a window
// that is not visible has no effect.
void bringForward(QWidget *window) {
    window->show();
    window->raise();
    window->activateWindow();
}

// The references are taken from `context_`, not from the parameter, so `context_` has to stay
// declared before them.
ShellWindows::ShellWindows(Context context)
    : context_(std::move(context)), session_(context_.session), log_(context_.log) {}

// Windows that were closed and deleted, or never opened, are null here, and deleting null does
// nothing.
ShellWindows::~ShellWindows() {
    for (QWidget *w : {setup_.data(), ai_.data(), library_.data(), settings_.data()})
        delete w;
}

void ShellWindows::showSetup(SetupMode mode) {
    log_.info(LogArea::ui, QStringLiteral("Open setup window: ") + toString(mode));
    if (setup_)
        setup_->close();
    SetupWindowHost host;
    host.installedApps = context_.installedApps;
    // Captures this object for the session, so the setup window must not outlive it; the
    // destructor sees to that.
    host.languageMenu = [this, context = context_.settings.language](QWidget *parent) {
        return new LanguageMenu(session_, context, parent);
    };
    host.ai = context_.setupAI;
    auto *w = new SetupWindow(session_, log_, mode, session_.setupDraft(mode), std::move(host));
    w->setAttribute(Qt::WA_DeleteOnClose);
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        QRect frame(QPoint(), w->size());
        frame.moveCenter(screen->availableGeometry().center());
        w->move(frame.topLeft());
    }
    setup_ = w;
    bringForward(w);
}

void ShellWindows::showAIBuilder() {
    log_.info(LogArea::ui, QStringLiteral("Open AI builder"));
    if (ai_) {
        // close() leaves the deletion to the event loop; the delete ends the old builder before a
        // new one is made. If it has gone already, the pointer is null.
        ai_->close();
        delete ai_.data();
    }
    // The window is a little larger than the view it holds, which stands at its own size in
    // the middle.
    auto *window = new QWidget(nullptr, Qt::Window);
    window->setObjectName(QStringLiteral("aiBuilder"));
    window->setWindowTitle(QCoreApplication::translate("ShellWindows", "Build a timeline with AI"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setFixedSize(builderWindowSize);
    auto *layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    const BuilderContext &builder = context_.builder;
    auto *view = new AIBuilderView(session_, builder.status, builder.settings, builder.timers, log_,
                                   {}, {}, window);
    layout->addWidget(view, 0, Qt::AlignCenter);
    // Both endings close the window; the builder has already saved what it added.
    QPointer<QWidget> guard(window);
    view->setOnDone([guard](std::optional<Routine>) {
        if (guard)
            guard->close();
    });
    if (QScreen *screen = QGuiApplication::primaryScreen()) {
        // Centres on the part of the screen that panels leave free. With all of 1920 by 1080 free,
        // the 720 by 660 window lands at (600, 210).
        QRect frame(QPoint(), window->size());
        frame.moveCenter(screen->availableGeometry().center());
        window->move(frame.topLeft());
    }
    ai_ = window;
    bringForward(window);
}

void ShellWindows::openBuilderSheet(QWidget *parent,
                                    std::function<void(std::optional<Routine>)> done) {
    // Without a parent no sheet opens and `done` is not called.
    if (!parent)
        return;
    log_.info(LogArea::ui, QStringLiteral("Open AI builder sheet"));
    auto *sheet = new QDialog(parent);
    sheet->setWindowModality(Qt::WindowModal);
    sheet->setAttribute(Qt::WA_DeleteOnClose);
    auto *layout = new QVBoxLayout(sheet);
    layout->setContentsMargins(0, 0, 0, 0);
    QPointer<QDialog> guard(sheet);
    const BuilderContext &builder = context_.builder;
    auto *view = new AIBuilderView(
        session_, builder.status, builder.settings, builder.timers, log_,
        [guard, done = std::move(done)](std::optional<Routine> routine) {
            // The result is handed over before the sheet closes. `done` may itself bring the
            // sheet's end, hence the guard after it.
            if (done)
                done(std::move(routine));
            if (guard)
                guard->close();
        },
        {}, sheet);
    layout->addWidget(view);
    sheet->setFixedSize(AIBuilderView::fixedSize);
    // Returns at once, unlike exec(); the outcome arrives through `done`.
    sheet->open();
}

void ShellWindows::openLibrary() {
    log_.info(LogArea::ui, QStringLiteral("Open library, tab ") + toString(session_.libraryTab()));
    // One window for the whole run: closing it only hides it (and drops its panes).
    if (!library_)
        library_ = new LibraryWindow(session_, context_.library, context_.libraryPanes);
    bringForward(library_);
}

void ShellWindows::openSettings(SettingsSection section) {
    log_.info(LogArea::ui, QStringLiteral("Open settings"));
    if (!settings_) {
        auto *view = new SettingsView(session_, context_.settings);
        view->setObjectName(QStringLiteral("settings"));
        view->setWindowTitle(QCoreApplication::translate("ShellWindows", "Settings"));
        settings_ = view;
    }
    bringForward(settings_);
    // Runs for a form that was already open too, so a second request moves the focus to the
    // section now asked for.
    if (auto *view = qobject_cast<SettingsView *>(settings_.data()))
        view->showSection(section);
}

} // namespace orvane::app
