/*
 * Gives the XDG folders as Qt strings: the user's own come from StoreLocation, the shared ones
 * from the environment.
 */
#include "platform/xdg/xdgfolders.h"

#include <orvane/store/storelocation.h>

#include <QByteArray>
#include <QDir>
#include <QFile>

namespace orvane::app {

namespace {

std::optional<QString> folder(StoreLocation::UserFolder which) {
    auto path = StoreLocation::userFolder(which);
    if (!path)
        return std::nullopt;
    // decodeName turns the raw bytes of the path into a QString by Qt's file name rules, which
    // QFile reverses on opening.
    return QFile::decodeName(QByteArray::fromStdString(path->string()));
}

} // namespace

std::optional<QString> userDataFolder() {
    return folder(StoreLocation::UserFolder::data);
}

std::optional<QString> userStateFolder() {
    return folder(StoreLocation::UserFolder::state);
}

std::optional<QString> userConfigFolder() {
    return folder(StoreLocation::UserFolder::config);
}

QStringList systemDataFolders() {
    QStringList out;
    // An unset variable splits into one empty part, which is not absolute, so the defaults below
    // apply. The order is kept, as it is the order of precedence: `/a/:b:/c` gives `/a` and `/c`.
    for (const QString &part : qEnvironmentVariable("XDG_DATA_DIRS").split(QLatin1Char(':')))
        if (QDir::isAbsolutePath(part)) // relative entries are invalid and ignored
            out << QDir::cleanPath(part);
    if (out.isEmpty())
        out = {QStringLiteral("/usr/local/share"), QStringLiteral("/usr/share")};
    return out;
}

} // namespace orvane::app
