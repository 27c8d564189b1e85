// The report of a date range: the look of each row by what the library still holds.
#include "controller_support.h"

#include "orvane/store/jsonstore.h"

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Builds one log record. A given block id goes into both profileID and blockID; without one the
// profileID is random and blockID stays empty, so the record points at no seeded profile.
SessionLogEntry entry(BlockKind kind, std::optional<Uuid> block, Date start, int seconds,
                      std::optional<std::string> name = {},
                      std::optional<std::string> symbol = {}) {
    SessionLogEntry e;
    e.id = Uuid::random();
    e.profileID = block.value_or(Uuid::random());
    e.blockID = block;
    e.kind = kind;
    e.startedAt = start;
    e.endedAt = start + std::chrono::seconds(seconds);
    e.blockName = std::move(name);
    e.blockSymbol = std::move(symbol);
    return e;
}

} // namespace

TEST(BlockReport, RowsTakeTheLiveBlockElseTheRecordElseTheKind) {
    ControllerRig rig;
    Profile live = Profile::block(BlockMode::onlyApps, "Writing now", "pencil", 25, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    live.color = "teal";
    rig.seed({live}, {});
    const Date from = at(0, 0);
    // The start of a record decides, not its overlap with the range: the one that begins a second
    // before the range runs almost 900 s into it and still gets no row. A start equal to the end
    // is outside too.
    const Date to = at(23, 0);
    const Uuid gone = Uuid::random();
    const Uuid goneUnnamed = Uuid::random();
    // The five kept records stand in start order, and the wanted rows follow it. The first carries
    // another name and symbol than the live block, so it shows that the library wins. Tea has a
    // recorded name but no symbol, so each of the two falls back by itself.
    const std::vector<SessionLogEntry> log{
        entry(BlockKind::focus, live.id, at(8, 0), 600, "Writing then", "book"),
        entry(BlockKind::focus, gone, at(9, 0), 500, "Old block", "star"),
        entry(BlockKind::focus, goneUnnamed, at(10, 0), 400),
        entry(BlockKind::shortBreak, std::nullopt, at(11, 0), 300),
        entry(BlockKind::freeBreak, std::nullopt, at(12, 0), 200, "Tea"),
        // Left out: before the range, at its end, and of no length.
        entry(BlockKind::focus, Uuid::random(), at(0, 0) - std::chrono::seconds(1), 900),
        entry(BlockKind::focus, Uuid::random(), to, 900),
        entry(BlockKind::focus, Uuid::random(), at(13, 0), 0),
    };
    // The records go to disk before the launch, so they are there whenever the controller first
    // reads the log.
    ASSERT_TRUE(
        JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString()).save(log));
    SessionController &c = rig.launch();

    const std::vector<BlockReportRow> rows = c.blockReport(from, to);
    // The loop below indexes want by row number, so a different count has to stop the test here.
    ASSERT_EQ(rows.size(), 5u);
    struct Want {
        const char *name;
        const char *symbol;
        const char *swatch;
    };
    const std::vector<Want> want{{"Writing now", "pencil", "teal"},
                                 {"Old block", "star", "slate"},
                                 {"Deleted block", "laptopcomputer", "slate"},
                                 {"Move", "figure.walk", "coral"},
                                 {"Tea", "cup.and.saucer.fill", "green"}};
    for (size_t i = 0; i < rows.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(rows[i].name, QString::fromUtf8(want[i].name));
        EXPECT_EQ(rows[i].symbol, QString::fromUtf8(want[i].symbol));
        EXPECT_EQ(rows[i].swatch.key, QString::fromUtf8(want[i].swatch));
    }
    EXPECT_EQ(rows[0].total.seconds, 600);
    EXPECT_TRUE(c.blockReport(at(23, 30), at(23, 45)).empty());
}
