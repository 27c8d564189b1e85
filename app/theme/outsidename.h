#pragma once

#include <QFont>
#include <QString>

#include <optional>

namespace orvane::app {

// Where a name is set: its font and the widest it may be, at most the line it is set in.
struct NameRoom {
    QFont font;
    double width = 0;
};

// A tooltip's line is as wide as its text: a name in one is elided to this room, in the
// tooltip's font.
NameRoom toolTipRoom();
// A menu is as wide as its widest item: a name in one is elided to this room, in the menu's
// font, so a name of any length leaves the menu about as wide as the popover.
NameRoom menuRoom(const QFont &menuFont);

// A name from outside the sentence it goes into: an app's, from its desktop entry or window
// class, or a block's or timeline's the user typed. It goes in on one line (line breaks and
// tabs as spaces, other control characters left out), elided to `room` where one is given,
// and isolated (U+2068 … U+2069, its own isolates balanced), so that neither its direction
// nor a bidi control in it reorders the sentence around it; an Arabic or Hebrew name still
// reads right to left within. An empty name stays empty.
QString nameInSentence(const QString &name, const std::optional<NameRoom> &room = std::nullopt);

// A name that stands on a line of its own (a menu item, a title): on one line and elided to
// `room` where one is given. It is not isolated: alone, its own direction is the line's.
QString nameOnItsOwn(const QString &name, const std::optional<NameRoom> &room = std::nullopt);

} // namespace orvane::app
