/*
 * Checks how a broken store file is put aside under a ".broken" name so that its contents survive.
 * Each case lays out a temporary folder, calls setAside once, then compares the reported way and
 * path with what is really on disk. A plain file is copied and stays in place, a folder is moved,
 * and a separate test covers the case where neither can be done.
 */
#include "orvane/store/setaside.h"

#include "tempfolder.h"

#include "rulename.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

using namespace orvane;
namespace fs = std::filesystem;

namespace {

// The stream is a temporary, so the text is flushed and closed when the statement ends and can be
// read back at once. An existing file is overwritten.
void write(const fs::path &p, const std::string &text) {
    std::ofstream(p, std::ios::binary) << text;
}

// A file that cannot be opened reads as an empty string, so a missing copy shows up as a mismatch
// with the expected text.
std::string read(const fs::path &p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct SetAsideCase {
    const char *rule;
    // What is in the folder before: the file itself and what lies beside it.
    bool fileIsFolder;
    std::vector<std::string> folders;
    std::vector<std::string> plainFiles;
    SetAside::How how;
    std::string copy;

    // GoogleTest finds this by argument lookup and prints the rule instead of the raw bytes of the
    // case.
    friend void PrintTo(const SetAsideCase &c, std::ostream *os) { *os << c.rule; }
};

// Only folders make a name taken; an older plain copy is replaced. In the third case the first
// name and "-2" are folders, so the search stops at "-3" although a plain file is there.
const SetAsideCase setAsideCases[] = {
    {"a broken file is copied beside itself",
     false,
     {},
     {},
     SetAside::How::copied,
     "profiles.broken.json"},
    {"an older plain copy is replaced",
     false,
     {},
     {"profiles.broken.json"},
     SetAside::How::copied,
     "profiles.broken.json"},
    {"a folder in the copy's place is kept and the next free name taken",
     false,
     {"profiles.broken.json", "profiles.broken-2.json"},
     {"profiles.broken-3.json"},
     SetAside::How::copied,
     "profiles.broken-3.json"},
    {"a folder in the file's place is moved aside",
     true,
     {},
     {},
     SetAside::How::moved,
     "profiles.broken.json"},
};

class SetAsideRules : public ::testing::TestWithParam<SetAsideCase> {};

TEST_P(SetAsideRules, keepsTheBrokenFileSafe) {
    const SetAsideCase &c = GetParam();
    orvane::testing::TempFolder folder;
    const fs::path file = folder.path() / "profiles.json";
    if (c.fileIsFolder) {
        fs::create_directory(file);
        write(file / "inside", "kept");
    } else {
        write(file, "{ broken");
    }
    // Each folder gets a file of its own, so the check at the end can tell a folder that was kept
    // from one that was emptied or replaced.
    for (const std::string &name : c.folders) {
        fs::create_directory(folder.path() / name);
        write(folder.path() / name / "inside", "kept");
    }
    for (const std::string &name : c.plainFiles)
        write(folder.path() / name, "older copy");

    const SetAside result = setAside(file);
    EXPECT_EQ(result.how, c.how) << c.rule;
    EXPECT_EQ(result.copy, folder.path() / c.copy) << c.rule;
    // A move leaves nothing at the old place, while a copy must leave the original unchanged too.
    if (c.fileIsFolder) {
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(read(result.copy / "inside"), "kept");
    } else {
        EXPECT_EQ(read(file), "{ broken");
        EXPECT_EQ(read(result.copy), "{ broken");
    }
    // A folder in the way is never emptied.
    for (const std::string &name : c.folders)
        EXPECT_EQ(read(folder.path() / name / "inside"), "kept") << name;
}

INSTANTIATE_TEST_SUITE_P(Store, SetAsideRules, ::testing::ValuesIn(setAsideCases),
                         test::ruleName<SetAsideCase>);

TEST(SetAside, aFileThatCanBeNeitherCopiedNorMovedIsStuck) {
    orvane::testing::TempFolder folder;
    // Nothing there to copy or move: the caller must not write over the place either.
    const SetAside result = setAside(folder.path() / "gone" / "profiles.json");
    EXPECT_EQ(result.how, SetAside::How::stuck);
    // The first candidate name is still reported although nothing was written there, so callers
    // have to look at how before using the path.
    EXPECT_EQ(result.copy, folder.path() / "gone" / "profiles.broken.json");
}

} // namespace
