#pragma once

#include "orvane/plan/drafttimeline.h"
#include "orvane/plan/planintent.h"

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace orvane {

// The names the assembler and the draft edits give blocks and timelines, in the user's
// language; the app fills them from its translations.
struct PlanNames {
    std::string mainTask = "Main task";
    std::string myTimeline = "My timeline";
    std::string walk = "Walk";
    std::string stretch = "Stretch";
    std::string coffeeBreak = "Coffee break";
    std::string rest = "Rest";
    std::string focus = "Focus";
    std::string video = "Video";

    friend bool operator==(const PlanNames &, const PlanNames &) = default;
};

// Where new block ids come from (fresh random ones in the app, a counter in tests).
using MakeId = std::function<Uuid()>;

// The symbol and palette colour of a block.
struct BlockLook {
    std::string symbol;
    std::string color;

    friend bool operator==(const BlockLook &, const BlockLook &) = default;
};

// The word tables, matched against lowered text in this order. `minuteUnits` are prefixes of
// a duration's unit; all others are substrings.
namespace planwords {
extern const std::array<std::string_view, 27> breakWords;
extern const std::array<std::string_view, 13> videoWords;
extern const std::array<std::string_view, 8> coffeeWords;
extern const std::array<std::string_view, 6> minuteUnits;
struct LookRule {
    std::vector<std::string_view> keywords;
    std::string_view symbol;
    std::string_view color;
};
extern const std::array<LookRule, 10> lookRules;
} // namespace planwords

// Turns a model's plan and the request it answered into a draft timeline. What the request
// says (a clock range, durations) wins over the model's numbers; every length is clamped.
// Holds only its names and its id source: each call starts from its arguments.
class PlanAssembler {
public:
    explicit PlanAssembler(PlanNames names = {}, MakeId makeId = Uuid::random);

    // `request` is the text exactly as sent to the model; `previousTotal` the total of the
    // draft the same conversation produced last.
    DraftTimeline draft(const PlanIntent &intent, std::string_view request,
                        std::optional<std::int64_t> previousTotal) const;

    // Minutes of each duration phrase ("2 hours", "45 min", "1,5 h") in text order, each kept
    // only within 5…600.
    static std::vector<std::int64_t> durations(std::string_view text);
    // Minutes between the two clock times of the first range ("from 9 to 1"), 30…720.
    static std::optional<std::int64_t> rangeMinutes(std::string_view text);
    static BlockLook look(const PlanIntent::Task &task);
    // A task's minutes cut into chunks of at most `limit`, a short last chunk merged.
    static std::vector<std::int64_t> split(std::int64_t minutes, std::int64_t limit);
    DraftTimeline::Block breakBlock(PlanIntent::BreakStyle style, std::int64_t minutes,
                                    bool coffee) const;

    const PlanNames &names() const { return names_; }
    Uuid newId() const { return makeId_(); }

private:
    PlanNames names_;
    MakeId makeId_;
};

} // namespace orvane
