#pragma once

#include "orvane/util/uuid.h"

#include <QString>

#include <expected>
#include <optional>
#include <vector>

namespace orvane::app {

// Why a request from outside the app (the command line, a keyboard shortcut) did nothing.
enum class IntentFailure { notRunning, busy, noTimeline, notStarted };

struct IntentError {
    IntentFailure failure = IntentFailure::notRunning;
    // The text shown to the user, in the app's language.
    QString message;

    friend bool operator==(const IntentError &, const IntentError &) = default;
};

// The text of a failure, in the app's language: "Orvane is not open.", …
QString intentFailureText(IntentFailure failure);

// A sentence for the user, or why nothing was done.
using IntentReply = std::expected<QString, IntentError>;

// A timeline as the outside sees it: its id and its name as stored.
struct TimelineItem {
    Uuid id;
    QString name;

    friend bool operator==(const TimelineItem &, const TimelineItem &) = default;
};

// What the command-line client and keyboard shortcuts may ask of the running app. The D-Bus
// service serves it; the shell implements it over the session controller. GUI thread only.
class OrvaneService {
public:
    virtual ~OrvaneService() = default;

    // Starts the timeline with this id from its first step; none, or an id that names no
    // timeline, starts the selected one.
    virtual IntentReply startTimeline(std::optional<Uuid> id) = 0;
    virtual IntentReply stopTimeline() = 0;
    virtual IntentReply skipBreak() = 0;
    virtual IntentReply weeklyReport() = 0;
    // The timelines whose name contains the text (locale-aware, without case), in library
    // order; every timeline for an empty text.
    virtual std::vector<TimelineItem> timelines(const QString &text) const = 0;
    // The timelines among these ids, in library order; unknown ids are dropped.
    virtual std::vector<TimelineItem> timelinesById(const std::vector<Uuid> &ids) const = 0;
    // Brings the popover forward: the one request that shows a window.
    virtual void showPopover() = 0;
};

} // namespace orvane::app
