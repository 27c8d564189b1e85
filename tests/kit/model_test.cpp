/*
 * Checks the rules of blocks, routine steps, routines and session log entries by building values
 * in memory and comparing what comes out. Most block tests start from blockWith, which writes the
 * optional fields directly, so that combinations the setters would not produce can be read back
 * through the derived accessors. Blocks then feed RoutineStep::fromBlock and sync as well as the
 * two routine builders, whose timelines are compared in the short form that shape gives. Extreme
 * integers run through the tests to pin where a value is stored as given, where it is raised to 1
 * and where arithmetic saturates. The tests share only constants and helpers, so their order does
 * not matter.
 */
#include "orvane/model/blockedattempt.h"
#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/model/sessionlogentry.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

using namespace orvane;

namespace {

// The ends of the 64-bit range stand for damaged stored values: multiplying or adding them without
// a guard would overflow.
constexpr std::int64_t kMax = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kMin = std::numeric_limits<std::int64_t>::min();

// blockWith gives this movement to its blocks, so a result equal to kArms shows that the block's
// own requirement was used and not a timer worked out from its minutes.
const MovementRequirement kArms = movement::PoseReps{Exercise::armsUp, 10};
const StepMedia kPicture{StepMedia::Kind::image, "sea.png"};

// Mode, role and closesWholeBlock are assigned after make, which leaves them empty. Writing the
// fields directly keeps setBlockMode from aligning the role, so a test can build a block whose
// mode and role disagree. The minutes go through make too, which does not bound them.
Profile blockWith(std::optional<BlockMode> mode, std::optional<BlockRole> role,
                  std::int64_t minutes = 20, std::optional<bool> closesWholeBlock = std::nullopt) {
    Profile p = Profile::make(Uuid::random(), "Block", "star", minutes, 5, 15, 4,
                              Strictness::gentle, kArms, {"org.gnome.Terminal"}, true);
    p.mode = mode;
    p.role = role;
    p.closesWholeBlock = closesWholeBlock;
    return p;
}

// Returns the requirement type itself, so the result can be compared with kArms and can share a
// conditional expression with it.
MovementRequirement timer(std::int64_t seconds) {
    return movement::TimerOnly{seconds};
}

// "F25" for a focus step of 25 minutes, "M5" for a movement break, "R5" for a free break.
std::vector<std::string> shape(const Routine &r) {
    std::vector<std::string> out;
    for (const auto &s : r.steps) {
        // There is one overload for each kind and no catch-all, so a kind added to the step
        // variant stops the build here until it gets a letter.
        struct V {
            const char *operator()(const stepkind::Focus &) const { return "F"; }
            const char *operator()(const stepkind::MoveBreak &) const { return "M"; }
            const char *operator()(const stepkind::FreeBreak &) const { return "R"; }
        };
        // Minutes are printed as stored, which lets a timeline show whether a builder raised them:
        // a zero-minute focus that was raised reads "F1".
        out.push_back(std::visit(V{}, s.kind) + std::to_string(s.minutes));
    }
    return out;
}

using Shape = std::vector<std::string>;

} // namespace

// ---------------------------------------------------------------------------------------
// Blocks

TEST(Enumerations, ListTheirCasesInDeclarationOrderAndReadOnlyTheirNames) {
    // The comparison covers order as well as content, so adding, removing or moving a case has to
    // be mirrored here. The extra parentheses keep the commas inside the braces from splitting the
    // macro's arguments.
    EXPECT_EQ(allCases<Strictness>(),
              (std::array{Strictness::gentle, Strictness::firm, Strictness::strict}));
    EXPECT_EQ(allCases<Exercise>(), (std::array{Exercise::standUpSitDown, Exercise::armsUp,
                                                Exercise::sideBend, Exercise::neckStretch}));
    EXPECT_EQ(allCases<BlockMode>(),
              (std::array{BlockMode::onlyApps, BlockMode::blockApps, BlockMode::allApps,
                          BlockMode::blockAll, BlockMode::mediaOnly}));
    EXPECT_EQ(allCases<BlockRole>(),
              (std::array{BlockRole::work, BlockRole::rest, BlockRole::health}));
    EXPECT_EQ(allCases<StepMedia::Kind>(),
              (std::array{StepMedia::Kind::image, StepMedia::Kind::video}));
    EXPECT_EQ(allCases<DeviceKind>(), (std::array{DeviceKind::mac, DeviceKind::iPhone}));
    EXPECT_EQ(allCases<BlockKind>(),
              (std::array{BlockKind::focus, BlockKind::moveBreak, BlockKind::freeBreak,
                          BlockKind::shortBreak, BlockKind::longBreak}));
    EXPECT_EQ(allCases<Outcome>(),
              (std::array{Outcome::completed, Outcome::skipped, Outcome::stopped,
                          Outcome::emergencyExit, Outcome::interrupted}));
    EXPECT_EQ(toString(BlockMode::mediaOnly), "mediaOnly");
    EXPECT_EQ(toString(Outcome::emergencyExit), "emergencyExit");
    EXPECT_EQ(fromString<Strictness>("firm"), Strictness::firm);
    EXPECT_EQ(fromString<DeviceKind>("iPhone"), DeviceKind::iPhone);
    // Matching is exact: a capital letter, a trailing space or an unknown word gives no value
    // instead of a nearest case.
    for (const char *bad : {"", "Firm", "firm ", "severe"})
        EXPECT_FALSE(fromString<Strictness>(bad)) << bad;
}

