// The setup's rules as pure tables: paths, moves, choices, re-pick, the indicator, the
// ready timeline and the who step's counts.
#include "setup/setupstate.h"

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

using enum SetupStep;

// Just the name, minutes and mode vary; the movement is a timer of 60 seconds throughout.
Profile block(const std::string &name, std::int64_t minutes, BlockMode mode = BlockMode::onlyApps) {
    return Profile::block(mode, name, "timer", minutes, {}, movement::TimerOnly{60}, std::nullopt,
                          false);
}

PersonaPack pack(const std::string &id, std::vector<PersonaPack::Timeline> timelines,
                 std::vector<Profile> blocks = {}) {
    PersonaPack p;
    p.id = id;
    p.title = id;
    p.timelines = std::move(timelines);
    p.blocks = std::move(blocks);
    return p;
}

// The symbol, the colour "teal" and the looping are the same for each, and the ready timeline's
// tests look for that colour.
PersonaPack::Timeline timeline(const std::string &name, std::vector<std::string> steps = {}) {
    return {name, "timer", "teal", true, std::move(steps)};
}

// Four packs: "a" with two timelines, "b" and "c" whose first timelines share a name, "d"
// without timelines.
const PackCatalogue &catalogue() {
    // Built once and kept for the whole run, so a choice's pointer to its pack stays good. Pack
    // "a" is the awkward one: it holds two blocks named "Focus", of 25 and 50 minutes, and its
    // "Day" names a block "Missing" that it does not have.
    static const PackCatalogue c{
        pack("a", {timeline("Day", {"Focus", "Rest", "Focus", "Missing"}), timeline("Evening")},
             {block("Focus", 25), block("Rest", 5, BlockMode::allApps), block("Focus", 50)}),
        pack("b", {timeline("Shared", {"Deep"}), timeline("B2")},
             {block("Deep", 90), block("Focus", 25)}),
        pack("c", {timeline("Shared"), timeline("C2")}),
        pack("d", {}),
        pack("e", {timeline("E1")}),
    };
    return c;
}

// Puts a state together directly, without moving to it, so a test can also build one whose step is
// not on its path. The draft is named "Work", so a blank name does not get in the way.
SetupState welcome(std::set<QString> packs, SetupStep step = intro) {
    SetupState s = SetupState::initial(SetupMode::welcome, block("Work", 25));
    s.packs = std::move(packs);
    s.step = step;
    return s;
}

const QString custom = customPackId();

