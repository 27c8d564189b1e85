/*
 * Reads the step and the remaining time out of session phases and resume points, and renders both
 * as text. A paused phase holds no step of its own but a resume point, so the Phase functions pass
 * that on to the overloads for ResumePoint.
 */
#include "orvane/session/phase.h"

#include "session/describe_p.h"

namespace orvane {

// Visiting even a single case makes the compiler demand an answer here when another is added.
std::int64_t stepIndex(const ResumePoint &point) {
    struct V {
        std::int64_t operator()(const resume::Focus &f) const { return f.step; }
    };
    return std::visit(V{}, point);
}

Seconds remainingSeconds(const ResumePoint &point) {
    struct V {
        Seconds operator()(const resume::Focus &f) const { return f.remaining; }
    };
    return std::visit(V{}, point);
}

// Only the idle phase has no step. The optional is needed because 0 can be a real step index.
std::optional<std::int64_t> stepIndex(const Phase &phase) {
    struct V {
        std::optional<std::int64_t> operator()(const phase::Idle &) const { return std::nullopt; }
        std::optional<std::int64_t> operator()(const phase::Focus &p) const { return p.step; }
        std::optional<std::int64_t> operator()(const phase::FreeBreak &p) const { return p.step; }
        std::optional<std::int64_t> operator()(const phase::BreakPending &p) const {
            return p.step;
        }
        std::optional<std::int64_t> operator()(const phase::BreakVerified &p) const {
            return p.step;
        }
        std::optional<std::int64_t> operator()(const phase::ReadyForNext &p) const {
            return p.step;
        }
        std::optional<std::int64_t> operator()(const phase::Paused &p) const {
            return stepIndex(p.resuming);
        }
    };
    return std::visit(V{}, phase);
}

// Step 2 with 312.5 seconds left gives the case's name followed by "[2], 312.5s".
std::string describe(const ResumePoint &point) {
    struct V {
        std::string operator()(const resume::Focus &f) const {
            return std::string(resume::Focus::name) + "[" + std::to_string(f.step) + "], " +
                   detail::describeNumber(f.remaining) + "s";
        }
    };
    return std::visit(V{}, point);
}

namespace {
// "focus[2]": the case's own name and its step.
template <class C> std::string indexed(const C &c) {
    // Needs a static name and a step member. Idle has no step and Paused keeps its own inside the
    // resume point, so those two write their text themselves.
    return std::string(C::name) + "[" + std::to_string(c.step) + "]";
}
} // namespace

std::string describe(const Phase &phase) {
    struct V {
        std::string operator()(const phase::Idle &) const { return std::string(phase::Idle::name); }
        std::string operator()(const phase::Focus &p) const { return indexed(p); }
        std::string operator()(const phase::FreeBreak &p) const { return indexed(p); }
        std::string operator()(const phase::BreakPending &p) const { return indexed(p); }
        std::string operator()(const phase::BreakVerified &p) const { return indexed(p); }
        std::string operator()(const phase::ReadyForNext &p) const { return indexed(p); }
        std::string operator()(const phase::Paused &p) const {
            // Puts the resume point's text in parentheses, so a paused phase also shows the time
            // left.
            return std::string(phase::Paused::name) + "(" + describe(p.resuming) + ")";
        }
    };
    return std::visit(V{}, phase);
}

} // namespace orvane
