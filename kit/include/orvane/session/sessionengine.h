#pragma once

#include "orvane/model/sessionlogentry.h"
#include "orvane/session/effect.h"
#include "orvane/session/sessionevent.h"
#include "orvane/session/sessionstate.h"
#include "orvane/util/date.h"
#include "orvane/util/uuid.h"

#include <functional>
#include <vector>

namespace orvane {

// The result of one reduce: the next state and the effects to carry out, in order.
struct Transition {
    SessionState state;
    std::vector<Effect> effects;

    friend bool operator==(const Transition &, const Transition &) = default;
};

// The pure state machine of a running timeline. It reads no clock and keeps nothing between
// calls: the same state, event and time give the same result, apart from log entry ids.
class SessionEngine {
public:
    // Gives each log entry its id; must be safe to call from any thread.
    using IDMaker = std::function<Uuid()>;

    explicit SessionEngine(DeviceKind device, IDMaker makeID = &Uuid::random);

    DeviceKind device() const { return device_; }

    // Applies one event at `now`. An event that does not fit the phase, a missing config or
    // end time, or a step index outside the steps leaves the state as it was (apart from a
    // rebase after the clock went back) and adds no effect. Never fails.
    Transition reduce(SessionState state, const SessionEvent &event, Date now) const;

    // What a launch does again for a session that was running when the app last quit, at
    // `now`: one zero-length `interrupted` entry that marks the gap, the blocking of the phase,
    // the break screen of a pending movement break (not during a meeting), and the phase's
    // end notification, which does not outlive the process that scheduled it. The state stays
    // as it is: the first tick after the launch ends a phase whose time ran out. An idle state,
    // or one without a config, gives nothing to do.
    std::vector<Effect> relaunch(const SessionState &state, Date now) const;

    // Whether the strictness lets the user stop now / skip a pending movement break now.
    // Both are false while idle; views use them to offer the matching buttons.
    static bool stopAllowed(const SessionState &state, Date now);
    static bool skipAllowed(const SessionState &state, Date now);

private:
    DeviceKind device_;
    IDMaker makeID_;
};

} // namespace orvane