TEST(SetupPath, FollowsModeAndChoice) {
    struct Case {
        SetupState state;
        std::vector<SetupStep> path;
    };
    // Real packs alone lead to pick. With no pack, or with the custom one among them, the path
    // goes by time and apps instead.
    const std::vector<Case> cases{
        {welcome({}), {intro, who, time, apps, strictness, done}},
        {welcome({QStringLiteral("a")}), {intro, who, pick, strictness, done}},
        {welcome({QStringLiteral("a"), QStringLiteral("b")}), {intro, who, pick, strictness, done}},
        {welcome({custom}), {intro, who, time, apps, strictness, done}},
        {welcome({QStringLiteral("a"), custom}), {intro, who, time, apps, strictness, done}},
        // An id no pack has is no pack.
        {welcome({QStringLiteral("zz")}), {intro, who, time, apps, strictness, done}},
        {SetupState::initial(SetupMode::newProfile, {}), {time, apps, strictness, done}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(setupPath(c.state, catalogue()), c.path);
    // One more block has a fixed path: a chosen pack does not bring in the pick step.
    SetupState one = SetupState::initial(SetupMode::newProfile, {});
    one.packs = {QStringLiteral("a")};
    EXPECT_EQ(setupPath(one, catalogue()), (std::vector{time, apps, strictness, done}));
    EXPECT_EQ(one.step, time);
    EXPECT_EQ(SetupState::initial(SetupMode::welcome, {}).step, intro);
}

TEST(SetupMoves, AlongThePathWithTheJumpBack) {
    struct Case {
        const char *what;
        SetupState before;
        int delta;
        SetupStep step;
        bool forward;
        std::set<QString> packs;
    };
    // A move stops at the ends of the path, and a state whose step is off its path stays where it
    // is. When nothing moves, forward keeps its value, which is why going back from the intro
    // leaves it true. Going back from time with "a" and custom chosen drops custom, since pick is
    // on the path just without it; with custom alone the move goes back to who and keeps the
    // choice.
    const std::vector<Case> cases{
        {"intro on", welcome({}), 1, who, true, {}},
        {"intro back stays", welcome({}), -1, intro, true, {}},
        {"who to pick", welcome({QStringLiteral("a")}, who), 1, pick, true, {QStringLiteral("a")}},
        {"who to time with only custom", welcome({custom}, who), 1, time, true, {custom}},
        {"who to time with pack and custom",
         welcome({QStringLiteral("a"), custom}, who),
         1,
         time,
         true,
         {QStringLiteral("a"), custom}},
        {"back from time with only custom", welcome({custom}, time), -1, who, false, {custom}},
        {"back from time jumps to pick",
         welcome({QStringLiteral("a"), custom}, time),
         -1,
         pick,
         false,
         {QStringLiteral("a")}},
        {"last step stays", welcome({}, done), 1, done, true, {}},
        {"pick is not on the own-block path", welcome({}, pick), 1, pick, true, {}},
        {"two steps at once", welcome({}, who), 2, apps, true, {}},
    };
    // The three fields are checked together, because the jump back changes the packs as well as
    // the step.
    for (const Case &c : cases) {
        const SetupState after = movedAlongPath(c.before, c.delta, catalogue());
        EXPECT_EQ(after.step, c.step) << c.what;
        EXPECT_EQ(after.forward, c.forward) << c.what;
        EXPECT_EQ(after.packs, c.packs) << c.what;
    }
    // One more block never jumps, whatever the packs hold.
    SetupState more = SetupState::initial(SetupMode::newProfile, {});
    more.packs = {QStringLiteral("a"), custom};
    // Time is the first step of this mode, so going back stays there, though the packs are the
    // ones that make the welcome path jump.
    EXPECT_EQ(movedAlongPath(more, -1, catalogue()).step, time);
    EXPECT_EQ(movedAlongPath(more, 1, catalogue()).step, apps);
}

// Writes each choice as name@pack, so a table can tell which pack a shared name was taken from.
std::vector<std::string> names(const std::vector<PickChoice> &choices) {
    std::vector<std::string> out;
    for (const PickChoice &c : choices)
        out.push_back(c.spec.name + "@" + c.pack->id);
    return out;
}

TEST(PickChoices, OfferAtMostTwoDistinctNames) {
    const PackCatalogue &c = catalogue();
    struct Case {
        std::set<QString> packs;
        std::vector<std::string> offered;
    };
    // A single pack offers its own timelines, up to two. Several packs offer the first timeline of
    // each, so "Evening" is not there once "b" is chosen as well. A pack without timelines is
    // passed over, and the third pack in the last row finds both places taken.
    const std::vector<Case> cases{
        {{}, {}},
        {{QStringLiteral("a")}, {"Day@a", "Evening@a"}},
        {{QStringLiteral("d")}, {}},
        {{QStringLiteral("a"), QStringLiteral("b")}, {"Day@a", "Shared@b"}},
        // The repeated first name of "c" is passed over for the next pack's.
        {{QStringLiteral("b"), QStringLiteral("c"), QStringLiteral("e")}, {"Shared@b", "E1@e"}},
        {{QStringLiteral("d"), QStringLiteral("e")}, {"E1@e"}},
        {{QStringLiteral("a"), QStringLiteral("b"), QStringLiteral("e")}, {"Day@a", "Shared@b"}},
    };
    for (const Case &k : cases)
        EXPECT_EQ(names(pickChoices(chosenPacks(k.packs, c))), k.offered);
}

TEST(PickChoices, RepickKeepsWhatIsStillOffered) {
    // Pack "a" alone offers "Day" and "Evening", in that order.
    const auto choices = pickChoices(chosenPacks({QStringLiteral("a")}, catalogue()));
    EXPECT_EQ(repickedTimeline(QStringLiteral("Evening"), choices), QStringLiteral("Evening"));
    // A name no longer offered gives way to the first choice, as does having no name yet.
    EXPECT_EQ(repickedTimeline(QStringLiteral("Gone"), choices), QStringLiteral("Day"));
    EXPECT_EQ(repickedTimeline(std::nullopt, choices), QStringLiteral("Day"));
    // With nothing to choose from, the earlier choice is dropped and not kept.
    EXPECT_EQ(repickedTimeline(QStringLiteral("Day"), {}), std::nullopt);
}

TEST(StepIndicator, CountsTheStepsBetweenIntroAndDone) {
    struct Case {
        SetupState state;
        std::optional<StepIndicator> shown;
    };
    SetupState more = SetupState::initial(SetupMode::newProfile, {});
    SetupState moreApps = more;
    moreApps.step = apps;
    SetupState moreDone = more;
    moreDone.step = done;
    // The pair is the place and the total, counted on the path without intro and done. For pack
    // "a" that leaves who, pick and strictness, so pick is 2 of 3; with custom it leaves who,
    // time, apps and strictness, so strictness is 4 of 4. On intro and done there is no indicator.
    const std::vector<Case> cases{
        {welcome({}), std::nullopt},
        {welcome({}, done), std::nullopt},
        {welcome({QStringLiteral("a")}, who), StepIndicator{1, 3}},
        {welcome({QStringLiteral("a")}, pick), StepIndicator{2, 3}},
        {welcome({QStringLiteral("a")}, strictness), StepIndicator{3, 3}},
        {welcome({custom}, time), StepIndicator{2, 4}},
        {welcome({custom}, strictness), StepIndicator{4, 4}},
        // A step off the path counts as the first.
        {welcome({}, pick), StepIndicator{1, 4}},
        {more, StepIndicator{1, 3}},
        {moreApps, StepIndicator{2, 3}},
        {moreDone, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(stepIndicator(c.state, catalogue()), c.shown);
}

TEST(ReadyTimeline, FromThePackElseFromTheLibrary) {
    SetupState s = welcome({QStringLiteral("a")});
    // The pack is chosen but no timeline is, so there is nothing to show yet.
    EXPECT_EQ(readyTimeline(s, catalogue(), {}, {}), std::nullopt);

    s.timeline = QStringLiteral("Day");
    const auto fromPack = readyTimeline(s, catalogue(), {}, {});
    ASSERT_TRUE(fromPack);
    EXPECT_EQ(fromPack->name, QStringLiteral("Day"));
    EXPECT_EQ(fromPack->color, std::optional<std::string>("teal"));
    // The first block of each name, a repeated name twice, a missing one left out.
    ASSERT_EQ(fromPack->blocks.size(), 3u);
    // "Day" lists Focus, Rest, Focus and Missing. Both times Focus finds the block of 25 minutes,
    // the first of that name, and never the one of 50.
    EXPECT_EQ(fromPack->blocks[0].focusMinutes, 25);
    EXPECT_EQ(fromPack->blocks[1].name, "Rest");
    EXPECT_EQ(fromPack->blocks[2].id, fromPack->blocks[0].id);

    // A name no chosen pack offers is looked up in the library: the first of that name.
    Profile focus = block("Focus", 40);
    Profile rest = block("Rest", 10, BlockMode::allApps);
    // The three steps differ in how they can be resolved: this one still carries the id of its
    // block.
    RoutineStep linked = RoutineStep::fromBlock(rest);
    RoutineStep byProfile = RoutineStep::fromBlock(focus);
    // Without its block id the step has to be found another way, and it must still lead to the
    // focus block.
    byProfile.blockID.reset();
    // Its block is not in the library passed below, so the step has nothing to lead to and is left
    // out.
    RoutineStep lost = RoutineStep::fromBlock(block("Lost", 5, BlockMode::allApps));
    Routine built = Routine::make(Uuid::random(), "Built", "sparkles", {byProfile, linked, lost},
                                  false, Strictness::gentle);
    // Has the same name but another symbol, no steps and looping on, so the checks below can tell
    // which of the two was taken.
    Routine second = Routine::make(Uuid::random(), "Built", "timer", {}, true, Strictness::gentle);
    s.timeline = QStringLiteral("Built");
    const auto fromLibrary = readyTimeline(s, catalogue(), {focus, rest}, {built, second});
    ASSERT_TRUE(fromLibrary);
    EXPECT_EQ(fromLibrary->symbol, QStringLiteral("sparkles"));
    EXPECT_FALSE(fromLibrary->loops);
    // Three steps less the lost one, in the routine's order.
    ASSERT_EQ(fromLibrary->blocks.size(), 2u);
    EXPECT_EQ(fromLibrary->blocks[0].id, focus.id);
    EXPECT_EQ(fromLibrary->blocks[1].id, rest.id);

    // A chosen pack's timeline of the same name is found first.
    built.name = "Day";
    s.timeline = QStringLiteral("Day");
    // The pack's "Day" has 3 blocks and the library's would give 2, so the count says which one
    // was found.
    EXPECT_EQ(readyTimeline(s, catalogue(), {focus, rest}, {built})->blocks.size(), 3u);

    s.timeline = QStringLiteral("Nowhere");
    // A name in neither place gives no timeline, and not a fallback to another one.
    EXPECT_EQ(readyTimeline(s, catalogue(), {focus}, {built}), std::nullopt);
}

TEST(SetupRules, ContinueAndBlankNames) {
    // The who step needs a choice, and custom counts as one.
    EXPECT_FALSE(canContinue(welcome({}, who), catalogue()));
    EXPECT_TRUE(canContinue(welcome({custom}, who), catalogue()));
    SetupState pickStep = welcome({QStringLiteral("a")}, pick);
    // On pick a chosen pack is not enough: a timeline must be chosen too.
    EXPECT_FALSE(canContinue(pickStep, catalogue()));
    pickStep.timeline = QStringLiteral("Day");
    EXPECT_TRUE(canContinue(pickStep, catalogue()));
    SetupState appsStep = welcome({custom}, apps);
    // The last name is a no-break space, which takes two bytes in UTF-8, so a test for blanks byte
    // by byte would miss it.
    for (const char *name : {"", " ", "\t", " \n ", "\r\n", "\u00a0"}) {
        appsStep.draft.name = name;
        EXPECT_TRUE(isBlankName(name)) << name;
        EXPECT_FALSE(canContinue(appsStep, catalogue())) << name;
    }
    // Blanks around a name are accepted; a name is refused when it has nothing else.
    appsStep.draft.name = " Study ";
    EXPECT_TRUE(canContinue(appsStep, catalogue()));
}

TEST(PackCounts, DistinctBlockNames) {
    // The pair is timelines, then block names. Packs "a" and "b" have two timelines each, which
    // makes 4, and their blocks are named Focus, Rest and Deep, which makes 3. Custom is not a
    // pack and adds nothing.
    const auto counts = [](std::set<QString> ids) {
        return packCounts(chosenPacks(ids, catalogue()));
    };
    EXPECT_EQ(counts({}), (PackCounts{0, 0}));
    EXPECT_EQ(counts({custom}), (PackCounts{0, 0}));
    // "Focus" is held twice by a and once by b: it counts once.
    EXPECT_EQ(counts({QStringLiteral("a"), QStringLiteral("b"), custom}), (PackCounts{4, 3}));
    EXPECT_EQ(counts({QStringLiteral("d")}), (PackCounts{0, 0}));
}

// Runs the rules over the packs that ship, not the made-up ones. A pack without an offer would
// leave the pick step empty, and an offered timeline whose step names match no block would show no
// rows.
TEST(PickChoices, RealCatalogueOffersForEveryPack) {
    for (const PersonaPack &p : PersonaPack::all()) {
        const auto offered =
            pickChoices(chosenPacks({QString::fromStdString(p.id)}, PersonaPack::all()));
        EXPECT_FALSE(offered.empty()) << p.id;
        for (const PickChoice &c : offered)
            EXPECT_FALSE(timelineBlocks(c.spec, *c.pack).empty()) << p.id << " " << c.spec.name;
    }
}

TEST(MovementSeconds, TimerOnlyElseSixty) {
    // 120 differs from the default of 60, so this shows that the timer's own length is passed on.
    EXPECT_EQ(movementSeconds(movement::TimerOnly{120}), 120);
    // The other kinds carry numbers too, here 30 and 10, and these must not be taken for seconds.
    EXPECT_EQ(movementSeconds(movement::Steps{30}), 60);
    EXPECT_EQ(movementSeconds(movement::LeaveFrame{10}), 60);
}

} // namespace
} // namespace orvane::app