TEST(Profile, FirmWaitIsThirtySeconds) {
    EXPECT_EQ(firmWaitSeconds, 30.0);
}

TEST(Profile, ModeAndRoleDeriveFromEachOther) {
    // The first two columns are what is stored, the last two what the accessors must answer.
    // Without a mode the role picks one, so rest reads as allApps; with neither, the block reads
    // as onlyApps and work.
    struct Case {
        std::optional<BlockMode> mode;
        std::optional<BlockRole> role;
        BlockMode blockMode;
        BlockRole blockRole;
    } cases[] = {
        {std::nullopt, std::nullopt, BlockMode::onlyApps, BlockRole::work},
        {std::nullopt, BlockRole::work, BlockMode::onlyApps, BlockRole::work},
        {std::nullopt, BlockRole::rest, BlockMode::allApps, BlockRole::rest},
        {std::nullopt, BlockRole::health, BlockMode::blockAll, BlockRole::health},
        // A stored mode wins over a role that does not match it.
        {BlockMode::mediaOnly, BlockRole::work, BlockMode::mediaOnly, BlockRole::work},
        {BlockMode::blockApps, std::nullopt, BlockMode::blockApps, BlockRole::work},
    };
    for (const auto &c : cases) {
        const Profile p = blockWith(c.mode, c.role);
        EXPECT_EQ(p.blockMode(), c.blockMode) << toString(c.blockMode);
        // A stored role is returned as it stands, even beside a mode that implies another:
        // mediaOnly with work still answers work.
        EXPECT_EQ(p.blockRole(), c.blockRole) << toString(c.blockMode);
    }
    EXPECT_TRUE(usesAppList(BlockMode::onlyApps));
    EXPECT_TRUE(usesAppList(BlockMode::blockApps));
    EXPECT_FALSE(usesAppList(BlockMode::allApps));
    EXPECT_FALSE(usesAppList(BlockMode::blockAll));
    EXPECT_FALSE(usesAppList(BlockMode::mediaOnly));
}

TEST(Profile, WritingTheModeKeepsTheRoleInStepButNotTheOtherWay) {
    const std::pair<BlockMode, BlockRole> implied[] = {{BlockMode::onlyApps, BlockRole::work},
                                                       {BlockMode::blockApps, BlockRole::work},
                                                       {BlockMode::allApps, BlockRole::rest},
                                                       {BlockMode::blockAll, BlockRole::health},
                                                       {BlockMode::mediaOnly, BlockRole::health}};
    for (auto [mode, role] : implied) {
        // Starts with closesWholeBlock set and no mode, so the comparison below would notice if
        // setBlockMode cleared the flag along with its own two fields.
        Profile p = blockWith(std::nullopt, BlockRole::rest, 20, true);
        const Profile before = p;
        p.setBlockMode(mode);
        EXPECT_EQ(p.mode, mode);
        EXPECT_EQ(p.role, role) << toString(mode);
        // Nothing else moves.
        p.mode = before.mode;
        p.role = before.role;
        // With mode and role put back, the whole block must equal the earlier copy, which catches
        // a side effect on other compared fields without naming them.
        EXPECT_EQ(p, before);
    }
    Profile p = blockWith(BlockMode::blockApps, BlockRole::work);
    // setBlockRole writes the role alone. Health by itself would read as blockAll, but the stored
    // blockApps still decides, so code that wants another effective mode has to set the mode.
    p.setBlockRole(BlockRole::health);
    EXPECT_EQ(p.role, BlockRole::health);
    EXPECT_EQ(p.blockMode(), BlockMode::blockApps);
}

