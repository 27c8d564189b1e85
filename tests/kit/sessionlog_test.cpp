// The log as the app holds it gives back exactly the entries put in, reads and writes the same
// file as a list of entries, gives the same statistics, and its copies stay as they were.
#include "datafile.h"
#include "samples.h"

#include "orvane/model/sessionlog.h"
#include "orvane/stats/stats.h"
#include "orvane/store/jsonstore.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <limits>
#include <random>
#include <span>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

using namespace orvane;

namespace {

using orvane::testing::dataFile;

// Goes through the log's iterators, so that iteration is checked separately from entries() and
// operator[].
std::vector<SessionLogEntry> asList(const SessionLog &log) {
    std::vector<SessionLogEntry> out;
    for (const SessionLogEntry &e : log)
        out.push_back(e);
    return out;
}

// Entries that share some of their values and differ in others, as a real log's do, with
// renamed blocks, texts that are empty rather than absent, and the outermost dates.
std::vector<SessionLogEntry> variedLog(std::size_t n, unsigned seed = 7) {
    // The seed fixes the picks but not the values from Uuid::random(), so two calls with the same
    // seed still give different lists. Keep the returned list and compare against that one.
    std::mt19937 random(seed);
    // Gives 0 to count - 1; count must not be zero, since it is the divisor.
    const auto pick = [&](std::size_t count) { return static_cast<std::size_t>(random() % count); };
    const std::vector<Uuid> profiles = {samples::codingID, samples::walkID, Uuid::random()};
    // "figure.walk" is also among the symbols, so one text can turn up in both fields, even within
    // one entry.
    const std::vector<std::optional<std::string>> names = {
        std::nullopt, "", "Deep work", "Writing the report, with a name past sixteen letters",
        "figure.walk"};
    const std::vector<std::optional<std::string>> symbols = {std::nullopt, "", "figure.walk",
                                                             "chevron.left.forwardslash.chevron"};
    // An absent result, a result with no values and a result of zeros are three different things
    // and must come back as such. The last one holds both ends of the 64-bit range, which leaves
    // no spare number to stand for "absent".
    const std::vector<std::optional<MovementResult>> movements = {
        std::nullopt,
        MovementResult{},
        MovementResult{3, std::nullopt, std::nullopt},
        MovementResult{std::nullopt, 500, 60},
        MovementResult{0, 0, 0},
        MovementResult{std::numeric_limits<std::int64_t>::min(), std::nullopt,
                       std::numeric_limits<std::int64_t>::max()}};
    std::vector<SessionLogEntry> out;
    // Each start is 1400 to 2299 seconds after the one before, or 5000 seconds earlier, so the
    // list is not sorted by time and code under test can't count on that.
    Date t = makeUTCDate(2026, 3, 28, 22);
    for (std::size_t i = 0; i < n; ++i) {
        SessionLogEntry e;
        e.id = Uuid::random();
        e.profileID = profiles[pick(profiles.size())];
        e.device = pick(4) == 0 ? DeviceKind::iPhone : DeviceKind::mac;
        e.startedAt = t;
        // The length runs from -300 to 2699 seconds, so some entries end before they start.
        e.endedAt = addSeconds(t, static_cast<double>(pick(3000)) - 300);
        // Only the values 0 to 4 are drawn for kind and outcome; an enumerator numbered higher
        // would not appear until the count is raised.
        e.kind = static_cast<BlockKind>(pick(5));
        e.outcome = static_cast<Outcome>(pick(5));
        e.movement = movements[pick(movements.size())];
        // About a third of the entries keep no block ID. The others draw from the profile IDs, so
        // the same Uuid can be in both fields.
        if (pick(3) != 0)
            e.blockID = profiles[pick(profiles.size())];
        e.blockName = names[pick(names.size())];
        e.blockSymbol = symbols[pick(symbols.size())];
        out.push_back(e);
        // Now and then the clock was set back.
        t = addSeconds(t, pick(10) == 0 ? -5000.0 : 1400.0 + static_cast<double>(pick(900)));
    }
    // The two extreme dates go to different entries and different fields, which is why a shorter
    // list is left without them.
    if (n >= 2) {
        out[0].startedAt = firstStorableDate;
        out[1].endedAt = lastStorableDate;
    }
    return out;
}

} // namespace

TEST(SessionLog, GivesBackEveryEntryAsItWasPutIn) {
    struct Case {
        const char *name;
        std::vector<SessionLogEntry> entries;
    } cases[] = {
        {"none", {}},
        {"the stored sample", samples::log()},
        {"varied", variedLog(300)},
        // Past the first block of records.
        {"long", variedLog(9000, 11)},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        const SessionLog log(c.entries);
        ASSERT_EQ(log.size(), c.entries.size());
        EXPECT_EQ(log.empty(), c.entries.empty());
        EXPECT_EQ(log, c.entries);
        EXPECT_EQ(log.entries(), c.entries);
        EXPECT_EQ(asList(log), c.entries);
        // A stride of 97 keeps the long case quick and lands at shifting places within the blocks
        // of records: indices 4074 and 4171 fall on either side of 4096, where the second block
        // starts.
        for (std::size_t i = 0; i < c.entries.size(); i += 97)
            EXPECT_EQ(log[i], c.entries[i]) << i;
        if (!c.entries.empty()) {
            EXPECT_EQ(log.front(), c.entries.front());
            EXPECT_EQ(log.back(), c.entries.back());
        }
    }
}

