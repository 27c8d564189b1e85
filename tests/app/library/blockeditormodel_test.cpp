// The blocks tab's and the editor's view models, without a display.
#include "library/blockeditormodel.h"
#include "theme/outsidename.h"

#include "content/translationcatalogue.h"

#include "app/controller_support.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

// The factory gets an explicit mode, no chosen apps and a 60-second timer. No colour and no start
// sound are set here, and the colour and sound tests below count on that to see the defaults. The
// pick test also needs two calls to give blocks with different ids.
Profile workBlock(std::string name = "Deep work") {
    return Profile::block(BlockMode::onlyApps, std::move(name), "laptopcomputer", 25, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// This overload takes a role and no mode, so a block from here has its effective mode worked out
// from the role. The tests use it for the path where blockMode() has no stored mode to go by.
Profile roleBlock(BlockRole role) {
    return Profile::block(role, "Block", "square.fill", 25, movement::TimerOnly{60}, std::nullopt);
}

// The request and the selection are returned without a look at the list, even when no block has
// that id. The list matters only when both are absent: then its first block is taken, or nothing
// if it is empty.
TEST(BlocksPaneModel, PickPrefersTheRequestThenTheSelectionThenTheFirstBlock) {
    const Profile a = workBlock("A");
    const Profile b = workBlock("B");
    const Uuid gone = Uuid::random();
    struct Case {
        const char *name;
        std::optional<Uuid> requested;
        std::optional<Uuid> selection;
        std::vector<Profile> profiles;
        std::optional<Uuid> expected;
    };
    // With a request for A, a selection of B and the list {A, B}, the result is A. Take the
    // request away and it is B; take the selection away too and it is A again, this time as the
    // first block.
    const Case cases[] = {
        {"empty library", {}, {}, {}, {}},
        {"no request, no selection: the first block", {}, {}, {a, b}, a.id},
        {"no request keeps the selection", {}, b.id, {a, b}, b.id},
        {"a request wins over the selection", a.id, b.id, {a, b}, a.id},
        {"a request for a missing block is taken as it is", gone, b.id, {a, b}, gone},
        {"a selection that names no block stays", {}, gone, {a, b}, gone},
    };
    for (const Case &c : cases)
        EXPECT_EQ(pickBlock(c.requested, c.selection, c.profiles), c.expected) << c.name;
}

// A row is built from the block alone plus a flag for being selected, so it can be checked without
// a pane.
TEST(BlocksPaneModel, RowShowsUntitledOnlyForAnEmptyNameAndTheRoleModeWithoutAMode) {
    Profile empty = workBlock("");
    EXPECT_EQ(blockRow(empty, false).name, u"Untitled"_qs);
    // Three blanks are a name like another: they are neither trimmed nor replaced, so the test for
    // an empty name must not trim first.
    Profile blanks = workBlock("   ");
    EXPECT_EQ(blockRow(blanks, false).name, u"   "_qs);
    Profile rest = roleBlock(BlockRole::rest);
    // 90 minutes splits into 1 h 30 min. The rest role supplies both the words after the dot and
    // the green swatch, since the block has neither a mode nor a colour of its own.
    rest.focusMinutes = 90;
    const BlockRowModel row = blockRow(rest, true);
    EXPECT_EQ(row.detail, u"1 h 30 min · All apps open"_qs);
    EXPECT_EQ(row.swatch.key, u"green"_qs);
    EXPECT_TRUE(row.selected);
}

// Minus is on from 2 minutes up and plus is on up to 239, so the buttons keep a length within 1 to
// 240. A stored length outside that range leaves on just the button that leads back: 0 allows
// plus, 500 allows minus.
TEST(BlockEditorModel, LengthButtonsAndPresets) {
    struct Case {
        std::int64_t minutes;
        bool minus;
        bool plus;
        // This is an index into the presets, not a number of minutes: 5 minutes is index 0, 25 is
        // index 3 and 60 is index 5. A length that equals no preset, such as 239, has none.
        std::optional<std::size_t> preset;
    };
    const Case cases[] = {
        {0, false, true, {}},  {1, false, true, {}},   {2, true, true, {}},
        {5, true, true, 0},    {25, true, true, 3},    {60, true, true, 5},
        {239, true, true, {}}, {240, true, false, {}}, {500, true, false, {}},
    };
    for (const Case &c : cases) {
        const LengthControls l = lengthControls(c.minutes);
        EXPECT_EQ(l.minusEnabled, c.minus) << c.minutes;
        EXPECT_EQ(l.plusEnabled, c.plus) << c.minutes;
        EXPECT_EQ(l.currentPreset, c.preset) << c.minutes;
    }
    // Plus on a stored length below 1 lands on 1, through the block's own setter.
    Profile b = workBlock();
    // The field is written directly to hold a length that the setter would not leave there. One
    // step up from -3 must give 1 and not -2, so a single click is enough to bring a bad stored
    // length into range.
    b.focusMinutes = -3;
    b.setMinutes(b.minutes() + 1);
    EXPECT_EQ(b.focusMinutes, 1);
}

TEST(BlockEditorModel, TimelinesTextAndDuplicate) {
    // The singular is the English catalogue's own form, as in the app.
    TranslationCatalogue catalogue;
    // The test stops here if the catalogue fails to load, because the singular text for a count of
    // 1 depends on it.
    ASSERT_TRUE(catalogue.use(u"en"_qs));
    EXPECT_EQ(timelinesText(0), u"Not in a timeline yet"_qs);
    EXPECT_EQ(timelinesText(1), u"In 1 timeline"_qs);
    EXPECT_EQ(timelinesText(3), u"In 3 timelines"_qs);

    Profile b = workBlock("Deep work");
    // Colour, sound and app list are filled in so that a copy which drops one of them differs from
    // its source. With all of them at their defaults the comparison below would prove little.
    b.color = "violet";
    b.startSound = "start_gong";
    b.macBundleIDs = {"code"};
    const Uuid id = Uuid::random();
    Profile copy = duplicateOf(b, id);
    EXPECT_EQ(copy.name, "Deep work copy");
    EXPECT_EQ(copy.id, id);
    // The id and the name are the two fields meant to differ. Setting them back lets one
    // comparison cover the rest of the profile, fields added later to its equality included.
    copy.id = b.id;
    copy.name = b.name;
    EXPECT_EQ(copy, b) << "every other field is the same";
    // The suffix goes on the stored name, not on the "Untitled" that a row shows, so an empty name
    // gives " copy" with its leading blank.
    EXPECT_EQ(duplicateOf(workBlock(""), id).name, " copy");
}

// Colour, symbol and lower panel are three separate lookups that must agree on one effective mode.
// Each case checks them together, for blocks with a stored mode and for blocks that have only a
// role.
TEST(BlockEditorModel, DefaultColourAndSymbolByEffectiveMode) {
    struct Case {
        Profile block;
        std::string color;
        const char *symbol;
        DetailsPanel panel;
    };
    // With role and mode both taken away, the block must still resolve to a mode. It gets the same
    // indigo, symbol and apps panel as an onlyApps block.
    Profile noRole = roleBlock(BlockRole::work);
    noRole.role.reset();
    noRole.mode.reset();
    // The rest role and mediaOnly lead to different panels, optionalMedia and media, although both
    // deal with media. The health role leads to the exercise panel.
    const Case cases[] = {
        {workBlock(), "indigo", "checkmark.square.fill", DetailsPanel::apps},
        {noRole, "indigo", "checkmark.square.fill", DetailsPanel::apps},
        {roleBlock(BlockRole::rest), "green", "square.grid.3x3.fill", DetailsPanel::optionalMedia},
        {roleBlock(BlockRole::health), "coral", "lock.fill", DetailsPanel::exercise},
        {Profile::block(BlockMode::blockApps, "x", "s", 5, {}, movement::TimerOnly{60}, {}, false),
         "amber", "hand.raised.fill", DetailsPanel::apps},
        {Profile::block(BlockMode::mediaOnly, "x", "s", 5, {}, movement::TimerOnly{60}, {}, false),
         "sky", "play.rectangle.fill", DetailsPanel::media},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(defaultColorKey(c.block), c.color) << c.color;
        EXPECT_EQ(modeSymbol(c.block.blockMode()), QString::fromLatin1(c.symbol));
        EXPECT_EQ(detailsPanel(c.block), c.panel) << c.color;
    }
}

// The colour is replaced when it is absent or equals the default of the mode the block has before
// the choice. Otherwise it counts as picked and stays. So the old default must be read before the
// new mode is written, or a rest block's green would be compared with amber and kept.
TEST(BlockEditorModel, ChoosingAModeCardFollowsOnlyADefaultColour) {
    struct Case {
        const char *name;
        Profile block;
        BlockMode chosen;
        std::optional<std::string> color;
        BlockRole role;
    };
    // Green is the default for the rest role, so choosing blockApps turns it into amber, the
    // default of the chosen card.
    Profile restGreen = roleBlock(BlockRole::rest);
    restGreen.color = "green";
    Profile violet = workBlock();
    violet.color = "violet";
    // This block's own default is amber. Its indigo is the default of another mode, and that does
    // not make it a default here, so it survives the change to allApps.
    Profile blockIndigo =
        Profile::block(BlockMode::blockApps, "x", "s", 5, {}, movement::TimerOnly{60}, {}, false);
    blockIndigo.color = "indigo";
    Profile noColour = workBlock();
    Profile caseDiffers = workBlock();
    // One capital letter makes this differ from the default key "indigo", so the colour is treated
    // as picked and is not replaced.
    caseDiffers.color = "Indigo";
    // The last column shows that a role is written along with the mode: the two app modes give
    // work, allApps gives rest, and blockAll and mediaOnly give health. A stored role left behind
    // would contradict the new mode.
    const Case cases[] = {
        {"a rest block's default green follows", restGreen, BlockMode::blockApps, "amber",
         BlockRole::work},
        {"a picked colour stays", violet, BlockMode::blockAll, "violet", BlockRole::health},
        {"indigo is not blockApps' default, so it stays", blockIndigo, BlockMode::allApps, "indigo",
         BlockRole::rest},
        {"no colour gets the chosen card's, also for the selected card", noColour,
         BlockMode::onlyApps, "indigo", BlockRole::work},
        {"keys compare exactly", caseDiffers, BlockMode::mediaOnly, "Indigo", BlockRole::health},
    };
    for (const Case &c : cases) {
        Profile b = c.block;
        const Profile before = b;
        chooseMode(b, c.chosen);
        EXPECT_EQ(b.color, c.color) << c.name;
        EXPECT_EQ(b.mode, c.chosen) << c.name;
        EXPECT_EQ(b.role, c.role) << c.name;
        // Colour, mode and role are put back to their old values, so the comparison fails if
        // choosing a card touched the name, the length, the movement or another field.
        b.color = before.color;
        b.mode = before.mode;
        b.role = before.role;
        EXPECT_EQ(b, before) << c.name << ": nothing else changes";
    }
}

// The filter and the search are both applied, and the result holds positions in the app list, not
// ids. The positions stay in list order, whatever the order of the set of chosen ids.
TEST(BlockEditorModel, AppsFilterSearchAndTexts) {
    const std::vector<InstalledApp> apps{
        {u"firefox-esr"_qs, u"Firefox"_qs, {}, true},
        {u"org.gnome.Nautilus"_qs, u"Files"_qs, {}, true},
        {u"code"_qs, u"Visual Studio Code"_qs, {}, false},
        {u"org.gnome.Calculator"_qs, u"Calculator"_qs, {}, false},
    };
    // One chosen id belongs to no app in the list. It must add no position to the result and cause
    // no failure, as a block can name an app this machine does not have.
    const std::set<std::string> chosen{"code", "firefox-esr", "com.example.notinstalled"};
    struct Case {
        const char *name;
        AppFilter filter;
        QString search;
        std::vector<std::size_t> expected;
    };
    // The search looks in the name and ignores case: "calc" finds Calculator at 3, while "gnome",
    // found only in ids, finds nothing. A single blank is not trimmed away, so it matches just
    // "Visual Studio Code" at 2, the one name with a blank in it.
    const Case cases[] = {
        {"chosen keeps the list order", AppFilter::chosen, {}, {0, 2}},
        {"all", AppFilter::all, {}, {0, 1, 2, 3}},
        {"running", AppFilter::running, {}, {0, 1}},
        {"lower-case search finds a capitalised name", AppFilter::all, u"calc"_qs, {3}},
        {"the id is not searched", AppFilter::all, u"gnome"_qs, {}},
        {"blanks are a search", AppFilter::all, u" "_qs, {2}},
        {"chosen and searched", AppFilter::chosen, u"fire"_qs, {0}},
        {"chosen, no match", AppFilter::chosen, u"calc"_qs, {}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(filteredApps(apps, chosen, c.filter, c.search), c.expected) << c.name;
    EXPECT_TRUE(filteredApps(apps, {}, AppFilter::chosen, {}).empty());

    // The two flags together decide the text: the app can be used when they differ and hides when
    // they are equal. The four calls here cover all four combinations.
    EXPECT_EQ(appHelpText(u"Firefox"_qs, true, false),
              nameInSentence(u"Firefox"_qs) + u" can be used. Click to hide it."_qs);
    EXPECT_EQ(appHelpText(u"Firefox"_qs, false, true),
              nameInSentence(u"Firefox"_qs) + u" can be used. Click to hide it."_qs);
    EXPECT_EQ(appHelpText(u"Firefox"_qs, false, false),
              nameInSentence(u"Firefox"_qs) + u" hides. Click to allow it."_qs);
    // The name itself holds a placeholder and a tag. It must come out just as nameInSentence gives
    // it, so building the sentence must not fill in the %1 that belongs to the name.
    EXPECT_EQ(appHelpText(u"%1 <b>"_qs, true, true),
              nameInSentence(u"%1 <b>"_qs) + u" hides. Click to allow it."_qs);
    EXPECT_EQ(appsEmptyText(AppFilter::chosen),
              u"Nothing chosen yet. Open All apps and click the ones you want."_qs);
    EXPECT_EQ(appsEmptyText(AppFilter::running), u"No apps found."_qs);

    // The second toggle takes out what the first put in. Were the id appended again instead, the
    // list would hold it twice and not be empty.
    Profile b = workBlock();
    toggleApp(b, u"code"_qs);
    toggleApp(b, u"code"_qs);
    EXPECT_TRUE(b.macBundleIDs.empty());
}

// Reading a requirement gives a choice and an amount, and writing builds a requirement from them.
// The two are not exact opposites: Steps{500} reads as a timer of 500, and writing that back gives
// TimerOnly{500}. So a block with steps must not be written back merely because it was shown.
TEST(BlockEditorModel, MovementChoiceMappingAndWrites) {
    struct Case {
        MovementRequirement requirement;
        MovementChoice choice;
        std::int64_t amount;
    };
    const Case cases[] = {
        {movement::PoseReps{Exercise::standUpSitDown, 12}, MovementChoice::standUp, 12},
        {movement::PoseReps{Exercise::armsUp, 3}, MovementChoice::armsUp, 3},
        {movement::PoseReps{Exercise::sideBend, 4}, MovementChoice::sideBend, 4},
        {movement::PoseReps{Exercise::neckStretch, 5}, MovementChoice::neck, 5},
        {movement::LeaveFrame{90}, MovementChoice::leaveFrame, 90},
        {movement::TimerOnly{30}, MovementChoice::timer, 30},
        {movement::Steps{500}, MovementChoice::timer, 500},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(choiceFor(c.requirement), c.choice);
        EXPECT_EQ(amountOf(c.requirement), c.amount);
    }
    // Without an amount the choice brings its own: 60 seconds for leaving the frame, 10
    // repetitions for the neck stretch. An amount that is passed in is kept, as the 500 below
    // shows.
    EXPECT_EQ(requirementFor(MovementChoice::leaveFrame),
              MovementRequirement(movement::LeaveFrame{60}));
    EXPECT_EQ(requirementFor(MovementChoice::neck),
              MovementRequirement(movement::PoseReps{Exercise::neckStretch, 10}));
    EXPECT_EQ(requirementFor(MovementChoice::timer, 500),
              MovementRequirement(movement::TimerOnly{500}));
    // Each choice must survive the trip to its string and back. A choice added to the list without
    // a matching string fails here. "steps" has no choice of its own and gives no value.
    for (MovementChoice c : movementChoices)
        EXPECT_EQ(movementChoiceFromString(toString(c)), c);
    EXPECT_FALSE(movementChoiceFromString("steps"));
    // The unit comes from the choice: the same kind of number reads as seconds for a timer and as
    // times for an exercise.
    EXPECT_EQ(amountText(MovementChoice::timer, 500), u"500 s"_qs);
    EXPECT_EQ(amountText(MovementChoice::armsUp, 10), u"10 times"_qs);
    EXPECT_EQ(amountQuestion(MovementChoice::leaveFrame), u"How long"_qs);
    EXPECT_EQ(amountQuestion(MovementChoice::standUp), u"How many"_qs);
}

// The timed choices move in steps of 10 and the exercises in steps of 1. The timer stays within 10
// to 3600 and the exercises within 1 to 50. The stored number is shown as it is, and the limits
// come into play only when a step is taken.
TEST(BlockEditorModel, StepperShowsAStoredAmountUnchangedAndOneStepLandsInRange) {
    struct Case {
        MovementChoice choice;
        std::int64_t amount;
        bool minus;
        bool plus;
        std::int64_t afterMinus;
        std::int64_t afterPlus;
    };
    // The step is added first and the sum is then brought into range. A timer of 5000 gives 4990
    // and so 3600; a timer of 5 gives 15 with plus and, through -5, 10 with minus; 80 repetitions
    // give 79 and so 50.
    const Case cases[] = {
        {MovementChoice::timer, 60, true, true, 50, 70},
        {MovementChoice::timer, 10, false, true, 10, 20},
        {MovementChoice::timer, 3600, true, false, 3590, 3600},
        {MovementChoice::timer, 5000, true, false, 3600, 3600},
        {MovementChoice::timer, 5, false, true, 10, 15},
        {MovementChoice::leaveFrame, 500, true, true, 490, 510},
        {MovementChoice::armsUp, 1, false, true, 1, 2},
        {MovementChoice::armsUp, 50, true, false, 49, 50},
        {MovementChoice::standUp, 80, true, false, 50, 50},
    };
    for (const Case &c : cases) {
        const AmountStepper s = amountStepper(c.choice, c.amount);
        EXPECT_EQ(s.shown, c.amount) << c.amount;
        EXPECT_EQ(s.minusEnabled, c.minus) << c.amount;
        EXPECT_EQ(s.plusEnabled, c.plus) << c.amount;
        // Both directions are stepped even where the button is off, so the function itself keeps
        // the range and does not lean on the button's state.
        EXPECT_EQ(steppedAmount(c.choice, c.amount, -1), c.afterMinus) << c.amount;
        EXPECT_EQ(steppedAmount(c.choice, c.amount, +1), c.afterPlus) << c.amount;
    }
}

// The closed part is the shorter of the exercise and the block, in seconds, and the open part is
// what remains in full minutes. For 500 seconds in 25 minutes, 1500 - 500 leaves 1000 seconds,
// which is 16 minutes with the rest dropped.
TEST(BlockEditorModel, SplitBarNumbers) {
    struct Case {
        const char *name;
        std::int64_t minutes;
        MovementRequirement movement;
        // Unset and false both mean that the exercise alone closes the screen. The cases use both,
        // since a stored block may have either.
        std::optional<bool> whole;
        double closed;
        std::int64_t open;
        QString closedText;
        bool warns;
    };
    // The text keeps the stored amount even when the bar cannot: 3600 seconds in 30 minutes draws
    // as 1800 but still reads 3600. A block of 0 minutes counts as one second long, so the closed
    // share never has a length of zero to be divided by.
    const Case cases[] = {
        {"a minute's timer in a one-minute block",
         1,
         movement::TimerOnly{60},
         {},
         60,
         0,
         u"Closed · exercise 60 s"_qs,
         true},
        {"ten reps count as one minute", 25, movement::PoseReps{Exercise::armsUp, 10}, false, 60,
         24, u"Closed · until 10 reps"_qs, false},
        {"an hour's timer in 30 minutes is clamped but shown as stored",
         30,
         movement::TimerOnly{3600},
         {},
         1800,
         0,
         u"Closed · exercise 3600 s"_qs,
         true},
        {"steps show as a timer",
         25,
         movement::Steps{500},
         {},
         500,
         16,
         u"Closed · exercise 500 s"_qs,
         false},
        {"whole block", 25, movement::TimerOnly{60}, true, 1500, 0, u"Screen closed · 25 min"_qs,
         false},
        {"a zero-minute block still has one second",
         0,
         movement::TimerOnly{60},
         {},
         1,
         0,
         u"Closed · exercise 60 s"_qs,
         true},
    };
    for (const Case &c : cases) {
        Profile b = roleBlock(BlockRole::health);
        b.focusMinutes = c.minutes;
        b.movement = c.movement;
        b.closesWholeBlock = c.whole;
        const SplitBarModel m = splitBar(b);
        EXPECT_DOUBLE_EQ(m.closedSeconds, c.closed) << c.name;
        EXPECT_EQ(m.openMinutes, c.open) << c.name;
        EXPECT_EQ(m.closedText, c.closedText) << c.name;
        // The open label is missing only when the whole block is closed. An exercise that fills
        // the block leaves 0 open minutes but still has its label.
        EXPECT_EQ(m.openText.isEmpty(), c.whole.value_or(false)) << c.name;
        // The warning is for an exercise that reaches the block's full length by itself. A block
        // set to be closed throughout also has no open time, yet gives no warning, because that
        // was chosen.
        EXPECT_EQ(exerciseFillsBlock(b), c.warns) << c.name;
    }
    Profile reps = roleBlock(BlockRole::health);
    reps.movement = movement::PoseReps{Exercise::armsUp, 10};
    const SplitBarModel m = splitBar(reps);
    EXPECT_EQ(m.openText, u"Open · free time 24 min"_qs);
    EXPECT_EQ(m.legendEnd, u"Next block, after 25 min"_qs);
    // The share is 60 of 1500 seconds, or 0.04. On a bar 600 wide that is 24, which is raised to
    // 150; on a bar 30000 wide it is 1200 and stands.
    EXPECT_DOUBLE_EQ(closedPartWidth(m, 600), 150) << "never under 150 points";
    EXPECT_DOUBLE_EQ(closedPartWidth(m, 30000), 1200);
    // Only the flag changes and the fraction stays at 0.04, so this shows that the flag alone
    // gives the closed part the full width.
    SplitBarModel whole = m;
    whole.whole = true;
    EXPECT_DOUBLE_EQ(closedPartWidth(whole, 600), 600);
    EXPECT_DOUBLE_EQ(closedPartWidth(whole, 600, 160), 600) << "no open part to keep room for";
    // A closed part that fills the bar leaves the open part its label's room, down to 150.
    SplitBarModel filled = m;
    filled.fraction = 1;
    // The third argument is the width kept for the open part: 600 - 160 leaves 440. On a bar of
    // 250 only 90 would be left, so the minimum of 150 wins over the open part's room.
    EXPECT_DOUBLE_EQ(closedPartWidth(filled, 600, 160), 440);
    EXPECT_DOUBLE_EQ(closedPartWidth(filled, 250, 160), 150);
    EXPECT_DOUBLE_EQ(closedPartWidth(m, 30000, 160), 1200) << "room enough: the fraction stands";
}

// A block without a stored sound plays a default that depends on its kind. The chips show the
// stored state, and the suggestions are a separate, shorter list.
TEST(BlockEditorModel, SoundDefaultsChipsAndSuggestions) {
    struct Case {
        Profile block;
        const char *key;
    };
    // There are three default keys. A mediaOnly block shares the one of the health role, in line
    // with the role that choosing that card writes.
    const Case defaults[] = {
        {workBlock(), "work_start"},
        {roleBlock(BlockRole::rest), "rest_start"},
        {roleBlock(BlockRole::health), "health_start"},
        {Profile::block(BlockMode::mediaOnly, "x", "s", 5, {}, movement::TimerOnly{60}, {}, false),
         "health_start"},
    };
    for (const Case &c : defaults) {
        EXPECT_EQ(defaultSoundKey(c.block), QString::fromLatin1(c.key));
        EXPECT_EQ(soundToPlay(c.block, std::nullopt), QString::fromLatin1(c.key));
    }

    Profile b = workBlock();
    auto chips = soundChips(b);
    ASSERT_EQ(chips.size(), 16u) << "Standard, fourteen sounds, Silent";
    // The first chip stands for having no sound stored. It is the chosen one here, and its detail
    // names the sound that this default stands for.
    EXPECT_EQ(chips.front().title, u"Standard"_qs);
    EXPECT_EQ(chips.front().detail, u"Marimba"_qs);
    EXPECT_TRUE(chips.front().chosen);
    EXPECT_EQ(chips.back().key, u"none"_qs);

    b.startSound = "file:abc.wav";
    chips = soundChips(b);
    // The block's own file adds one chip between the fourteen sounds and Silent, at index 15. The
    // size is asserted first, because the lines below read that index.
    ASSERT_EQ(chips.size(), 17u);
    EXPECT_EQ(chips[15].title, u"Your file"_qs);
    EXPECT_EQ(chips[15].key, u"file:abc.wav"_qs);
    EXPECT_TRUE(chips[15].chosen);
    EXPECT_FALSE(chips.front().chosen);

    // A key that fits no chip must not make Standard look chosen, as that would hide what is
    // stored. No chip is marked, and the key is still reported unchanged.
    b.startSound = "something_else";
    chips = soundChips(b);
    EXPECT_TRUE(std::ranges::none_of(chips, &SoundChipModel::chosen));
    EXPECT_EQ(currentSoundKey(b), u"something_else"_qs);

    Profile coffee = Profile::block(BlockMode::allApps, "Coffee break", "mug.fill", 10, {},
                                    movement::TimerOnly{60}, {}, false);
    std::vector<QString> titles;
    for (const auto &s : suggestedSoundChips(coffee)) {
        titles.push_back(s.title);
        EXPECT_FALSE(s.chosen);
        EXPECT_EQ(s.detail, u"Suggested"_qs);
    }
    EXPECT_EQ(titles, (std::vector<QString>{u"Coffee pour"_qs, u"Kalimba"_qs, u"Ocean wave"_qs}));
    // "start_pour" is the key of the first suggestion. Once it is the block's sound it drops out,
    // the other two keep their order and no fourth title moves up.
    coffee.startSound = "start_pour";
    titles.clear();
    for (const auto &s : suggestedSoundChips(coffee))
        titles.push_back(s.title);
    EXPECT_EQ(titles, (std::vector<QString>{u"Kalimba"_qs, u"Ocean wave"_qs}));
}

} // namespace
} // namespace orvane::app
