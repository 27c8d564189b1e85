/*
 * Parses one desktop file into the few keys the app index needs, in a single pass over its lines.
 * The locale name is first expanded into a ranked list of keys, and the rank of the best Name
 * found so far decides whether a later translation may replace it. Text that breaks the expected
 * form ends the parse without a value, whereas lines without a key are just skipped.
 */
#include "platform/apps/desktopentry.h"

#include <QFile>
#include <QStringList>

namespace orvane::app {

namespace {

// Desktop files are a few kilobytes; anything this large is not one.
constexpr qint64 maxFileSize = 1 << 20;

QString unescape(QStringView value) {
    QString out;
    out.reserve(value.size());
    for (qsizetype i = 0; i < value.size(); ++i) {
        const QChar c = value[i];
        // A backslash at the very end has nothing to escape and is kept. Both characters of an
        // escape are consumed together, so a double backslash followed by s becomes a backslash
        // and an s, not a backslash and a space.
        if (c != QLatin1Char('\\') || i + 1 == value.size()) {
            out += c;
            continue;
        }
        const QChar next = value[++i];
        switch (next.unicode()) {
        case 's':
            out += QLatin1Char(' ');
            break;
        case 'n':
            out += QLatin1Char('\n');
            break;
        case 't':
            out += QLatin1Char('\t');
            break;
        case 'r':
            out += QLatin1Char('\r');
            break;
        case '\\':
            out += QLatin1Char('\\');
            break;
        default: // not an escape of this format: keep both characters
            out += c;
            out += next;
        }
    }
    return out;
}

// The locale keys to try for Name[…], best first.
QStringList localeKeys(const QString &language) {
    // The parts are cut from the end backwards: modifier, encoding, then country.
    // "sr_RS.UTF-8@latin" gives sr_RS@latin, sr_RS, sr@latin, sr.
    QString rest = language;
    QString modifier;
    if (const qsizetype at = rest.indexOf(QLatin1Char('@')); at >= 0) {
        modifier = rest.mid(at + 1);
        rest.truncate(at);
    }
    if (const qsizetype dot = rest.indexOf(QLatin1Char('.')); dot >= 0)
        rest.truncate(dot);
    QString lang = rest;
    QString country;
    if (const qsizetype us = rest.indexOf(QLatin1Char('_')); us >= 0) {
        lang = rest.left(us);
        country = rest.mid(us + 1);
    }
    QStringList keys;
    // Without a real language the list stays empty, so no translation can match and the plain Name
    // is used.
    if (lang.isEmpty() || lang == QLatin1String("C") || lang == QLatin1String("POSIX"))
        return keys;
    if (!country.isEmpty() && !modifier.isEmpty())
        keys << lang + QLatin1Char('_') + country + QLatin1Char('@') + modifier;
    if (!country.isEmpty())
        keys << lang + QLatin1Char('_') + country;
    if (!modifier.isEmpty())
        keys << lang + QLatin1Char('@') + modifier;
    keys << lang;
    return keys;
}

// Only the lower-case word counts; "True" and "1" read as false.
bool isTrue(const QString &value) {
    return value.trimmed() == QLatin1String("true");
}

} // namespace

bool DesktopEntry::isListedApp() const {
    return type == QLatin1String("Application") && !noDisplay && !hidden;
}

std::optional<DesktopEntry> readDesktopEntry(const QString &filePath, const QString &id,
                                             const QString &language) {
    QFile file(filePath);
    // The read below has the same limit, so a file that grows after this check still cannot be
    // loaded without bound.
    if (!file.open(QIODevice::ReadOnly) || file.size() > maxFileSize)
        return std::nullopt;
    const QString text = QString::fromUtf8(file.read(maxFileSize));

    DesktopEntry entry;
    entry.id = id;
    entry.filePath = filePath;
    const QStringList wanted = localeKeys(language);
    // For "de_DE" the list is de_DE, de and this starts at 2. Name[de] lowers it to 1, Name[de_DE]
    // to 0, and a Name[de] coming after that is ignored.
    qsizetype bestName = wanted.size(); // index into `wanted`; size() = untranslated
    bool haveName = false;
    bool inGroup = false;
    bool sawGroup = false;

    // The lines are views into `text`, which has to stay alive and unchanged until the loop ends.
    for (QStringView line : QStringView(text).split(QLatin1Char('\n'))) {
        line = line.trimmed();
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        if (line.startsWith(QLatin1Char('['))) {
            if (inGroup)
                break; // only the first group matters
            if (line != QLatin1String("[Desktop Entry]"))
                return std::nullopt; // the main group must come first
            inGroup = sawGroup = true;
            continue;
        }
        if (!inGroup)
            return std::nullopt;
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq <= 0)
            continue;
        QStringView key = line.left(eq).trimmed();
        const QString value = unescape(line.mid(eq + 1).trimmed());
        QStringView locale;
        // For Name[de] the bracket is at 4 and the key is 8 long, so the locale is the 8 - 4 - 2 =
        // 2 characters from position 5.
        if (const qsizetype open = key.indexOf(QLatin1Char('['));
            open > 0 && key.endsWith(QLatin1Char(']'))) {
            locale = key.mid(open + 1, key.size() - open - 2);
            key = key.left(open);
        }

        if (key == QLatin1String("Name")) {
            if (locale.isEmpty()) {
                // The file may list translations before the plain Name, which must then not
                // overwrite them. It still sets haveName: translations alone do not satisfy the
                // check at the end.
                if (bestName == wanted.size())
                    entry.name = value;
                haveName = true;
            } else if (const qsizetype rank = wanted.indexOf(locale.toString());
                       rank >= 0 && rank < bestName) {
                entry.name = value;
                bestName = rank;
            }
        } else if (!locale.isEmpty()) {
            continue; // other translated keys are not used
        } else if (key == QLatin1String("Type")) {
            entry.type = value;
        } else if (key == QLatin1String("Icon")) {
            entry.icon = value;
        } else if (key == QLatin1String("StartupWMClass")) {
            entry.startupWMClass = value;
        } else if (key == QLatin1String("NoDisplay")) {
            entry.noDisplay = isTrue(value);
        } else if (key == QLatin1String("Hidden")) {
            entry.hidden = isTrue(value);
        }
    }

    if (!sawGroup)
        return std::nullopt;
    // A Hidden entry passes without Type or Name, since the index needs only its id to mask the
    // same id in later folders.
    if (!entry.hidden && (entry.type.isEmpty() || !haveName))
        return std::nullopt;
    return entry;
}

} // namespace orvane::app
