/*
 * Turns a loose plan intent and the user's request text into a timeline of task and break blocks.
 * PlanAssembler::draft drives it: the request is brought into matching form once, a clock range
 * and durations are read from that, and numbers found in the text win over those of the intent.
 * Task names are then cleaned, each task gets its minutes, and long tasks are cut into chunks with
 * breaks between them. The word tables are searched as substrings of text in matching form, so
 * their entries have to be lowercase and composed, or they can never match.
 */
#include "orvane/plan/planassembler.h"

#include "orvane/util/numeric.h"
#include "plan/plantext_p.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <set>
#include <utility>

namespace orvane {

namespace planwords {

// Tested against task names, not the request: a task that hits one is dropped, because draft puts
// in the breaks itself. A hit anywhere in the name counts, so a stem such as "spazier" also covers
// "spazieren".
const std::array<std::string_view, 27> breakWords{
    "walk",     "stretch", "break",      "rest",    "coffee", "tea",  "lunch", "pause",    "yur",
    "tanaffus", "dam ol",  "cho\u02BBz", "перерыв", "прогул", "кофе", "отдых", "descanso", "pausa",
    "café",     "spazier", "kaffee",     "休憩",    "散歩",   "휴식", "산책",  "mola",     "yürü"};

// Tested against the whole request. Without a hit there, no task keeps its video flag, whatever
// the intent says.
const std::array<std::string_view, 13> videoWords{"video", "lesson", "workout", "youtube", "course",
                                                  "dars",  "видео",  "урок",    "vídeo",   "vidéo",
                                                  "動画",  "영상",   "ders"};

const std::array<std::string_view, 8> coffeeWords{"coffee", "kofe",     "кофе", "café",
                                                  "kaffee", "コーヒー", "커피", "kahve"};

// Prefixes of the unit that durationPattern captures. A unit that starts with none of them is
// counted in hours, so a minute unit added to the pattern needs its prefix here as well.
const std::array<std::string_view, 6> minuteUnits{"min", "daqiqa", "мин", "分", "분", "dakika"};

// Order matters, since look takes the first rule that hits: "study plan" gets the book of the
// study rule and never reaches "plan", which stands last as the most general.
const std::array<LookRule, 10> lookRules{{
    {{"mail", "pochta", "почт", "inbox", "correo", "e-mail", "メール", "메일", "posta"},
     "envelope.fill",
     "sky"},
    {{"code", "coding", "kod", "код", "program", "dev", "bug", "コード", "코딩"},
     "chevron.left.forwardslash.chevron.right",
     "indigo"},
    {{"quiz", "test", "sina", "тест", "exam", "imtihon", "экзам", "テスト", "시험"},
     "checklist",
     "sky"},
    {{"study", "learn", "o\u02BBqi", "o'qi", "учеб", "учи", "lern", "étud", "estud", "勉強", "공부",
      "ders"},
     "book.fill",
     "violet"},
    {{"read", "книг", "kitob", "lese", "lire", "leer", "読", "읽"}, "book.closed.fill", "violet"},
    {{"report", "write", "writing", "hisobot", "yoz", "отчёт", "отчет", "пис", "schreib", "écri",
      "escrib", "書", "보고", "rapor", "yaz"},
     "pencil.and.outline",
     "slate"},
    {{"design", "dizayn", "дизайн", "draw", "デザイン", "디자인", "tasarım"},
     "paintbrush.fill",
     "pink"},
    {{"meet", "call", "uchrash", "встреч", "созвон", "réunion", "reunión", "会議", "회의",
      "toplantı"},
     "person.2.fill",
     "amber"},
    {{"workout", "exercise", "mashq", "трениров", "sport", "yoga", "トレーニング", "운동",
      "antrenman"},
     "figure.strengthtraining.traditional",
     "red"},
    {{"plan", "reja", "план"}, "calendar", "lime"},
}};

} // namespace planwords

namespace {

using namespace plantext;

// The function-local static compiles the pattern once, on first use, and later calls share it.
const BoundedPattern &trailingNumber() {
    static const BoundedPattern p(R"(\s*\d+$)");
    return p;
}

// Group 1 is the number with at most one decimal digit after a point or comma, group 2 the unit.
// The boundary in `h\b` keeps the start of a word from reading as hours, as in "3 hats".
const BoundedPattern &durationPattern() {
    static const BoundedPattern p(
        R"((\d+(?:[.,]\d)?)\s*(hours?|hrs?|h\b|soat|час\w*|stunden?|heures?|horas?|時間|시간|saat|minutes?|mins?|daqiqa|минут\w*|мин|分|분|dakika))");
    return p;
}

// Groups 1 to 3 are the start's hour, minutes and am/pm, groups 4 to 6 the same for the end.
// rangeInLowered reads them by number, so another capturing group would shift them.
const BoundedPattern &rangePattern() {
    static const BoundedPattern p(
        R"((\d{1,2})(?:[:.](\d{2}))?\s*(am|pm)?\s*(?:to|until|till|-|–|—|dan|до|bis|à|a|até|から|부터)\s*(\d{1,2})(?:[:.](\d{2}))?\s*(am|pm)?(?!\s*(?:-?\s*)?(?:min|daqiqa|мин|分|분|dakika|minute)))");
    return p;
}

// Halves away from zero, as std::round does.
std::int64_t roundedToFive(double minutes) {
    // 42 / 5 = 8.4 rounds to 8 and gives 40, while 43 / 5 = 8.6 gives 45.
    return saturatingRound(minutes / 5.0) * 5;
}

// The fixed 64-bit parameters let callers pass plain int literals, which std::clamp's single
// deduced type would refuse beside an int64. lo must not exceed hi.
std::int64_t clamped(std::int64_t v, std::int64_t lo, std::int64_t hi) {
    return std::clamp(v, lo, hi);
}

// Digits only ("09"), as the pattern's ASCII-or-not \d captured them; other digits do not read.
std::optional<std::int64_t> wholeNumber(const icu::UnicodeString &digits) {
    const std::string s = toUtf8(digits);
    std::int64_t v = 0;
    const auto r = std::from_chars(s.data(), s.data() + s.size(), v);
    // An empty capture and a value too large for 64 bits both set ec. The pointer check refuses
    // text that was read only in part.
    if (r.ec != std::errc() || r.ptr != s.data() + s.size())
        return std::nullopt;
    return v;
}

std::string replacedAll(std::string text, std::string_view from, std::string_view to) {
    std::size_t at = 0;
    while ((at = text.find(from, at)) != std::string::npos) {
        text.replace(at, from.size(), to);
        // Going on behind the inserted text keeps a replacement from being searched again. `from`
        // must not be empty, as an empty search text would match forever.
        at += to.size();
    }
    return text;
}

// One model task made fit to be a block name, or none when it is empty, a break, or a repeat
// of a task kept before (compared in lowered form).
std::optional<PlanIntent::Task> cleaned(const PlanIntent::Task &task, std::set<std::string> &seen,
                                        bool videoRequest) {
    // Trimmed first, so that a number followed by spaces still stands at the end, where the
    // pattern's `$` looks for it. A search that hits its limit leaves the name whole.
    icu::UnicodeString name = trimmed(toUnicode(task.name));
    if (auto m = trailingNumber().matcher(name)) {
        bool failed = false;
        if (findNext(*m, failed)) {
            UErrorCode status = U_ZERO_ERROR;
            const int32_t start = m->start(status);
            const int32_t end = m->end(status);
            if (U_SUCCESS(status))
                name = icu::UnicodeString(name, 0, start) + icu::UnicodeString(name, end);
        }
    }
    // A name made only of digits, such as "2024", is used up by the number removal and drops out
    // here.
    if (name.isEmpty())
        return std::nullopt;
    const std::string lower = toUtf8(matchingForm(name));
    if (containsAny(lower, planwords::breakWords))
        return std::nullopt;
    // With the numbers gone, "Essay 1" and "essay 2" are both "essay", so only the first is kept.
    if (!seen.insert(lower).second)
        return std::nullopt;
    return PlanIntent::Task{.name = toUtf8(upperFirst(name)),
                            .minutes = task.minutes,
                            .video = task.video && videoRequest};
}

} // namespace

// Breaks count too, so the sum can differ from totalMinutes. With a total of 60, work of 25 and
// pauses of 5, a single task gets 50 minutes, and the blocks 25, 5 and 25 add up to 55.
std::int64_t DraftTimeline::blockMinutes() const {
    std::int64_t sum = 0;
    for (const Block &b : blocks)
        sum = saturatingAdd(sum, b.minutes);
    return sum;
}

PlanAssembler::PlanAssembler(PlanNames names, MakeId makeId)
    : names_(std::move(names)), makeId_(std::move(makeId)) {}

namespace {

std::vector<std::int64_t> durationsInLowered(std::string lower) {
    // "half an hour" has to come before "an hour"; otherwise it would turn into "half 1 hour" and
    // read as 60 minutes.
    static constexpr std::pair<std::string_view, std::string_view> phrases[] = {
        {"half an hour", "30 minutes"},
        {"an hour", "1 hour"},
        {"one hour", "1 hour"},
        {"bir soat", "1 soat"},
        {"yarim soat", "30 daqiqa"}};
    for (const auto &[from, to] : phrases)
        lower = replacedAll(std::move(lower), from, to);

    std::vector<std::int64_t> out;
    const icu::UnicodeString u = toUnicode(lower);
    auto m = durationPattern().matcher(u);
    if (!m)
        return out;
    bool failed = false;
    while (findNext(*m, failed)) {
        std::string number = toUtf8(group(*m, 1));
        // from_chars takes only a point as the decimal sign, so "1,5" becomes "1.5".
        std::replace(number.begin(), number.end(), ',', '.');
        double value = 0;
        const auto r = std::from_chars(number.data(), number.data() + number.size(), value);
        if (r.ec != std::errc() || r.ptr != number.data() + number.size())
            continue;
        const std::string unit = toUtf8(group(*m, 2));
        const bool inMinutes =
            std::any_of(planwords::minuteUnits.begin(), planwords::minuteUnits.end(),
                        [&](std::string_view p) { return unit.starts_with(p); });
        // Parts of a minute are cut: "7.5 min" gives 7. Values outside 5 to 600 are left out
        // rather than clamped, which also lowers the count that draft compares with the number of
        // tasks.
        const double minutes = std::trunc(inMinutes ? value : value * 60.0);
        // Checked as a double first: a run of digits past any integer type only fails here.
        if (minutes >= 5.0 && minutes <= 600.0)
            out.push_back(static_cast<std::int64_t>(minutes));
    }
    // A search stopped by its limit found nothing it can vouch for.
    if (failed)
        out.clear();
    return out;
}

std::optional<std::int64_t> rangeInLowered(const std::string &lower) {
    const icu::UnicodeString u = toUnicode(lower);
    auto m = rangePattern().matcher(u);
    if (!m)
        return std::nullopt;
    bool failed = false;
    // Only the first match is looked at. If it proves unusable, no later one is tried.
    if (!findNext(*m, failed))
        return std::nullopt;
    auto startHour = wholeNumber(group(*m, 1));
    auto endHour = wholeNumber(group(*m, 4));
    if (!startHour || !endHour || *startHour > 24 || *endHour > 24)
        return std::nullopt;
    const auto minutesOf = [&](int32_t g) -> std::int64_t {
        if (!groupMatched(*m, g))
            return 0;
        return wholeNumber(group(*m, g)).value_or(0);
    };
    const auto pm = [&](int32_t g) {
        return groupMatched(*m, g) && group(*m, g) == icu::UnicodeString(u"pm");
    };
    // Hours from 12 up stay as they are, so "12 pm" is noon. "2 pm to 4 pm" becomes 840 and 960, a
    // span of 120.
    if (pm(3) && *startHour < 12)
        *startHour += 12;
    if (pm(6) && *endHour < 12)
        *endHour += 12;
    const std::int64_t start = *startHour * 60 + minutesOf(2);
    std::int64_t end = *endHour * 60 + minutesOf(5);
    // An end at or before the start is moved on by twelve hours: "9 to 5" is 540 and 300, so the
    // end becomes 1020 and the span 480.
    if (end <= start)
        end += 720;
    const std::int64_t span = end - start;
    // "14:00-14:20" spans only 20 minutes and is refused; draft then falls back to the durations.
    if (span < 30 || span > 720)
        return std::nullopt;
    return span;
}

} // namespace

// Lowers the text itself, because the reader expects matching form. "1,5 hours and 20 min" gives
// 90 and 20, in text order.
std::vector<std::int64_t> PlanAssembler::durations(std::string_view text) {
    return durationsInLowered(lowered(text));
}

std::optional<std::int64_t> PlanAssembler::rangeMinutes(std::string_view text) {
    return rangeInLowered(lowered(text));
}

BlockLook PlanAssembler::look(const PlanIntent::Task &task) {
    const std::string lower = lowered(task.name);
    for (const planwords::LookRule &rule : planwords::lookRules)
        if (containsAny(lower, rule.keywords))
            return {std::string(rule.symbol), std::string(rule.color)};
    // The video look is only a fallback: a keyword in the name wins over the flag.
    if (task.video)
        return {"play.rectangle.fill", "violet"};
    return {"square.fill", "indigo"};
}

std::vector<std::int64_t> PlanAssembler::split(std::int64_t minutes, std::int64_t limit) {
    std::vector<std::int64_t> chunks;
    if (minutes <= 0)
        return chunks;
    // Callers pass the clamped work length; a limit below 1 would never end.
    limit = std::max<std::int64_t>(limit, 1);
    for (std::int64_t left = minutes; left > 0; left -= std::min(left, limit))
        chunks.push_back(std::min(left, limit));
    // A tail under 10 minutes joins the chunk before it, so that chunk may pass the limit by up to
    // 9. With a limit of 25, 55 gives 25 and 30, while 60 keeps 25, 25 and 10. A single short
    // chunk stays, having no neighbour.
    if (chunks.size() >= 2 && chunks.back() < 10) {
        const std::int64_t last = chunks.back();
        chunks.pop_back();
        chunks.back() += last;
    }
    return chunks;
}

DraftTimeline::Block PlanAssembler::breakBlock(PlanIntent::BreakStyle style, std::int64_t minutes,
                                               bool coffee) const {
    DraftTimeline::Block b;
    b.id = makeId_();
    b.minutes = minutes;
    // The coffee flag changes the name, symbol and color of a rest break only; walk and stretch
    // ignore it.
    switch (style) {
    case PlanIntent::BreakStyle::walk:
        b.name = names_.walk;
        b.symbol = "figure.walk";
        b.color = "coral";
        b.mode = BlockMode::blockAll;
        break;
    case PlanIntent::BreakStyle::stretch:
        b.name = names_.stretch;
        b.symbol = "figure.cooldown";
        b.color = "coral";
        b.mode = BlockMode::blockAll;
        break;
    case PlanIntent::BreakStyle::rest:
        b.name = coffee ? names_.coffeeBreak : names_.rest;
        b.symbol = coffee ? "mug.fill" : "cup.and.saucer.fill";
        b.color = coffee ? "teal" : "green";
        b.mode = BlockMode::allApps;
        break;
    }
    return b;
}

DraftTimeline PlanAssembler::draft(const PlanIntent &intent, std::string_view request,
                                   std::optional<std::int64_t> previousTotal) const {
    const std::string lowerRequest = lowered(request);
    const std::vector<std::int64_t> found = durationsInLowered(lowerRequest);
    const std::optional<std::int64_t> range = rangeInLowered(lowerRequest);

    std::int64_t total = 0;
    bool textGaveTotal = true;
    // A clock range beats durations, and several durations are added up. Only a request with
    // neither uses the previous total, and the intent's own total comes last.
    if (range) {
        total = *range;
    } else if (!found.empty()) {
        for (std::int64_t d : found)
            total = saturatingAdd(total, d);
    } else {
        total = previousTotal.value_or(intent.totalMinutes);
        textGaveTotal = false;
    }
    total = clamped(total, 30, 600);
    // These bounds also keep work + pause at 18 or more, so the division for the share below
    // cannot be by zero.
    const std::int64_t work = clamped(intent.workMinutes, 15, 90);
    const std::int64_t pause = clamped(intent.breakMinutes, 3, 15);
    // A length stated in the text switches repeating off, even when the intent asks for it.
    const bool loops = intent.repeats && !textGaveTotal;

    const bool videoRequest = containsAny(lowerRequest, planwords::videoWords);
    const bool coffee = containsAny(lowerRequest, planwords::coffeeWords);

    std::vector<PlanIntent::Task> tasks;
    std::set<std::string> seen;
    for (const PlanIntent::Task &t : intent.tasks)
        if (auto kept = cleaned(t, seen, videoRequest))
            tasks.push_back(std::move(*kept));
    // At least one task is needed: the share is divided by their count, and the timeline would
    // otherwise be empty.
    if (tasks.empty())
        tasks.push_back(PlanIntent::Task{.name = names_.mainTask, .minutes = 0, .video = false});

    const auto count = static_cast<std::int64_t>(tasks.size());
    // The part of the total left for work once pauses are taken out. For a total of 120, work 25
    // and pause 5 it is 120 * 25 / 30 = 100, so three tasks get 33 each, which is rounded to 35
    // below.
    const std::int64_t share = saturatingRound(
        static_cast<double>(total) * static_cast<double>(work) / static_cast<double>(work + pause));
    const std::int64_t perTask = share / count;

    std::vector<std::int64_t> taskMinutes;
    taskMinutes.reserve(tasks.size());
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        if (loops)
            taskMinutes.push_back(work);
        else if (!range && tasks.size() > 1 && found.size() == tasks.size())
            taskMinutes.push_back(
                std::max<std::int64_t>(roundedToFive(static_cast<double>(found[i])), 5));
        else
            taskMinutes.push_back(std::max<std::int64_t>(
                roundedToFive(static_cast<double>(std::max<std::int64_t>(perTask, 10))), 5));
    }

