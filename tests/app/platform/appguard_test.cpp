// The guard's rules against a desktop in memory and a clock that moves only when told.
#include "platform/guard/appguard.h"
#include "platform/guard/guardfactory.h"

#include "fakes/fakeworkspace.h"
#include "fakes/logtail.h"
#include "fakes/manualtimers.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane::app;
using orvane::app::testing::FakeWorkspace;
using orvane::app::testing::LogTail;
using orvane::app::testing::ManualTimers;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Call = FakeWorkspace::Call;

namespace {

// The pids of the desktop every test starts from.
constexpr qint32 code = 11, firefox = 12, slack = 13, files = 14, agent = 15, own = 4242;

// Builds a block with a new random id on each call, so two blocks with the same lists still count
// as different profiles. Passing nullopt as the mode gives a block that stores none.
orvane::Profile block(std::optional<orvane::BlockMode> mode, std::set<std::string> ids,
                      std::string name = "Focus") {
    orvane::Profile p;
    p.id = orvane::Uuid::random();
    p.name = std::move(name);
    p.mode = mode;
    p.macBundleIDs = std::move(ids);
    return p;
}

// Wires one guard to the fake desktop, the manual clock and the log. The desktop starts empty and
// no block is applied, so each test first adds its apps and then calls apply. Members are
// destroyed in reverse order, which takes the guard down before the log and the clock.
class GuardTest : public ::testing::Test {
protected:
    GuardTest() : log(LogArea::blocking) {
        auto w = std::make_unique<FakeWorkspace>();
        // The raw pointer is taken before ownership moves into the guard; afterwards it is the
        // tests' way to change the desktop and raise its notifications.
        ws = w.get();
        clock = std::make_shared<ManualTimers>();
        guard = std::make_unique<AppGuard>(std::move(w), log.log(), clock);
        guard->onBlocked = [this](const BlockedTry &t) { reports.push_back(t); };
    }

    // code, firefox (also known as "firefox"), slack, a file manager, a tray agent and this
    // process under an id that no block lists.
    void standardDesktop() {
        ws->add(code, QStringLiteral("code"));
        ws->add(firefox, QStringLiteral("firefox-esr")).aliases = {QStringLiteral("firefox")};
        ws->add(slack, QStringLiteral("slack"));
        ws->add(files, QStringLiteral("org.gnome.Nautilus"));
        ws->add(agent, QStringLiteral("tracker-agent"), false);
        ws->add(own, QStringLiteral("orvane-dev"));
    }

    // Reads the desktop's own state, so an app that the user hid counts here just like one that
    // the guard hid.
    std::set<qint32> hiddenPids() const {
        std::set<qint32> out;
        for (const WorkspaceApp &a : ws->apps)
            if (a.hidden)
                out.insert(a.pid);
        return out;
    }

