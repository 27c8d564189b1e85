/*
 * Checks the fixed mood tables and the choice of a mood from phase and block, then how MoodVariety
 * picks a scene for a mood. MoodVariety remembers the last scene of a mood in QSettings and
 * compares each new draw with it, so most of its tests first store a value, then ask for a scene
 * and look at what was returned and written. A lambda given to the constructor replaces the draw
 * and makes the outcome exact. The date passed to scene stands for the phase: the same date means
 * the same phase.
 */
#include "content/mood.h"
#include "content/moodvariety.h"

#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <set>

using namespace orvane;
using namespace orvane::app;

namespace {

// The Profile fields that the currentMood cases vary. A field left out stays nullopt in the
// Profile, which lets a case tell "not set" from "set to false".
struct BlockSpec {
    std::optional<BlockMode> mode{};
    std::optional<BlockRole> role{};
    std::optional<bool> closesWholeBlock{};
    std::optional<StepMedia::Kind> media{};
};

Profile make(const BlockSpec &s) {
    Profile p;
    p.mode = s.mode;
    p.role = s.role;
    p.closesWholeBlock = s.closesWholeBlock;
    // Only the kind comes from the case; the clip name is filler.
    if (s.media)
        p.media = StepMedia{*s.media, "clip.mp4"};
    return p;
}

} // namespace

TEST(Mood, NamesBreathingAndSceneCounts) {
    // The scene counts matter further down: the wrapping and drawing tests rely on 3 scenes for
    // rest, 5 for away, 4 for move and 2 for done.
    struct Case {
        Mood mood;
        const char *name;
        bool breathes;
        std::size_t scenes;
    };
    for (Case c : {Case{Mood::idle, "idle", false, 3}, Case{Mood::focus, "focus", false, 1},
                   Case{Mood::rest, "rest", true, 3}, Case{Mood::away, "away", true, 5},
                   Case{Mood::move, "move", false, 4}, Case{Mood::media, "media", false, 1},
                   Case{Mood::done, "done", false, 2}, Case{Mood::paused, "paused", false, 1}}) {
        EXPECT_EQ(toString(c.mood), c.name);
        EXPECT_EQ(fromString<Mood>(c.name), c.mood);
        EXPECT_EQ(breathes(c.mood), c.breathes) << c.name;
        EXPECT_EQ(scenes(c.mood).size(), c.scenes) << c.name;
        EXPECT_EQ(look(c.mood), scenes(c.mood).front()) << c.name;
    }
    // Names are matched with their case, so a capital letter gives no mood.
    EXPECT_FALSE(fromString<Mood>("Rest"));
}

TEST(Mood, SceneTableSpotChecks) {
    const MoodLook &away4 = scenes(Mood::away)[4];
    EXPECT_EQ(away4.top, 0x1A1230u);
    EXPECT_EQ(away4.bottom, 0x2A1830u);
    EXPECT_EQ(away4.glows, (std::vector<std::uint32_t>{0xB86B8E, 0x5B4BB5}));
    EXPECT_EQ(away4.accent, 0xE4B9D0u);
    EXPECT_EQ(away4.motif, MoodLook::Motif::hills);
    const MoodLook &move0 = look(Mood::move);
    EXPECT_EQ(move0.glows.size(), 3u);
    EXPECT_DOUBLE_EQ(move0.glowOpacity, 0.7);
    EXPECT_DOUBLE_EQ(move0.drift, 12);
    EXPECT_DOUBLE_EQ(move0.anchorY, 1.02);
    EXPECT_EQ(move0.motif, MoodLook::Motif::ripples);
    EXPECT_DOUBLE_EQ(look(Mood::media).drift, 0);
    EXPECT_EQ(scenes(Mood::done)[1].motif, MoodLook::Motif::fireflies);
    EXPECT_EQ(scenes(Mood::idle)[2].top, 0x14102Au);
}