TEST(Profile, MinutesNeverStoresLessThanOne) {
    Profile p = blockWith(std::nullopt, std::nullopt);
    // The first pair names its type and the rest take it from there, so at least one row has to
    // keep the full type.
    for (auto [in, stored] : {std::pair<std::int64_t, std::int64_t>{0, 1},
                              {-7, 1},
                              {kMin, 1},
                              {45, 45},
                              {kMax, kMax}}) {
        // The setter has a lower bound only: -7 becomes 1, while the largest integer is kept. Code
        // that turns minutes into seconds therefore has to cope with huge values itself.
        p.setMinutes(in);
        EXPECT_EQ(p.focusMinutes, stored) << in;
        EXPECT_EQ(p.minutes(), stored);
    }
}

TEST(Profile, InitialiserStoresItsArgumentsAndRaisesOnlyTheRoundCount) {
    const Uuid id = Uuid::random();
    for (auto [given, stored] :
         {std::pair<std::int64_t, std::int64_t>{0, 1}, {-3, 1}, {kMin, 1}, {1, 1}, {6, 6}}) {
        // Minutes of 0, -1 and kMax pass through make untouched, and only the last number, the
        // round count, is raised to at least 1. Readers of the minutes cannot assume a sensible
        // range.
        const Profile p = Profile::make(id, "Deep work", "brain", 0, -1, kMax, given,
                                        Strictness::strict, timer(60), {"a", "b"}, false);
        EXPECT_EQ(p.blocksBeforeLongBreak, stored) << given;
        EXPECT_EQ(p.id, id);
        EXPECT_EQ(p.name, "Deep work");
        EXPECT_EQ(p.symbol, "brain");
        EXPECT_EQ(p.focusMinutes, 0);
        EXPECT_EQ(p.shortBreakMinutes, -1);
        EXPECT_EQ(p.longBreakMinutes, kMax);
        EXPECT_EQ(p.strictness, Strictness::strict);
        EXPECT_EQ(p.movement, timer(60));
        EXPECT_EQ(p.macBundleIDs, (std::set<std::string>{"a", "b"}));
        EXPECT_FALSE(p.pausesWhenIdle);
        // These fields are tested for presence, not content: closesWholeBlock is an optional bool,
        // so even a stored false would fail here.
        EXPECT_FALSE(p.role || p.media || p.mode || p.closesWholeBlock || p.color || p.startSound);
    }
}

TEST(Profile, FactoriesSetTheirDefaults) {
    // The factory that takes a mode stores the matching role with it, here rest for allApps, as
    // setBlockMode does.
    const Profile byMode = Profile::block(BlockMode::allApps, "Lunch", "fork.knife", 30,
                                          {"org.gnome.Music"}, kArms, kPicture, true);
    EXPECT_EQ(byMode.role, BlockRole::rest);
    EXPECT_EQ(byMode.mode, BlockMode::allApps);
    EXPECT_EQ(byMode.closesWholeBlock, true);
    EXPECT_EQ(byMode.macBundleIDs, (std::set<std::string>{"org.gnome.Music"}));
    EXPECT_EQ(byMode.media, kPicture);

    // The factory that takes a role leaves the mode empty. blockMode() then derives blockAll from
    // health each time it is read, so a later change of role also changes the effective mode.
    const Profile byRole =
        Profile::block(BlockRole::health, "Walk", "figure.walk", -5, kArms, std::nullopt);
    EXPECT_EQ(byRole.role, BlockRole::health);
    EXPECT_FALSE(byRole.mode);
    EXPECT_FALSE(byRole.closesWholeBlock);
    EXPECT_TRUE(byRole.macBundleIDs.empty());
    EXPECT_EQ(byRole.blockMode(), BlockMode::blockAll);

    for (const Profile *p : {&byMode, &byRole}) {
        EXPECT_FALSE(p->id.isNil());
        EXPECT_EQ(p->shortBreakMinutes, 5);
        EXPECT_EQ(p->longBreakMinutes, 15);
        EXPECT_EQ(p->blocksBeforeLongBreak, 4);
        EXPECT_EQ(p->strictness, Strictness::gentle);
        EXPECT_EQ(p->movement, kArms);
        EXPECT_TRUE(p->pausesWhenIdle);
        EXPECT_FALSE(p->color || p->startSound);
    }
    EXPECT_EQ(byMode.focusMinutes, 30);
    EXPECT_EQ(byRole.focusMinutes, -5); // not bounded
    // Equal arguments still give a new id on each call, so two blocks with the same content stay
    // distinct.
    EXPECT_NE(byMode.id, Profile::block(BlockMode::allApps, "Lunch", "fork.knife", 30, {}, kArms,
                                        std::nullopt, true)
                             .id);
}