    LogTail log; // first in, last out: the guard writes to it until it is gone
    // Owned by the guard, so it must not be used after guard.reset().
    FakeWorkspace *ws;
    std::shared_ptr<ManualTimers> clock;
    std::unique_ptr<AppGuard> guard;
    std::vector<BlockedTry> reports;
};

// --- Which apps a block hides, and the line it logs ------------------------------------------

struct ApplyCase {
    const char *label;
    // GoogleTest finds this by argument type and prints the label in failure messages instead of
    // the raw bytes of the struct.
    friend void PrintTo(const ApplyCase &c, std::ostream *os) { *os << c.label; }
    orvane::Profile profile;
    std::set<qint32> hidden;
    QString line;
};

class GuardApplyTest : public GuardTest, public ::testing::WithParamInterface<ApplyCase> {};

// Only the first message is compared, because the lines for the apps being hidden come after the
// Apply line.
TEST_P(GuardApplyTest, HidesWhatTheBlockDoesNotAllow) {
    standardDesktop();
    guard->apply(GetParam().profile);
    EXPECT_TRUE(guard->isActive());
    EXPECT_EQ(hiddenPids(), GetParam().hidden);
    const QStringList lines = log.messages();
    // first() needs a non-empty list, so a silent guard has to stop the test here.
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_EQ(lines.first(), GetParam().line);
}

using M = orvane::BlockMode;
// The expected sets hold neither the tray agent nor the file manager nor this process, whatever
// the block lists. In "onlyApps", for example, pids 11 to 15 and 4242 run and the list names code
// (11), which leaves just 12 and 13 hidden. Listed ids are logged in byte order, so "Beta" comes
// before "alpha", and ids that match no running app are still logged.
INSTANTIATE_TEST_SUITE_P(
    Rules, GuardApplyTest,
    ::testing::Values(
        ApplyCase{"onlyApps",
                  block(M::onlyApps, {"code"}, "Coding"),
                  {firefox, slack},
                  QStringLiteral(R"(Apply "Coding": allow only ["code"] + system apps)")},
        // Only the always-allowed apps and this process stay usable.
        ApplyCase{"onlyAppsEmpty",
                  block(M::onlyApps, {}, "Deep"),
                  {code, firefox, slack},
                  QStringLiteral(R"(Apply "Deep": allow only [] + system apps)")},
        // The file manager is taken off the deny list: no block can hide it.
        ApplyCase{"blockAppsKeepsAlwaysAllowed",
                  block(M::blockApps, {"slack", "org.gnome.Nautilus"}, "Social"),
                  {slack},
                  QStringLiteral(R"(Apply "Social": block only ["slack"])")},
        ApplyCase{"blockAppsEmptyName",
                  block(M::blockApps, {"slack"}, ""),
                  {slack},
                  QStringLiteral(R"(Apply "": block only ["slack"])")},
        // A block without a stored mode goes by its allow list, whatever its role.
        ApplyCase{"noModeRest",
                  [] {
                      // The role is set after block() returns because the helper has no parameter
                      // for it.
                      auto p = block(std::nullopt, {"code"});
                      p.role = orvane::BlockRole::rest;
                      return p;
                  }(),
                  {firefox, slack},
                  QStringLiteral(R"(Apply "Focus": allow only ["code"] + system apps)")},
        ApplyCase{"allAppsModeStillAllowList",
                  block(M::allApps, {"code", "slack"}),
                  {firefox},
                  QStringLiteral(R"(Apply "Focus": allow only ["code", "slack"] + system apps)")},
        // The made-up block of "block all apps": no name, no apps, no mode.
        ApplyCase{"blockAll",
                  block(std::nullopt, {}, ""),
                  {code, firefox, slack},
                  QStringLiteral(R"(Apply "all apps": allow only [] + system apps)")},
        // Aliases name the app too, in both modes.
        ApplyCase{"allowByAlias",
                  block(M::onlyApps, {"firefox"}),
                  {code, slack},
                  QStringLiteral(R"(Apply "Focus": allow only ["firefox"] + system apps)")},
        ApplyCase{"denyByAlias",
                  block(M::blockApps, {"firefox"}),
                  {firefox},
                  QStringLiteral(R"(Apply "Focus": block only ["firefox"])")},
        ApplyCase{"listSorted",
                  block(M::blockApps, {"zeta", "alpha", "Beta"}),
                  {},
                  QStringLiteral(R"(Apply "Focus": block only ["Beta", "alpha", "zeta"])")}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(GuardTest, AppsWithoutIdAndBackgroundAgentsAreNeverHidden) {
    standardDesktop();
    ws->add(20, QString()); // an ordinary window whose app nothing names
    // The agent is named on a deny list first and then missing from an empty allow list, so either
    // mode would pick it if background apps were not left out.
    guard->apply(block(M::blockApps, {"tracker-agent"}));
    guard->apply(block(M::onlyApps, {}));
    ws->userActivates(agent);
    ws->userActivates(20);
    // Three seconds cover both re-checks after a try and two sweeps, so the later passes are held
    // to the same rule.
    clock->advance(3);
    EXPECT_EQ(ws->count(Call::hide, agent), 0);
    EXPECT_EQ(ws->count(Call::hide, 20), 0);
    EXPECT_THAT(reports, IsEmpty());
}

TEST_F(GuardTest, HideLinesNameTheAppOnceUnlessItIsActive) {
    standardDesktop();
    // Slack is in front when the block starts, which is why its line below says active true while
    // firefox's says false.
    ws->frontPid = slack;
    guard->apply(block(M::onlyApps, {"code"}));
    ws->find(firefox)->hidden = false; // shows itself again while not in front
    clock->advance(1.5);               // the sweep hides it again, without a new line
    EXPECT_EQ(ws->count(Call::hide, firefox), 2);
    // ElementsAre accepts exactly these lines, so the second hide of firefox, counted just above,
    // must have added none.
    EXPECT_THAT(log.messages(),
                ElementsAre(QStringLiteral(R"(Apply "Focus": allow only ["code"] + system apps)"),
                            QStringLiteral("Hide firefox-esr (pid 12, active false)"),
                            QStringLiteral("Hide slack (pid 13, active true)")));
}

// --- Blocked tries and their report limit ----------------------------------------------------

struct RateCase {
    const char *label;
    friend void PrintTo(const RateCase &c, std::ostream *os) { *os << c.label; }
    // Delays add up: {0, 1.5, 0.6} means tries at 0, 1.5 and 2.1 seconds after the block starts.
    std::vector<std::pair<double, qint32>> tries; // seconds after the previous try, app
    std::vector<qint32> reported;
};

class GuardRateTest : public GuardTest, public ::testing::WithParamInterface<RateCase> {};

TEST_P(GuardRateTest, ReportsEachAppAtMostEveryTwoSeconds) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    for (const auto &[delay, pid] : GetParam().tries) {
        // The clock moves before the try, so each delay lies in front of its own app. Sweeps and
        // re-checks that fall due on the way run too, and they must not add reports.
        clock->advance(delay);
        ws->userActivates(pid);
    }
    std::vector<qint32> got;
    for (const BlockedTry &t : reports)
        got.push_back(t.pid);
    EXPECT_EQ(got, GetParam().reported);
}

// A report needs more than two seconds since the last one for that app. With tries at 0, 1 and 2
// seconds the third is exactly two seconds after the first and stays silent, while 2.1 seconds is
// enough. In "appsLimitedApart" slack is tried at 0 and 1.0 and firefox at 0.5, so firefox is
// reported but slack's second try is not.
INSTANTIATE_TEST_SUITE_P(
    Limit, GuardRateTest,
    ::testing::Values(
        RateCase{"threeTriesOneSecondApart", {{0, slack}, {1, slack}, {1, slack}}, {slack}},
        RateCase{"exactlyTwoSecondsApart", {{0, slack}, {2.0, slack}}, {slack}},
        RateCase{"afterTwoPointOne", {{0, slack}, {2.1, slack}}, {slack, slack}},
        // The limit runs from the last reported try, not the last try.
        RateCase{"fromLastReported", {{0, slack}, {1.5, slack}, {0.6, slack}}, {slack, slack}},
        RateCase{"appsLimitedApart", {{0, slack}, {0.5, firefox}, {0.5, slack}}, {slack, firefox}},
        RateCase{"allowedAppsAreNoTries", {{0, code}, {0, files}, {0, own}}, {}}),
    [](const auto &p) { return std::string(p.param.label); });

TEST_F(GuardTest, ReportCarriesTheAppAndTheBlock) {
    standardDesktop();
    // Kept in a variable because its random id is compared with the one in the report.
    const orvane::Profile p = block(M::blockApps, {"firefox"});
    guard->apply(p);
    ws->userActivates(firefox);
    // Indexing an empty vector is undefined, so the count must hold before the fields are read.
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].pid, firefox);
    // The block lists the alias "firefox", but the report carries the app's main id.
    EXPECT_EQ(reports[0].appId, QStringLiteral("firefox-esr"));
    EXPECT_EQ(reports[0].appName, QStringLiteral("App firefox-esr"));
    EXPECT_EQ(reports[0].profileId, p.id);
}

