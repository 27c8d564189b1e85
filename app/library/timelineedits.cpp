/*
 * Works out the timeline's edits and the values its views show, without touching a widget or
 * stored data. The edit functions take a TimelineEdit by value, check the selected index where
 * they read it, change the steps and hand the copy back. dropOnTimeline changes the caller's copy
 * in place instead, as its result tells whether the drop was taken. After an insert or a move the
 * selection follows the step that was placed. The rest turn steps, blocks and minutes into titles,
 * symbols, widths and sums.
 */
#include "library/timelineedits.h"

#include "content/steptext.h"
#include "content/timeformat.h"
#include "library/dragpayload.h"
#include "theme/outsidename.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// One overload for each kind of step: std::visit in stepSymbol does not compile when a kind has
// none.
struct KindSymbol {
    QString operator()(const stepkind::Focus &) const { return QStringLiteral("laptopcomputer"); }
    QString operator()(const stepkind::MoveBreak &) const { return QStringLiteral("figure.walk"); }
    QString operator()(const stepkind::FreeBreak &) const {
        return QStringLiteral("cup.and.saucer.fill");
    }
};

// Capped before the cast, so that a huge list cannot turn into a negative int.
int stepCount(const Routine &routine) {
    return static_cast<int>(std::min<std::size_t>(routine.steps.size(), INT32_MAX));
}

} // namespace

bool isStepIndex(int index, std::size_t count) {
    return index >= 0 && static_cast<std::size_t>(index) < count;
}

TimelineEdit addBlock(TimelineEdit edit, const Profile &block) {
    edit.routine.steps.push_back(RoutineStep::fromBlock(block));
    edit.selected = stepCount(edit.routine) - 1;
    return edit;
}

bool dropOnTimeline(TimelineEdit &edit, const QStringList &items, int index,
                    const BlockLookup &lookup) {
    if (items.isEmpty())
        return false;
    const std::optional<DragPayload> payload = DragPayload::read(items.first());
    if (!payload)
        return false;
    auto &steps = edit.routine.steps;
    const int slot = std::max(0, index);
    if (payload->kind == DragPayload::Kind::block) {
        const Profile *block = lookup ? lookup(payload->id) : nullptr;
        if (!block)
            return true;
        const int p = std::min(slot, stepCount(edit.routine));
        steps.insert(steps.begin() + p, RoutineStep::fromBlock(*block));
        edit.selected = p;
        return true;
    }
    const auto found = std::find_if(steps.begin(), steps.end(),
                                    [&](const RoutineStep &s) { return s.id == payload->id; });
    if (found == steps.end())
        return true;
    // The index is taken before the erase, which makes the iterator invalid.
    const int from = static_cast<int>(found - steps.begin());
    RoutineStep moved = std::move(*found);
    steps.erase(found);
    // Taking out an earlier step shifts the slot left by one. With A B C, A dropped on slot 2 has
    // from 0, so target is 1 and the list becomes B A C.
    const int target = from < slot ? slot - 1 : slot;
    const int p = std::min(target, stepCount(edit.routine));
    steps.insert(steps.begin() + p, std::move(moved));
    edit.selected = p;
    return true;
}

TimelineEdit moveStep(TimelineEdit edit, int delta) {
    auto &steps = edit.routine.steps;
    if (!isStepIndex(edit.selected, steps.size()))
        return edit;
    // Added in 64 bits, so a large delta cannot overflow int before the range check.
    const std::int64_t target = std::int64_t{edit.selected} + delta;
    if (target < 0 || target >= static_cast<std::int64_t>(steps.size()))
        return edit;
    std::swap(steps[static_cast<std::size_t>(edit.selected)],
              steps[static_cast<std::size_t>(target)]);
    edit.selected = static_cast<int>(target);
    return edit;
}

TimelineEdit duplicateStep(TimelineEdit edit) {
    auto &steps = edit.routine.steps;
    if (!isStepIndex(edit.selected, steps.size()))
        return edit;
    const RoutineStep copy = steps[static_cast<std::size_t>(edit.selected)].copy();
    steps.insert(steps.begin() + edit.selected + 1, copy);
    edit.selected += 1;
    return edit;
}

TimelineEdit removeStep(TimelineEdit edit) {
    auto &steps = edit.routine.steps;
    if (!isStepIndex(edit.selected, steps.size()))
        return edit;
    steps.erase(steps.begin() + edit.selected);
    // The index stays, so it names the step that followed. Removing the last of three gives min(2,
    // 1) = 1; removing the only one gives -1, raised to 0.
    edit.selected = std::max(0, std::min(edit.selected, stepCount(edit.routine) - 1));
    return edit;
}

