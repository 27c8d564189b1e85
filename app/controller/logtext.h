#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace orvane::app {

// A stored name in double quotes, as log lines show names.
inline QString quotedName(const std::string &name) {
    return QLatin1Char('"') + QString::fromStdString(name) + QLatin1Char('"');
}

// A case name or other kit text for a log line.
inline QString logText(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

inline QString boolText(bool b) {
    return b ? QStringLiteral("true") : QStringLiteral("false");
}

} // namespace orvane::app
