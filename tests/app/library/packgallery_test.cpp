// The ready-made sets over a controller on real files, offscreen: its rules as tables, and the
// gallery adding packs over the starter library that a first launch writes to disk.
#include "library_support.h"

#include "content/timeformat.h"
#include "library/packgallery.h"
#include "theme/motion.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"

#include "orvane/store/jsonstore.h"

#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <limits>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Checks the ready-made sets at two levels. The PackRules tests call the free functions on small
// packs and libraries built by the helpers, with no controller or widgets. The PackGalleryTest
// tests open a real gallery over a controller and follow an add from the button to the callback,
// the footer, the controller's library and the file on disk. A gallery test has to launch the rig,
// after any seeding, before it calls open(), because the gallery is built on the rig's controller.
Profile namedBlock(const char *name, std::int64_t minutes) {
    Profile p = Profile::block(BlockMode::onlyApps, name, "star", 25, {}, movement::TimerOnly{60},
                               std::nullopt, false);
    p.focusMinutes = minutes;
    return p;
}

// A timeline with a fresh id and no steps, enough for rules that compare timelines by name.
Routine named(const char *name) {
    return Routine::make(Uuid::random(), name, "list.bullet", {}, true, Strictness::gentle);
}

PersonaPack packOf(std::vector<Profile> blocks, std::vector<PersonaPack::Timeline> timelines) {
    PersonaPack p;
    p.id = "test";
    p.blocks = std::move(blocks);
    p.timelines = std::move(timelines);
    return p;
}

TEST(PackRules, AddedWhenEveryTimelineNameIsInTheLibraryExactly) {
    const PersonaPack two = packOf(
        {}, {{"Morning", "sun", "amber", true, {}}, {"Evening", "moon", "indigo", false, {}}});
    // The last row shows that neither the library's order nor its other timelines matter; the
    // second shows that having only part of the pack is not enough.
    struct Case {
        std::vector<Routine> library;
        bool expected;
    } cases[] = {
        {{}, false},
        {{named("Morning")}, false},
        {{named("Morning"), named("Evening")}, true},
        {{named("morning"), named("Evening")}, false}, // letter case counts
        {{named("Evening"), named("Other"), named("Morning")}, true},
    };
    for (const Case &k : cases)
        EXPECT_EQ(isAdded(two, k.library), k.expected);
    EXPECT_TRUE(isAdded(packOf({namedBlock("X", 5)}, {}), {})); // no timelines: added
}

TEST(PackRules, APackBlockWinsAndLengthsCountEveryStepWithNegativesAsZero) {
    // Both sides have a block named Focus, with 25 and 50 minutes, so the ids and the sums below
    // tell which one was taken.
    const Profile packFocus = namedBlock("Focus", 25);
    const Profile libraryFocus = namedBlock("Focus", 50);
    const Profile libraryTea = namedBlock("Tea", 5);
    const PersonaPack pack = packOf({packFocus, namedBlock("Broken", -30)}, {});
    const std::vector<Profile> library{libraryFocus, libraryTea};
    EXPECT_EQ(blockNamed("Focus", pack, library)->id, packFocus.id);
    EXPECT_EQ(blockNamed("Tea", pack, library)->id, libraryTea.id);
    EXPECT_EQ(blockNamed("None", pack, library), nullptr);

    // Worked through: Focus, Tea, Focus is 25 + 5 + 25 = 55, where the library's Focus would give
    // 105. A step that names no block adds nothing, and Broken's -30 counts as 0, which leaves
    // Tea's 5.
    struct Case {
        std::vector<std::string> steps;
        std::int64_t expected;
    } cases[] = {
        {{}, 0},
        {{"Focus", "Tea", "Focus"}, 55},
        {{"Focus", "Nobody"}, 25},
        {{"Broken", "Tea"}, 5},
    };
    for (const Case &k : cases)
        EXPECT_EQ(packMinutes(k.steps, pack, library), k.expected);

    // The sum stops at the largest value. Adding the two lengths plainly would overflow a signed
    // integer, which is undefined behaviour in C++.
    const PersonaPack huge =
        packOf({namedBlock("Huge", std::numeric_limits<std::int64_t>::max())}, {});
    EXPECT_EQ(packMinutes({"Huge", "Huge"}, huge, {}), std::numeric_limits<std::int64_t>::max());
}

