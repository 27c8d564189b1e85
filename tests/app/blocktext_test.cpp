/*
 * Checks the English wording shown for a block: its one-line summary, its exercise, and the title
 * and rule of each mode. A summary case describes a block by the few properties that matter; the
 * helper turns that into a full profile, and the text is compared whole. Exercise cases need no
 * profile, as the text comes from the movement requirement alone. The tests share no changing
 * state, so cases can be added in any order.
 */
#include "content/blocktext.h"
#include "contenttexts.h"

using namespace orvane;
using namespace orvane::app;

using BlockTexts = EnglishTexts;

namespace {

// Holds what a case may vary. Designated initializers have to follow the order of declaration, so
// moving a field here breaks the cases below. An empty optional stays empty in the profile, which
// lets a case test the mode that is worked out when none is set.
struct BlockSpec {
    std::optional<BlockMode> mode{};
    std::optional<BlockRole> role{};
    std::optional<bool> closesWholeBlock{};
    std::optional<StepMedia::Kind> media{};
    int apps = 0;
    MovementRequirement movement = movement::TimerOnly{120};
};

Profile make(const BlockSpec &s) {
    Profile p;
    p.id = Uuid::random();
    p.name = "Block";
    p.mode = s.mode;
    p.role = s.role;
    p.closesWholeBlock = s.closesWholeBlock;
    if (s.media)
        p.media = StepMedia{*s.media, "clip"};
    // The names differ, app0, app1 and so on, so the number of entries equals s.apps.
    for (int i = 0; i < s.apps; ++i)
        p.macBundleIDs.insert("app" + std::to_string(i));
    p.movement = s.movement;
    return p;
}

constexpr auto video = StepMedia::Kind::video;
constexpr auto picture = StepMedia::Kind::image;

} // namespace

TEST_F(BlockTexts, SummaryPerEffectiveModeWithMediaSuffix) {
    struct Case {
        BlockSpec spec;
        const char *text;
    };
    // With neither mode nor role the text is that of onlyApps; rest reads as all apps open and
    // health as a closed screen. A closed screen names the exercise unless closesWholeBlock is
    // true. The media suffix appears for open and closed screens but not for the two app-list
    // modes.
    const Case cases[] = {
        {{.apps = 3}, "Only 3 apps"},
        {{.apps = 1}, "Only 1 app"},
        {{.mode = BlockMode::onlyApps, .media = picture, .apps = 2}, "Only 2 apps"},
        {{.mode = BlockMode::blockApps, .media = video, .apps = 4}, "4 apps blocked"},
        {{.mode = BlockMode::blockApps, .apps = 1}, "1 app blocked"},
        {{.mode = BlockMode::allApps, .media = picture}, "All apps open · picture"},
        {{.role = BlockRole::rest}, "All apps open"},
        {{.role = BlockRole::health}, "Screen closed until: stand up 120 s"},
        {{.role = BlockRole::health, .closesWholeBlock = true, .media = video},
         "Screen closed · video"},
        {{.mode = BlockMode::blockAll, .closesWholeBlock = false, .media = picture},
         "Screen closed until: stand up 120 s · picture"},
        {{.mode = BlockMode::blockAll, .movement = movement::Steps{40}},
         "Screen closed until: 40 steps"},
        {{.mode = BlockMode::mediaOnly}, "Choose a video or picture"},
        {{.mode = BlockMode::mediaOnly, .media = picture}, "Only the picture"},
        {{.mode = BlockMode::mediaOnly, .closesWholeBlock = false, .media = video},
         "Only the video"},
        // The mode wins over the role.
        {{.mode = BlockMode::allApps, .role = BlockRole::health}, "All apps open"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BlockText::summary(make(c.spec)), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(BlockTexts, ExerciseTexts) {
    struct Case {
        MovementRequirement requirement;
        const char *text;
    };
    // Counts are brought into the range of an int before they are put into the text: -3 becomes 0,
    // and 2 to the power of 40 becomes 2147483647. A count of 1 takes the singular.
    const Case cases[] = {
        {movement::TimerOnly{120}, "stand up 120 s"},
        {movement::PoseReps{Exercise::armsUp, 10}, "10 reps"},
        {movement::PoseReps{Exercise::sideBend, 1}, "1 rep"},
        {movement::Steps{200}, "200 steps"},
        {movement::LeaveFrame{30}, "walk away 30 s"},
        // Damaged counts never leave a raw placeholder.
        {movement::Steps{-3}, "0 steps"},
        {movement::PoseReps{Exercise::armsUp, std::int64_t{1} << 40}, "2147483647 reps"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(BlockText::exercise(c.requirement), QString::fromUtf8(c.text)) << c.text;
}

TEST_F(BlockTexts, ModeTitlesAndRules) {
    EXPECT_EQ(title(BlockMode::onlyApps), u"Only these apps"_qs);
    EXPECT_EQ(title(BlockMode::mediaOnly), u"Only a video or picture"_qs);
    EXPECT_EQ(rule(BlockMode::blockAll),
              u"The screen closes. Get up and move, or step away until the block ends."_qs);
    // Walks the whole enum, so a mode added without a title or rule fails here.
    for (BlockMode m : allCases<BlockMode>()) {
        EXPECT_FALSE(title(m).isEmpty());
        EXPECT_FALSE(rule(m).isEmpty());
    }
}