TEST(Profile, StarterProfiles) {
    const auto starters = Profile::starterProfiles({"Programmieren", "Schreiben", "Lesen"});
    // Stops the test on a wrong count, because the loop below indexes the list and would read past
    // the end of a shorter one.
    ASSERT_EQ(starters.size(), 3u);
    // Rows are matched to the starters by position. The names passed in replace only the titles;
    // symbols, lengths, rounds and movement belong to the position.
    struct Expect {
        const char *name;
        const char *symbol;
        std::int64_t focus, shortBreak, longBreak, rounds;
        MovementRequirement movement;
        bool pauses;
    } expect[] = {
        {"Programmieren", "chevron.left.forwardslash.chevron.right", 25, 5, 15, 4, kArms, true},
        {"Schreiben", "pencil.line", 50, 10, 20, 2, timer(60), true},
        {"Lesen", "book", 30, 5, 15, 4, timer(60), false},
    };
    for (std::size_t i = 0; i < 3; ++i) {
        const Profile &p = starters[i];
        EXPECT_EQ(p.name, expect[i].name);
        EXPECT_EQ(p.symbol, expect[i].symbol);
        EXPECT_EQ(p.focusMinutes, expect[i].focus);
        EXPECT_EQ(p.shortBreakMinutes, expect[i].shortBreak);
        EXPECT_EQ(p.longBreakMinutes, expect[i].longBreak);
        EXPECT_EQ(p.blocksBeforeLongBreak, expect[i].rounds);
        EXPECT_EQ(p.movement, expect[i].movement);
        EXPECT_EQ(p.pausesWhenIdle, expect[i].pauses);
        EXPECT_EQ(p.strictness, Strictness::gentle);
        EXPECT_TRUE(p.macBundleIDs.empty());
        EXPECT_FALSE(p.role || p.media || p.mode || p.closesWholeBlock || p.color || p.startSound);
    }
    EXPECT_NE(starters[0].id, starters[1].id);
    // Without names from the caller the starters fall back to built-in ones.
    EXPECT_EQ(Profile::starterProfiles({})[0].name, "Coding");
}

TEST(Profile, CoverRequirementTimesTheWholeBlockOnlyWhenTheScreenStaysClosed) {
    // The timer replaces the block's movement in two cases: mediaOnly, whatever the flag says, and
    // blockAll with the flag set to true. An absent flag counts like false. The effective mode
    // decides, so a block with only the role health follows the blockAll rule.
    struct Case {
        std::optional<BlockMode> mode;
        std::optional<BlockRole> role;
        std::optional<bool> closesWholeBlock;
        bool wholeBlock;
    } cases[] = {
        {BlockMode::mediaOnly, std::nullopt, std::nullopt, true},
        {BlockMode::mediaOnly, std::nullopt, false, true},
        {BlockMode::mediaOnly, std::nullopt, true, true},
        {BlockMode::blockAll, std::nullopt, true, true},
        {BlockMode::blockAll, std::nullopt, false, false},
        {BlockMode::blockAll, std::nullopt, std::nullopt, false},
        {BlockMode::onlyApps, std::nullopt, true, false},
        {BlockMode::blockApps, std::nullopt, true, false},
        {BlockMode::allApps, std::nullopt, true, false},
        {std::nullopt, BlockRole::health, true, true},
        {std::nullopt, BlockRole::health, std::nullopt, false},
        {std::nullopt, BlockRole::rest, true, false},
    };
    for (const auto &c : cases) {
        const Profile p = blockWith(c.mode, c.role, 20, c.closesWholeBlock);
        // Twenty minutes times 60 gives the 1200 seconds of the timer; otherwise the block's own
        // movement comes back unchanged.
        EXPECT_EQ(p.coverRequirement(), c.wholeBlock ? timer(1200) : kArms)
            << (c.mode ? toString(*c.mode) : "no mode") << " "
            << (c.closesWholeBlock ? std::to_string(*c.closesWholeBlock) : "absent");
    }
}

TEST(Profile, CoverRequirementOfStoredNonsenseMinutesNeitherOverflowsNorGoesNegative) {
    // kMax / 60 + 1 is the smallest minute count whose product with 60 no longer fits, by 53
    // seconds, so it tests the exact edge of the overflow guard. Negative minutes give a timer of
    // 0 seconds.
    for (auto [minutes, seconds] : {std::pair<std::int64_t, std::int64_t>{kMax, kMax},
                                    {kMax / 60 + 1, kMax},
                                    {-10, 0},
                                    {kMin, 0},
                                    {0, 0}}) {
        // mediaOnly is used because it takes the timer path without needing the flag.
        EXPECT_EQ(blockWith(BlockMode::mediaOnly, std::nullopt, minutes).coverRequirement(),
                  timer(seconds))
            << minutes;
    }
}

// ---------------------------------------------------------------------------------------
// Steps and timelines