// An index counts modulo the number of scenes, and negative ones count from the end: 7 of 3 scenes
// gives 1, -1 of 5 gives 4. The smallest 64-bit value is a multiple of 4 and so gives 0; it also
// can't be negated without overflow, so wrapping by flipping the sign would break here.
TEST(Mood, LookWrapsAnyIndex) {
    EXPECT_EQ(look(Mood::rest, 7), scenes(Mood::rest)[1]);
    EXPECT_EQ(look(Mood::away, -1), scenes(Mood::away)[4]);
    EXPECT_EQ(look(Mood::away, 5), scenes(Mood::away)[0]);
    EXPECT_EQ(look(Mood::focus, -123), look(Mood::focus));
    EXPECT_EQ(look(Mood::move, std::numeric_limits<std::int64_t>::min()), scenes(Mood::move)[0]);
}

// The block matters only while a break is pending; the focus case has a block that closes
// everything and is still focus. For a pending break, mediaOnly gives media, blockAll gives away
// only with closesWholeBlock set to true, and the health role counts in place of blockAll only
// when no mode is set. Everything else is move.
TEST(Mood, CurrentMoodPerPhaseAndBlock) {
    const Profile focusBlock = make({.mode = BlockMode::onlyApps});
    struct Case {
        Phase phase;
        std::optional<BlockSpec> block;
        Mood mood;
        const char *what;
    };
    const Case cases[] = {
        {phase::Idle{}, std::nullopt, Mood::idle, "idle"},
        {phase::Focus{0}, BlockSpec{.mode = BlockMode::blockAll, .closesWholeBlock = true},
         Mood::focus, "focus"},
        {phase::FreeBreak{1}, std::nullopt, Mood::rest, "free break"},
        {phase::BreakVerified{1}, std::nullopt, Mood::done, "verified"},
        {phase::ReadyForNext{2}, std::nullopt, Mood::done, "ready"},
        {phase::Paused{resume::Focus{0, 30}}, std::nullopt, Mood::paused, "paused"},
        {phase::BreakPending{1}, std::nullopt, Mood::move, "pending, no block"},
        {phase::BreakPending{1}, BlockSpec{.mode = BlockMode::blockAll}, Mood::move,
         "blockAll without closesWholeBlock"},
        {phase::BreakPending{1}, BlockSpec{.mode = BlockMode::blockAll, .closesWholeBlock = false},
         Mood::move, "blockAll, closesWholeBlock false"},
        {phase::BreakPending{1}, BlockSpec{.mode = BlockMode::blockAll, .closesWholeBlock = true},
         Mood::away, "blockAll closing the whole block"},
        {phase::BreakPending{1}, BlockSpec{.role = BlockRole::health, .closesWholeBlock = true},
         Mood::away, "health role without mode"},
        {phase::BreakPending{1}, BlockSpec{.role = BlockRole::rest, .closesWholeBlock = true},
         Mood::move, "rest role without mode"},
        {phase::BreakPending{1},
         BlockSpec{.mode = BlockMode::allApps, .role = BlockRole::health, .closesWholeBlock = true},
         Mood::move, "a mode other than blockAll, health role"},
        {phase::BreakPending{1},
         BlockSpec{.mode = BlockMode::mediaOnly,
                   .closesWholeBlock = true,
                   .media = StepMedia::Kind::video},
         Mood::media, "mediaOnly"},
        {phase::BreakPending{1}, BlockSpec{.mode = BlockMode::mediaOnly}, Mood::media,
         "mediaOnly without media"},
    };
    for (const Case &c : cases) {
        // The Profile lives in a local because currentMood takes a pointer; no block is passed as
        // null.
        std::optional<Profile> block = c.block ? std::optional(make(*c.block)) : std::nullopt;
        EXPECT_EQ(currentMood(c.phase, block ? &*block : nullptr), c.mood) << c.what;
    }
    EXPECT_EQ(currentMood(phase::Focus{0}, &focusBlock), Mood::focus);
}

