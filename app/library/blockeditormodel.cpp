/*
 * Works out what the block list and the block editor show, and how a choice in them changes a
 * block, as plain functions that keep no state between calls. Colours, panels and sounds follow
 * from the block's mode, with a colour or sound stored in the block taking precedence. For the
 * exercise, choiceFor and amountOf split the stored requirement into a choice and a number,
 * usesSeconds tells the number's unit, and requirementFor joins the two again. Only chooseMode and
 * toggleApp change the profile they are given; saving is left to the caller.
 */
#include "library/blockeditormodel.h"

#include "content/blocktext.h"
#include "content/countnumber.h"
#include "content/timeformat.h"
#include "platform/sound/startsound.h"
#include "theme/outsidename.h"

#include <QCoreApplication>
#include <QLocale>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// Joins several lambdas into one callable, so that std::visit picks the one that fits the
// variant's current type. A new alternative that no lambda accepts stops the build instead of
// being missed at run time.
template <class... F> struct Overload : F... { using F::operator()...; };

} // namespace

// A requested block goes before the selected one, and the first of the list is the last resort.
// Neither id is looked up in the list, so the result may name a block that isn't in it. Nothing
// comes back only when both ids are unset and the list is empty.
std::optional<Uuid> pickBlock(std::optional<Uuid> requested, std::optional<Uuid> selection,
                              const std::vector<Profile> &profiles) {
    if (requested)
        return requested;
    if (selection)
        return selection;
    if (profiles.empty())
        return std::nullopt;
    return profiles.front().id;
}

BlockRowModel blockRow(const Profile &block, bool selected) {
    BlockRowModel row;
    row.name = block.name.empty() ? QCoreApplication::translate("BlocksPane", "Untitled")
                                  : QString::fromStdString(block.name);
    row.detail =
        durationText(block.focusMinutes) + QStringLiteral(" · ") + title(block.blockMode());
    row.symbol = QString::fromStdString(block.symbol);
    row.swatch = swatch(block);
    row.selected = selected;
    return row;
}

std::string defaultColorKey(const Profile &block) {
    return defaultColorKey(block.blockMode());
}

QString modeSymbol(BlockMode mode) {
    switch (mode) {
    case BlockMode::onlyApps:
        return QStringLiteral("checkmark.square.fill");
    case BlockMode::blockApps:
        return QStringLiteral("hand.raised.fill");
    case BlockMode::allApps:
        return QStringLiteral("square.grid.3x3.fill");
    case BlockMode::blockAll:
        return QStringLiteral("lock.fill");
    case BlockMode::mediaOnly:
        return QStringLiteral("play.rectangle.fill");
    }
    // The switch has no default, so a compiler that checks enum switches can point out a mode
    // without a case. Only a value outside the listed modes gets here.
    return {};
}

QString timelinesText(std::size_t count) {
    if (count == 0)
        return QCoreApplication::translate("BlockEditor", "Not in a timeline yet");
    // translate() takes the number for %n as an int and picks the plural form by it, so the count
    // is first brought from size_t to a signed 64-bit value and then to what shownCount gives.
    const int shown = shownCount(clampedNarrow<std::int64_t>(count));
    return QCoreApplication::translate("BlockEditor", "In %n timelines", nullptr, shown);
}

QString presetChipName(std::int64_t minutes) {
    return QCoreApplication::translate("BlockEditor", "%n minutes", nullptr, shownCount(minutes));
}

LengthControls lengthControls(std::int64_t focusMinutes) {
    LengthControls c;
    // One minute is the shortest length the minus button can lead to: at 2 it is still on, at 1 it
    // is off. Plus goes off at the limit itself. A length that matches no preset leaves
    // currentPreset untouched.
    c.minusEnabled = focusMinutes >= 2;
    c.plusEnabled = focusMinutes < lengthPlusLimit;
    for (std::size_t i = 0; i < lengthPresets.size(); ++i)
        if (lengthPresets[i] == focusMinutes)
            c.currentPreset = i;
    return c;
}