// --- Re-checks after a try -------------------------------------------------------------------

TEST_F(GuardTest, RechecksAtAQuarterAndOneSecondCatchAnAppThatShowsItselfAgain) {
    standardDesktop();
    ws->frontPid = code;
    guard->apply(block(M::onlyApps, {"code"}));
    ws->userActivates(slack);
    ws->frontPid = code; // the hand-off went through
    // Takes the recorded calls away, so the counts below start from zero and leave out the hides
    // made by apply and by the try itself.
    ws->takeCalls();

    ws->find(slack)->hidden = false; // slack maps its window again by itself
    // The steps stop just short of each deadline and then reach it: 0.24 + 0.01 = 0.25 s, then
    // 0.25 + 0.74 + 0.01 = 1.0 s. The sweep is not due until 1.5 s, so both hides come from the
    // re-checks.
    clock->advance(0.24);
    EXPECT_EQ(ws->count(Call::hide, slack), 0);
    clock->advance(0.01);
    EXPECT_EQ(ws->count(Call::hide, slack), 1);

    ws->find(slack)->hidden = false;
    clock->advance(0.74);
    EXPECT_EQ(ws->count(Call::hide, slack), 1);
    clock->advance(0.01);
    EXPECT_EQ(ws->count(Call::hide, slack), 2);
    // Both re-checks are one-shot timers, and a re-check that has to hide the app does not
    // schedule another.
    EXPECT_EQ(clock->pendingOnce(), 0u);
}

