/*
 * Turns the session's state into the tray menu, and a chosen item into a command for the session
 * or the shell. The session's signals and the menu's opening lead to refresh(), which gathers the
 * facts, has them made into a list of items and rebuilds the real menu only when that list differs
 * from the shown one. A choice goes through fire(), which gathers the facts anew and acts only if
 * the item is still there and enabled.
 */
#include "shell/statusmenu.h"

#include "controller/sessioncontroller.h"
#include "platform/log/applog.h"
#include "shell/checkmarkmenustyle.h"
#include "theme/symbols.h"

#include <QApplication>
#include <QKeySequence>
#include <QMenu>
#include <QPainter>
#include <QPalette>

namespace orvane::app {
namespace {

// Draws the symbol at 16 and 32 pixels, so a dense screen need not enlarge the small one. The
// colour is fixed at drawing time: an icon takes on a new palette only when the menu is rebuilt.
QIcon symbolIcon(const QString &name) {
    if (name.isEmpty())
        return {};
    QIcon icon;
    const QColor colour = QApplication::palette().color(QPalette::Active, QPalette::WindowText);
    for (int px : {16, 32}) {
        QImage image(px, px, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        paintSymbol(p, QPointF(px / 2.0, px / 2.0), name, px * 0.8, SymbolWeight::regular, colour);
        // Ended before the image is converted, so that all the drawing has reached it.
        p.end();
        icon.addPixmap(QPixmap::fromImage(image));
    }
    return icon;
}

} // namespace

StatusMenu::StatusMenu(SessionController &session, AppLog &log, WallClock clock, FirstBuild first,
                       QObject *parent)
    : QObject(parent), session_(session), log_(log), clock_(std::move(clock)),
      checkMarks_(std::make_unique<CheckMarkMenuStyle>()), menu_(std::make_unique<QMenu>()) {
    menu_->setObjectName(QStringLiteral("statusMenu"));
    connect(menu_.get(), &QMenu::aboutToShow, this, &StatusMenu::refresh);
    for (auto signal : {&SessionController::stateChanged, &SessionController::routinesChanged,
                        &SessionController::selectedRoutineIDChanged,
                        &SessionController::profilesChanged, &SessionController::nowChanged})
        connect(&session_, signal, this, &StatusMenu::refresh);
    // Otherwise the menu stays empty until one of the signals above or its first opening.
    if (first == FirstBuild::atOnce)
        refresh();
}

StatusMenu::~StatusMenu() = default;

// Gathers what the menu depends on in one value, for refresh() and fire() alike, so both judge an
// item by the same rules.
StatusMenuFacts StatusMenu::facts() const {
    StatusMenuFacts f;
    f.state = session_.state();
    f.now = clock_();
    f.routines = session_.routines();
    f.profiles = session_.profiles();
    f.selected = session_.selectedRoutineID();
    // Asked of `f`, so its routines and selection must be filled in by now. A timeline can start
    // only if it has steps and none of its profiles is missing.
    if (const Routine *r = f.selectedRoutine())
        f.selectedCanStart = !r->steps.empty() && !session_.missingProfiles(*r);
    f.nameRoom = menuRoom(menu_->font());
    return f;
}

void StatusMenu::refresh() {
    std::vector<StatusMenuItem> items = statusMenuItems(facts());
    // An equal list leaves the actions alone, so a clock tick that changes nothing does not
    // disturb an open menu. The count lets the first build through even when the list is empty, as
    // `shown_` still is.
    if (builds_ > 0 && items == shown_)
        return;
    build(items);
    shown_ = std::move(items);
}

void StatusMenu::build(const std::vector<StatusMenuItem> &items) {
    ++builds_;
    menu_->clear();
    // clear() deletes the actions but not the submenus made with addMenu(), which stay the
    // menu's children: without this each rebuild would leave one behind for good. Later, since
    // a rebuild can come while the submenu is open.
    for (QMenu *sub : menu_->findChildren<QMenu *>(Qt::FindDirectChildrenOnly))
        sub->deleteLater();
    // A lambda cannot name itself, so it is passed along as `self` to fill submenus to whatever
    // depth the items have.
    auto add = [this](QMenu *into, const StatusMenuItem &item, auto &self) -> void {
        switch (item.kind) {
        case StatusMenuItem::Kind::separator:
            into->addSeparator();
            return;
        case StatusMenuItem::Kind::submenu: {
            // The submenus share one style object; setStyle() does not take ownership, so the menu
            // object keeps it.
            QMenu *sub = into->addMenu(symbolIcon(item.symbol), escapedForMenu(item.title));
            // The chosen timeline shows its check mark beside its symbol.
            sub->setStyle(checkMarks_.get());
            for (const StatusMenuItem &inner : item.submenu)
                self(sub, inner, self);
            return;
        }
        case StatusMenuItem::Kind::header:
        case StatusMenuItem::Kind::action: {
            QAction *a = into->addAction(symbolIcon(item.symbol), escapedForMenu(item.title));
            a->setEnabled(item.enabled);
            // Portable text reads the same in each language, as in "Ctrl+Q".
            if (!item.shortcut.isEmpty())
                a->setShortcut(QKeySequence(item.shortcut, QKeySequence::PortableText));
            if (item.command == MenuCommand::selectTimeline) {
                a->setCheckable(true);
                a->setChecked(item.checked);
            }
            // Headers get no handler. The command and timeline are copied, since `item` belongs to
            // a list that the next refresh may replace.
            if (item.kind == StatusMenuItem::Kind::action)
                connect(a, &QAction::triggered, this,
                        [this, command = item.command, timeline = item.timeline] {
                            fire(command, timeline);
                        });
            return;
        }
        }
    };
    for (const StatusMenuItem &item : items)
        add(menu_.get(), item, add);
}

// Carries out a choice against fresh facts. An item that has gone or is disabled by now changes
// nothing in the session; the menu is only refreshed.
void StatusMenu::fire(MenuCommand command, std::optional<Uuid> timeline) {
    // The menu may have stood open while the session moved on: ask it again.
    const StatusMenuFacts now = facts();
    const std::vector<StatusMenuItem> items = statusMenuItems(now);
    const StatusMenuItem *item = findMenuItem(items, command, timeline);
    if (!item || !item->enabled) {
        log_.info(LogArea::ui, QStringLiteral("Status menu: an item that no longer applies "
                                              "was chosen; nothing done"));
        refresh();
        return;
    }
    // The shell's hooks may be unset, and calling an empty std::function throws.
    auto call = [](const std::function<void()> &f) {
        if (f)
            f();
    };
    switch (command) {
    case MenuCommand::none:
        return;
    case MenuCommand::start:
        session_.start();
        return;
    case MenuCommand::selectTimeline:
        // The item carries only an id, while select() takes the whole routine.
        for (const Routine &r : now.routines)
            if (r.id == timeline) {
                session_.select(r);
                return;
            }
        return;
    case MenuCommand::stop:
        session_.send(ev::Stop{});
        return;
    case MenuCommand::stopInPopover:
        // Sends no stop itself; it only opens the popover.
        call(openPopover);
        return;
    case MenuCommand::endRest:
        session_.send(ev::SkipBreakRequested{});
        return;
    case MenuCommand::nextBlock:
        session_.send(ev::StartNextBlock{});
        return;
    case MenuCommand::resume:
        session_.send(ev::UserReturned{});
        return;
    case MenuCommand::aiBuilder:
        call(session_.showAIBuilder);
        return;
    case MenuCommand::library:
        session_.showRoutines(now.selected);
        return;
    case MenuCommand::weeklyReport:
        // Set before opening, so the library comes up on this tab.
        session_.setLibraryTab(LibraryTab::stats);
        call(session_.openLibrary);
        return;
    case MenuCommand::settings:
        call(openSettings);
        return;
    case MenuCommand::help:
        if (session_.showSetup)
            session_.showSetup(SetupMode::welcome);
        return;
    case MenuCommand::showLogFile:
        // Flushed first, so the file shown holds the latest entries.
        log_.flush();
        if (revealFile)
            revealFile(log_.filePath());
        return;
    case MenuCommand::quit:
        call(quit);
        return;
    }
}

} // namespace orvane::app
