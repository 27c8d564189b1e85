#pragma once

#include <QString>

#include <optional>

namespace orvane::app {

// The parts of one XDG desktop entry ("foo.desktop") that name and show an app.
struct DesktopEntry {
    // The desktop-file id without ".desktop": the path below "applications/" with '/' as '-'.
    QString id;
    QString filePath;
    QString type;
    // Name in the requested language, else the untranslated Name.
    QString name;
    // The Icon key: a theme icon name or an absolute file path.
    QString icon;
    QString startupWMClass;
    bool noDisplay = false;
    // Hidden=true: the entry counts as deleted and hides entries of the same id further down.
    bool hidden = false;

    // An application the user may choose: Type=Application, shown, not deleted.
    bool isListedApp() const;

    friend bool operator==(const DesktopEntry &, const DesktopEntry &) = default;
};

// Reads the [Desktop Entry] group of one file. `language` is a locale name such as "de_DE",
// "pt_BR.UTF-8" or "sr@latin"; Name[…] is chosen by the desktop-entry rules (lang_COUNTRY@MODIFIER,
// lang_COUNTRY, lang@MODIFIER, lang, untranslated). No value when the file cannot be read, is
// not a desktop entry, or (unless Hidden) lacks Type or Name.
std::optional<DesktopEntry> readDesktopEntry(const QString &filePath, const QString &id,
                                             const QString &language);

} // namespace orvane::app
