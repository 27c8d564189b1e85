#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace orvane::app {

// The XDG base folders, by the one rule the kit's stores use (an unset or relative variable
// falls back below the home folder); nullopt only when there is no home folder at all.
std::optional<QString> userDataFolder();
std::optional<QString> userStateFolder();
std::optional<QString> userConfigFolder();

// The shared data folders after the user's own: $XDG_DATA_DIRS without its relative entries,
// else /usr/local/share and /usr/share.
QStringList systemDataFolders();

} // namespace orvane::app