TEST_F(GuardTest, RechecksHideAnAppThatKeepsTheFocusAgain) {
    // No other app exists, not even a file manager, so slack stays active after it is hidden.
    // Being active alone must make the re-checks hide it again, since its hidden flag is never
    // cleared here.
    ws->add(slack, QStringLiteral("slack")); // nothing to hand the focus to
    guard->apply(block(M::onlyApps, {}));
    ws->userActivates(slack);
    ws->takeCalls();
    clock->advance(0.25); // hidden, yet still active
    EXPECT_EQ(ws->count(Call::hide, slack), 1);
    clock->advance(0.75);
    EXPECT_EQ(ws->count(Call::hide, slack), 2);
}

TEST_F(GuardTest, RechecksLeaveAloneWhatNoLongerNeedsHiding) {
    standardDesktop();
    ws->frontPid = code;
    guard->apply(block(M::onlyApps, {"code"}));

    ws->userActivates(slack);
    ws->frontPid = code;
    // In allow-list mode this has to make slack an allowed app, so the re-checks already waiting
    // must look at the lists as they are when they run, not as they were at the try.
    guard->allow(QStringLiteral("slack")); // let through: no longer blocked
    ws->userActivates(firefox);
    ws->frontPid = code;
    ws->quit(firefox); // quits before the re-checks
    ws->takeCalls();
    ws->find(slack)->hidden = false;
    // 1.2 s passes both re-checks at 0.25 and 1.0 s but stays short of the sweep at 1.5 s, so a
    // hide here could come only from a re-check.
    clock->advance(1.2);
    EXPECT_EQ(ws->count(Call::hide, slack), 0);
    EXPECT_EQ(ws->count(Call::hide, firefox), 0);

    ws->add(30, QStringLiteral("gimp"));
    ws->userActivates(30);
    ws->frontPid = code;
    // Clearing shows gimp again, and that call is dropped on the next line; what remains to be
    // seen is whether the waiting re-checks still act.
    guard->clear();
    ws->takeCalls();
    ws->find(30)->hidden = false;
    clock->advance(1.2);
    EXPECT_THAT(ws->calls, IsEmpty()); // cleared guard: re-checks do nothing
}

TEST_F(GuardTest, RechecksDoNothingOnceTheGuardIsGone) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->userActivates(slack);
    guard.reset(); // nothing may call into a dead guard
    // The clock is shared and outlives the guard, so timers left in it can still fire now. The
    // test has no value to compare: it passes if nothing touches the destroyed guard or the
    // desktop that went with it.
    clock->advance(3);
    SUCCEED();
}

// --- Focus hand-off --------------------------------------------------------------------------

struct HandOffCase {
    const char *label;
    friend void PrintTo(const HandOffCase &c, std::ostream *os) { *os << c.label; }
    // The flags are applied in this order before slack is tried, so hiding or quitting `code`
    // happens after it has become the last allowed app.
    bool reachAllowedFirst; // the user was in `code` before trying slack
    bool allowedHidden;     // ... and `code` is hidden by now
    bool allowedQuit;       // ... or has quit
    bool fileManagerRuns;
    // Empty means that no app may be activated at all.
    std::optional<qint32> activated;
};

class GuardHandOffTest : public GuardTest, public ::testing::WithParamInterface<HandOffCase> {};

