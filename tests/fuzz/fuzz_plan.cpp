// The plan assembler on arbitrary requests and plans: it must always give a whole draft within
// its bounds, never crash, hang or leak. The first bytes choose the plan's numbers; the rest
// is the request and, split at the first NUL, the task names.
#include "orvane/plan/planassembler.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <string_view>

namespace {

// Aborting is what makes the fuzzer count the input as a failure and keep it.
[[noreturn]] void broken(const char *what) {
    std::fprintf(stderr, "fuzz: %s\n", what);
    std::abort();
}

// Takes up to eight bytes off the front and moves data and size past them. When fewer are left,
// the missing bytes stay zero, so an exhausted input gives 0.
std::int64_t number(const std::uint8_t *&data, std::size_t &size) {
    std::int64_t v = 0;
    const std::size_t n = size < sizeof v ? size : sizeof v;
    std::memcpy(&v, data, n);
    data += n;
    size -= n;
    return v;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    using namespace orvane;
    PlanIntent intent;
    intent.totalMinutes = number(data, size);
    intent.workMinutes = number(data, size);
    intent.breakMinutes = number(data, size);
    // Bit 0 is repeats, bit 3 says whether there is a previous value, bit 4 goes to each task, and
    // the bits from 8 up are that previous value. For example, 0x3C09 gives repeats, break style 1
    // (7684 % 3) and a previous value of 60.
    const std::int64_t flags = number(data, size);
    intent.repeats = flags & 1;
    // The shift and remainder are done unsigned, since a negative remainder would fall outside the
    // styles 0 to 2.
    intent.breakStyle =
        static_cast<PlanIntent::BreakStyle>((static_cast<std::uint64_t>(flags) >> 1) % 3);
    // The four numbers use 32 bytes, so a shorter input leaves the request empty.
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::size_t nul = text.find('\0');
    // Without a NUL the count is npos, which makes the whole text the request and leaves the plan
    // without tasks.
    const std::string_view request = text.substr(0, nul);
    if (nul != std::string_view::npos) {
        std::string_view rest = text.substr(nul + 1);
        // One task per line, empty lines included: "a\n\nb" gives "a", "" and "b". The cap of six
        // goes beyond the four tasks an answer may keep, so the assembler meets longer lists too.
        while (!rest.empty() && intent.tasks.size() < 6) {
            const std::size_t cut = rest.find('\n');
            intent.tasks.push_back({std::string(rest.substr(0, cut)), 0, (flags >> 4 & 1) != 0});
            rest = cut == std::string_view::npos ? std::string_view() : rest.substr(cut + 1);
        }
    }
    const std::optional<std::int64_t> previous =
        (flags >> 3 & 1) ? std::optional<std::int64_t>(flags >> 8) : std::nullopt;

    const DraftTimeline d = PlanAssembler().draft(intent, request, previous);
    if (d.totalMinutes < 30 || d.totalMinutes > 600)
        broken("the total left its bounds");
    if (d.blocks.empty() || d.name.empty())
        broken("a draft without blocks or name");
    for (const auto &b : d.blocks)
        if (b.minutes <= 0 || b.minutes > 600 || b.name.empty())
            broken("a block of no length or no name");
    // These two modes count as breaks and any other mode as work.
    const auto isBreak = [](const DraftTimeline::Block &b) {
        return b.mode == BlockMode::allApps || b.mode == BlockMode::blockAll;
    };
    if (isBreak(d.blocks.front()))
        broken("a draft that starts with a break");
    // With work first and strict alternation, work sits at the even positions. A draft of one
    // block passes.
    for (std::size_t i = 1; i < d.blocks.size(); ++i)
        if (isBreak(d.blocks[i]) == isBreak(d.blocks[i - 1]))
            broken("two breaks or two work blocks side by side");
    for (std::int64_t m : PlanAssembler::durations(request))
        if (m < 5 || m > 600)
            broken("a duration out of its bounds");
    // No range found is fine. The ceiling here is 720, above the 600 a draft's total may reach.
    if (auto r = PlanAssembler::rangeMinutes(request); r && (*r < 30 || *r > 720))
        broken("a range out of its bounds");
    return 0;
}