// Everything but the id and the name is carried over as it is. The suffix is stored as text in the
// language of the moment, so copying a copy adds it a second time.
Profile duplicateOf(const Profile &block, Uuid newId) {
    Profile copy = block;
    copy.id = newId;
    copy.name += QCoreApplication::translate("BlockEditor", " copy").toStdString();
    return copy;
}

void chooseMode(Profile &block, BlockMode mode) {
    // Has to be read before setBlockMode below, because the default colour is derived from the
    // mode the block has at that moment.
    const std::string oldKey = defaultColorKey(block);
    // The colour follows the mode only while it is unset or still the old mode's default; any
    // other colour stays. A colour picked by hand that happens to equal the default counts as the
    // default and changes too.
    if (!block.color || *block.color == oldKey)
        block.color = defaultColorKey(mode);
    block.setBlockMode(mode);
}

// Both app rules give the same panel, so going from one to the other leaves the kind of panel
// unchanged.
DetailsPanel detailsPanel(const Profile &block) {
    switch (block.blockMode()) {
    case BlockMode::onlyApps:
    case BlockMode::blockApps:
        return DetailsPanel::apps;
    case BlockMode::allApps:
        return DetailsPanel::optionalMedia;
    case BlockMode::blockAll:
        return DetailsPanel::exercise;
    case BlockMode::mediaOnly:
        return DetailsPanel::media;
    }
    return DetailsPanel::apps;
}

// Returns positions in the given list, in its order, not copies of the apps. They fit only that
// list, so they have to be worked out again when it is replaced.
std::vector<std::size_t> filteredApps(const std::vector<InstalledApp> &apps,
                                      const std::set<std::string> &chosen, AppFilter filter,
                                      const QString &search) {
    std::vector<std::size_t> out;
    const QLocale locale;
    // Search and app names are lowered with the same locale, so that they compare by the same
    // language rules. The search text is lowered once, ahead of the loop.
    const QString needle = locale.toLower(search);
    for (std::size_t i = 0; i < apps.size(); ++i) {
        const InstalledApp &app = apps[i];
        if (!search.isEmpty() && !locale.toLower(app.name).contains(needle))
            continue;
        // In here continue goes on to the next app, while break only leaves the switch and lets
        // the app reach push_back. An app therefore has to pass both the search and the filter.
        switch (filter) {
        case AppFilter::chosen:
            if (!chosen.contains(app.appId.toStdString()))
                continue;
            break;
        case AppFilter::all:
            break;
        case AppFilter::running:
            if (!app.isRunning)
                continue;
            break;
        }
        out.push_back(i);
    }
    return out;
}

// What a selection means depends on the rule: when the rule blocks, selected apps hide; otherwise
// selected apps are the usable ones. So selected with blocks gives "hides", and unselected with
// blocks gives "can be used".
QString appHelpText(const QString &name, bool selected, bool blocks) {
    // The name is the text's only placeholder, filled in one pass.
    const bool usable = selected != blocks;
    const QString named = nameInSentence(name, toolTipRoom());
    return usable ? QCoreApplication::translate("BlockEditor", "%1 can be used. Click to hide it.")
                        .arg(named)
                  : QCoreApplication::translate("BlockEditor", "%1 hides. Click to allow it.")
                        .arg(named);
}

QString appsEmptyText(AppFilter filter) {
    switch (filter) {
    case AppFilter::chosen:
        return QCoreApplication::translate(
            "BlockEditor", "Nothing chosen yet. Open All apps and click the ones you want.");
    case AppFilter::all:
    case AppFilter::running:
        return QCoreApplication::translate("BlockEditor", "No apps found.");
    }
    return {};
}

void toggleApp(Profile &block, const QString &appId) {
    const std::string id = appId.toStdString();
    // erase returns how many entries it removed: 1 means the app was chosen and is now out, 0
    // means it wasn't and gets added.
    if (!block.macBundleIDs.erase(id))
        block.macBundleIDs.insert(id);
}