TEST_P(GuardHandOffTest, FocusGoesToTheLastAllowedAppElseAFileManagerElseNobody) {
    const HandOffCase &c = GetParam();
    ws->add(code, QStringLiteral("code"));
    ws->add(slack, QStringLiteral("slack"));
    if (c.fileManagerRuns)
        ws->add(files, QStringLiteral("thunar"));
    ws->add(own, QStringLiteral("orvane-dev"));
    guard->apply(block(M::onlyApps, {"code"}));
    // In the "nobody" case this process is the only one reached before slack, and there must still
    // be no activation.
    ws->userActivates(own); // this app is never where the focus goes
    if (c.reachAllowedFirst)
        ws->userActivates(code);
    if (c.allowedHidden)
        ws->find(code)->hidden = true;
    if (c.allowedQuit)
        ws->quit(code);
    // apply has already hidden slack, so its calls are dropped; the single hide expected at the
    // end belongs to the try.
    ws->takeCalls();

    ws->userActivates(slack);
    std::vector<qint32> activated;
    for (const Call &call : ws->calls)
        if (call.kind == Call::activate)
            activated.push_back(call.pid);
    if (c.activated)
        EXPECT_THAT(activated, ElementsAre(*c.activated));
    else
        EXPECT_THAT(activated, IsEmpty());
    EXPECT_EQ(ws->count(Call::hide, slack), 1);
}

// In "lastAllowedHidden" pid 11 was reached but is hidden when slack is tried, so the focus goes
// to the file manager, pid 14. "noneReached" has `code` running and allowed, yet it is passed over
// because the user never was in it.
INSTANTIATE_TEST_SUITE_P(
    HandOff, GuardHandOffTest,
    ::testing::Values(HandOffCase{"lastAllowed", true, false, false, true, code},
                      HandOffCase{"lastAllowedHidden", true, true, false, true, files},
                      HandOffCase{"lastAllowedQuit", true, false, true, true, files},
                      HandOffCase{"noneReached", false, false, false, true, files},
                      HandOffCase{"nobody", false, false, false, false, std::nullopt}),
    [](const auto &p) { return std::string(p.param.label); });

// --- The sweep -------------------------------------------------------------------------------

TEST_F(GuardTest, SweepRunsEveryOneAndAHalfSecondsAndHidesWhatWasMissed) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    // The next lines index the list, so exactly one repeating timer must exist first.
    ASSERT_EQ(clock->repeating().size(), 1u);
    EXPECT_DOUBLE_EQ(clock->repeating()[0].interval, 1.5);
    EXPECT_DOUBLE_EQ(clock->repeating()[0].tolerance, 0.3);
    ws->takeCalls();

    ws->add(40, QStringLiteral("steam")); // launched without a notification
    // 1.49 s is just before the sweep, which shows that nothing else has noticed the new app; the
    // last 0.01 s brings the sweep itself.
    clock->advance(1.49);
    EXPECT_EQ(ws->count(Call::hide, 40), 0);
    clock->advance(0.01);
    EXPECT_EQ(ws->count(Call::hide, 40), 1);
}

TEST_F(GuardTest, SweepHidesAHiddenAppThatIsStillActiveAgain) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->frontPid = slack; // hidden, yet still holding the focus
    // Reading the messages also empties the log, so the lines written by apply do not appear in
    // the comparison below.
    log.messages();
    clock->advance(1.5);
    // One hide comes from apply and one from the sweep, as the recorded calls were not taken in
    // between. An active app is logged again each time, unlike one that shows itself in the
    // background.
    EXPECT_EQ(ws->count(Call::hide, slack), 2);
    EXPECT_THAT(log.messages(), ElementsAre(QStringLiteral("Hide slack (pid 13, active true)")));
}

TEST_F(GuardTest, SweepUnhidesAHiddenFrontmostAllowedApp) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->find(code)->hidden = true;
    ws->frontPid = code;
    ws->takeCalls();
    clock->advance(1.5);
    // The app already has the front, so it is only shown; an extra activate call would fail the
    // match.
    EXPECT_THAT(ws->calls, ElementsAre(Call{Call::unhide, code}));
}

TEST_F(GuardTest, SweepMovesTheFocusOffAHiddenFrontmostBlockedApp) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->userActivates(code); // reached: the last allowed app
    ws->frontPid = slack;    // hidden slack ends up in front without being active
    // Parts being in front from being active. If slack were active too, the sweep would hide it
    // again, as in the test of the still active app, instead of only moving the focus.
    ws->activePid = 0;
    ws->takeCalls();
    log.messages();
    clock->advance(1.5);
    EXPECT_THAT(ws->calls, ElementsAre(Call{Call::activate, code}));
    EXPECT_THAT(log.messages(), IsEmpty()); // nothing hidden, nothing logged
}

