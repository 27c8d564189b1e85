/*
 * Checks what a launch writes to the log and to the settings: the header, the flag that marks a
 * run in progress, and the warning when the last run left that flag set. Each test that writes a
 * log uses its own temporary folder for settings, logs and crash reports, calls begin, and reads
 * the log file back without its time stamps. The language list is tested separately from an
 * environment built by hand, then once more through the header that prints it.
 */
#include "platform/log/applog.h"
#include "platform/log/launchlog.h"

#include <QFile>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <utility>
#include <vector>

using namespace orvane::app;

namespace {

// Returns an empty list when the file cannot be opened, so the size checks in the tests fail
// before anything is indexed. The final line break leaves an empty last piece after the split, and
// that piece is skipped.
QStringList messages(const QString &path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    QStringList out;
    for (const QString &l : QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')))
        if (!l.isEmpty())
            out << l.mid(24); // drop the time stamp
    return out;
}

// Fixed values in place of those of the machine running the test, so that the header can be
// compared word for word.
LaunchLog::Facts facts(const QString &crashFolder) {
    LaunchLog::Facts f;
    f.version = QStringLiteral("?");
    f.build = QStringLiteral("7");
    f.osVersion = QStringLiteral("Debian GNU/Linux 12 (bookworm)");
    f.machine = QStringLiteral("x86_64");
    f.pid = 42;
    f.executable = QStringLiteral("/usr/bin/orvane");
    f.languages = {QStringLiteral("de-DE")};
    f.appLanguage = QStringLiteral("de");
    f.crashFolder = crashFolder;
    return f;
}

} // namespace

TEST(LaunchLog, CleanRunWritesTheHeaderAndEndClearsTheFlag) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    LaunchLog::begin(log, settings, facts(dir.filePath(QStringLiteral("crash"))));
    EXPECT_TRUE(QSettings(settings.fileName(), QSettings::IniFormat)
                    .value(QStringLiteral("log.runInProgress"))
                    .toBool())
        << "written to disk at once";
    // Ending the run adds the last line and clears the flag. The file is read straight afterwards
    // without a flush, whereas the tests that stop after begin have to flush first.
    LaunchLog::end(log, settings);

    const QStringList m = messages(log.filePath());
    // Six header lines and the quitting line. A previous run that ended well adds no warning
    // between them.
    ASSERT_EQ(m.size(), 7);
    EXPECT_EQ(m[0], QStringLiteral("INFO  [app] (main) ") + QString(70, QLatin1Char('=')));
    EXPECT_EQ(m[1], QStringLiteral(
                        "INFO  [app] (main) Orvane ? (7) Release, Linux desktop (not sandboxed)"));
    EXPECT_EQ(m[2], QStringLiteral(
                        "INFO  [app] (main) Linux Debian GNU/Linux 12 (bookworm), x86_64, pid 42"));
    EXPECT_EQ(m[3], QStringLiteral("INFO  [app] (main) Bundle: /usr/bin/orvane"));
    EXPECT_EQ(m[4], QStringLiteral("INFO  [app] (main) Languages: de-DE, app language: de"));
    EXPECT_EQ(m[5], QStringLiteral("INFO  [app] (main) Log file: ") + log.filePath());
    EXPECT_EQ(m[6], QStringLiteral("INFO  [app] (main) Quitting normally"));
    EXPECT_FALSE(QSettings(settings.fileName(), QSettings::IniFormat)
                     .value(QStringLiteral("log.runInProgress"))
                     .toBool());
}