// The scene choice against a real settings file in a temporary folder.
class MoodVarietyTest : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure in SetUp keeps the test body from running, so no test goes on without
        // its folder.
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Orvane.conf")),
                                               QSettings::IniFormat);
    }
    Date at(int minute) const { return makeUTCDate(2026, 3, 2, 9, minute); }
    // Rereads the file as a later launch would.
    QVariant stored(Mood mood) {
        settings->sync();
        QSettings again(dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat);
        // A key that was never written comes back as an invalid QVariant, which is how a test
        // tells "nothing saved" from scene 0.
        return again.value(MoodVariety::settingsKey(mood));
    }

    // Declared before settings so that it is destroyed after it: QSettings may still write to the
    // file when it goes away, and the folder has to exist then.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
};

TEST_F(MoodVarietyTest, FirstBreakShowsBaseLookAndTheNextNeverRepeats) {
    MoodVariety variety(*settings);
    EXPECT_EQ(variety.scene(Mood::move, at(0)), 0);
    EXPECT_EQ(stored(Mood::move).toInt(), 0);
    int last = 0;
    std::set<int> seen;
    for (int i = 1; i < 200; ++i) {
        // The hours make each date differ from all earlier ones although the minutes repeat, so
        // each round is a new phase and draws again.
        const int s = variety.scene(Mood::move, at(i % 60) + std::chrono::hours(i));
        ASSERT_GE(s, 0);
        ASSERT_LT(s, 4);
        ASSERT_NE(s, last) << "break " << i;
        EXPECT_EQ(stored(Mood::move).toInt(), s);
        seen.insert(s);
        last = s;
    }
    // Catches a draw that never repeats itself but only moves between some of the four scenes.
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(MoodVarietyTest, OnePhaseKeepsOneSceneAndWritesOnce) {
    MoodVariety variety(*settings, [](int) { return 2; });
    // Stored after the constructor ran and still respected, so the last scene is read when a scene
    // is asked for. Without a stored value the first answer would be the base look, not the draw.
    settings->setValue(MoodVariety::settingsKey(Mood::away), 0);
    const int first = variety.scene(Mood::away, at(5));
    EXPECT_EQ(first, 2);
    // Someone else's write stays: asking again for the same phase writes nothing.
    settings->setValue(MoodVariety::settingsKey(Mood::away), 9);
    EXPECT_EQ(variety.scene(Mood::away, at(5)), 2);
    EXPECT_EQ(stored(Mood::away).toInt(), 9);
    // No start date is a phase of its own, equal only to another missing date.
    const int undated = variety.scene(Mood::away, std::nullopt);
    EXPECT_EQ(stored(Mood::away).toInt(), undated);
    // 9 is no scene of this mood, so finding it again proves that nothing was written in between.
    settings->setValue(MoodVariety::settingsKey(Mood::away), 9);
    EXPECT_EQ(variety.scene(Mood::away, std::nullopt), undated);
    EXPECT_EQ(stored(Mood::away).toInt(), 9);
}

// The app keeps its choices until it quits: the settings see none of them before the flush, the
// next phase still moves on from the kept scene, and the flush saves the last one of each mood.
TEST_F(MoodVarietyTest, KeptScenesReachTheSettingsWhenFlushed) {
    MoodVariety variety(
        *settings, [](int) { return 1; }, MoodVariety::Keep::untilFlushed);
    // With 0 stored, the draw of 1 is used at once. The next phase draws 1 again, which equals the
    // kept scene, and moves on to 2. Move has nothing stored and starts at 0. The flush then
    // writes 2 and 0.
    settings->setValue(MoodVariety::settingsKey(Mood::rest), 0);
    EXPECT_EQ(variety.scene(Mood::rest, at(0)), 1);
    EXPECT_EQ(stored(Mood::rest).toInt(), 0) << "kept, not yet in the settings";
    EXPECT_EQ(variety.scene(Mood::rest, at(1)), 2) << "the draw repeats the kept scene";
    EXPECT_EQ(variety.scene(Mood::move, at(1)), 0);
    EXPECT_FALSE(stored(Mood::move).isValid());
    variety.flush();
    EXPECT_EQ(stored(Mood::rest).toInt(), 2);
    EXPECT_EQ(stored(Mood::move).toInt(), 0);
    variety.flush();
    EXPECT_EQ(stored(Mood::rest).toInt(), 2) << "nothing new to save";
}

// A draw that hits the last scene takes the one after it, wrapping at the end: with three scenes 0
// gives 1, 1 gives 2 and 2 gives 0.
TEST_F(MoodVarietyTest, DrawEqualToTheLastSceneMovesOn) {
    for (int last : {0, 1, 2}) {
        MoodVariety variety(*settings, [last](int) { return last; });
        settings->setValue(MoodVariety::settingsKey(Mood::rest), last);
        EXPECT_EQ(variety.scene(Mood::rest, at(last)), (last + 1) % 3) << last;
    }
}

// A stored value that isn't a plain non-negative integer counts as nothing stored, so the result
// is 0 whatever the draw. The text "2" does count: a draw of 2 collides and becomes 3. A 9 is a
// valid number but equals no scene of move, so the draw stands, 0 or 3.
TEST_F(MoodVarietyTest, StoredValuesParsedStrictly) {
    struct Case {
        QVariant value;
        int draw;
        int scene;
        const char *what;
    };
    const Case cases[] = {
        {QVariant(), 3, 0, "nothing stored: base look"},
        {QVariant(u"two"_qs), 3, 0, "not a number"},
        {QVariant(u"2.5"_qs), 3, 0, "not an integer"},
        {QVariant(u"-1"_qs), 3, 0, "negative"},
        {QVariant(-1), 3, 0, "negative integer"},
        {QVariant(true), 3, 0, "a boolean"},
        {QVariant(u"99999999999999999999"_qs), 3, 0, "too long"},
        {QVariant(u"2"_qs), 2, 3, "text from the file, collides"},
        {QVariant(u"9"_qs), 0, 0, "beyond the scenes: never collides"},
        {QVariant(9), 3, 3, "beyond the scenes, as an integer"},
    };
    int minute = 0;
    for (const Case &c : cases) {
        MoodVariety variety(*settings, [&c](int n) {
            EXPECT_EQ(n, 4);
            return c.draw;
        });
        // The scene call of the round before left its own choice under this key.
        settings->remove(MoodVariety::settingsKey(Mood::move));
        if (c.value.isValid())
            settings->setValue(MoodVariety::settingsKey(Mood::move), c.value);
        EXPECT_EQ(variety.scene(Mood::move, at(minute++)), c.scene) << c.what;
    }
}

// Five moods have more than one scene, and each writes its key on first use. Nothing was stored
// for them, so they take the base look without a draw, and the failing lambda stays silent for
// them too.
TEST_F(MoodVarietyTest, SingleSceneMoodsNeverTouchTheSettings) {
    MoodVariety variety(*settings, [](int) -> int {
        ADD_FAILURE() << "no draw";
        return 0;
    });
    for (Mood m : {Mood::focus, Mood::media, Mood::paused})
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(variety.scene(m, at(i)), 0);
    EXPECT_TRUE(settings->allKeys().isEmpty());
    for (Mood m : {Mood::idle, Mood::rest, Mood::away, Mood::move, Mood::done})
        variety.scene(m, at(0));
    EXPECT_EQ(settings->allKeys().size(), 5);
    EXPECT_TRUE(settings->contains(u"moodScene.done"_qs));
}

TEST_F(MoodVarietyTest, AnUnusableDrawIsClamped) {
    MoodVariety variety(*settings, [](int) { return 17; });
    settings->setValue(MoodVariety::settingsKey(Mood::done), 1);
    // 17 is far beyond the two scenes of done. The answer has to be a real scene other than the
    // stored 1, which leaves 0.
    EXPECT_EQ(variety.scene(Mood::done, at(1)), 0);
}

TEST_F(MoodVarietyTest, ANewProcessMayPickAgainButNeverTheStoredScene) {
    {
        MoodVariety first(*settings, [](int) { return 1; });
        first.scene(Mood::idle, at(0));
        EXPECT_EQ(first.scene(Mood::idle, at(1)), 1);
    }
    // Asks for the same date as the last call above, but a new object doesn't know that phase. It
    // sees only the stored 1, and its draw of 1 moves on to 2.
    MoodVariety relaunched(*settings, [](int) { return 1; });
    EXPECT_EQ(relaunched.scene(Mood::idle, at(1)), 2);
}
