/*
 * Turns the raw content of a blocked-app notice into finished texts and bounded numbers, so the
 * view has nothing left to compute. Both names are shaped for use in sentences first, and the
 * headline, time line, button texts and accessible label then share them. The bar width is worked
 * out separately, once the view knows its track.
 */
#include "screens/blockednoticemodel.h"

#include "content/countnumber.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

QString number(std::int64_t n) {
    return QString::number(n);
}

QString headlineFor(const QString &app, std::int64_t tryNumber) {
    // One arg() each: a name that holds "%1" is shown as typed.
    if (tryNumber == 1)
        return QCoreApplication::translate("BlockedNotice", "Not now, %1 can wait").arg(app);
    if (tryNumber == 2)
        return QCoreApplication::translate("BlockedNotice", "Again? %1 is still on pause").arg(app);
    return QCoreApplication::translate("BlockedNotice", "Try %1. Stay with it, you are doing well")
        .arg(number(tryNumber));
}

// Infinity gives 0 like NaN, not the largest integer. 0.125 becomes 12.5 and rounds to 13.
std::int64_t percentOf(double done) {
    if (!std::isfinite(done))
        return 0;
    // Halves away from zero; a huge value saturates instead of overflowing.
    return saturatingRound<std::int64_t>(done * 100.0);
}

} // namespace

BlockedNoticeModel makeBlockedNoticeModel(const BlockedNoticeContent &c,
                                          const std::optional<NameRoom> &room) {
    BlockedNoticeModel m;
    const std::int64_t minutes = std::max<std::int64_t>(c.minutesLeft, 0);
    const QString app = nameInSentence(c.appName, room);
    const QString block = nameInSentence(c.blockName, room);
    m.headline = headlineFor(app, c.tryNumber);
    // All three values go into one arg() call, which fills the places in a single pass: a name
    // holding "%2" is not replaced by the minutes.
    m.timeLine = QCoreApplication::translate("BlockedNotice", "%1 opens in %2 min, when “%3” ends.")
                     .arg(app, number(minutes), block);
    // The bar is limited but the per cent is not: 1.2 fills the bar and reads "120% done".
    m.barFraction = clampUnit(c.blockDone);
    m.percent = percentOf(c.blockDone);
    m.percentText = QCoreApplication::translate("BlockedNotice", "%1% done").arg(number(m.percent));
    if (c.tryNumber >= 2) {
        // The dots stop at the maximum while the help text keeps the true count: try 9 shows five
        // dots and says 9.
        m.dots = static_cast<int>(std::min<std::int64_t>(c.tryNumber, maxTryDots));
        m.triesHelp = QCoreApplication::translate("BlockedNotice", "Tries in this block: %1")
                          .arg(number(c.tryNumber));
    }
    m.backTitle = QCoreApplication::translate("BlockedNotice", "Back to work");
    // Without a callback to run there is no allow button, and its title and help stay empty.
    m.offersAllow = static_cast<bool>(c.onAllow);
    if (m.offersAllow) {
        m.allowTitle = QCoreApplication::translate("BlockedNotice", "Allow %1").arg(app);
        m.allowHelp = QCoreApplication::translate(
                          "BlockedNotice", "Adds %1 to this block's allowed apps for this session")
                          .arg(app);
    }
    // The count first, then the name in one arg(): a name that holds "%1" is read as typed.
    m.accessibleLabel =
        QCoreApplication::translate("BlockedNotice", "%1 is blocked. It opens in %n minutes.",
                                    nullptr, shownCount(minutes))
            .arg(app);
    return m;
}

double blockBarFillWidth(double trackWidth, double fraction) {
    const double track = std::isfinite(trackWidth) ? std::max(trackWidth, 0.0) : 0.0;
    // The minimum comes last: on a track of 200, 0.5 gives 100 and 0.01 gives 6 instead of 2. A
    // track of 0 also gives 6.
    return std::max(track * clampUnit(fraction), 6.0);
}

} // namespace orvane::app
