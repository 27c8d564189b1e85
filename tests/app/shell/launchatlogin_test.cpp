// The login item: the autostart entry's quoting and status on real files, and the toggle's
// log lines and revert over a scripted login item.
#include "platform/log/applog.h"
#include "platform/xdg/autostart_xdg.h"
#include "shell/launchatlogin.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <deque>

using namespace orvane;
using namespace orvane::app;

namespace {

// Both strings hold C++ escapes, so a doubled backslash in the table is a single one in the value
// under test.
struct QuoteCase {
    const char *argument;
    const char *exec;
};

} // namespace

TEST(Autostart, ExecQuotingFollowsTheDesktopEntryRules) {
    // Special characters inside the quotes are escaped twice, once for the Exec argument and once
    // for the entry's string value. A quote therefore gets two backslashes in front of it, and a
    // single backslash comes out as four. A percent sign is doubled without forcing quotes, while
    // a space or an apostrophe brings quotes and no escape of its own. A line break becomes a
    // backslash and the letter n, so the entry stays on one line.
    const std::vector<QuoteCase> cases{
        {"/usr/bin/orvane", "/usr/bin/orvane"},
        {"/opt/My Apps/orvane", "\"/opt/My Apps/orvane\""},
        {"/opt/100%/orvane", "/opt/100%%/orvane"},
        {"/opt/a\"b/orvane", "\"/opt/a\\\\\"b/orvane\""},
        {"/opt/$HOME/orvane", "\"/opt/\\\\$HOME/orvane\""},
        {"/opt/back\\slash", "\"/opt/back\\\\\\\\slash\""},
        {"/opt/`tick`", "\"/opt/\\\\`tick\\\\`\""},
        {"/opt/it's", "\"/opt/it's\""},
        {"/opt/50% off/o", "\"/opt/50%% off/o\""},
        {"/opt/line\nbreak", "\"/opt/line\\nbreak\""},
    };
    for (const QuoteCase &c : cases) {
        SCOPED_TRACE(c.argument);
        EXPECT_EQ(desktopExecQuote(QString::fromUtf8(c.argument)), QString::fromUtf8(c.exec));
    }
}

TEST(Autostart, OnOnlyWhenTheFileExistsAndIsNotHidden) {
    // No file and an empty file differ: nullopt is off, while a file without a Hidden key is on
    // even when it holds nothing. Spaces around the equals sign do not keep the key from counting.
    const std::vector<std::pair<std::optional<QByteArray>, bool>> cases{
        {std::nullopt, false},
        {QByteArray(), true},
        {autostartEntry(QStringLiteral("/usr/bin/orvane")), true},
        {QByteArray("[Desktop Entry]\nType=Application\nHidden=true\n"), false},
        {QByteArray("[Desktop Entry]\nHidden = true\n"), false},
        {QByteArray("[Desktop Entry]\nHidden=false\n"), true},
        // Only the main group counts.
        {QByteArray("[Desktop Entry]\nName=O\n[Desktop Action x]\nHidden=true\n"), true},
    };
    for (const auto &[contents, on] : cases) {
        SCOPED_TRACE(contents ? contents->toStdString() : "no file");
        EXPECT_EQ(autostartEnabled(contents), on);
    }
}

TEST(Autostart, RegisteringWritesTheEntryAndUnregisteringRemovesIt) {
    QTemporaryDir tmp;
    // Neither folder exists yet, so the successful registration below also shows that turning on
    // creates the whole path.
    const QString folder = tmp.filePath(QStringLiteral("config/autostart"));
    XdgAutostart item(folder, QStringLiteral("/opt/My Apps/orvane"));
    EXPECT_EQ(item.status(), LoginItem::notRegistered) << "no file counts as removed";
    EXPECT_TRUE(item.setEnabled(false)) << "removing what is not there succeeds";

    ASSERT_TRUE(item.setEnabled(true));
    EXPECT_EQ(item.status(), LoginItem::enabled);
    QFile f(folder + QStringLiteral("/org.orvane.Orvane.desktop"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QByteArray text = f.readAll();
    // Compared byte for byte, so key order and the final newline count.
    EXPECT_EQ(text, QByteArray("[Desktop Entry]\nType=Application\nName=Orvane\n"
                               "Icon=org.orvane.Orvane\nExec=\"/opt/My Apps/orvane\"\n"));
    // QDir::Hidden lists dot files as well; without it a leftover whose name starts with a dot
    // would go unseen.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
              QStringList{QStringLiteral("org.orvane.Orvane.desktop")})
        << "no temporary file left behind";

    ASSERT_TRUE(item.setEnabled(false));
    EXPECT_EQ(item.status(), LoginItem::notRegistered);
    EXPECT_FALSE(QFile::exists(item.filePath()));
}

TEST(Autostart, AHiddenEntryOfTheUserCountsAsOff) {
    QTemporaryDir tmp;
    XdgAutostart item(tmp.path(), QStringLiteral("/usr/bin/orvane"));
    QFile f(item.filePath());
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Desktop Entry]\nType=Application\nName=Orvane\nExec=orvane\nHidden=true\n");
    // Closing flushes the buffered text before status() looks. An unflushed file could read as
    // empty, and an empty entry counts as on.
    f.close();
    EXPECT_EQ(item.status(), LoginItem::notRegistered);
}