TEST_F(GuardTest, SweepLeavesThisAppAloneWhenItIsHiddenInFront) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->find(own)->hidden = true;
    ws->frontPid = own;
    ws->takeCalls();
    clock->advance(1.5);
    // An allowed app in this position would be shown again, but the guard makes no call for its
    // own process.
    EXPECT_THAT(ws->calls, IsEmpty());
}

// --- A second block while one is active ------------------------------------------------------

TEST_F(GuardTest, ApplyingASecondBlockSwitchesListsWithoutNewObserversOrTimer) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    EXPECT_EQ(hiddenPids(), (std::set<qint32>{firefox, slack}));
    // Three connections to the desktop and one repeating timer serve an active guard; applying
    // again must reuse them, or each notification would be handled twice.
    EXPECT_EQ(ws->connections, 3);
    ws->takeCalls();

    guard->apply(block(M::onlyApps, {"firefox"}));
    EXPECT_EQ(ws->count(Call::unhide, firefox), 1); // the second block allows it
    EXPECT_EQ(ws->count(Call::unhide, slack), 0);   // still blocked: stays hidden
    EXPECT_EQ(hiddenPids(), (std::set<qint32>{code, slack}));
    EXPECT_EQ(ws->connections, 3);
    EXPECT_EQ(clock->repeating().size(), 1u);

    // Changing from an allow list to a deny list has to show code, which the second block had
    // hidden, while slack stays hidden under all three blocks.
    guard->apply(block(M::blockApps, {"slack"})); // into deny mode
    EXPECT_EQ(hiddenPids(), (std::set<qint32>{slack}));
    EXPECT_EQ(ws->connections, 3);
    EXPECT_EQ(clock->repeating().size(), 1u);
}

// --- Clearing --------------------------------------------------------------------------------

TEST_F(GuardTest, ClearShowsOnlyWhatTheGuardHidAndSkipsAppsThatQuit) {
    standardDesktop();
    ws->find(slack)->hidden = true; // hidden by the user before the block
    guard->apply(block(M::onlyApps, {"code"}));
    ws->add(31, QStringLiteral("gimp"));
    ws->userActivates(31);
    ws->quit(31); // hidden by the guard, then quit
    ws->takeCalls();
    log.messages();

    guard->clear();
    // Gimp has quit and slack was already hidden by the user, so firefox is the one app left to
    // show.
    EXPECT_THAT(ws->calls, ElementsAre(Call{Call::unhide, firefox}));
    EXPECT_TRUE(ws->find(slack)->hidden);
    // The number counts what the guard remembers hiding, firefox and gimp, including the one that
    // quit. It is therefore 2 although a single app is shown.
    EXPECT_THAT(log.messages(), ElementsAre(QStringLiteral("Clear: showing 2 hidden apps again")));
    EXPECT_FALSE(guard->isActive());
    // Clearing drops the desktop connections and the sweep timer, which is why the notifications
    // below go unheard.
    EXPECT_EQ(ws->connections, 0);
    EXPECT_THAT(clock->repeating(), IsEmpty());

    // Inactive: notifications, sweeps and a second clear do nothing but the line with 0.
    ws->takeCalls();
    ws->userActivates(firefox);
    clock->advance(3);
    guard->clear();
    EXPECT_THAT(ws->calls, IsEmpty());
    EXPECT_THAT(log.messages(), ElementsAre(QStringLiteral("Clear: showing 0 hidden apps again")));
}

TEST_F(GuardTest, ClearForgetsReportTimesAndListsKeepTheirValues) {
    standardDesktop();
    guard->apply(block(M::blockApps, {"slack"}));
    ws->userActivates(slack);
    guard->clear();
    // The lists outlast clear(), so they do not tell whether a block is active; isActive() does.
    EXPECT_EQ(guard->deniedIds(), (std::set<QString>{QStringLiteral("slack")}));
    guard->apply(block(M::blockApps, {"slack"}));
    ws->userActivates(slack); // within 2 s of the last report, but the guard started over
    EXPECT_EQ(reports.size(), 2u);
}

// --- Letting one app through -----------------------------------------------------------------

