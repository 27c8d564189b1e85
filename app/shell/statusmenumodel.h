#pragma once

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/date.h"
#include "orvane/util/uuid.h"
#include "theme/outsidename.h"

#include <QString>

#include <optional>
#include <vector>

namespace orvane::app {

// What choosing a status-menu item does.
enum class MenuCommand {
    none, // the header and the timelines item have no action of their own
    start,
    selectTimeline,
    stop,          // sends stop at once
    stopInPopover, // opens the popover, whose stop control asks for the wait or the exit
    endRest,
    nextBlock,
    resume,
    aiBuilder,
    library,
    weeklyReport,
    settings,
    help,
    showLogFile,
    quit,
};

struct StatusMenuItem {
    enum class Kind { action, separator, header, submenu };
    Kind kind = Kind::action;
    // As the user reads it: names on one line and isolated within sentences, not escaped for
    // the menu.
    QString title;
    QString symbol;
    MenuCommand command = MenuCommand::none;
    bool enabled = true;
    bool checked = false;
    // The key that chooses it while the menu is open, in QKeySequence's portable form; empty
    // for none.
    QString shortcut;
    // The timeline a selectTimeline item chooses.
    std::optional<Uuid> timeline;
    std::vector<StatusMenuItem> submenu;

    friend bool operator==(const StatusMenuItem &, const StatusMenuItem &) = default;
};

// What the menu is built from, read at one moment.
struct StatusMenuFacts {
    SessionState state;
    // The wall clock when the menu is built.
    Date now;
    std::vector<Routine> routines;
    std::vector<Profile> profiles;
    std::optional<Uuid> selected;
    // The selected timeline has steps and none of its blocks is missing.
    bool selectedCanStart = false;
    // Where timeline and block names are elided; none: they are whole.
    std::optional<NameRoom> nameRoom;

    const Routine *selectedRoutine() const;
};

// Quitting is refused while a strict timeline runs, whichever way the user asks.
bool canQuit(const SessionState &state);

// The header line: what runs and the minutes left; also the tray's tooltip.
QString statusMenuHeader(const StatusMenuFacts &facts);
// The whole menu, top to bottom.
std::vector<StatusMenuItem> statusMenuItems(const StatusMenuFacts &facts);

// The item of `command` (and, for a timeline choice, of `timeline`) in `items`, searching
// submenus; null when the menu no longer offers it.
const StatusMenuItem *findMenuItem(const std::vector<StatusMenuItem> &items, MenuCommand command,
                                   std::optional<Uuid> timeline);

// Menus take '&' as the mark of a shortcut letter: a name shows its own '&' doubled.
QString escapedForMenu(const QString &text);

} // namespace orvane::app