class PackGalleryTest : public ::testing::Test {
protected:
    // The motion settings are static and outlast a test, so TearDown has to put both back.
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
    }
    // The gallery goes first, while the controller it was built on still exists and the motion
    // settings are still the test's own.
    void TearDown() override {
        gallery.reset();
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }
    SessionController &c() { return *rig.controller; }
    // Each call builds a new gallery and destroys the one before, so pointers to the old one's
    // widgets are dead afterwards. The recorded calls are not cleared and add up over the whole
    // test.
    PackGallery &open() {
        gallery = std::make_unique<PackGallery>(c());
        gallery->onAdded = [this](const std::vector<Routine> &r) { calls.push_back(r); };
        gallery->open();
        rig.settle();
        return *gallery;
    }
    // Gives the number of packs, one past the last valid index, when no pack has this id.
    std::size_t indexOf(const std::string &id) {
        const auto &all = PersonaPack::all();
        for (std::size_t i = 0; i < all.size(); ++i)
            if (all[i].id == id)
                return i;
        return all.size();
    }

    ControllerRig rig;
    std::unique_ptr<PackGallery> gallery;
    std::vector<std::vector<Routine>> calls;
};

TEST_F(PackGalleryTest, AddsAPackOverTheStarterLibraryOnDisk) {
    rig.launch(); // a first launch: the starter library is written
    ASSERT_FALSE(c().routines().empty());
    open();
    EXPECT_EQ(gallery->focusedIndex(), 0u);
    EXPECT_TRUE(gallery->rows()[0]->focused());
    EXPECT_TRUE(gallery->rows()[0]->isChecked());
    EXPECT_TRUE(gallery->footerMessage()->isHidden());
    EXPECT_EQ(gallery->size(), QSize(860, 600));

    // A pack none of whose timelines the library has.
    std::size_t fresh = PersonaPack::all().size();
    // Asks for more than a pack that is not yet added: one with some timelines present would also
    // pass that, but would add fewer than its full count and break the sums below. If no pack
    // fits, fresh stays at the end value and the assertion stops the test.
    for (std::size_t i = 0; i < PersonaPack::all().size(); ++i) {
        const PersonaPack &p = PersonaPack::all()[i];
        if (std::none_of(p.timelines.begin(), p.timelines.end(), [&](const auto &t) {
                return std::any_of(c().routines().begin(), c().routines().end(),
                                   [&](const Routine &r) { return r.name == t.name; });
            })) {
            fresh = i;
            break;
        }
    }
    ASSERT_LT(fresh, PersonaPack::all().size());
    const PersonaPack &pack = PersonaPack::all()[fresh];
    QTest::mouseClick(gallery->rows()[fresh], Qt::LeftButton);
    EXPECT_EQ(gallery->focusedIndex(), fresh);
    EXPECT_FALSE(gallery->rows()[fresh]->added());
    ASSERT_TRUE(gallery->addButton()->isEnabled());
    const std::size_t before = c().routines().size();
    QTest::mouseClick(gallery->addButton(), Qt::LeftButton);
    rig.settle();

    ASSERT_EQ(calls.size(), 1u);
    ASSERT_EQ(calls[0].size(), pack.timelines.size());
    // The callback hands over the new timelines in the pack's own order.
    for (std::size_t i = 0; i < pack.timelines.size(); ++i)
        EXPECT_EQ(calls[0][i].name, pack.timelines[i].name);
    EXPECT_EQ(c().routines().size(), before + pack.timelines.size());
    EXPECT_EQ(gallery->footerMessage()->text(),
              QStringLiteral("Added %1 timelines").arg(pack.timelines.size()));
    EXPECT_TRUE(gallery->rows()[fresh]->added());
    EXPECT_FALSE(gallery->addButton()->isEnabled());
    EXPECT_EQ(gallery->focusedIndex(), fresh);

    // Saves may still be pending after the add, so the file is read only once they are done.
    c().waitForPendingSaves();
    auto stored = JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString()).load();
    // Both the load's outcome and the value inside it are checked, since the lines below
    // dereference twice.
    ASSERT_TRUE(stored && *stored);
    EXPECT_EQ((**stored).size(), c().routines().size());
    EXPECT_EQ((**stored).back().name, pack.timelines.back().name);

    // Focusing another pack keeps the count; an add that makes nothing reports it.
    gallery->focus(fresh == 0 ? 1 : 0);
    gallery->focus(fresh);
    EXPECT_FALSE(gallery->footerMessage()->isHidden());
    // Called directly because the Add button is disabled for a pack that is already added.
    gallery->addFocused();
    EXPECT_EQ(gallery->footerMessage()->text(), QStringLiteral("Already in your library"));
    // The callback runs even when nothing was made, with an empty list.
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_TRUE(calls[1].empty());

    // Done closes it; a new showing starts at the first pack with no messages.
    QTest::mouseClick(gallery->doneButton(), Qt::LeftButton);
    EXPECT_FALSE(gallery->isVisible());
    open();
    EXPECT_EQ(gallery->focusedIndex(), 0u);
    EXPECT_EQ(gallery->lastAdded(pack.id), std::nullopt);
}