// 0 and 3 share a word, and the numbers tried outside 0 to 3 give "unknown".
TEST(Autostart, LaunchLineWords) {
    EXPECT_EQ(loginItemWord(0), QStringLiteral("off"));
    EXPECT_EQ(loginItemWord(1), QStringLiteral("on"));
    EXPECT_EQ(loginItemWord(2), QStringLiteral("needs approval"));
    EXPECT_EQ(loginItemWord(3), QStringLiteral("off"));
    EXPECT_EQ(loginItemWord(4), QStringLiteral("unknown"));
    EXPECT_EQ(loginItemWord(-1), QStringLiteral("unknown"));
}

namespace {

// A login item whose answers the test writes: each setEnabled takes the next outcome.
class ScriptedLoginItem final : public LoginItem {
public:
    // What status() reports. A test sets it before building the toggle to choose the starting
    // state.
    int current = notRegistered;
    // The status after a successful change to on.
    int statusWhenOn = enabled;
    // Taken from the front, one for each call; an empty queue means success. With {false} the
    // first call is refused and the next one goes through.
    std::deque<bool> outcomes;
    // Filled before the outcome is looked up, so refused calls are in the list too.
    std::vector<bool> calls;

    int status() const override { return current; }
    orvane::Result<void> setEnabled(bool on) override {
        calls.push_back(on);
        // empty() has to be asked first, since front() on an empty deque is undefined.
        const bool ok = outcomes.empty() || outcomes.front();
        if (!outcomes.empty())
            outcomes.pop_front();
        // A refusal returns before current changes, so status() still gives the state from before
        // the call.
        if (!ok) {
            Error e;
            e.kind = Error::Kind::writeFailed;
            e.message = "refused";
            return orvane::fail(e);
        }
        current = on ? statusWhenOn : notRegistered;
        return {};
    }
};

// Member order matters: log takes its path from dir, and since members are destroyed in reverse,
// log goes before the folder is removed.
struct ToggleRig {
    QTemporaryDir dir;
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    ScriptedLoginItem item;

    // Reads the whole log afresh and cuts the first 24 characters of each matching line, so that
    // it begins with its level. The flush comes first so that lines still held back are in the
    // file.
    QStringList lines() {
        log.flush();
        QFile f(log.filePath());
        QStringList out;
        if (f.open(QIODevice::ReadOnly))
            for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
                if (l.contains(QStringLiteral("Launch at login")))
                    out << l.mid(24);
        return out;
    }
};

} // namespace

TEST(LaunchAtLoginToggle, StartsFromTheDesktopWithoutRegisteringAgain) {
    ToggleRig r;
    r.item.current = LoginItem::enabled;
    LaunchAtLoginToggle toggle(r.item, r.log);
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(toggle.text(), QStringLiteral("Open Orvane at login"));
    // Taking over the current status must not count as a change, or building the toggle would
    // register the item.
    EXPECT_TRUE(r.item.calls.empty());
}

TEST(LaunchAtLoginToggle, TurningOnLogsTheWordAndStatus) {
    ToggleRig r;
    r.item.statusWhenOn = LoginItem::requiresApproval;
    LaunchAtLoginToggle toggle(r.item, r.log);
    toggle.setChecked(true);
    EXPECT_TRUE(toggle.isChecked());
    // The word is the direction asked for and the number is the status afterwards, so an item
    // still waiting for approval is logged as on.
    EXPECT_THAT(r.lines(), ::testing::ElementsAre(
                               QStringLiteral("INFO  [app] (main) Launch at login on, status 2")));
}

TEST(LaunchAtLoginToggle, ARefusedChangeShowsTheRealStateAndLogsTheWayBack) {
    ToggleRig r;
    r.item.outcomes = {false};
    LaunchAtLoginToggle toggle(r.item, r.log);
    toggle.setChecked(true);
    EXPECT_FALSE(toggle.isChecked());
    // The refused true leaves the status at 0, so the toggle goes back to off. That is a change
    // too and calls setEnabled(false), which finds the queue empty and succeeds; hence one error
    // line and one info line.
    EXPECT_EQ(r.item.calls, (std::vector<bool>{true, false}));
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(
        lines[0].startsWith(QStringLiteral("ERROR [app] (main) Launch at login on failed: ")))
        << lines[0].toStdString();
    EXPECT_TRUE(lines[0].contains(QStringLiteral("refused")));
    EXPECT_EQ(lines[1], QStringLiteral("INFO  [app] (main) Launch at login off, status 0"));
}

TEST(LaunchAtLoginToggle, TwoRefusalsStopAtTheCurrentState) {
    ToggleRig r;
    r.item.current = LoginItem::enabled;
    // A third call would find the queue empty and succeed, so the exact list of calls below is
    // what proves that the toggle stops flipping.
    r.item.outcomes = {false, false};
    LaunchAtLoginToggle toggle(r.item, r.log);
    toggle.setChecked(false);
    // Back to on is a change of its own: it registers again, fails again, and the state it
    // restores is the one shown, so it ends there.
    EXPECT_TRUE(toggle.isChecked());
    EXPECT_EQ(r.item.calls, (std::vector<bool>{false, true}));
    const QStringList lines = r.lines();
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].contains(QStringLiteral("Launch at login off failed: ")));
    EXPECT_TRUE(lines[1].contains(QStringLiteral("Launch at login on failed: ")));
}
