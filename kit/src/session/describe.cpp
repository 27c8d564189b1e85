/*
 * Renders movement results, requirements, log entries, events and effects as readable text. Each
 * variant is visited by a local struct with one overload per case, so a case added to the variant
 * does not compile until its text is written here. A case's text starts with its own static name,
 * and nested values go through the other describe overloads, with dates through
 * detail::describeDate. Absent optional values are left out or marked, so they can be told from
 * present ones.
 */
#include "orvane/session/effect.h"
#include "orvane/session/sessionevent.h"
#include "session/describe_p.h"

#include <charconv>

namespace orvane {

namespace detail {

std::string describeDate(Date date) {
    // An empty result means the date could not be formatted. The raw count since the epoch then
    // stands in, so the text still tells dates apart.
    std::string text = formatISO8601(date);
    if (text.empty())
        return "@" + std::to_string(date.time_since_epoch().count()) + "us";
    const auto fraction = (date - truncatedToSeconds(date)).count();
    if (fraction != 0) {
        // Adding 1000000 keeps the leading zeros: a fraction of 50000 becomes "1050000", then
        // "050000", and ends as "05". The trimming loop stops in time because a nonzero fraction
        // has a nonzero digit.
        std::string digits = std::to_string(fraction + 1000000).substr(1);
        while (digits.back() == '0')
            digits.pop_back();
        // The fraction goes before the last character, the zone mark, so the formatted text has to
        // end in a mark one character long.
        text.insert(text.size() - 1, "." + digits);
    }
    return text;
}

std::string describeNumber(double value) {
    // The longest shortest-form double takes 24 characters, so 32 are enough and the error code
    // needs no check. to_chars writes no terminator, hence the string is built from r.ptr.
    char buf[32];
    const auto r = std::to_chars(buf, buf + sizeof buf, value);
    return std::string(buf, r.ptr);
}

} // namespace detail

namespace {
std::string quoted(const std::string &s) {
    return "\"" + s + "\"";
}
// A case's own name, the one the stored form and the log use too.
template <class C> std::string named(const C &) {
    // The argument only serves to deduce C; the name is read from the type.
    return std::string(C::name);
}
} // namespace

std::string describe(const MovementResult &m) {
    std::string out = "(";
    const char *sep = "";
    // The first pair is spelled out so that the list's element type can be deduced, and the other
    // braces convert to it. The separator is empty until a value has been written: reps 10 and
    // seconds 30 give "(reps 10, seconds 30)", and no values give "()".
    for (auto [name, v] : {std::pair{"reps", m.reps}, {"steps", m.steps}, {"seconds", m.seconds}}) {
        if (!v)
            continue;
        out += sep;
        out += name;
        out += " " + std::to_string(*v);
        sep = ", ";
    }
    return out + ")";
}

std::string describe(const MovementRequirement &requirement) {
    struct V {
        std::string operator()(const movement::TimerOnly &m) const {
            return named(m) + "(seconds: " + std::to_string(m.seconds) + ")";
        }
        std::string operator()(const movement::PoseReps &m) const {
            return named(m) + "(exercise: " + std::string(toString(m.exercise)) +
                   ", count: " + std::to_string(m.count) + ")";
        }
        std::string operator()(const movement::Steps &m) const {
            return named(m) + "(count: " + std::to_string(m.count) + ")";
        }
        std::string operator()(const movement::LeaveFrame &m) const {
            return named(m) + "(seconds: " + std::to_string(m.seconds) + ")";
        }
    };
    return std::visit(V{}, requirement);
}

std::string describe(const SessionLogEntry &e) {
    std::string out = std::string(toString(e.kind)) + " " + std::string(toString(e.outcome)) + " " +
                      detail::describeDate(e.startedAt) + " to " + detail::describeDate(e.endedAt) +
                      ", profile " + e.profileID.toString() + ", " +
                      std::string(toString(e.device)) + ", id " + e.id.toString();
    // The optional parts follow in a fixed order, each with its own label, so a missing one does
    // not make the next ambiguous.
    if (e.movement)
        out += ", movement " + describe(*e.movement);
    if (e.blockID)
        out += ", block " + e.blockID->toString();
    if (e.blockName)
        out += ", name " + quoted(*e.blockName);
    if (e.blockSymbol)
        out += ", symbol " + quoted(*e.blockSymbol);
    return out;
}

std::string describe(const SessionEvent &event) {
    struct V {
        std::string operator()(const ev::Start &e) const {
            // Gives the number of steps in the config, not the steps themselves.
            return named(e) + "(" + quoted(e.config.name) + ", step " + std::to_string(e.step) +
                   ", " + std::to_string(e.config.steps.size()) + " steps, " +
                   std::string(toString(e.config.strictness)) + ")";
        }
        std::string operator()(const ev::MovementVerified &e) const {
            // "(none)" means no result came with the event, while "()" is a result without any
            // counts. The describe overload brings its own parentheses.
            return named(e) + (e.result ? describe(*e.result) : std::string("(none)"));
        }
        std::string operator()(const ev::UserIdle &e) const {
            return named(e) + "(since " + detail::describeDate(e.since) + ")";
        }
        // A local class cannot have member templates, so cases that show only their name still
        // need one overload each.
        std::string operator()(const ev::Tick &e) const { return named(e); }
        std::string operator()(const ev::SkipBreakRequested &e) const { return named(e); }
        std::string operator()(const ev::EmergencyExitConfirmed &e) const { return named(e); }
        std::string operator()(const ev::UserReturned &e) const { return named(e); }
        std::string operator()(const ev::MeetingDetected &e) const { return named(e); }
        std::string operator()(const ev::MeetingEnded &e) const { return named(e); }
        std::string operator()(const ev::StartNextBlock &e) const { return named(e); }
        std::string operator()(const ev::Stop &e) const { return named(e); }
    };
    return std::visit(V{}, event);
}

std::string describe(const Effect &effect) {
    struct V {
        std::string operator()(const fx::ApplyBlocking &e) const {
            return named(e) + "(" + e.profileID.toString() + ")";
        }
        std::string operator()(const fx::PresentBreak &e) const {
            return named(e) + "(" + describe(e.requirement) + ", " +
                   std::string(toString(e.strictness)) + ", endsAt " +
                   detail::describeDate(e.endsAt) + ")";
        }
        std::string operator()(const fx::ScheduleNotification &e) const {
            return named(e) + "(" + std::string(toString(e.kind)) + " at " +
                   detail::describeDate(e.at) + ")";
        }
        std::string operator()(const fx::LogBlock &e) const {
            return named(e) + "(" + describe(e.entry) + ")";
        }
        std::string operator()(const fx::BlockAllApps &e) const { return named(e); }
        std::string operator()(const fx::ClearBlocking &e) const { return named(e); }
        std::string operator()(const fx::DismissBreak &e) const { return named(e); }
        std::string operator()(const fx::CancelNotifications &e) const { return named(e); }
    };
    return std::visit(V{}, effect);
}

std::string describe(const std::vector<Effect> &effects) {
    std::string out;
    // Each effect ends with a newline, the last one too. An empty list gets a line of its own, so
    // the result is never an empty string.
    for (const auto &e : effects)
        out += describe(e) + "\n";
    return out.empty() ? "(no effects)\n" : out;
}

} // namespace orvane