// movementChoiceFromString compares against these same strings, so changing one changes both
// directions, and text made with the earlier spelling is no longer recognised.
const char *toString(MovementChoice choice) {
    switch (choice) {
    case MovementChoice::timer:
        return "timer";
    case MovementChoice::armsUp:
        return "armsUp";
    case MovementChoice::standUp:
        return "standUp";
    case MovementChoice::sideBend:
        return "sideBend";
    case MovementChoice::neck:
        return "neck";
    case MovementChoice::leaveFrame:
        return "leaveFrame";
    }
    return "";
}

std::optional<MovementChoice> movementChoiceFromString(std::string_view raw) {
    // The match is exact, including case. A choice has to be listed in movementChoices to be found
    // here, even if toString knows it.
    for (MovementChoice c : movementChoices)
        if (raw == toString(c))
            return c;
    return std::nullopt;
}

// Decides the unit of every amount below: seconds for these two choices, repetitions for the rest.
// Default amount, range, wording and the split bar all depend on it.
bool usesSeconds(MovementChoice choice) {
    return choice == MovementChoice::timer || choice == MovementChoice::leaveFrame;
}

QString choiceTitle(MovementChoice choice) {
    switch (choice) {
    case MovementChoice::timer:
        return QCoreApplication::translate("BlockEditor", "Timer only");
    case MovementChoice::armsUp:
        return QCoreApplication::translate("BlockEditor", "Arms up (camera)");
    case MovementChoice::standUp:
        return QCoreApplication::translate("BlockEditor", "Stand up and sit down (camera)");
    case MovementChoice::sideBend:
        return QCoreApplication::translate("BlockEditor", "Side bend (camera)");
    case MovementChoice::neck:
        return QCoreApplication::translate("BlockEditor", "Neck stretch (camera)");
    case MovementChoice::leaveFrame:
        return QCoreApplication::translate("BlockEditor", "Walk away from the computer");
    }
    return {};
}

QString amountQuestion(MovementChoice choice) {
    return usesSeconds(choice) ? QCoreApplication::translate("BlockEditor", "How long")
                               : QCoreApplication::translate("BlockEditor", "How many");
}

QString amountText(MovementChoice choice, std::int64_t amount) {
    if (usesSeconds(choice))
        return QCoreApplication::translate("BlockEditor", "%1 s").arg(amount);
    return QCoreApplication::translate("BlockEditor", "%n times", nullptr, shownCount(amount));
}

// Steps have no choice of their own and appear as the timer, so the way back isn't exact:
// requirementFor never returns steps.
MovementChoice choiceFor(const MovementRequirement &requirement) {
    return std::visit(
        Overload{[](const movement::TimerOnly &) { return MovementChoice::timer; },
                 [](const movement::Steps &) { return MovementChoice::timer; },
                 [](const movement::LeaveFrame &) { return MovementChoice::leaveFrame; },
                 [](const movement::PoseReps &p) {
                     switch (p.exercise) {
                     case Exercise::standUpSitDown:
                         return MovementChoice::standUp;
                     case Exercise::armsUp:
                         return MovementChoice::armsUp;
                     case Exercise::sideBend:
                         return MovementChoice::sideBend;
                     case Exercise::neckStretch:
                         return MovementChoice::neck;
                     }
                     // Reached only by a value outside the listed exercises; the lambda still has
                     // to return something.
                     return MovementChoice::standUp;
                 }},
        requirement);
}

// The bare number loses its unit, so read it together with choiceFor on the same requirement.
// std::visit needs one return type from all four lambdas, which is why the fields must share a
// type.
std::int64_t amountOf(const MovementRequirement &requirement) {
    return std::visit(Overload{[](const movement::TimerOnly &t) { return t.seconds; },
                               [](const movement::Steps &s) { return s.count; },
                               [](const movement::LeaveFrame &l) { return l.seconds; },
                               [](const movement::PoseReps &p) { return p.count; }},
                      requirement);
}

