#include "theme/outsidename.h"

#include "content/controlchars.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <vector>

namespace orvane::app {

namespace {

constexpr QChar firstStrongIsolate(0x2068);
constexpr QChar popDirectionalIsolate(0x2069);

bool opensIsolate(QChar c) {
    return c.unicode() >= 0x2066 && c.unicode() <= 0x2068;
}

// The tray's tooltip and menu read the same few names again on every clock tick, and shaping
// a text to elide it is the costliest thing an idle second does: the latest answers are kept.
// Only called from the GUI thread, like the fonts it measures with.
struct ElidedName {
    QString text;
    QFont font;
    double width = 0;
    QString result;
};
constexpr std::size_t elidedNamesKept = 16;

QString elided(const QString &text, const NameRoom &room) {
    const double width = std::isfinite(room.width) ? std::max(room.width, 0.0) : 0.0;
    static std::vector<ElidedName> kept;
    // A font added later may measure the same QFont differently.
    static const bool watching =
        qGuiApp && QObject::connect(qGuiApp, &QGuiApplication::fontDatabaseChanged, qGuiApp,
                                    [] { kept.clear(); });
    (void)watching;
    const auto it = std::find_if(kept.begin(), kept.end(), [&](const ElidedName &e) {
        return e.width == width && e.text == text && e.font == room.font;
    });
    if (it != kept.end())
        return it->result;
    if (kept.size() >= elidedNamesKept)
        kept.erase(kept.begin());
    kept.push_back(
        {text, room.font, width, QFontMetricsF(room.font).elidedText(text, Qt::ElideRight, width)});
    return kept.back().result;
}

// Each isolate the name opens is closed within it, and one it never opened is dropped: a
// stray U+2069 would otherwise close the isolate around the name and let a later override
// reorder the rest of the sentence.
QString balancedIsolates(const QString &text) {
    QString out;
    out.reserve(text.size() + 2);
    int open = 0;
    for (const QChar c : text) {
        if (opensIsolate(c)) {
            ++open;
        } else if (c == popDirectionalIsolate) {
            if (open == 0)
                continue;
            --open;
        }
        out.append(c);
    }
    out.append(QString(open, popDirectionalIsolate));
    return out;
}

// About the blocked-app card's text column, and the popover's.
constexpr double toolTipNameWidth = 280;
constexpr double menuNameWidth = 360;

} // namespace

NameRoom toolTipRoom() {
    return NameRoom{QToolTip::font(), toolTipNameWidth};
}

NameRoom menuRoom(const QFont &menuFont) {
    return NameRoom{menuFont, menuNameWidth};
}

QString nameInSentence(const QString &name, const std::optional<NameRoom> &room) {
    // Cleaned before it is elided: Qt's elision reads U+009C as the start of a shorter
    // variant of the text.
    QString text = oneLine(name);
    if (room)
        text = elided(text, *room);
    if (text.isEmpty())
        return text;
    return firstStrongIsolate + balancedIsolates(text) + popDirectionalIsolate;
}

QString nameOnItsOwn(const QString &name, const std::optional<NameRoom> &room) {
    const QString text = oneLine(name);
    return room ? elided(text, *room) : text;
}

} // namespace orvane::app