TEST(SessionLog, EntriesThatDifferInOneValueStayApart) {
    // The sample's first entry must have a block name and a movement, because both are
    // dereferenced below.
    const SessionLogEntry base = samples::log()[0];
    // Entry 0 stays equal to base and each of the other six changes one field, so a log that
    // merged nearly equal entries would give back the wrong one.
    std::vector<SessionLogEntry> entries(7, base);
    entries[1].blockName.reset();
    entries[2].blockName = "";
    entries[3].blockSymbol = *base.blockName; // the name of one as the symbol of another
    entries[4].blockID = samples::walkID;
    entries[5].movement->seconds.reset();
    entries[6].profileID = samples::walkID;
    const SessionLog log(entries);
    EXPECT_EQ(log, entries);

    // Both copies grow to eight entries and differ only in the last one's outcome, so comparing
    // sizes or the common start is not enough to tell them apart. The last check then compares
    // logs of different length.
    SessionLog other = log;
    SessionLogEntry changed = base;
    changed.outcome = Outcome::skipped;
    other.push_back(changed);
    SessionLog same = log;
    same.push_back(base);
    EXPECT_NE(other, same);
    EXPECT_FALSE(other == log);
}

// A copy is what a save writes on another thread while the log goes on: appends to either side,
// new blocks and movement results among them, must not show in the other.
TEST(SessionLog, CopiesStayAsTheyWereWhileEitherSideAppends) {
    // 4095 entries leave one free place in the first block of 4096, so the next append still goes
    // into a block that the copies may share.
    const std::vector<SessionLogEntry> first = variedLog(4095, 1);
    const std::vector<SessionLogEntry> more = variedLog(3, 2);
    SessionLog log(first);
    const SessionLog before = log;
    SessionLog sibling = log;

    SessionLogEntry renamed = more[0];
    renamed.blockName = "A name no entry had";
    renamed.movement = MovementResult{987, 654, 321};
    log.push_back(renamed); // fills the first block of records
    log.push_back(more[1]); // starts the second
    // This entry takes index 4095, just as the renamed one does in log; each side must keep its
    // own entry there.
    sibling.push_back(more[2]);

    EXPECT_EQ(before, first);
    std::vector<SessionLogEntry> expected = first;
    expected.push_back(renamed);
    expected.push_back(more[1]);
    EXPECT_EQ(log, expected);
    std::vector<SessionLogEntry> expectedSibling = first;
    expectedSibling.push_back(more[2]);
    EXPECT_EQ(sibling, expectedSibling);

    // What a log is moved out of is an empty log that takes entries again.
    const SessionLog taken = std::move(sibling);
    EXPECT_EQ(taken, expectedSibling);
    EXPECT_TRUE(sibling.empty());
    sibling.push_back(more[0]);
    EXPECT_EQ(sibling, std::vector<SessionLogEntry>{more[0]});
}

TEST(SessionLog, ACopyReadsWholeOnAnotherThreadWhileTheLogAppends) {
    const std::vector<SessionLogEntry> first = variedLog(4000, 3);
    SessionLog log(first);
    const SessionLog copy = log;
    // Written only by the reader thread until join(), and read here only after it, so it needs no
    // lock.
    std::vector<SessionLogEntry> read;
    std::thread reader([&] {
        for (int pass = 0; pass < 5; ++pass)
            read = asList(copy);
    });
    std::vector<SessionLogEntry> later = variedLog(3000, 4);
    for (std::size_t i = 0; i < later.size(); ++i) {
        // Brings in 50 new names, "Renamed 0" to "Renamed 49", each used 60 times, so the log
        // keeps taking on new texts as well as records while the copy is being read.
        later[i].blockName = "Renamed " + std::to_string(i % 50);
        log.push_back(later[i]);
    }
    // Comes before the checks because read is not settled until the thread ends, and because
    // destroying a std::thread that was not joined ends the program.
    reader.join();
    EXPECT_EQ(read, first);
    EXPECT_EQ(log.size(), first.size() + later.size());
    EXPECT_EQ(log.back(), later.back());
}

// ---------------------------------------------------------------------------------------
// The stored form: the same file, byte for byte, and the same errors.

TEST(SessionLog, WritesTheFileAListOfItsEntriesWrites) {
    for (const auto &entries :
         {samples::log(), variedLog(500, 5), std::vector<SessionLogEntry>{}}) {
        const auto list = encodeJSON(entries);
        const auto held = encodeJSON(SessionLog(entries));
        ASSERT_TRUE(list && held);
        EXPECT_EQ(*held, *list);
    }
    // Agreement between the two writers would not notice both changing alike; the stored file
    // fixes the format itself.
    EXPECT_EQ(*encodeJSON(SessionLog(samples::log())), dataFile("log.json"));
}

