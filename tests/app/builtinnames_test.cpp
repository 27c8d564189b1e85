/*
 * Checks the names made for the built-in blocks and for a focus-then-move timeline, comparing them
 * with literal English texts that hold because the shared fixture installs the English catalogue
 * first.
 */
#include "content/builtinnames.h"
#include "contenttexts.h"

#include "orvane/model/routine.h"

using namespace orvane;
using namespace orvane::app;

using BuiltIn = EnglishTexts;

TEST_F(BuiltIn, StarterBlocksTakeTheTranslatedNames) {
    const auto blocks = Profile::starterProfiles(BuiltInNames::starterProfiles());
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].name, "Coding");
    EXPECT_EQ(blocks[1].name, "Writing");
    EXPECT_EQ(blocks[2].name, "Reading");
}

TEST_F(BuiltIn, FocusThenMoveNameInsertsTheBlockNameAsTyped) {
    EXPECT_EQ(BuiltInNames::focusThenMove("Coding", 2), "Coding → Rest ×2 → Health");
    // Zero, like the -1 below, is printed as given: the count is neither clamped nor rejected.
    EXPECT_EQ(BuiltInNames::focusThenMove("Coding", 0), "Coding → Rest ×0 → Health");
    // Placeholders inside the user's name are not filled in again.
    EXPECT_EQ(BuiltInNames::focusThenMove("50%2 done %1", -1), "50%2 done %1 → Rest ×-1 → Health");
}
