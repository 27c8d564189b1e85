/*
 * Turns requests from outside the windows into calls on the session controller and answers with a
 * translated sentence or a failure. Commands that may be refused send their request, then read the
 * session's state again to learn what happened. The listing methods copy ids and names out of the
 * controller's routines, and the weekly report is built from its block totals.
 */
#include "shell/intents.h"

#include "content/timeformat.h"
#include "controller/sessioncontroller.h"

#include "orvane/stats/stats.h"

#include <QCoreApplication>
#include <QStringList>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// Pairs the failure code with its text, so callers get both.
IntentError failure(IntentFailure f) {
    return IntentError{f, intentFailureText(f)};
}

} // namespace

Intents::Intents(SessionController &session, WallClock clock)
    : session_(session), clock_(std::move(clock)) {}

// The selected timeline stands in when no id is given or the id is unknown. A named timeline that
// exists but has no steps is not replaced: it fails with noTimeline.
IntentReply Intents::startTimeline(std::optional<Uuid> id) {
    if (session_.state().isActive())
        return std::unexpected(failure(IntentFailure::busy));
    std::optional<Routine> timeline;
    if (id) {
        const auto &all = session_.routines();
        const auto it =
            std::find_if(all.begin(), all.end(), [&](const Routine &r) { return r.id == *id; });
        if (it != all.end())
            timeline = *it;
    }
    // A timeline deleted since it was named: the selected one stands in.
    if (!timeline)
        timeline = session_.selectedRoutine();
    // Checked before select(), so a refused request leaves the selection as it was.
    if (!timeline || timeline->steps.empty())
        return std::unexpected(failure(IntentFailure::noTimeline));
    session_.select(*timeline);
    session_.chooseStartStep(0);
    session_.start();
    // Success is judged by the state after start(), not assumed.
    if (!session_.state().isActive())
        return std::unexpected(failure(IntentFailure::notStarted));
    return QCoreApplication::translate("Intents", "Started %1.")
        .arg(QString::fromStdString(timeline->name));
}

// With nothing running this is still a normal reply, not an error.
IntentReply Intents::stopTimeline() {
    if (!session_.state().isActive())
        return QCoreApplication::translate("Intents", "Nothing is running.");
    session_.send(ev::Stop{});
    // A session that is still active after the stop event has refused it.
    if (!session_.state().isActive())
        return QCoreApplication::translate("Intents", "Stopped.");
    return QCoreApplication::translate(
        "Intents", "This timeline is strict. Use the emergency exit in Orvane.");
}

// The reply is the same whether or not a break was there to skip.
IntentReply Intents::skipBreak() {
    session_.send(ev::SkipBreakRequested{});
    return QCoreApplication::translate("Intents", "Done.");
}

IntentReply Intents::weeklyReport() {
    const Date start = Stats::weekStart(clock_(), session_.calendar());
    const Date end = clock_();
    const std::vector<BlockReportRow> rows = session_.blockReport(start, end);
    if (rows.empty())
        return QCoreApplication::translate("Intents", "No blocks this week yet.");
    QStringList parts;
    // Takes the first three rows at most, in the order blockReport() gives them.
    for (size_t i = 0; i < std::min<size_t>(rows.size(), 3); ++i) {
        // Halves away from zero; a block that ran at all is at least a minute.
        const auto minutes = std::max<std::int64_t>(1, std::llround(rows[i].total.seconds / 60));
        // A block of 20 s rounds to 0 minutes and is raised to 1.
        parts << durationText(minutes) + QLatin1Char(' ') + rows[i].name;
    }
    return QCoreApplication::translate("Intents", "This week: %1.")
        .arg(parts.join(QStringLiteral(", ")));
}

// Matches the text anywhere in the name, ignoring case; an empty text lists every timeline.
std::vector<TimelineItem> Intents::timelines(const QString &text) const {
    std::vector<TimelineItem> out;
    for (const Routine &r : session_.routines()) {
        const QString name = QString::fromStdString(r.name);
        if (text.isEmpty() || name.contains(text, Qt::CaseInsensitive))
            out.push_back({r.id, name});
    }
    return out;
}

// The result follows the order of the session's routines, not of the ids. Unknown ids are left
// out, and an id given twice does not repeat its item.
std::vector<TimelineItem> Intents::timelinesById(const std::vector<Uuid> &ids) const {
    std::vector<TimelineItem> out;
    for (const Routine &r : session_.routines())
        if (std::find(ids.begin(), ids.end(), r.id) != ids.end())
            out.push_back({r.id, QString::fromStdString(r.name)});
    return out;
}

// Does nothing until the shell has set the hook, which it does after construction.
void Intents::showPopover() {
    if (onShowPopover)
        onShowPopover();
}

} // namespace orvane::app