MovementRequirement requirementFor(MovementChoice choice) {
    // The starting amount is 60 seconds or 10 repetitions; both lie inside amountRange.
    return requirementFor(choice, usesSeconds(choice) ? 60 : 10);
}

// Takes the amount as given, without holding it to amountRange; steppedAmount is what does that.
MovementRequirement requirementFor(MovementChoice choice, std::int64_t amount) {
    switch (choice) {
    case MovementChoice::timer:
        return movement::TimerOnly{amount};
    case MovementChoice::leaveFrame:
        return movement::LeaveFrame{amount};
    case MovementChoice::armsUp:
        return movement::PoseReps{Exercise::armsUp, amount};
    case MovementChoice::standUp:
        return movement::PoseReps{Exercise::standUpSitDown, amount};
    case MovementChoice::sideBend:
        return movement::PoseReps{Exercise::sideBend, amount};
    case MovementChoice::neck:
        return movement::PoseReps{Exercise::neckStretch, amount};
    }
    return movement::TimerOnly{amount};
}

AmountRange amountRange(MovementChoice choice) {
    return usesSeconds(choice) ? AmountRange{10, 3600, 10} : AmountRange{1, 50, 1};
}

AmountStepper amountStepper(MovementChoice choice, std::int64_t amount) {
    const AmountRange r = amountRange(choice);
    // The comparisons are strict, so a button goes off at its own end of the range: at 10 s minus
    // is off and plus is on.
    return {amount, amount > r.min, amount < r.max};
}

std::int64_t steppedAmount(MovementChoice choice, std::int64_t amount, int direction) {
    const AmountRange r = amountRange(choice);
    // Any direction that isn't negative counts as up, zero included. Steps start from the current
    // amount and don't snap to multiples: 15 s goes to 25 s.
    const std::int64_t next = direction < 0 ? amount - r.step : amount + r.step;
    // Also brings an amount from outside back into the range: 3595 s plus 10 gives 3600, and 5 s
    // minus 10 gives 10.
    return std::clamp(next, r.min, r.max);
}

SplitBarModel splitBar(const Profile &block) {
    SplitBarModel m;
    m.whole = block.closesWholeBlock.value_or(false);
    // At least one second, so that the division for the fraction below never has a zero divisor,
    // even for a block of no length.
    m.totalSeconds = static_cast<double>(std::max<std::int64_t>(1, block.focusMinutes * 60));
    const MovementChoice choice = choiceFor(block.movement);
    const std::int64_t amount = amountOf(block.movement);
    // Repetitions have no known duration, so the bar assumes a minute for them. Neither kind of
    // exercise may take more than the block: 90 s in a 1-minute block counts as 60.
    if (m.whole)
        m.closedSeconds = m.totalSeconds;
    else if (usesSeconds(choice))
        m.closedSeconds = std::min(static_cast<double>(amount), m.totalSeconds);
    else
        m.closedSeconds = std::min(m.totalSeconds, 60.0);
    // Rounded down to full minutes. With 25 minutes and a 90 s timer, 1500 - 90 leaves 1410 s,
    // shown as 23 minutes, and the fraction is 0.06.
    m.openMinutes = static_cast<std::int64_t>(std::floor((m.totalSeconds - m.closedSeconds) / 60));
    m.fraction = m.closedSeconds / m.totalSeconds;
    const QString length = durationText(block.focusMinutes);
    if (m.whole)
        m.closedText = QCoreApplication::translate("BlockEditor", "Screen closed · %1").arg(length);
    else if (usesSeconds(choice))
        m.closedText =
            QCoreApplication::translate("BlockEditor", "Closed · exercise %1 s").arg(amount);
    else
        m.closedText = QCoreApplication::translate("BlockEditor", "Closed · until %n reps", nullptr,
                                                   shownCount(amount));
    // A block that is closed throughout has no open part, so its text is left unset.
    if (!m.whole)
        m.openText = QCoreApplication::translate("BlockEditor", "Open · free time %1 min")
                         .arg(m.openMinutes);
    m.legendEnd = QCoreApplication::translate("BlockEditor", "Next block, after %1").arg(length);
    return m;
}

