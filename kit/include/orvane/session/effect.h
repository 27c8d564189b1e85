#pragma once

#include "orvane/model/movementrequirement.h"
#include "orvane/model/sessionlogentry.h"
#include "orvane/model/strictness.h"
#include "orvane/util/date.h"
#include "orvane/util/enumnames.h"
#include "orvane/util/uuid.h"
#include "orvane/util/variantcase.h"

#include <ostream>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace orvane {

// The two local notifications; the name is also the notification's identifier, so a new
// one of a kind replaces the pending one.
enum class NotificationKind { focusEnded, breakEnded };

// The cases of Effect: what the runtime carries out, in list order, after reduce. Each carries
// the name that the test texts and the log print.
namespace fx {
// Hide every app this block does not allow.
struct ApplyBlocking {
    static constexpr std::string_view name = "applyBlocking";
    Uuid profileID;
    friend bool operator==(const ApplyBlocking &, const ApplyBlocking &) = default;
};
// Cover the displays with the break screen and start the movement verifier.
struct PresentBreak {
    static constexpr std::string_view name = "presentBreak";
    MovementRequirement requirement;
    Strictness strictness = Strictness::gentle;
    Date endsAt;
    friend bool operator==(const PresentBreak &, const PresentBreak &) = default;
};
struct ScheduleNotification {
    static constexpr std::string_view name = "scheduleNotification";
    Date at;
    NotificationKind kind = NotificationKind::focusEnded;
    friend bool operator==(const ScheduleNotification &, const ScheduleNotification &) = default;
};
// Append the entry to the session log and save it.
struct LogBlock {
    static constexpr std::string_view name = "logBlock";
    SessionLogEntry entry;
    friend bool operator==(const LogBlock &, const LogBlock &) = default;
};
// Block with a block that allows no app.
struct BlockAllApps {
    static constexpr std::string_view name = "blockAllApps";
    friend bool operator==(const BlockAllApps &, const BlockAllApps &) = default;
};
// End blocking and show the hidden apps again.
struct ClearBlocking {
    static constexpr std::string_view name = "clearBlocking";
    friend bool operator==(const ClearBlocking &, const ClearBlocking &) = default;
};
// Stop the verifier and take the break screen down.
struct DismissBreak {
    static constexpr std::string_view name = "dismissBreak";
    friend bool operator==(const DismissBreak &, const DismissBreak &) = default;
};
// Remove every pending notification.
struct CancelNotifications {
    static constexpr std::string_view name = "cancelNotifications";
    friend bool operator==(const CancelNotifications &, const CancelNotifications &) = default;
};
} // namespace fx

using Effect =
    std::variant<fx::ApplyBlocking, fx::PresentBreak, fx::ScheduleNotification, fx::LogBlock,
                 fx::BlockAllApps, fx::ClearBlocking, fx::DismissBreak, fx::CancelNotifications>;

// Test-friendly text with every payload, e.g.
// "presentBreak(timerOnly(seconds: 60), gentle, endsAt 2026-12-18T09:30:00Z)".
std::string describe(const Effect &effect);
// One effect per line.
std::string describe(const std::vector<Effect> &effects);
// "timerOnly(seconds: 60)", "poseReps(exercise: armsUp, count: 10)".
std::string describe(const MovementRequirement &requirement);
// The entry's fields on one line.
std::string describe(const SessionLogEntry &entry);

namespace fx {
inline std::ostream &operator<<(std::ostream &os, const Effect &e) {
    return os << describe(e);
}
template <CaseOf<Effect> C> std::ostream &operator<<(std::ostream &os, const C &c) {
    return os << describe(Effect(c));
}
} // namespace fx

} // namespace orvane

ORVANE_ENUM_NAMES(orvane::NotificationKind, "focusEnded", "breakEnded");
