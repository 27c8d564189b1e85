/*
 * Builds routines, which are ordered lists of focus and break steps, and answers questions about a
 * single step. A step either follows a profile, through fromBlock() and sync(), or is made bare
 * with just an id, a kind and a length, as classic() and focusThenMove() do. The step's kind is a
 * variant, and role(), logKind() and profileID() read their answers from it. Sums and unit changes
 * use saturating arithmetic, so extreme lengths stay at the limit instead of wrapping.
 */
#include "orvane/model/routine.h"

#include "orvane/util/numeric.h"

#include <algorithm>

namespace orvane {

RoutineStep RoutineStep::make(Uuid id, StepKind kind, std::int64_t minutes,
                              std::optional<std::string> title, std::optional<std::string> symbol,
                              std::optional<StepMedia> media) {
    RoutineStep s;
    s.id = id;
    s.kind = std::move(kind);
    // A step made here lasts at least one minute; 0 or a negative length becomes 1.
    s.minutes = std::max<std::int64_t>(minutes, 1);
    s.title = std::move(title);
    s.symbol = std::move(symbol);
    s.media = std::move(media);
    return s;
}

RoutineStep RoutineStep::fromBlock(const Profile &block) {
    RoutineStep s;
    s.id = Uuid::random();
    s.minutes = std::max<std::int64_t>(block.focusMinutes, 1);
    s.sync(block);
    return s;
}

// The copy gets a new id, so both can sit in one routine and still be told apart. The rest carries
// over, except that a length below 1 is raised to 1.
RoutineStep RoutineStep::copy() const {
    RoutineStep s = *this;
    s.id = Uuid::random();
    s.minutes = std::max<std::int64_t>(minutes, 1);
    return s;
}

// Overwrites what the step shows and does with the block's current values but leaves the step's
// own id alone, so it can be called again after the block changes.
void RoutineStep::sync(const Profile &block) {
    blockID = block.id;
    symbol = block.symbol;
    minutes = block.focusMinutes;
    title = block.name;
    switch (block.blockMode()) {
    case BlockMode::onlyApps:
    case BlockMode::blockApps:
        // A focus step points back to its block, and media left from an earlier mode is dropped.
        kind = stepkind::Focus{block.id};
        media.reset();
        break;
    case BlockMode::allApps:
        kind = stepkind::FreeBreak{};
        media = block.media;
        break;
    case BlockMode::blockAll:
    case BlockMode::mediaOnly:
        // Takes coverRequirement() and not the plain movement, so a mediaOnly block of 20 minutes
        // becomes a break with a 1200-second timer.
        kind = stepkind::MoveBreak{block.coverRequirement()};
        media = block.media;
        break;
    }
}

// The visitor has one overload per kind of step. A new kind in the variant needs one here and in
// logKind().
BlockRole RoutineStep::role() const {
    struct V {
        BlockRole operator()(const stepkind::Focus &) const { return BlockRole::work; }
        BlockRole operator()(const stepkind::MoveBreak &) const { return BlockRole::health; }
        BlockRole operator()(const stepkind::FreeBreak &) const { return BlockRole::rest; }
    };
    return std::visit(V{}, kind);
}

// Breaks give nullopt even when sync() has set their blockID, because this reads the kind alone.
std::optional<Uuid> RoutineStep::profileID() const {
    if (auto f = std::get_if<stepkind::Focus>(&kind))
        return f->profileID;
    return std::nullopt;
}

BlockKind RoutineStep::logKind() const {
    struct V {
        BlockKind operator()(const stepkind::Focus &) const { return BlockKind::focus; }
        BlockKind operator()(const stepkind::MoveBreak &) const { return BlockKind::moveBreak; }
        BlockKind operator()(const stepkind::FreeBreak &) const { return BlockKind::freeBreak; }
    };
    return std::visit(V{}, kind);
}

// 25 minutes give 1500 seconds; a negative length counts as 0.
Seconds RoutineStep::duration() const {
    return static_cast<Seconds>(saturatingMul(std::max<std::int64_t>(minutes, 0), 60));
}

Routine Routine::make(Uuid id, std::string name, std::string symbol, std::vector<RoutineStep> steps,
                      bool loops, Strictness strictness) {
    Routine r;
    r.id = id;
    r.name = std::move(name);
    r.symbol = std::move(symbol);
    r.steps = std::move(steps);
    r.loops = loops;
    r.strictness = strictness;
    return r;
}

// Negative lengths count as 0, so one bad step cannot shorten the total of the others.
std::int64_t Routine::totalMinutes() const {
    std::int64_t total = 0;
    for (const auto &s : steps)
        total = saturatingAdd(total, std::max<std::int64_t>(s.minutes, 0));
    return total;
}

namespace {
// Sets no title, symbol or media and stores minutes unchecked, so callers raise them to at least 1
// first.
RoutineStep bareStep(StepKind kind, std::int64_t minutes) {
    RoutineStep s;
    s.id = Uuid::random();
    s.kind = std::move(kind);
    s.minutes = minutes;
    return s;
}
} // namespace

// Alternates focus and break, with the long break last. Focus 50, short break 10, long break 20
// and 2 blocks give 50, 10, 50, 20, which is 130 minutes, provided maxRounds is at least 2.
Routine Routine::classic(const Profile &block) {
    const std::int64_t n =
        std::clamp<std::int64_t>(block.blocksBeforeLongBreak, 1, Routine::maxRounds);
    const std::int64_t f = std::max<std::int64_t>(block.focusMinutes, 1);
    std::vector<RoutineStep> steps;
    steps.reserve(static_cast<std::size_t>(2 * n));
    for (std::int64_t k = 1; k <= n; ++k) {
        steps.push_back(bareStep(stepkind::Focus{block.id}, f));
        // Tests the block's own count, not the clamped n. A block with a count of 1 therefore ends
        // on its short break, while a count above maxRounds still ends on the long one.
        const bool isLong = k == n && block.blocksBeforeLongBreak >= 2;
        const std::int64_t breakMinutes = isLong ? block.longBreakMinutes : block.shortBreakMinutes;
        steps.push_back(
            bareStep(stepkind::MoveBreak{block.movement}, std::max<std::int64_t>(breakMinutes, 1)));
    }
    return make(Uuid::random(), block.name, block.symbol, std::move(steps), true, block.strictness);
}

namespace {
// Fills the name's two placeholders in one pass, so a block name that itself holds "%lld"
// stays as it is.
std::string formatRoundsName(std::string_view format, std::string_view name, std::int64_t rounds) {
    struct Placeholder {
        std::string_view text;
        bool isName;
    };
    static constexpr Placeholder placeholders[] = {
        {"%1$@", true}, {"%@", true}, {"%2$lld", false}, {"%lld", false}};
    std::string out;
    for (std::size_t i = 0; i < format.size();) {
        bool matched = false;
        for (const auto &p : placeholders) {
            // substr() clips at the end of the format, so a trailing lone "%" simply fails to
            // match and is copied as it is. With the name Code and 4 rounds, "%@ x%lld" becomes
            // "Code x4".
            if (format.substr(i, p.text.size()) == p.text) {
                out += p.isName ? std::string(name) : std::to_string(rounds);
                i += p.text.size();
                matched = true;
                break;
            }
        }
        if (!matched)
            out += format[i++];
    }
    return out;
}
} // namespace

// Makes r pairs of focus and free break, then one more focus that leads into the movement break.
// One round with 50, 5 and 10 minutes gives 50, 5, 50, 10: four steps and 115 minutes.
Routine Routine::focusThenMove(const Profile &profile, std::int64_t rounds,
                               std::int64_t focusMinutes, std::int64_t freeMinutes,
                               std::int64_t moveMinutes, std::string_view nameFormat) {
    std::string name = formatRoundsName(nameFormat, profile.name, rounds);
    const std::int64_t r = std::clamp<std::int64_t>(rounds, 1, Routine::maxRounds);
    const std::int64_t fm = std::max<std::int64_t>(focusMinutes, 1);
    const std::int64_t rm = std::max<std::int64_t>(freeMinutes, 1);
    const std::int64_t mm = std::max<std::int64_t>(moveMinutes, 1);
    std::vector<RoutineStep> steps;
    for (std::int64_t i = 0; i < r; ++i) {
        steps.push_back(bareStep(stepkind::Focus{profile.id}, fm));
        steps.push_back(bareStep(stepkind::FreeBreak{}, rm));
    }
    steps.push_back(bareStep(stepkind::Focus{profile.id}, fm));
    steps.push_back(bareStep(stepkind::MoveBreak{profile.movement}, mm));
    return make(Uuid::random(), std::move(name), "figure.walk", std::move(steps), true,
                profile.strictness);
}

} // namespace orvane