TimelineEdit swapStep(TimelineEdit edit, const Profile &block) {
    auto &steps = edit.routine.steps;
    if (!isStepIndex(edit.selected, steps.size()))
        return edit;
    steps[static_cast<std::size_t>(edit.selected)] = RoutineStep::fromBlock(block);
    return edit;
}

QString startButtonTitle(const Routine &routine, int selected,
                         const std::vector<Profile> &profiles) {
    if (selected == 0 || !isStepIndex(selected, routine.steps.size()))
        return QCoreApplication::translate("TimelineInspector", "Start timeline");
    const QString title =
        StepText::title(routine.steps[static_cast<std::size_t>(selected)], profiles);
    return QCoreApplication::translate("TimelineInspector", "Start with “%1”")
        .arg(nameInSentence(title));
}

bool startButtonEnabled(bool idle, const Routine &routine, bool missingProfiles) {
    return idle && !routine.steps.empty() && !missingProfiles;
}

std::vector<double> canvasTileWidths(const std::vector<std::int64_t> &minutes, double width,
                                     double gap, double minWidth) {
    const std::size_t n = minutes.size();
    if (n == 0)
        return {};
    const double count = static_cast<double>(n);
    double available = width - (count - 1) * gap;
    // Negated so that NaN is caught too. Four tiles of at least 30 with gaps of 8 in a width of
    // 100 leave 76, which is raised to 120.
    if (!(available > count * minWidth))
        available = count * minWidth;
    std::int64_t total = 0;
    for (std::int64_t m : minutes)
        total = saturatingAdd(total, std::max<std::int64_t>(0, m));
    // Never below 1, so lengths that are all 0 do not divide by zero.
    const double divisor = total >= 2 ? static_cast<double>(total) : 1.0;
    std::vector<double> w;
    w.reserve(n);
    for (std::int64_t m : minutes) {
        const double share = static_cast<double>(m) * available / divisor;
        w.push_back(std::isnan(share) || share < minWidth ? minWidth : share);
    }
    double sum = 0;
    for (double x : w)
        sum += x;
    // Raising short tiles to minWidth can push the sum past the room. For 10 and 90 minutes with
    // 100 available and minWidth 20, the tiles are 20 and 90: excess 10, slack 70, so the second
    // gives up 70 * 10 / 70 and ends at 80.
    const double excess = sum - available;
    if (!(excess > 0))
        return w;
    double slack = 0;
    for (double x : w)
        slack += x - minWidth;
    if (!(slack > excess))
        return w;
    for (double &x : w)
        x -= (x - minWidth) * excess / slack;
    return w;
}

// Lengths 25, -3 and 10 give 0, 25, 25 and 35; no steps give a single 0.
std::vector<std::int64_t> stepStartMinutes(const std::vector<RoutineStep> &steps) {
    std::vector<std::int64_t> starts;
    starts.reserve(steps.size() + 1);
    std::int64_t elapsed = 0;
    for (const RoutineStep &s : steps) {
        starts.push_back(elapsed);
        elapsed = saturatingAdd(elapsed, std::max<std::int64_t>(0, s.minutes));
    }
    starts.push_back(elapsed);
    return starts;
}

QString stepLengthText(const RoutineStep &step) {
    return durationText(std::max<std::int64_t>(0, step.minutes));
}

QString clockMinutes(std::int64_t minutes) {
    const std::int64_t m = std::max<std::int64_t>(0, minutes);
    // Hours do not wrap at a day: 1500 minutes read 25:00, and 65 read 1:05.
    return QStringLiteral("%1:%2").arg(m / 60).arg(m % 60, 2, 10, QLatin1Char('0'));
}

const Profile *stepBlock(const RoutineStep &step, const std::vector<Profile> &profiles) {
    const auto byId = [&](const std::optional<Uuid> &id) -> const Profile * {
        if (!id)
            return nullptr;
        // The result points into the caller's vector, so it holds only until that vector changes.
        for (const Profile &p : profiles)
            if (p.id == *id)
                return &p;
        return nullptr;
    };
    // A link whose block is gone falls through to the kind's id, just as a missing link does.
    if (const Profile *p = byId(step.blockID))
        return p;
    return byId(step.profileID());
}

QString stepSymbol(const RoutineStep &step) {
    if (step.symbol && !step.symbol->empty())
        return QString::fromStdString(*step.symbol);
    return std::visit(KindSymbol{}, step.kind);
}

} // namespace orvane::app