TEST(RoutineStep, DerivedValuesFollowTheKind) {
    const Uuid block = Uuid::random();
    // Role, log kind and profile id come from the kind alone, with no block to look up. Only a
    // focus step carries a profile id, so the breaks must answer with none.
    struct Case {
        StepKind kind;
        BlockRole role;
        bool isFocus;
        std::optional<Uuid> profileID;
        BlockKind logKind;
    } cases[] = {
        {stepkind::Focus{block}, BlockRole::work, true, block, BlockKind::focus},
        {stepkind::MoveBreak{kArms}, BlockRole::health, false, std::nullopt, BlockKind::moveBreak},
        {stepkind::FreeBreak{}, BlockRole::rest, false, std::nullopt, BlockKind::freeBreak},
    };
    for (const auto &c : cases) {
        const RoutineStep s = RoutineStep::make(Uuid::random(), c.kind, 25, {}, {}, {});
        EXPECT_EQ(s.role(), c.role);
        EXPECT_EQ(s.isFocus(), c.isFocus);
        EXPECT_EQ(s.profileID(), c.profileID);
        EXPECT_EQ(s.logKind(), c.logKind);
        EXPECT_EQ(s.duration(), 1500.0);
    }
}

TEST(RoutineStep, DurationOfStoredNonsenseMinutesNeitherOverflowsNorGoesNegative) {
    RoutineStep s;
    // The seconds stop at the 64-bit maximum, about 9.2e18. Multiplying as floating point would
    // avoid overflow but give about 5.5e20 and fail the last row.
    for (auto [minutes, seconds] :
         {std::pair<std::int64_t, double>{0, 0}, {-5, 0}, {kMin, 0}, {kMax, double(kMax)}}) {
        // Assigned directly, because make would raise the zero and negative values before
        // duration() could see them.
        s.minutes = minutes;
        EXPECT_EQ(s.duration(), seconds) << minutes;
    }
}

TEST(RoutineStep, InitialiserRaisesMinutesAndSetsNoBlock) {
    for (auto [given, stored] :
         {std::pair<std::int64_t, std::int64_t>{0, 1}, {-5, 1}, {kMin, 1}, {7, 7}}) {
        // make raises the minutes to at least 1, unlike fromBlock and sync, and leaves blockID
        // empty; the link to a block is set by those two.
        const RoutineStep s =
            RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, given, "Tea", "cup", kPicture);
        EXPECT_EQ(s.minutes, stored);
        EXPECT_EQ(s.title, "Tea");
        EXPECT_EQ(s.symbol, "cup");
        EXPECT_EQ(s.media, kPicture);
        EXPECT_FALSE(s.blockID);
    }
}

TEST(RoutineStep, MadeFromABlockByItsEffectiveMode) {
    // The effective mode picks the kind: onlyApps gives focus, allApps a free break, blockAll and
    // mediaOnly a movement break. That break takes the block's cover requirement, so 10 closed
    // minutes become a 600-second timer and 3 minutes of media a 180-second one.
    struct Case {
        const char *what;
        Profile block;
        StepKind kind; // with the block's id put in below for focus
        bool keepsMedia;
    };
    Profile onlyApps = blockWith(BlockMode::onlyApps, BlockRole::work, 25);
    // A picture is set on this block on purpose, to show that a focus step drops it; the same
    // picture on allApps must survive.
    onlyApps.media = kPicture;
    Profile allApps = blockWith(BlockMode::allApps, BlockRole::rest, 15);
    allApps.media = kPicture;
    Profile wholeBlock = blockWith(BlockMode::blockAll, BlockRole::health, 10, true);
    Profile movementFirst = blockWith(BlockMode::blockAll, BlockRole::health, 10, false);
    Profile media = blockWith(BlockMode::mediaOnly, BlockRole::health, 3);
    media.media = kPicture;
    Profile restRole = blockWith(std::nullopt, BlockRole::rest, 5);
    Profile noRole = blockWith(std::nullopt, std::nullopt, 5);
    const Case cases[] = {
        {"onlyApps", onlyApps, stepkind::Focus{onlyApps.id}, false},
        {"allApps", allApps, stepkind::FreeBreak{}, true},
        {"blockAll closing the whole block", wholeBlock, stepkind::MoveBreak{timer(600)}, true},
        {"blockAll asking for movement", movementFirst, stepkind::MoveBreak{kArms}, true},
        {"mediaOnly", media, stepkind::MoveBreak{timer(180)}, true},
        {"no mode, role rest", restRole, stepkind::FreeBreak{}, true},
        {"no mode, no role", noRole, stepkind::Focus{noRole.id}, false},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.what);
        const RoutineStep s = RoutineStep::fromBlock(c.block);
        EXPECT_EQ(s.kind, c.kind);
        EXPECT_EQ(s.media, c.keepsMedia ? c.block.media : std::nullopt);
        EXPECT_EQ(s.minutes, c.block.focusMinutes);
        EXPECT_EQ(s.title, c.block.name);
        EXPECT_EQ(s.symbol, c.block.symbol);
        EXPECT_EQ(s.blockID, c.block.id);
        // The step has an identity of its own and points back through blockID, so one block can
        // appear several times in a routine.
        EXPECT_NE(s.id, c.block.id);
    }
}