TEST_F(GuardTest, AllowShowsAndActivatesTheAppAndKeepsItRemembered) {
    standardDesktop();
    guard->apply(block(M::blockApps, {"slack", "firefox-esr"}));
    ws->takeCalls();
    log.messages();
    guard->allow(QStringLiteral("slack"));
    // The order matters: the app is shown first and activated second.
    EXPECT_THAT(ws->calls, ElementsAre(Call{Call::unhide, slack}, Call{Call::activate, slack}));
    // The id leaves the deny list and joins the allow list, so the later activation by the user
    // counts as no try.
    EXPECT_EQ(guard->deniedIds(), (std::set<QString>{QStringLiteral("firefox-esr")}));
    EXPECT_TRUE(guard->allowedIds().contains(QStringLiteral("slack")));
    EXPECT_THAT(log.messages(), IsEmpty());

    ws->userActivates(slack);
    EXPECT_THAT(reports, IsEmpty());
    ws->takeCalls();
    guard->clear(); // still remembered as hidden by the guard, so shown again
    // Clear goes by what the guard remembers and not by the app's present state, so slack gets an
    // unhide although it is already visible.
    EXPECT_EQ(ws->count(Call::unhide, slack), 1);
}

TEST_F(GuardTest, UserReachingAHiddenAllowedAppShowsIt) {
    standardDesktop();
    guard->apply(block(M::onlyApps, {"code"}));
    ws->find(code)->hidden = true;
    ws->takeCalls();
    // Emitting the signal directly leaves the fake's hidden flag set, so the guard meets a
    // notification that is ahead of the desktop's state.
    Q_EMIT ws->appUnhidden(code); // notification while the desktop still says hidden
    EXPECT_THAT(ws->calls, ElementsAre(Call{Call::unhide, code}));
}

// --- This process ----------------------------------------------------------------------------

TEST_F(GuardTest, NeverHidesOrActivatesThisProcess) {
    standardDesktop();
    ws->frontPid = own;
    // The empty allow list does not name this process, and it is in front, so an ordinary app in
    // its place would be hidden at once.
    guard->apply(block(M::onlyApps, {}));
    ws->userActivates(own);
    Q_EMIT ws->appLaunched(own);
    clock->advance(3);
    guard->allow(QStringLiteral("orvane-dev"));
    ws->userActivates(slack); // hand-off: never to this process, though it was reached last
    guard->clear();
    EXPECT_EQ(ws->count(Call::hide, own), 0);
    EXPECT_EQ(ws->count(Call::activate, own), 0);
    EXPECT_EQ(ws->count(Call::unhide, own), 0);
    // Shows that a hand-off did take place and went to the file manager; without it the zero
    // counts above could pass because nothing happened.
    EXPECT_EQ(ws->count(Call::activate, files), 1);
    for (const BlockedTry &t : reports)
        EXPECT_NE(t.pid, own);
}

// Checks that these ids are present, not that the list ends there, so adding an app to the list
// does not break the test.
TEST(GuardLists, AlwaysAllowedHoldsFileManagersSettingsPasswordManagersAndThisApp) {
    const auto &ids = AppGuard::alwaysAllowed();
    for (const char *id :
         {"org.gnome.Nautilus", "org.kde.dolphin", "thunar", "pcmanfm", "nemo", "caja",
          "org.gnome.Settings", "gnome-control-center", "systemsettings", "xfce-settings-manager",
          "org.gnome.seahorse.Application", "org.keepassxc.KeePassXC", "1password", "bitwarden",
          "com.bitwarden.desktop", "org.orvane.Orvane"})
        EXPECT_TRUE(ids.contains(QString::fromLatin1(id))) << id;
    // Every file manager may receive the focus in a hand-off, so one that a block could hide would
    // become a blocked app in front.
    for (const QString &fm : AppGuard::fileManagers())
        EXPECT_TRUE(ids.contains(fm)) << fm.toStdString();
}

TEST(GuardFactory, PicksNothingWithoutDisplay) {
    LogTail log(LogArea::blocking);
    // The default environment describes a session without a display. The answer is the backend
    // none together with one log line giving the reason, not a failure.
    EXPECT_EQ(makeAppGuard(GuardEnvironment{}, nullptr, log.log()).backend, GuardBackend::none);
    EXPECT_EQ(log.messages(),
              QStringList{QStringLiteral(
                  "Other apps cannot be hidden: no X display (DISPLAY is not set)")});
}

} // namespace
