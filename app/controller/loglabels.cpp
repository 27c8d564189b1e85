#include "controller/loglabels.h"

#include "orvane/util/numeric.h"

#include <charconv>
#include <cmath>

namespace orvane::app {

namespace {

QString text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

QString wholeSeconds(Seconds s) {
    return QString::number(saturatingCast<qint64>(s));
}

QString indexed(const char *name, std::int64_t step) {
    return QLatin1String(name) + QLatin1Char('[') + QString::number(step) + QLatin1Char(']');
}

QString optionalNumber(const std::optional<std::int64_t> &v) {
    return v ? QString::number(*v) : QStringLiteral("nil");
}

} // namespace

QString shortestDecimal(double value) {
    if (!std::isfinite(value))
        return std::isnan(value) ? QStringLiteral("nan")
                                 : (value > 0 ? QStringLiteral("inf") : QStringLiteral("-inf"));
    char buf[40];
    auto r = std::to_chars(buf, buf + sizeof buf, value);
    QString s = QString::fromLatin1(buf, static_cast<qsizetype>(r.ptr - buf));
    if (!s.contains(QLatin1Char('.')) && !s.contains(QLatin1Char('e')))
        s += QStringLiteral(".0");
    return s;
}

QString logLabel(const Phase &phase) {
    struct V {
        QString operator()(const phase::Idle &) const { return QStringLiteral("idle"); }
        QString operator()(const phase::Focus &p) const { return indexed("focus", p.step); }
        QString operator()(const phase::FreeBreak &p) const { return indexed("freeBreak", p.step); }
        QString operator()(const phase::BreakPending &p) const {
            return indexed("breakPending", p.step);
        }
        QString operator()(const phase::BreakVerified &p) const {
            return indexed("breakVerified", p.step);
        }
        QString operator()(const phase::ReadyForNext &p) const {
            return indexed("readyForNext", p.step);
        }
        QString operator()(const phase::Paused &p) const {
            struct R {
                QString operator()(const resume::Focus &f) const {
                    return QStringLiteral("focus(step: ") + QString::number(f.step) +
                           QStringLiteral(", remaining: ") + shortestDecimal(f.remaining) +
                           QLatin1Char(')');
                }
            };
            return QStringLiteral("paused(") + std::visit(R{}, p.resuming) + QLatin1Char(')');
        }
    };
    return std::visit(V{}, phase);
}

QString logLabel(const MovementRequirement &requirement) {
    struct V {
        QString operator()(const movement::TimerOnly &r) const {
            return QStringLiteral("timerOnly(seconds: ") + QString::number(r.seconds) +
                   QLatin1Char(')');
        }
        QString operator()(const movement::PoseReps &r) const {
            return QStringLiteral("poseReps(exercise: ") + text(toString(r.exercise)) +
                   QStringLiteral(", count: ") + QString::number(r.count) + QLatin1Char(')');
        }
        QString operator()(const movement::Steps &r) const {
            return QStringLiteral("steps(count: ") + QString::number(r.count) + QLatin1Char(')');
        }
        QString operator()(const movement::LeaveFrame &r) const {
            return QStringLiteral("leaveFrame(seconds: ") + QString::number(r.seconds) +
                   QLatin1Char(')');
        }
    };
    return std::visit(V{}, requirement);
}

QString logLabel(const SessionEvent &event, Date now) {
    struct V {
        Date now;
        QString operator()(const ev::Start &e) const {
            return QStringLiteral("start(\"") + QString::fromStdString(e.config.name) +
                   QStringLiteral("\", step ") + QString::number(e.step) + QStringLiteral(", ") +
                   QString::number(static_cast<qint64>(e.config.steps.size())) +
                   QStringLiteral(" steps, ") + text(toString(e.config.strictness)) +
                   QLatin1Char(')');
        }
        QString operator()(const ev::MovementVerified &e) const {
            if (!e.result)
                return QStringLiteral("movementVerified(nil)");
            return QStringLiteral("movementVerified(MovementResult(reps: ") +
                   optionalNumber(e.result->reps) + QStringLiteral(", steps: ") +
                   optionalNumber(e.result->steps) + QStringLiteral(", seconds: ") +
                   optionalNumber(e.result->seconds) + QStringLiteral("))");
        }
        QString operator()(const ev::UserIdle &e) const {
            return QStringLiteral("userIdle(since ") + wholeSeconds(secondsBetween(e.since, now)) +
                   QStringLiteral("s ago)");
        }
        QString operator()(const ev::Tick &) const { return QStringLiteral("tick"); }
        QString operator()(const ev::SkipBreakRequested &) const {
            return QStringLiteral("skipBreakRequested");
        }
        QString operator()(const ev::EmergencyExitConfirmed &) const {
            return QStringLiteral("emergencyExitConfirmed");
        }
        QString operator()(const ev::UserReturned &) const {
            return QStringLiteral("userReturned");
        }
        QString operator()(const ev::MeetingDetected &) const {
            return QStringLiteral("meetingDetected");
        }
        QString operator()(const ev::MeetingEnded &) const {
            return QStringLiteral("meetingEnded");
        }
        QString operator()(const ev::StartNextBlock &) const {
            return QStringLiteral("startNextBlock");
        }
        QString operator()(const ev::Stop &) const { return QStringLiteral("stop"); }
    };
    return std::visit(V{now}, event);
}

QString logLabel(const Effect &effect, Date now) {
    struct V {
        Date now;
        QString operator()(const fx::ApplyBlocking &) const {
            return QStringLiteral("applyBlocking");
        }
        QString operator()(const fx::PresentBreak &e) const {
            return QStringLiteral("presentBreak(") + logLabel(e.requirement) +
                   QStringLiteral(", ") + text(toString(e.strictness)) + QStringLiteral(", ") +
                   wholeSeconds(secondsBetween(now, e.endsAt)) + QStringLiteral("s)");
        }
        QString operator()(const fx::ScheduleNotification &e) const {
            return QStringLiteral("notify(") + text(toString(e.kind)) + QStringLiteral(" in ") +
                   wholeSeconds(secondsBetween(now, e.at)) + QStringLiteral("s)");
        }
        QString operator()(const fx::LogBlock &e) const {
            return QStringLiteral("logBlock(") + text(toString(e.entry.kind)) +
                   QStringLiteral(", ") + text(toString(e.entry.outcome)) + QLatin1Char(')');
        }
        QString operator()(const fx::BlockAllApps &) const {
            return QStringLiteral("blockAllApps");
        }
        QString operator()(const fx::ClearBlocking &) const {
            return QStringLiteral("clearBlocking");
        }
        QString operator()(const fx::DismissBreak &) const {
            return QStringLiteral("dismissBreak");
        }
        QString operator()(const fx::CancelNotifications &) const {
            return QStringLiteral("cancelNotifications");
        }
    };
    return std::visit(V{now}, effect);
}

} // namespace orvane::app