TEST(RoutineStep, ZeroMinuteBlockGivesAZeroMinuteStepWhoseCopyLastsAMinute) {
    Profile block = blockWith(BlockMode::allApps, BlockRole::rest, 0);
    block.media = kPicture;
    const RoutineStep s = RoutineStep::fromBlock(block);
    EXPECT_EQ(s.minutes, 0);
    // fromBlock keeps the block's 0 minutes, while copy() raises them to 1. The copy gets a new id
    // but keeps the link to the block, so it is not an exact duplicate of its source.
    const RoutineStep copy = s.copy();
    EXPECT_EQ(copy.minutes, 1);
    EXPECT_NE(copy.id, s.id);
    EXPECT_EQ(copy.blockID, block.id);
    EXPECT_EQ(copy.kind, s.kind);
    EXPECT_EQ(copy.title, s.title);
    EXPECT_EQ(copy.symbol, s.symbol);
    EXPECT_EQ(copy.media, s.media);
    RoutineStep longer = s;
    longer.minutes = 40;
    EXPECT_EQ(longer.copy().minutes, 40);
}

TEST(RoutineStep, SyncKeepsTheIdAndFollowsTheBlock) {
    Profile block = blockWith(BlockMode::onlyApps, BlockRole::work, 25);
    RoutineStep s = RoutineStep::fromBlock(block);
    const Uuid id = s.id;
    EXPECT_TRUE(s.isFocus());

    // Changing the mode turns the focus block into a free break, so the sync has to replace the
    // kind and not just the texts and minutes.
    block.setBlockMode(BlockMode::allApps);
    block.name = "Pause";
    block.symbol = "cup";
    block.focusMinutes = -2; // copied as stored
    block.media = kPicture;
    // sync overwrites kind, minutes, title, symbol, media and link from the block; the step's id
    // is the one thing kept, so references to the step by id stay valid.
    s.sync(block);
    EXPECT_EQ(s.id, id);
    EXPECT_EQ(s.kind, StepKind(stepkind::FreeBreak{}));
    EXPECT_EQ(s.minutes, -2);
    EXPECT_EQ(s.title, "Pause");
    EXPECT_EQ(s.symbol, "cup");
    EXPECT_EQ(s.media, kPicture);
    EXPECT_EQ(s.blockID, block.id);

    // Syncing from another block moves the link too.
    const Profile other = blockWith(BlockMode::blockApps, BlockRole::work, 30);
    s.sync(other);
    EXPECT_EQ(s.id, id);
    // A focus step names its block twice, in its kind and in blockID, and both must move to the
    // new block together.
    EXPECT_EQ(s.kind, StepKind(stepkind::Focus{other.id}));
    EXPECT_EQ(s.blockID, other.id);
    // The picture left by the earlier sync must be cleared, not merely kept when the new step has
    // none.
    EXPECT_FALSE(s.media);
}

TEST(Routine, InitialiserStoresItsArgumentsUnchanged) {
    const Uuid id = Uuid::random();
    RoutineStep zero;
    // Set directly to get past the lower bound in RoutineStep::make; Routine::make must then store
    // the step as it is, without raising it again.
    zero.minutes = 0;
    const Routine r = Routine::make(id, "Day", "sun.max", {zero}, true, Strictness::firm);
    EXPECT_EQ(r.id, id);
    EXPECT_EQ(r.name, "Day");
    EXPECT_EQ(r.symbol, "sun.max");
    EXPECT_EQ(r.steps, std::vector<RoutineStep>{zero});
    EXPECT_TRUE(r.loops);
    EXPECT_EQ(r.strictness, Strictness::firm);
    EXPECT_FALSE(r.color);
}