// Gives the closed part its share of the bar, but at least 150, so that a short exercise stays
// visible: 0.06 of 600 would be 36 and becomes 150.
double closedPartWidth(const SplitBarModel &model, double width, double openLeast) {
    constexpr double closedLeast = 150;
    if (model.whole)
        return width;
    const double wanted = std::max(model.fraction * width, closedLeast);
    // The open part's least width limits the closed part: 0.9 of 600 is 540, but with 200 kept
    // open it becomes 400. The outer max comes last, so when there isn't room for both, the closed
    // part's 150 wins.
    return std::max(closedLeast, std::min(wanted, width - std::max(0.0, openLeast)));
}

bool exerciseFillsBlock(const Profile &block) {
    const MovementChoice choice = choiceFor(block.movement);
    // Reaching the block's length exactly is enough: in 25 minutes, 1500 s fills it and 1490 s
    // doesn't. Repetitions never do, whatever their number.
    return usesSeconds(choice) && amountOf(block.movement) >= block.focusMinutes * 60;
}

QString defaultSoundKey(const Profile &block) {
    switch (block.blockMode()) {
    case BlockMode::onlyApps:
    case BlockMode::blockApps:
        return QStringLiteral("work_start");
    case BlockMode::allApps:
        return QStringLiteral("rest_start");
    case BlockMode::blockAll:
    case BlockMode::mediaOnly:
        return QStringLiteral("health_start");
    }
    return QStringLiteral("work_start");
}

QString currentSoundKey(const Profile &block) {
    // An unset sound and a stored key equal to the default give the same answer here; soundChips
    // is where the two differ.
    return block.startSound ? QString::fromStdString(*block.startSound) : defaultSoundKey(block);
}

std::vector<SoundChipModel> suggestedSoundChips(const Profile &block) {
    std::vector<SoundChipModel> out;
    const auto &options = StartSound::builtIn();
    for (const QString &key : StartSound::suggested(block)) {
        // The order is that of the suggestions, and a suggested key without a built-in sound is
        // dropped. These chips are never marked as current, even if the block uses that sound.
        const auto it = std::ranges::find(options, key, &StartSound::Option::key);
        if (it == options.end())
            continue;
        out.push_back({it->key, it->title, QCoreApplication::translate("BlockEditor", "Suggested"),
                       it->symbol, false});
    }
    return out;
}

std::vector<SoundChipModel> soundChips(const Profile &block) {
    std::vector<SoundChipModel> out;
    const std::optional<QString> stored =
        block.startSound ? std::optional(QString::fromStdString(*block.startSound)) : std::nullopt;
    // No key stands for "whatever suits the mode": the chip is current while the block stores no
    // sound, and its second line names the sound that the mode gives now.
    out.push_back({std::nullopt, QCoreApplication::translate("BlockEditor", "Standard"),
                   StartSound::title(defaultSoundKey(block)), QStringLiteral("speaker.wave.2.fill"),
                   !stored});
    for (const StartSound::Option &o : StartSound::builtIn())
        out.push_back({o.key, o.title, std::nullopt, o.symbol, stored == o.key});
    // The file chip exists only while the block stores a file, and so is always the current one.
    // It keeps the whole key, prefix included.
    if (stored && stored->startsWith(StartSound::filePrefix))
        out.push_back({*stored, QCoreApplication::translate("BlockEditor", "Your file"),
                       std::nullopt, QStringLiteral("music.note.list"), true});
    out.push_back({StartSound::noneKey, QCoreApplication::translate("BlockEditor", "Silent"),
                   std::nullopt, QStringLiteral("speaker.slash.fill"),
                   stored == StartSound::noneKey});
    return out;
}

// Turns a chip's key into one that can be played: the chip without a key gets the mode's default,
// any other key passes through unchanged, the silent one too.
QString soundToPlay(const Profile &block, const std::optional<QString> &chipKey) {
    return chipKey ? *chipKey : defaultSoundKey(block);
}

} // namespace orvane::app
