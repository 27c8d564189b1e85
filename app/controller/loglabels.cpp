/*
 * Turns the session's variant values into the compact text of log lines. Each logLabel overload
 * visits its variant with a local visitor that mostly joins the case's own name with a few of its
 * fields, and a presented break hands its movement requirement to the overload for that type. The
 * visitors name each case without a catch-all, so a new case stops the build here until it has a
 * label. Points in time become seconds relative to the `now` passed in, so a label does not depend
 * on when it is made.
 */
#include "controller/loglabels.h"

#include "orvane/util/numeric.h"

#include <charconv>
#include <cmath>

namespace orvane::app {

namespace {

// A string_view need not end in a null character, so the length is passed along.
QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

// Truncation keeps the sign: 12.9 reads "12" and -3.4 reads "-3".
QString wholeSeconds(Seconds s) {
    return QString::number(saturatingCast<qint64>(s));
}

// A case's own name, the one the stored form and the kit's test texts use too.
template <class C> QString named(const C &) {
    // The argument only lets the compiler deduce the case; the name is a static member of its
    // type.
    return text(C::name);
}

// "focus[2]"
template <class C> QString indexed(const C &c) {
    // Needs a case with a `step` member; the number is printed as stored, with nothing added for
    // display.
    return named(c) + QLatin1Char('[') + QString::number(c.step) + QLatin1Char(']');
}

// "nil" keeps a value that was not given apart from a real 0.
QString optionalNumber(const std::optional<std::int64_t> &v) {
    return v ? QString::number(*v) : QStringLiteral("nil");
}

} // namespace

QString shortestDecimal(double value) {
    // Values that are not finite leave early, as the point check below would make "inf.0" of them.
    // NaN is asked for first because it fails `value > 0` and would otherwise read "-inf".
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("nan")
                                 : (value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
    // The shortest form of a double takes at most 24 characters, such as
    // "-2.2250738585072014e-308", so the conversion cannot run out of room and its error code is
    // not looked at.
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    // 300 arrives as "300" and gains ".0". An exponent form is left alone: 100000 arrives as
    // "1e+05", the shorter spelling, and "1e+05.0" would no longer be a number.
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

QString logLabel(const Phase &phase) {
    struct V {
        QString operator()(const phase::Idle &p) const { return named(p); }
        QString operator()(const phase::Focus &p) const { return indexed(p); }
        QString operator()(const phase::FreeBreak &p) const { return indexed(p); }
        QString operator()(const phase::BreakPending &p) const { return indexed(p); }
        QString operator()(const phase::BreakVerified &p) const { return indexed(p); }
        QString operator()(const phase::ReadyForNext &p) const { return indexed(p); }
        QString operator()(const phase::Paused &p) const {
            // What a pause resumes is a variant of its own, so it needs a second visitor. A focus
            // at step 2 with 312.5 seconds left ends in "(step: 2, remaining: 312.5)", keeping the
            // fraction that other labels cut off.
            struct R {
                QString operator()(const resume::Focus &f) const {
                    return named(f) + QStringLiteral("(step: ") + QString::number(f.step) +
                           QStringLiteral(", remaining: ") + shortestDecimal(f.remaining) +
                           QLatin1Char(')');
                }
            };
            return named(p) + QLatin1Char('(') + std::visit(R{}, p.resuming) + QLatin1Char(')');
        }
    };
    return std::visit(V{}, phase);
}

// Takes no `now`, since a requirement holds lengths and counts, not points in time; its numbers
// are printed as stored.
QString logLabel(const MovementRequirement &requirement) {
    struct V {
        QString operator()(const movement::TimerOnly &r) const {
            return named(r) + QStringLiteral("(seconds: ") + QString::number(r.seconds) +
                   QLatin1Char(')');
        }
        QString operator()(const movement::PoseReps &r) const {
            return named(r) + QStringLiteral("(exercise: ") + text(toString(r.exercise)) +
                   QStringLiteral(", count: ") + QString::number(r.count) + QLatin1Char(')');
        }
        QString operator()(const movement::Steps &r) const {
            return named(r) + QStringLiteral("(count: ") + QString::number(r.count) +
                   QLatin1Char(')');
        }
        QString operator()(const movement::LeaveFrame &r) const {
            return named(r) + QStringLiteral("(seconds: ") + QString::number(r.seconds) +
                   QLatin1Char(')');
        }
    };
    return std::visit(V{}, requirement);
}

QString logLabel(const SessionEvent &event, Date now) {
    struct V {
        // std::visit passes only the case, so the visitor carries the time itself.
        Date now;
        QString operator()(const ev::Start &e) const {
            // The first number is the step the session starts at, the second how many steps the
            // timeline has: "Study" from its beginning gives ("Study", step 0, 4 steps, …).
            return named(e) + QStringLiteral("(\"") + QString::fromStdString(e.config.name) +
                   QStringLiteral("\", step ") + QString::number(e.step) + QStringLiteral(", ") +
                   QString::number(static_cast<qint64>(e.config.steps.size())) +
                   QStringLiteral(" steps, ") + text(toString(e.config.strictness)) +
                   QLatin1Char(')');
        }
        QString operator()(const ev::MovementVerified &e) const {
            // No result at all reads "(nil)". A result with only 10 repetitions reads
            // "(MovementResult(reps: 10, steps: nil, seconds: nil))", so the two stay distinct in
            // the log.
            if (!e.result)
                return named(e) + QStringLiteral("(nil)");
            return named(e) + QStringLiteral("(MovementResult(reps: ") +
                   optionalNumber(e.result->reps) + QStringLiteral(", steps: ") +
                   optionalNumber(e.result->steps) + QStringLiteral(", seconds: ") +
                   optionalNumber(e.result->seconds) + QStringLiteral("))");
        }
        // Counts from the past up to `now`, so the number is positive: idle since 45.8 seconds
        // reads "(since 45s ago)". The effects below count the other way, from `now` to a coming
        // time.
        QString operator()(const ev::UserIdle &e) const {
            return named(e) + QStringLiteral("(since ") +
                   wholeSeconds(secondsBetween(e.since, now)) + QStringLiteral("s ago)");
        }
        QString operator()(const ev::Tick &e) const { return named(e); }
        QString operator()(const ev::SkipBreakRequested &e) const { return named(e); }
        QString operator()(const ev::EmergencyExitConfirmed &e) const { return named(e); }
        QString operator()(const ev::UserReturned &e) const { return named(e); }
        QString operator()(const ev::MeetingDetected &e) const { return named(e); }
        QString operator()(const ev::MeetingEnded &e) const { return named(e); }
        QString operator()(const ev::StartNextBlock &e) const { return named(e); }
        QString operator()(const ev::Stop &e) const { return named(e); }
    };
    return std::visit(V{now}, event);
}

QString logLabel(const Effect &effect, Date now) {
    struct V {
        Date now;
        QString operator()(const fx::ApplyBlocking &e) const { return named(e); }
        QString operator()(const fx::PresentBreak &e) const {
            // The seconds are what is left until the break ends, not its planned length: an end
            // 59.9 seconds ahead reads "59s", and one that passed 5 seconds ago reads "-5s".
            return named(e) + QLatin1Char('(') + logLabel(e.requirement) + QStringLiteral(", ") +
                   text(toString(e.strictness)) + QStringLiteral(", ") +
                   wholeSeconds(secondsBetween(now, e.endsAt)) + QStringLiteral("s)");
        }
        QString operator()(const fx::ScheduleNotification &e) const {
            // The log says "notify": shorter, and what the line is read for.
            return QStringLiteral("notify(") + text(toString(e.kind)) + QStringLiteral(" in ") +
                   wholeSeconds(secondsBetween(now, e.at)) + QStringLiteral("s)");
        }
        QString operator()(const fx::LogBlock &e) const {
            // Of the log entry only the kind and the outcome are shown.
            return named(e) + QLatin1Char('(') + text(toString(e.entry.kind)) +
                   QStringLiteral(", ") + text(toString(e.entry.outcome)) + QLatin1Char(')');
        }
        QString operator()(const fx::BlockAllApps &e) const { return named(e); }
        QString operator()(const fx::ClearBlocking &e) const { return named(e); }
        QString operator()(const fx::DismissBreak &e) const { return named(e); }
        QString operator()(const fx::CancelNotifications &e) const { return named(e); }
    };
    return std::visit(V{now}, effect);
}

} // namespace orvane::app
