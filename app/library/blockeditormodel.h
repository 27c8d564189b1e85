#pragma once

// What the blocks tab and the block editor show, as pure functions of the blocks: no widget,
// no controller, no display. The views only draw what these return.

#include "content/palette.h"
#include "platform/apps/installedapps.h"

#include <orvane/model/movementrequirement.h>
#include <orvane/model/profile.h>

#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace orvane::app {

// ---- The blocks tab.

// The block to show: the requested id (whether or not a block has it), else the current
// selection, else the first block, else none.
std::optional<Uuid> pickBlock(std::optional<Uuid> requested, std::optional<Uuid> selection,
                              const std::vector<Profile> &profiles);

// One row of the sidebar.
struct BlockRowModel {
    QString name;   // "Untitled" only for an empty name
    QString detail; // "25 min · Only these apps"
    QString symbol;
    OVPalette::Swatch swatch;
    bool selected = false;
    friend bool operator==(const BlockRowModel &, const BlockRowModel &) = default;
};
BlockRowModel blockRow(const Profile &block, bool selected);

// ---- Header, length and footer.

// The key shown for a block without colour: by its mode, else by its role.
std::string defaultColorKey(const Profile &block);
// The symbol of a mode's card and of the header's rule chip.
QString modeSymbol(BlockMode mode);
// "In 1 timeline", "Not in a timeline yet", "In 3 timelines".
QString timelinesText(std::size_t count);
// What a screen reader reads for a length preset's chip: "25 minutes".
QString presetChipName(std::int64_t minutes);

inline constexpr std::array<std::int64_t, 6> lengthPresets{5, 10, 15, 25, 45, 60};
inline constexpr std::int64_t lengthPlusLimit = 240;

struct LengthControls {
    bool minusEnabled = false;
    bool plusEnabled = false;
    // Which of lengthPresets is the current length, or none.
    std::optional<std::size_t> currentPreset;
    friend bool operator==(const LengthControls &, const LengthControls &) = default;
};
LengthControls lengthControls(std::int64_t focusMinutes);

// The copy "Duplicate block" saves: a new id, " copy" after the name, every other field the
// same.
Profile duplicateOf(const Profile &block, Uuid newId);

// ---- Rule cards.

// Choosing a card: a colour that is unset or still the old mode's default follows the new
// mode; mode and role are stored explicitly. Nothing else changes.
void chooseMode(Profile &block, BlockMode mode);

// Which lower panel the editor shows for a block.
enum class DetailsPanel { apps, optionalMedia, exercise, media };
DetailsPanel detailsPanel(const Profile &block);

// ---- Apps panel.

enum class AppFilter { chosen, all, running };

// The apps shown, in the order of `apps`: a search of no characters keeps all, else the name
// must contain it (case-insensitive, by the current locale); the filter then keeps the chosen,
// all, or the running ones.
std::vector<std::size_t> filteredApps(const std::vector<InstalledApp> &apps,
                                      const std::set<std::string> &chosen, AppFilter filter,
                                      const QString &search);
// "<name> can be used. Click to hide it." or "<name> hides. Click to allow it."
QString appHelpText(const QString &name, bool selected, bool blocks);
QString appsEmptyText(AppFilter filter);
// Toggles the app in the block.
void toggleApp(Profile &block, const QString &appId);

// ---- Closed screen and exercise.

enum class MovementChoice { timer, armsUp, standUp, sideBend, neck, leaveFrame };
inline constexpr std::array<MovementChoice, 6> movementChoices{
    MovementChoice::timer,    MovementChoice::armsUp, MovementChoice::standUp,
    MovementChoice::sideBend, MovementChoice::neck,   MovementChoice::leaveFrame};

const char *toString(MovementChoice choice);
std::optional<MovementChoice> movementChoiceFromString(std::string_view raw);
bool usesSeconds(MovementChoice choice);
QString choiceTitle(MovementChoice choice);
// "How long" or "How many".
QString amountQuestion(MovementChoice choice);
// "60 s" or "10 times".
QString amountText(MovementChoice choice, std::int64_t amount);

MovementChoice choiceFor(const MovementRequirement &requirement);
std::int64_t amountOf(const MovementRequirement &requirement);
// What picking a choice writes: 60 seconds or 10 repetitions.
MovementRequirement requirementFor(MovementChoice choice);
MovementRequirement requirementFor(MovementChoice choice, std::int64_t amount);

struct AmountRange {
    std::int64_t min = 0;
    std::int64_t max = 0;
    std::int64_t step = 1;
    friend bool operator==(const AmountRange &, const AmountRange &) = default;
};
AmountRange amountRange(MovementChoice choice);

// The amount stepper. A stored amount outside the range is shown as it is; a press moves it
// one step and lands inside the range (from above the top, minus gives the top).
struct AmountStepper {
    std::int64_t shown = 0;
    bool minusEnabled = false;
    bool plusEnabled = false;
    friend bool operator==(const AmountStepper &, const AmountStepper &) = default;
};
AmountStepper amountStepper(MovementChoice choice, std::int64_t amount);
std::int64_t steppedAmount(MovementChoice choice, std::int64_t amount, int direction);

// The bar of the closed part and the free time after it.
struct SplitBarModel {
    bool whole = false;
    double totalSeconds = 0;
    double closedSeconds = 0;
    std::int64_t openMinutes = 0;
    double fraction = 0;
    QString closedText;
    QString openText; // empty for a whole-block block
    QString legendEnd;
    friend bool operator==(const SplitBarModel &, const SplitBarModel &) = default;
};
SplitBarModel splitBar(const Profile &block);
// The width of the closed part in a bar `width` wide: all of it for a whole-block block, else
// the fraction but never under 150 points. Beside it the open part keeps `openLeast` points
// (its label and the gap before it) wherever the closed part can give them up and keep its
// 150, so its free time shows even when the exercise fills the block.
double closedPartWidth(const SplitBarModel &model, double width, double openLeast = 0);
// Whether the timed exercise leaves no free time.
bool exerciseFillsBlock(const Profile &block);

// ---- Start sound.

// "work_start", "rest_start" or "health_start", by the block's mode or role.
QString defaultSoundKey(const Profile &block);
// The stored key, else the default one.
QString currentSoundKey(const Profile &block);

struct SoundChipModel {
    std::optional<QString> key; // none: the standard sound
    QString title;
    std::optional<QString> detail;
    QString symbol;
    bool chosen = false;
    friend bool operator==(const SoundChipModel &, const SoundChipModel &) = default;
};
// The suggestions: built-in sounds that fit the block, never shown as chosen.
std::vector<SoundChipModel> suggestedSoundChips(const Profile &block);
// Standard, every built-in sound, the user's file (only while chosen), Silent.
std::vector<SoundChipModel> soundChips(const Profile &block);
// What a tap on the chip plays: its key, or the block's default for the standard chip.
QString soundToPlay(const Profile &block, const std::optional<QString> &chipKey);

} // namespace orvane::app