TEST_F(PackGalleryTest, APackWithOneTimelinePresentAddsTheOtherAndShowsWhatYouHave) {
    // A library holding one of the developer pack's timelines and one of its blocks by name.
    const PersonaPack &dev = PersonaPack::all()[indexOf("developer")];
    ASSERT_GE(dev.timelines.size(), 2u);
    // The copy keeps the pack block's name but takes a new id and a length of 99, so the checks
    // below can tell the library's block from the pack's.
    Profile mine = dev.blocks.front();
    mine.id = Uuid::random();
    mine.focusMinutes = 99;
    rig.seed({mine}, {named(dev.timelines.front().name.c_str())});
    rig.launch();
    open();
    gallery->focus(indexOf("developer"));
    const auto *have = gallery->detail()->findChild<QLabel *>(QStringLiteral("youHaveIt"));
    ASSERT_TRUE(have);
    // The smallest of the text styles, under the caption of the block's length beside it.
    EXPECT_EQ(have->font().pixelSize(), textFont(TextStyle::caption2).pixelSize());
    EXPECT_LT(have->font().pixelSize(), textFont(TextStyle::caption).pixelSize());
    // The card lengths are the pack's own blocks, not the library's 99 minutes.
    const auto lengths =
        gallery->detail()->findChildren<QLabel *>(QStringLiteral("packTimelineLength"));
    ASSERT_EQ(lengths.size(), static_cast<qsizetype>(dev.timelines.size()));
    // The expected length is worked out with an empty library, so only the pack's own blocks can
    // count towards it.
    EXPECT_EQ(lengths[0]->text(), durationText(packMinutes(dev.timelines[0].steps, dev, {})));
    gallery->addFocused();
    // One of the pack's timelines was seeded by name, so the add makes one fewer than the pack
    // holds.
    EXPECT_EQ(gallery->footerMessage()->text(),
              QStringLiteral("Added %1 timelines").arg(dev.timelines.size() - 1));
    // The timeline made from a name the library has uses the library's block.
    for (const Routine &r : c().routines())
        for (const RoutineStep &s : r.steps) {
            // Steps are found by title, which matches the block's name, and the id then shows
            // whose block the step points to.
            if (s.title == mine.name) {
                EXPECT_EQ(s.blockID, mine.id);
            }
        }
}

TEST_F(PackGalleryTest, EscapeClosesIt) {
    rig.launch();
    open();
    ASSERT_TRUE(gallery->isVisible());
    QTest::keyClick(gallery.get(), Qt::Key_Escape);
    EXPECT_FALSE(gallery->isVisible());
}

} // namespace