TEST(SessionLog, ReadsEveryLogFileAsAListOfEntriesReadsIt) {
    // Covers an empty list, a top level that is not a list, and elements of the wrong type or
    // without their keys. Nothing here says which texts must fail, only that both readers agree.
    std::vector<std::string> texts = {"[]", "{}", "[null]", "[1]", R"([{"id": 1}])"};
    for (const char *file :
         {"log.json", "older-writer-log.json", "null-optional-and-unknown-keys-log.json",
          "two-values-log.json", "required-key-missing-log.json", "unknown-case-name-log.json",
          "date-with-fraction-log.json", "integer-beyond-int64-log.json"})
        texts.push_back(dataFile(file));
    texts.push_back(*encodeJSON(variedLog(200, 6)));
    for (const std::string &text : texts) {
        SCOPED_TRACE(text.substr(0, 80));
        const auto list = decodeJSON<std::vector<SessionLogEntry>>(text);
        const auto held = decodeJSON<SessionLog>(text);
        // Must stop on a mismatch, since the branch below takes the value or the error from both
        // results after asking only one.
        ASSERT_EQ(held.has_value(), list.has_value());
        if (list) {
            EXPECT_EQ(*held, *list);
        } else {
            EXPECT_EQ(held.error().kind, list.error().kind);
            EXPECT_EQ(held.error().pathText(), list.error().pathText());
            EXPECT_EQ(held.error().message, list.error().message);
        }
    }
}

TEST(SessionLog, SavesAndLoadsThroughItsStore) {
    // The random part of the name keeps test runs at the same time out of each other's folder.
    const auto folder =
        std::filesystem::temp_directory_path() / ("orvane-sessionlog-" + Uuid::random().toString());
    std::filesystem::create_directories(folder);
    const JSONStore<SessionLog> store(folder / "log.json");
    // The result has two layers: the outer one tells whether loading worked, the inner one whether
    // there was a file. A missing file is a success with nothing in it.
    const auto none = store.load();
    ASSERT_TRUE(none);
    EXPECT_FALSE(none->has_value());

    const auto entries = variedLog(5000, 8);
    ASSERT_TRUE(store.save(SessionLog(entries)));
    const auto loaded = store.load();
    ASSERT_TRUE(loaded && *loaded);
    EXPECT_EQ(**loaded, entries);
    // Reads the file the log was saved to as a plain list, so the two types can stand in for each
    // other on disk.
    const auto readAsList = JSONStore<std::vector<SessionLogEntry>>(store.url()).load();
    ASSERT_TRUE(readAsList && *readAsList);
    EXPECT_EQ(**readAsList, entries);
    std::filesystem::remove_all(folder);
}

// ---------------------------------------------------------------------------------------
// The statistics.

TEST(SessionLog, GivesTheStatisticsAListOfItsEntriesGives) {
    const auto berlin = Calendar::named("Europe/Berlin", std::chrono::Monday);
    ASSERT_TRUE(berlin);
    // The calendars differ in time zone and in first weekday, so day and week edges fall in
    // different places. The entries begin at 22:00 UTC on 28 March 2026, three hours before
    // Berlin's clocks go forward.
    for (const Calendar &calendar : {*berlin, Calendar::utc(std::chrono::Sunday)}) {
        const std::vector<SessionLogEntry> entries = variedLog(6000, 9);
        const SessionLog log(entries);
        // The span only borrows from entries, which has to outlive it.
        const std::span<const SessionLogEntry> list(entries);
        EXPECT_EQ(Stats::summarize(log, calendar), Stats::summarize(list, calendar));
        // The last moment is half an hour after Berlin's clocks go back, when 02:30 comes for the
        // second time that night. It is also later than every start: 6000 steps of at most 2299
        // seconds are under 160 days.
        for (const Date now : {entries[10].startedAt, entries[3000].endedAt,
                               entries.back().startedAt, makeUTCDate(2026, 10, 25, 1, 30)}) {
            SCOPED_TRACE(formatISO8601(now));
            EXPECT_EQ(Stats::summary(now, log, calendar), Stats::summary(now, list, calendar));
            EXPECT_EQ(Stats::streak(log, now, calendar), Stats::streak(list, now, calendar));
            EXPECT_EQ(Stats::overview(log, now, calendar), Stats::overview(list, now, calendar));
            const Date from = Stats::weekStart(now, calendar);
            // Thirty times 86400 seconds, not thirty calendar days: from midnight in Berlin on 19
            // October it reaches 23:00 on 17 November, so the range may end within a day.
            const Date to = addSeconds(from, 30 * 86400.0);
            EXPECT_EQ(Stats::byBlock(log, from, to, calendar),
                      Stats::byBlock(list, from, to, calendar));
        }
    }
}
