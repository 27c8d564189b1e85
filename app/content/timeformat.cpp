/*
 * Turns whole minutes into a short translated length, and seconds into a countdown clock or a
 * spoken phrase. Both countdown forms round up, so neither reads zero while time remains.
 */
#include "content/timeformat.h"

#include "content/countnumber.h"
#include "orvane/util/numeric.h"

#include <QCoreApplication>

namespace orvane::app {

QString durationText(std::int64_t minutes) {
    if (minutes > -60 && minutes < 60)
        return QCoreApplication::translate("TimeFormat", "%1 min").arg(QString::number(minutes));
    // Both parts truncate toward zero, so both carry the sign.
    const std::int64_t hours = minutes / 60;
    // 90 gives 1 and 30, -90 gives -1 and -30, and 120 leaves no rest and reads "2 h".
    const std::int64_t rest = minutes - 60 * hours;
    if (rest == 0)
        return QCoreApplication::translate("TimeFormat", "%1 h").arg(QString::number(hours));
    return QCoreApplication::translate("TimeFormat", "%1 h %2 min")
        .arg(QString::number(hours), QString::number(rest));
}

QString clockString(double seconds) {
    // Rounding comes before the split, so it carries over: 3599.5 becomes 3600 and reads
    // "1:00:00", not "59:60".
    std::int64_t t = saturatingCeil(seconds);
    if (t < 0)
        t = 0;
    const long long minutes = static_cast<long long>((t % 3600) / 60);
    const long long secs = static_cast<long long>(t % 60);
    if (t < 3600)
        return QString::asprintf("%02lld:%02lld", minutes, secs);
    return QString::asprintf("%lld:%02lld:%02lld", static_cast<long long>(t / 3600), minutes, secs);
}

QString spokenMinutes(double seconds) {
    // 61 seconds already count as 2 minutes.
    const std::int64_t n = saturatingCeil(seconds / 60.0);
    return QCoreApplication::translate("TimeFormat", "%n minutes left", nullptr, shownCount(n));
}

} // namespace orvane::app
