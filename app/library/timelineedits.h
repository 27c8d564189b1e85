#pragma once

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <vector>

namespace orvane::app {

// What the timeline editor and its children do to the working copy, as pure functions of the
// timeline and the selected index. The selection is never clamped: it may point past the end
// (no steps, or steps removed), and nothing here reads a step without checking the index.
struct TimelineEdit {
    Routine routine;
    int selected = 0;
    friend bool operator==(const TimelineEdit &, const TimelineEdit &) = default;
};

bool isStepIndex(int index, std::size_t count);

// Finds a block by id in the library; null when there is none.
using BlockLookup = std::function<const Profile *(const Uuid &)>;

// Appends a step made from the block and selects it.
TimelineEdit addBlock(TimelineEdit edit, const Profile &block);

// A drop of `items` on slot `index` (0 … the number of steps). Only the first item is read;
// false when it does not read as a step or block text. A block that no longer exists or a
// step that is not in this timeline is taken (true) and changes nothing.
bool dropOnTimeline(TimelineEdit &edit, const QStringList &items, int index,
                    const BlockLookup &lookup);

// The inspector's step actions on the selected step; each does nothing when the selection is
// not a step (and `moveStep` when the target is not one either).
TimelineEdit moveStep(TimelineEdit edit, int delta);
TimelineEdit duplicateStep(TimelineEdit edit);
TimelineEdit removeStep(TimelineEdit edit);
TimelineEdit swapStep(TimelineEdit edit, const Profile &block);

// The start button's title: "Start timeline" at the first step or with no valid selection,
// else "Start with “title”" with the step's title put in once, as typed.
QString startButtonTitle(const Routine &routine, int selected,
                         const std::vector<Profile> &profiles);
// Whether the start button can be pressed: idle, some steps, no focus step of a deleted block.
bool startButtonEnabled(bool idle, const Routine &routine, bool missingProfiles);

// Tile widths of the canvas lane for `width` points: each step's share of the minutes, at
// least `minWidth`, the overflow taken from the wider tiles in proportion to their excess.
// The minutes add up in 64 bits, saturating, negative lengths counting as 0.
std::vector<double> canvasTileWidths(const std::vector<std::int64_t> &minutes, double width,
                                     double gap, double minWidth);

// The minutes from the timeline's start to each step's start, then the total: one more entry
// than steps. Saturating 64-bit sums; a negative length counts as 0.
std::vector<std::int64_t> stepStartMinutes(const std::vector<RoutineStep> &steps);
// A step's length as the timeline's sums count it: a negative length from a damaged or
// hand-edited file reads "0 min", never "-30 min".
QString stepLengthText(const RoutineStep &step);
// Hours and two-digit minutes ("1:30") of a number of minutes; a negative count reads 0:00.
QString clockMinutes(std::int64_t minutes);

// The block a step was made from (its block link, else the block its focus kind names), as
// the controller finds it; null when that block is gone.
const Profile *stepBlock(const RoutineStep &step, const std::vector<Profile> &profiles);

// The symbol of a step: its own, else its kind's.
QString stepSymbol(const RoutineStep &step);

} // namespace orvane::app