    DraftTimeline out;
    out.loops = loops;
    out.totalMinutes = total;
    for (std::size_t i = 0; i < tasks.size(); ++i) {
        const PlanIntent::Task &task = tasks[i];
        const BlockLook look = PlanAssembler::look(task);
        const BlockMode mode = task.video ? BlockMode::mediaOnly : BlockMode::blockApps;
        // A video stays in one piece, however long. Other tasks are cut at the work length.
        const std::vector<std::int64_t> chunks =
            task.video ? std::vector<std::int64_t>{taskMinutes[i]} : split(taskMinutes[i], work);
        for (std::int64_t chunk : chunks) {
            // Putting the break before each block but the first separates chunks and tasks alike
            // and leaves none at the end.
            if (!out.blocks.empty())
                out.blocks.push_back(breakBlock(intent.breakStyle, pause, coffee));
            out.blocks.push_back(DraftTimeline::Block{.id = makeId_(),
                                                      .name = task.name,
                                                      .minutes = chunk,
                                                      .mode = mode,
                                                      .symbol = look.symbol,
                                                      .color = look.color});
        }
    }
    // A looping timeline closes with a break, so that its last task does not run straight into the
    // first one on the next round.
    if (loops)
        out.blocks.push_back(breakBlock(intent.breakStyle, pause, coffee));

    const std::string name = toUtf8(trimmed(toUnicode(intent.name)));
    out.name = name.empty() ? names_.myTimeline : name;
    return out;
}

} // namespace orvane
