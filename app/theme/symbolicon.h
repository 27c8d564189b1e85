#pragma once

#include <QColor>
#include <QIcon>
#include <QString>

namespace orvane::app {

// A symbol of the icon font as an icon for buttons and menus, `side` points square.
QIcon symbolIcon(const QString &name, const QColor &color, int side = 16);

} // namespace orvane::app
