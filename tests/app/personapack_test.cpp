/*
 * Checks the ready-made persona packs as fixed data. The catalogue is read through all(), which
 * must give the same packs in the same order with unchanged block ids, while a named maker such as
 * student() builds a pack with new ids. The other tests walk from packs to their blocks and
 * timelines: step names must resolve inside their own pack, and a table pins the app count, mode,
 * length and sound of chosen blocks. Equality is checked separately, because it looks at the pack
 * id alone.
 */
#include "content/personapack.h"

#include <gtest/gtest.h>

#include <map>

using namespace orvane;
using namespace orvane::app;

TEST(PersonaPack, CatalogueHoldsEightPacksInOrderWithStableIds) {
    const auto &all = PersonaPack::all();
    std::vector<std::string> ids;
    for (const auto &p : all)
        ids.push_back(p.id);
    // Comparing whole vectors makes the order count as well as the ids, so moving a pack within
    // the catalogue fails here too.
    EXPECT_EQ(ids, (std::vector<std::string>{"student", "office", "developer", "athlete", "creator",
                                             "writer", "sprints", "language"}));
    EXPECT_EQ(PersonaPack::all()[0].blocks[0].id, all[0].blocks[0].id) << "same ids on every read";
    EXPECT_NE(PersonaPack::student().blocks[0].id, all[0].blocks[0].id) << "a fresh read is new";
}

TEST(PersonaPack, EveryStepNamesABlockOfItsOwnPack) {
    for (const auto &p : PersonaPack::all()) {
        // A count other than two is reported, but the steps of that pack are still checked.
        EXPECT_EQ(p.timelines.size(), 2u) << p.id;
        for (const auto &t : p.timelines)
            for (const auto &step : t.steps) {
                // Steps refer to blocks by name, not by id, so renaming a block means renaming it
                // in the timelines of the same pack.
                bool found = false;
                for (const auto &b : p.blocks)
                    found = found || b.name == step;
                EXPECT_TRUE(found) << p.id << ": " << step;
            }
    }
}

// App counts as listed per block, so log lines that count apps read the same everywhere.
TEST(PersonaPack, BlocksKeepTheirAppCountsModesAndSounds) {
    struct Row {
        const char *pack;
        const char *block;
        std::size_t apps;
        BlockMode mode;
        std::int64_t minutes;
        const char *startSound; // "" for none
    } rows[] = {
        {"student", "Lecture", 11, BlockMode::onlyApps, 25, "start_piano"},
        {"student", "Test yourself", 4, BlockMode::onlyApps, 20, "start_chime"},
        {"student", "Homework", 8, BlockMode::blockApps, 45, "start_digital"},
        {"student", "Rest", 0, BlockMode::allApps, 5, ""},
        {"student", "Walk", 0, BlockMode::blockAll, 5, "start_birds"},
        {"office", "Email and chats", 10, BlockMode::onlyApps, 20, "work_start"},
        {"office", "Main task", 11, BlockMode::blockApps, 25, "start_digital"},
        {"developer", "Focused coding", 14, BlockMode::onlyApps, 90, "start_digital"},
        {"developer", "Code review", 15, BlockMode::onlyApps, 30, "work_start"},
        {"developer", "Coffee break", 0, BlockMode::allApps, 10, "start_pour"},
        {"athlete", "Game analysis", 7, BlockMode::onlyApps, 30, "start_drum"},
        {"athlete", "Training plan", 4, BlockMode::onlyApps, 15, "start_digital"},
        {"athlete", "Workout video", 0, BlockMode::mediaOnly, 20, "start_whistle"},
        {"creator", "Create", 8, BlockMode::onlyApps, 50, "start_piano"},
        {"writer", "Write", 7, BlockMode::onlyApps, 45, "start_piano"},
        {"writer", "Edit", 12, BlockMode::onlyApps, 25, "work_start"},
        {"sprints", "Small reward", 0, BlockMode::allApps, 5, "health_done"},
        {"language", "Vocabulary", 7, BlockMode::onlyApps, 15, "start_chime"},
    };
    // The map points at packs inside the list that all() returns, so that list has to outlive the
    // loop; a list returned by value would leave the pointers dangling.
    std::map<std::string, const PersonaPack *> byId;
    for (const auto &p : PersonaPack::all())
        byId[p.id] = &p;
    for (const auto &r : rows) {
        const Profile *block = nullptr;
        for (const auto &b : byId.at(r.pack)->blocks)
            if (b.name == r.block)
                block = &b;
        // The lines below dereference the pointer, so a missing block has to end the test here.
        ASSERT_NE(block, nullptr) << r.block;
        EXPECT_EQ(block->macBundleIDs.size(), r.apps) << r.block;
        EXPECT_EQ(block->blockMode(), r.mode) << r.block;
        EXPECT_EQ(block->minutes(), r.minutes) << r.block;
        // A block without a start sound reads as "", which is how the student pack's Rest row
        // matches.
        EXPECT_EQ(block->startSound.value_or(""), r.startSound) << r.block;
        EXPECT_EQ(block->role, impliedRole(r.mode)) << r.block;
        EXPECT_TRUE(block->closesWholeBlock.has_value()) << r.block;
        EXPECT_FALSE(block->media.has_value()) << r.block;
    }
}

TEST(PersonaPack, EqualityIsById) {
    PersonaPack a = PersonaPack::student();
    PersonaPack b = PersonaPack::office();
    // The two packs still differ in their blocks; sharing the id is enough to make them equal.
    b.id = a.id;
    EXPECT_EQ(a, b);
    EXPECT_NE(PersonaPack::student(), PersonaPack::office());
}
