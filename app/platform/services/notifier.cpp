/*
 * Keeps the pending notifications sorted by due time and runs one single-shot timer for the
 * earliest. schedule() and checkDue() change the list and then call arm(), which sets the timer
 * again; the timeout leads back to checkDue(). What is due goes to the sink, whose answer matters
 * only for the log.
 */
#include "platform/services/notifier.h"

#include "orvane/util/numeric.h"
#include "platform/log/logdescribe.h"

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

Notifier::Notifier(std::unique_ptr<NotificationSink> sink, WallClock clock, AppLog &log,
                   QObject *parent)
    : QObject(parent), sink_(std::move(sink)), clock_(std::move(clock)), log_(log) {
    timer_.setSingleShot(true);
    // Qt's default coarse timers may be off by 5 percent, which is 1.5 seconds on a 30 second
    // wait.
    timer_.setTimerType(Qt::PreciseTimer);
    connect(&timer_, &QTimer::timeout, this, &Notifier::checkDue);
}

Notifier::~Notifier() = default;

QString Notifier::title(orvane::NotificationKind kind) {
    switch (kind) {
    case orvane::NotificationKind::focusEnded:
        return QCoreApplication::translate("Notifier", "Work block done");
    case orvane::NotificationKind::breakEnded:
        return QCoreApplication::translate("Notifier", "Break is over");
    }
    return {};
}

QString Notifier::body(orvane::NotificationKind) {
    return QCoreApplication::translate("Notifier", "The next block of your timeline is starting.");
}

// Serves as the key by which schedule() finds the entry to replace, and names the notification in
// the error log.
QString Notifier::identifier(orvane::NotificationKind kind) {
    return QString::fromUtf8(orvane::toString(kind));
}

void Notifier::requestPermissionIfNeeded() {
    std::weak_ptr<bool> alive = alive_;
    sink_->checkServer([this, alive](bool available) {
        if (alive.expired())
            return;
        // The status as a number, as the log has always written it: 2 granted, 1 denied.
        log_.info(LogArea::notify,
                  QStringLiteral("Notification permission: %1").arg(available ? 2 : 1));
    });
}

void Notifier::schedule(orvane::Date at, orvane::NotificationKind kind) {
    const orvane::Date now = clock_();
    // A time already past is moved forward too: one 5 seconds ago becomes due 1 second from now.
    const double delay = std::max(shortestDelay, orvane::secondsBetween(now, at));
    const QString id = identifier(kind);
    std::erase_if(pending_, [&](const Pending &p) { return p.identifier == id; });
    pending_.push_back({id, orvane::addSeconds(now, delay), title(kind), body(kind)});
    // checkDue() and arm() look only at the front, so the earliest must be there; equal times keep
    // the order in which they were scheduled.
    std::stable_sort(pending_.begin(), pending_.end(),
                     [](const Pending &a, const Pending &b) { return a.due < b.due; });
    arm();
}

void Notifier::removeAllPending() {
    pending_.clear();
    timer_.stop();
}

std::vector<Notifier::Pending> Notifier::pending() const {
    return pending_;
}

void Notifier::checkDue() {
    const orvane::Date now = clock_();
    // Due entries leave the list before the first post, so the loop below does not depend on
    // pending_ staying unchanged. A failed post is logged and not tried again.
    std::vector<Pending> due;
    while (!pending_.empty() && pending_.front().due <= now) {
        due.push_back(pending_.front());
        pending_.erase(pending_.begin());
    }
    std::weak_ptr<bool> alive = alive_;
    for (const Pending &p : due) {
        sink_->post(p.title, p.body, [this, alive, id = p.identifier](Result<void> posted) {
            if (alive.expired() || posted)
                return;
            log_.error(LogArea::notify, QStringLiteral("Scheduling ") + id +
                                            QStringLiteral(" failed: ") +
                                            Log::describe(posted.error()));
        });
    }
    // Needed even when nothing was due: the single-shot timer has run out, and a long wait goes on
    // with its next stretch.
    arm();
}

void Notifier::arm() {
    if (pending_.empty()) {
        timer_.stop();
        return;
    }
    // An entry due in 100 seconds is waited for in stretches of 30, 30, 30 and 10. One already
    // overdue gives 0 instead of a negative wait.
    const double wait = std::clamp(orvane::secondsBetween(clock_(), pending_.front().due), 0.0,
                                   static_cast<double>(longestWait.count()));
    // Round up: waking a moment early only means waiting once more.
    timer_.start(
        std::chrono::milliseconds(orvane::saturatingCast<std::int64_t>(std::ceil(wait * 1000.0))));
}

} // namespace orvane::app
