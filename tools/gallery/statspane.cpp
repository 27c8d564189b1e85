// The weekly report tab in both appearances, over a controller on the tests' fakes: a filled
// week, the week before, an older week named by its dates, and an empty current week with its
// "Start timeline".
#include "app/controller_support.h"
#include "app/palette_support.h"

#include "report/statspane.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QDir>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Both ids come from the block, so the entry counts the block as its own profile. The end is
// derived from the start, so a negative length would put it before the start. Name and symbol are
// copied here, but no colour is.
SessionLogEntry run(BlockKind kind, const Profile &block, Date start, int minutes) {
    SessionLogEntry e;
    e.id = Uuid::random();
    e.profileID = block.id;
    e.blockID = block.id;
    e.kind = kind;
    e.startedAt = start;
    e.endedAt = start + std::chrono::minutes(minutes);
    e.blockName = block.name;
    e.blockSymbol = block.symbol;
    return e;
}

} // namespace

// Every picture gets its own rig, launched only once the calendar, profiles and stored files are
// in place. The pane is then sized, shown, stepped back by clicks and grabbed. Four shots in two
// appearances add 8 to the caller's count.
void galleryStatsPane(const QDir &out, int &written) {
    const Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 50, {},
                                        movement::TimerOnly{60}, std::nullopt, false);
    Profile write = Profile::block(BlockMode::blockApps, "Writing", "pencil", 25, {},
                                   movement::TimerOnly{60}, std::nullopt, false);
    // Set before seeding, since the seeded profile is the only place this colour is handed over.
    write.color = "teal";
    const Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 10, {},
                                        movement::TimerOnly{60}, std::nullopt, false);
    const Profile tea = Profile::block(BlockRole::rest, "Tea", "cup.and.saucer.fill", 10,
                                       movement::TimerOnly{60}, std::nullopt);
    // Only deep and walk are steps here; write and tea are seeded and logged but stand outside the
    // routine.
    const Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                      {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)},
                                      true, Strictness::gentle);
    std::vector<SessionLogEntry> log;
    // Monday 14 to Friday 18 December 2026, and one day of the week before.
    for (unsigned d = 14; d <= 18; ++d) {
        // Focus grows by ten minutes a day: the 14th gives 50 + 0 = 50, the 18th gives 50 + 40 =
        // 90.
        const int extra = static_cast<int>(d - 14) * 10;
        log.push_back(run(BlockKind::focus, deep, makeUTCDate(2026, 12, d, 8), 50 + extra));
        log.push_back(run(BlockKind::moveBreak, walk, makeUTCDate(2026, 12, d, 9), 10));
        // Even dates only, so writing falls on the 14th, 16th and 18th.
        if (d % 2 == 0)
            log.push_back(run(BlockKind::focus, write, makeUTCDate(2026, 12, d, 10), 45));
        log.push_back(run(BlockKind::freeBreak, tea, makeUTCDate(2026, 12, d, 11), 15));
    }
    // With weeks starting on Monday, the 9th lies in the week of the 7th, one step back, and the
    // 2nd in the week of 30 November, two steps back.
    log.push_back(run(BlockKind::focus, deep, makeUTCDate(2026, 12, 9, 8), 90));
    log.push_back(run(BlockKind::focus, write, makeUTCDate(2026, 12, 2, 8), 30));

    struct Shot {
        const char *name;
        std::int64_t back; // clicks on "Previous week"
        bool empty;
    };
    for (const Shot &s : {Shot{"filled", 0, false}, Shot{"last-week", 1, false},
                          Shot{"dated", 2, false}, Shot{"empty", 0, true}}) {
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteFor(a));
            // The pane below keeps to this rig's controller, so the rig is declared first and
            // destroyed last.
            ControllerRig rig;
            rig.calendar = *Calendar::named("Europe/Berlin", std::chrono::Monday);
            rig.seed({deep, write, walk, tea}, {day});
            if (!s.empty)
                (void)JSONStore<std::vector<SessionLogEntry>>(rig.file("log.json").toStdString())
                    .save(log);
            // Attempts are stored for the empty shot too; only the session log is left out there.
            std::vector<BlockedAttempt> tries;
            for (int i = 0; i < 4; ++i)
                tries.push_back({Uuid::random(), makeUTCDate(2026, 12, 15, 9, i),
                                 "org.example.game", "Game", std::nullopt});
            (void)JSONStore<std::vector<BlockedAttempt>>(rig.file("attempts.json").toStdString())
                .save(tries);
            rig.launch();
            rig.controller->select(day);
            StatsPane pane(*rig.controller);
            // A fixed locale keeps the pictures independent of the machine's own settings.
            pane.setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
            pane.resize(1000, s.empty ? 560 : 1000);
            pane.show();
            for (std::int64_t i = 0; i < s.back; ++i)
                pane.previousButton()->click();
            // No event loop runs here, so pending layout and paint work is handled before the
            // grab.
            QCoreApplication::processEvents();
            pane.grab().save(
                out.filePath(QStringLiteral("statspane-%1-%2.png")
                                 .arg(QLatin1String(s.name),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++written;
        }
    }
}
