#pragma once

#include <QString>

namespace orvane::app {

// The names the desktop knows this application by.
struct AppInfo {
    static QString applicationName() { return QStringLiteral("Orvane"); }
    static QString appId() { return QStringLiteral("org.orvane.Orvane"); }
    static QString version();
};

} // namespace orvane::app
