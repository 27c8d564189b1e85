/*
 * Turns a snapshot of the session, the timelines and the selection into the status menu's rows as
 * plain data, without creating any widget. The caller fills a StatusMenuFacts, and
 * statusMenuItems() lays out a header, the rows that depend on the session's phase, and then the
 * fixed rows. Header and phase rows each visit the phase variant, so the wording and the offered
 * commands come from the same facts. When an item is chosen, findMenuItem() looks its command up
 * in such a list. The functions keep no state between calls, so lists built at different moments
 * can be compared with ==.
 */
#include "shell/statusmenumodel.h"

#include "content/steptext.h"
#include "shell/menubarlabel.h"

#include <QCoreApplication>

#include <algorithm>

namespace orvane::app {
namespace {

// The running step's title and the selected timeline's name, as they go into a sentence.
QString stepTitle(const StatusMenuFacts &f) {
    // Not every state has a current step; without one the title is empty and the sentence around
    // it is still built.
    const RoutineStep *step = f.state.currentStepPointer();
    return step ? nameInSentence(StepText::title(*step, f.profiles), f.nameRoom) : QString();
}

// Empty when nothing is selected or the selected id is not among the routines, which leaves the
// header as "Ready: " with no name after it.
QString selectedName(const StatusMenuFacts &f) {
    const Routine *r = f.selectedRoutine();
    return r ? nameInSentence(QString::fromStdString(r->name), f.nameRoom) : QString();
}

StatusMenuItem action(QString title, QString symbol, MenuCommand command, bool enabled = true) {
    StatusMenuItem item;
    item.title = std::move(title);
    item.symbol = std::move(symbol);
    item.command = command;
    item.enabled = enabled;
    return item;
}

StatusMenuItem withShortcut(StatusMenuItem item, const char *keys) {
    item.shortcut = QString::fromLatin1(keys);
    return item;
}

StatusMenuItem separator() {
    StatusMenuItem item;
    item.kind = StatusMenuItem::Kind::separator;
    return item;
}

// Strictness picks the command as well as the wording: gentle stops at once, while firm and strict
// only open the popover. The switch has no default, so a compiler can warn when an enumerator is
// not handled; the return after it covers a value outside the enumeration.
StatusMenuItem stopItem(Strictness strictness) {
    switch (strictness) {
    case Strictness::gentle:
        return action(QCoreApplication::translate("StatusMenu", "Stop"),
                      QStringLiteral("stop.fill"), MenuCommand::stop);
    case Strictness::firm:
        return action(QCoreApplication::translate("StatusMenu", "Stop…"),
                      QStringLiteral("stop.fill"), MenuCommand::stopInPopover);
    case Strictness::strict:
        return action(QCoreApplication::translate("StatusMenu", "Emergency exit…"),
                      QStringLiteral("exclamationmark.octagon"), MenuCommand::stopInPopover);
    }
    return action(QCoreApplication::translate("StatusMenu", "Stop"), QStringLiteral("stop.fill"),
                  MenuCommand::stop);
}

// The parent row keeps the command none and only its children can be chosen. Each child carries
// its routine's id, because all of them share the command selectTimeline and the id alone tells
// them apart.
StatusMenuItem timelinesItem(const StatusMenuFacts &f) {
    StatusMenuItem item;
    item.kind = StatusMenuItem::Kind::submenu;
    item.title = QCoreApplication::translate("StatusMenu", "Timeline");
    item.symbol = QStringLiteral("list.bullet");
    for (const Routine &r : f.routines) {
        StatusMenuItem choice =
            action(nameOnItsOwn(QString::fromStdString(r.name), f.nameRoom),
                   QString::fromStdString(r.symbol), MenuCommand::selectTimeline);
        choice.timeline = r.id;
        // Compares an optional with an id: with no selection this is false for every routine, so
        // no row is checked.
        choice.checked = f.selected == r.id;
        item.submenu.push_back(std::move(choice));
    }
    return item;
}

// Appends the rows for the current phase. std::visit needs an overload for each alternative of the
// variant, so a phase added without one here fails to compile.
void addPhaseItems(const StatusMenuFacts &f, std::vector<StatusMenuItem> &items) {
    const Strictness strictness = f.state.strictness();
    struct Visitor {
        const StatusMenuFacts &f;
        std::vector<StatusMenuItem> &items;
        Strictness strictness;
        void operator()(const phase::Idle &) const {
            items.push_back(
                action(QCoreApplication::translate("StatusMenu", "Start “%1”").arg(selectedName(f)),
                       QStringLiteral("play.fill"), MenuCommand::start, f.selectedCanStart));
            items.push_back(timelinesItem(f));
        }
        void operator()(const phase::Focus &) const { items.push_back(stopItem(strictness)); }
        void operator()(const phase::BreakPending &) const {
            items.push_back(stopItem(strictness));
        }
        void operator()(const phase::BreakVerified &) const {
            items.push_back(stopItem(strictness));
        }
        void operator()(const phase::FreeBreak &) const {
            items.push_back(action(QCoreApplication::translate("StatusMenu", "End rest now"),
                                   QStringLiteral("forward.fill"), MenuCommand::endRest));
            // A free break always offers the plain stop, whatever the strictness.
            items.push_back(action(QCoreApplication::translate("StatusMenu", "Stop"),
                                   QStringLiteral("stop.fill"), MenuCommand::stop));
        }
        // Like the free break, this phase offers the plain stop and ignores the strictness.
        void operator()(const phase::ReadyForNext &) const {
            items.push_back(action(QCoreApplication::translate("StatusMenu", "Next block"),
                                   QStringLiteral("play.fill"), MenuCommand::nextBlock));
            items.push_back(action(QCoreApplication::translate("StatusMenu", "End"),
                                   QStringLiteral("stop.fill"), MenuCommand::stop));
        }
        void operator()(const phase::Paused &) const {
            items.push_back(action(QCoreApplication::translate("StatusMenu", "Resume"),
                                   QStringLiteral("play.fill"), MenuCommand::resume));
            items.push_back(stopItem(strictness));
        }
    };
    std::visit(Visitor{f, items, strictness}, f.state.phase);
}

} // namespace

// The pointer refers into this object's own routines vector, so it must not be kept once the facts
// are destroyed or that vector changes.
const Routine *StatusMenuFacts::selectedRoutine() const {
    if (!selected)
        return nullptr;
    const auto it = std::find_if(routines.begin(), routines.end(),
                                 [&](const Routine &r) { return r.id == *selected; });
    return it == routines.end() ? nullptr : &*it;
}

// Config is tested before it is dereferenced; an active state without one does not block quitting.
bool canQuit(const SessionState &state) {
    return !(state.isActive() && state.config && state.config->strictness == Strictness::strict);
}

QString statusMenuHeader(const StatusMenuFacts &f) {
    const auto minutes = minutesLeft(f.state, f.now);
    struct Visitor {
        const StatusMenuFacts &f;
        std::int64_t minutes;
        QString operator()(const phase::Idle &) const {
            return QCoreApplication::translate("StatusMenu", "Ready: %1").arg(selectedName(f));
        }
        QString operator()(const phase::Focus &) const { return running(); }
        QString operator()(const phase::FreeBreak &) const { return running(); }
        QString operator()(const phase::BreakPending &) const {
            return QCoreApplication::translate("StatusMenu", "Screen closed: get up and move");
        }
        QString operator()(const phase::BreakVerified &) const {
            return QCoreApplication::translate("StatusMenu", "Exercise done · %1 min free")
                .arg(minutes);
        }
        QString operator()(const phase::ReadyForNext &) const {
            return QCoreApplication::translate("StatusMenu", "Block over. Next one is waiting.");
        }
        QString operator()(const phase::Paused &) const {
            return QCoreApplication::translate("StatusMenu", "Paused: %1").arg(stepTitle(f));
        }
        QString running() const {
            // Both values go into one arg() call, which fills the places in a single pass. With
            // chained calls a step titled "Read %2" with 12 minutes left would become "Read 12 ·
            // 12 min left", since the second call would also replace the mark inside the title.
            return QCoreApplication::translate("StatusMenu", "%1 · %2 min left")
                .arg(stepTitle(f), QString::number(minutes));
        }
    };
    return std::visit(Visitor{f, minutes}, f.state.phase);
}

// The phase decides the length: idle adds two rows and gives 14 in all, focus adds one and gives
// 13. The AI builder and Quit rows are disabled rather than left out when they do not apply, so
// the rows after the phase part keep their order.
std::vector<StatusMenuItem> statusMenuItems(const StatusMenuFacts &f) {
    std::vector<StatusMenuItem> items;
    StatusMenuItem header;
    header.kind = StatusMenuItem::Kind::header;
    header.title = statusMenuHeader(f);
    header.symbol = f.state.isActive() ? QStringLiteral("circle.fill") : QStringLiteral("circle");
    header.enabled = false;
    items.push_back(std::move(header));
    items.push_back(separator());
    addPhaseItems(f, items);
    items.push_back(separator());
    const bool idle = !f.state.isActive();
    items.push_back(action(QCoreApplication::translate("StatusMenu", "Make a timeline with AI…"),
                           QStringLiteral("sparkles"), MenuCommand::aiBuilder, idle));
    items.push_back(action(QCoreApplication::translate("StatusMenu", "Timelines and Blocks…"),
                           QStringLiteral("list.bullet.rectangle"), MenuCommand::library));
    items.push_back(action(QCoreApplication::translate("StatusMenu", "This week's report"),
                           QStringLiteral("chart.bar"), MenuCommand::weeklyReport));
    items.push_back(separator());
    items.push_back(withShortcut(action(QCoreApplication::translate("StatusMenu", "Settings…"),
                                        QStringLiteral("gearshape"), MenuCommand::settings),
                                 "Ctrl+,"));
    items.push_back(action(QCoreApplication::translate("StatusMenu", "Help"),
                           QStringLiteral("questionmark.circle"), MenuCommand::help));
    items.push_back(action(QCoreApplication::translate("StatusMenu", "Show Log File"),
                           QStringLiteral("doc.text.magnifyingglass"), MenuCommand::showLogFile));
    items.push_back(separator());
    items.push_back(
        withShortcut(action(QCoreApplication::translate("StatusMenu", "Quit Orvane"),
                            QStringLiteral("power"), MenuCommand::quit, canQuit(f.state)),
                     "Ctrl+Q"));
    return items;
}

// Searches depth first and returns the first match. Both optionals must agree: selectTimeline
// without an id matches no timeline row, and start with an id matches nothing. The enabled flag is
// not tested, so a disabled Quit is still found and the caller has to look at the flag. The result
// points into `items` and lasts only as long as that vector stays unchanged.
const StatusMenuItem *findMenuItem(const std::vector<StatusMenuItem> &items, MenuCommand command,
                                   std::optional<Uuid> timeline) {
    for (const StatusMenuItem &item : items) {
        if (item.kind == StatusMenuItem::Kind::action && item.command == command &&
            item.timeline == timeline)
            return &item;
        if (const StatusMenuItem *inner = findMenuItem(item.submenu, command, timeline))
            return inner;
    }
    return nullptr;
}

// "R&D" becomes "R&&D", which a menu draws as "R&D". Apply it once, as the text goes into the
// menu: a second pass would double the marks again and show "R&&D".
QString escapedForMenu(const QString &text) {
    QString out = text;
    out.replace(QLatin1Char('&'), QStringLiteral("&&"));
    return out;
}

} // namespace orvane::app