TEST(Routine, TotalMinutes) {
    auto withMinutes = [](std::vector<std::int64_t> minutes) {
        Routine r;
        for (auto m : minutes) {
            RoutineStep s;
            s.minutes = m;
            r.steps.push_back(s);
        }
        return r.totalMinutes();
    };
    EXPECT_EQ(withMinutes({}), 0);
    EXPECT_EQ(withMinutes({25, 5, 25}), 55);
    // Stored nonsense: negative lengths count as nothing, the sum saturates.
    EXPECT_EQ(withMinutes({25, -5, kMin}), 25);
    // Once the sum has reached the maximum, adding 5 more must leave it there instead of wrapping
    // to a negative total.
    EXPECT_EQ(withMinutes({kMax, kMax, 5}), kMax);
}

TEST(Routine, ClassicPlaysOneBlockWithALongBreakAtTheEnd) {
    Profile block = Profile::make(Uuid::random(), "Deep", "brain", 25, 5, 15, 4, Strictness::firm,
                                  kArms, {}, true);
    block.mode = BlockMode::blockApps;
    // A colour is set only to prove that the routine does not take it over, although it does take
    // name, symbol and strictness.
    block.color = "teal";
    const Routine r = Routine::classic(block);
    // Four rounds make eight steps, a focus and a break each, and the last round's 5-minute break
    // is replaced by the 15-minute one.
    EXPECT_EQ(shape(r), (Shape{"F25", "M5", "F25", "M5", "F25", "M5", "F25", "M15"}));
    EXPECT_TRUE(r.loops);
    EXPECT_EQ(r.name, "Deep");
    EXPECT_EQ(r.symbol, "brain");
    EXPECT_EQ(r.strictness, Strictness::firm);
    EXPECT_FALSE(r.color);
    EXPECT_NE(r.id, block.id);
    for (const auto &s : r.steps) {
        if (s.isFocus()) {
            EXPECT_EQ(s.profileID(), block.id);
        } else {
            EXPECT_EQ(s.kind, StepKind(stepkind::MoveBreak{kArms}));
        }
        // Unlike steps from fromBlock, these carry no title, symbol, media or blockID. The focus
        // steps reach the block through the id in their kind.
        EXPECT_FALSE(s.title || s.symbol || s.media || s.blockID);
    }
    EXPECT_NE(r.steps[0].id, r.steps[2].id);
}

TEST(Routine, ClassicEdgeCases) {
    Profile block =
        Profile::make(Uuid::random(), "B", "b", 25, 5, 15, 1, Strictness::gentle, kArms, {}, true);
    // One round or fewer (a stored count can be anything): one short break, no long one.
    for (std::int64_t rounds : {std::int64_t{1}, std::int64_t{0}, std::int64_t{-3}, kMin}) {
        block.blocksBeforeLongBreak = rounds;
        EXPECT_EQ(shape(Routine::classic(block)), (Shape{"F25", "M5"})) << rounds;
    }
    block.blocksBeforeLongBreak = 2;
    // Zero lengths are raised to 1 step by step, the long break included, so no step in the
    // timeline lasts no time.
    block.focusMinutes = block.shortBreakMinutes = block.longBreakMinutes = 0;
    EXPECT_EQ(shape(Routine::classic(block)), (Shape{"F1", "M1", "F1", "M1"}));

    // A media block still asks for its movement in these breaks, not the whole-block timer.
    Profile media = blockWith(BlockMode::mediaOnly, BlockRole::health, 20);
    // The block's cover requirement would be a 1200-second timer, so finding kArms here shows that
    // classic reads the movement field directly.
    for (const auto &s : Routine::classic(media).steps) {
        if (!s.isFocus()) {
            EXPECT_EQ(s.kind, StepKind(stepkind::MoveBreak{kArms}));
        }
    }

    // A stored count in the billions builds a bounded timeline instead of exhausting memory.
    block.blocksBeforeLongBreak = kMax;
    block.focusMinutes = kMax;
    const Routine huge = Routine::classic(block);
    // Each round adds two steps, so the cap on rounds gives 2 * maxRounds. The assertion also has
    // to stop the test before back() is called on an empty list.
    ASSERT_EQ(huge.steps.size(), std::size_t(2 * Routine::maxRounds));
    EXPECT_EQ(huge.steps.back().minutes, 1); // the long break, raised to 1
    EXPECT_EQ(huge.totalMinutes(), kMax);
}