TEST(LaunchLog, AfterAnUncleanQuitWarnsAndNamesTheNewestCrashReport) {
    for (bool withReport : {false, true}) {
        QTemporaryDir dir;
        QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
        // Set before begin, this is the state a run leaves behind when it never reached end.
        settings.setValue(QStringLiteral("log.runInProgress"), true);
        const QString crash = dir.filePath(QStringLiteral("crash"));
        QDir().mkpath(crash);
        // A report of another program, which must not be named. Opening for writing is enough to
        // create the empty file, and the temporary closes it at the end of the statement.
        QFile(crash + QStringLiteral("/other.crash")).open(QIODevice::WriteOnly);
        if (withReport)
            QFile(crash + QStringLiteral("/_usr_bin_orvane.1000.crash")).open(QIODevice::WriteOnly);
        AppLog log(dir.filePath(QStringLiteral("logs")), false);
        LaunchLog::begin(log, settings, facts(crash));
        // This run never calls end, so the lines have to be pushed to the file before it is read.
        log.flush();
        const QStringList m = messages(log.filePath());
        // Six header lines and the warning make 7; the line with the report makes 8. The report
        // belongs to this program because its name starts with the executable's path with slashes
        // turned into underscores: /usr/bin/orvane becomes _usr_bin_orvane.
        ASSERT_EQ(m.size(), withReport ? 8 : 7);
        EXPECT_EQ(m[6],
                  QStringLiteral("WARN  [app] (main) The previous run did not quit cleanly (crash, "
                                 "force quit, logout or power loss)."));
        if (withReport) {
            EXPECT_EQ(m[7], QStringLiteral("WARN  [app] (main) Newest crash report: ") + crash +
                                QStringLiteral("/_usr_bin_orvane.1000.crash"));
        }
    }
}

// LANGUAGE is split at colons and wins when it names a language; otherwise LC_ALL, LC_MESSAGES and
// LANG follow in that order. Underscores become hyphens, and repeats and empty entries drop out:
// pt_BR:pt_BR:pt::en gives pt-BR, pt, en. In a locale, everything from the dot on is cut, so
// sr_RS.UTF-8@latin gives sr-RS.
TEST(LaunchLog, TheLanguagesAreTheUsersOwnListNotQtsExpansionOfTheFirst) {
    struct Case {
        const char *name;
        std::vector<std::pair<const char *, const char *>> variables;
        QStringList expected;
    } cases[] = {
        {"LANGUAGE lists them in order",
         {{"LANGUAGE", "de_DE:fr:en_GB:ja"}, {"LANG", "de_DE.UTF-8"}},
         {QStringLiteral("de-DE"), QStringLiteral("fr"), QStringLiteral("en-GB"),
          QStringLiteral("ja")}},
        {"each language once",
         {{"LANGUAGE", "pt_BR:pt_BR:pt::en"}},
         {QStringLiteral("pt-BR"), QStringLiteral("pt"), QStringLiteral("en")}},
        {"without LANGUAGE the messages locale, without encoding or modifier",
         {{"LC_MESSAGES", "sr_RS.UTF-8@latin"}, {"LANG", "en_US.UTF-8"}},
         {QStringLiteral("sr-RS")}},
        {"LC_ALL comes before LC_MESSAGES",
         {{"LC_ALL", "tr_TR.UTF-8"}, {"LC_MESSAGES", "de_DE"}},
         {QStringLiteral("tr-TR")}},
        {"LANG alone", {{"LANG", "zh_CN.GB18030"}}, {QStringLiteral("zh-CN")}},
        {"C and POSIX name no language", {{"LANGUAGE", "C:POSIX"}, {"LANG", "C.UTF-8"}}, {}},
        {"nothing set", {}, {}},
    };
    for (const Case &c : cases) {
        // Starts empty rather than from the system environment, so the languages of the machine
        // running the test cannot leak into a case.
        QProcessEnvironment env;
        for (const auto &[name, value] : c.variables)
            env.insert(QString::fromLatin1(name), QString::fromLatin1(value));
        EXPECT_EQ(LaunchLog::preferredLanguages(env), c.expected) << c.name;
    }
}

TEST(LaunchLog, TheHeaderNamesTheFirstThreePreferredLanguages) {
    QTemporaryDir dir;
    QSettings settings(dir.filePath(QStringLiteral("s.conf")), QSettings::IniFormat);
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    QProcessEnvironment env;
    // Four languages go in and the header shows three: ja is cut, and the app's own language still
    // follows the list.
    env.insert(QStringLiteral("LANGUAGE"), QStringLiteral("de_DE:fr:en_GB:ja"));
    LaunchLog::Facts f = facts(dir.filePath(QStringLiteral("crash")));
    f.languages = LaunchLog::preferredLanguages(env);
    LaunchLog::begin(log, settings, f);
    log.flush();
    EXPECT_EQ(messages(log.filePath()).filter(QStringLiteral("Languages: ")),
              QStringList{QStringLiteral(
                  "INFO  [app] (main) Languages: de-DE, fr, en-GB, app language: de")});
}