TEST(Routine, FocusThenMove) {
    const Profile block = Profile::make(Uuid::random(), "Study", "book", 50, 5, 15, 4,
                                        Strictness::strict, kArms, {}, true);
    // The arguments are rounds, focus, rest and movement minutes; the block's own 50, 5 and 15 are
    // not used. Each round is a focus and a free break, then one more focus leads into the
    // movement break: 2 * 2 + 2 = 6 steps.
    const Routine two = Routine::focusThenMove(block, 2, 25, 5, 10);
    EXPECT_EQ(shape(two), (Shape{"F25", "R5", "F25", "R5", "F25", "M10"}));
    EXPECT_EQ(two.steps.back().kind, StepKind(stepkind::MoveBreak{kArms}));
    EXPECT_EQ(two.steps.front().profileID(), block.id);
    EXPECT_EQ(two.name, "Study → Rest ×2 → Health");
    EXPECT_EQ(two.symbol, "figure.walk");
    EXPECT_TRUE(two.loops);
    EXPECT_EQ(two.strictness, Strictness::strict);
    EXPECT_FALSE(two.color);
    for (const auto &s : two.steps)
        EXPECT_FALSE(s.title || s.symbol || s.media || s.blockID);

    // No rounds still plays one, while the name shows the count as given.
    const Routine none = Routine::focusThenMove(block, 0, 0, -1, kMin);
    EXPECT_EQ(shape(none), (Shape{"F1", "R1", "F1", "M1"}));
    EXPECT_EQ(none.name, "Study → Rest ×0 → Health");

    // The round count is capped as in classic, and the closing focus and movement break come on
    // top of the cap.
    EXPECT_EQ(Routine::focusThenMove(block, kMax, 1, 1, 1).steps.size(),
              std::size_t(2 * Routine::maxRounds + 2));
}

TEST(Routine, FocusThenMoveNameIsFilledInOnePass) {
    // The block's name itself looks like a pattern. Filling in the name first and the count
    // afterwards would replace the %lld inside the name with 3, so inserted text must not be
    // scanned again.
    Profile block = Profile::make(Uuid::random(), "100%lld %@", "book", 50, 5, 15, 4,
                                  Strictness::gentle, kArms, {}, true);
    EXPECT_EQ(Routine::focusThenMove(block, 3, 1, 1, 1).name, "100%lld %@ → Rest ×3 → Health");
    // Numbered placeholders let a translated pattern put the count before the name: 1 is the name,
    // 2 the count, wherever they stand.
    EXPECT_EQ(Routine::focusThenMove(block, 3, 1, 1, 1, "%2$lld× %1$@ → Bewegung").name,
              "3× 100%lld %@ → Bewegung");
}

// ---------------------------------------------------------------------------------------
// Session log

TEST(SessionLogEntry, MovementBreakKinds) {
    // Short and long breaks count as movement too, although the step kinds tested above log only
    // focus, moveBreak and freeBreak. Code that counts movement breaks should ask this function
    // instead of comparing with moveBreak.
    EXPECT_TRUE(isMoveBreak(BlockKind::moveBreak));
    EXPECT_TRUE(isMoveBreak(BlockKind::shortBreak));
    EXPECT_TRUE(isMoveBreak(BlockKind::longBreak));
    EXPECT_FALSE(isMoveBreak(BlockKind::focus));
    EXPECT_FALSE(isMoveBreak(BlockKind::freeBreak));
}

TEST(SessionLogEntry, DurationIsNeverNegative) {
    const Date t = makeUTCDate(2026, 12, 18, 9);
    auto entry = [](Date start, Date end) {
        SessionLogEntry e;
        e.startedAt = start;
        e.endedAt = end;
        return e;
    };
    EXPECT_EQ(entry(t, t + std::chrono::minutes(50)).duration(), 3000.0);
    EXPECT_EQ(entry(t, t - std::chrono::seconds(1)).duration(), 0.0);
    EXPECT_EQ(entry(t, t).duration(), 0.0);
    // The ends of the date range do not overflow the difference.
    EXPECT_GT(entry(Date::min(), Date::max()).duration(), 1.8e13);
    // Reversed ends of the range must give 0; a plain subtraction would overflow and could come
    // out positive.
    EXPECT_EQ(entry(Date::max(), Date::min()).duration(), 0.0);
}

TEST(SessionLogEntry, EqualityComparesEveryFieldTheIdIncluded) {
    // The values fill the fields by position, so a reordered field has to be followed here. The
    // first two are both ids, and swapping them would still compile.
    const SessionLogEntry a{Uuid::random(),
                            Uuid::random(),
                            DeviceKind::mac,
                            makeUTCDate(2026, 1, 1),
                            makeUTCDate(2026, 1, 1, 0, 25),
                            BlockKind::focus,
                            Outcome::completed,
                            std::nullopt,
                            std::nullopt,
                            "Deep",
                            std::nullopt};
    SessionLogEntry b = a;
    EXPECT_EQ(a, b);
    b.id = Uuid::random();
    EXPECT_NE(a, b);
    // Starts again from an equal copy, because the changed id alone would make the next comparison
    // pass and hide a symbol that is not compared.
    b = a;
    b.blockSymbol = "brain";
    EXPECT_NE(a, b);
}
