// The language table, the strict reading of the stored choice, and the menu's relaunch.
#include "app/controller_support.h"

#include "content/translationcatalogue.h"
#include "shell/applanguage.h"
#include "shell/languagemenu.h"

#include <QMenu>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Checks how a stored choice and the system's languages lead to one language code, how that code
// becomes the default locale, and how the language menu stores a choice and relaunches the app.
// The default locale and the current language belong to the whole process, so tests that change
// them put them back. No process is started: the relaunch goes through a start function that the
// tests replace with one that records or counts the call. This list is the set of languages
// offered to the choice, kept apart from the app's own table.
const QStringList available{QStringLiteral("de"),    QStringLiteral("en"),     QStringLiteral("es"),
                            QStringLiteral("fr"),    QStringLiteral("ja"),     QStringLiteral("ko"),
                            QStringLiteral("pt-BR"), QStringLiteral("ru"),     QStringLiteral("tr"),
                            QStringLiteral("uz"),    QStringLiteral("zh-Hans")};

} // namespace

TEST(AppLanguage, TheTableInItsOrderWithOwnNames) {
    QStringList codes, names;
    for (const AppLanguage::Language &l : AppLanguage::all()) {
        codes << l.code;
        names << l.name;
    }
    // The order is compared as well as the contents, and it is the table's own, not alphabetical
    // like the list above. The two names checked below sit at index 1 (uz) and index 9 (pt-BR).
    EXPECT_EQ(codes,
              (QStringList{QStringLiteral("en"), QStringLiteral("uz"), QStringLiteral("ru"),
                           QStringLiteral("zh-Hans"), QStringLiteral("ja"), QStringLiteral("ko"),
                           QStringLiteral("de"), QStringLiteral("fr"), QStringLiteral("es"),
                           QStringLiteral("pt-BR"), QStringLiteral("tr")}));
    EXPECT_EQ(names[1], QString::fromUtf8("O\u02BBzbekcha"));
    EXPECT_EQ(names[9], QString::fromUtf8("Português (Brasil)"));
    // A code that is not in the table gets the English name.
    EXPECT_EQ(AppLanguage::name(QStringLiteral("it")), QStringLiteral("English"));
}

TEST(AppLanguage, TheStoredChoiceIsReadStrictly) {
    ControllerRig rig;
    QSettings &s = *rig.defaults;
    const QStringList italian{QStringLiteral("it-IT")};
    const QStringList german{QStringLiteral("de-AT")};
    // One stored value, the system's languages and the code expected from both. An invalid
    // QVariant means that nothing is stored.
    struct Case {
        QVariant stored;
        QStringList system;
        const char *chosen;
    };
    // A stored value counts when it is exactly one available code; otherwise the system's
    // languages decide. de-AT leads to de, while it-IT has no match and ends at en. The list of ja
    // and de is refused as a whole, though both are available, so with an Italian system it gives
    // en and not ja.
    const std::vector<Case> cases{
        {QVariant(), italian, "en"},
        {QVariant(), german, "de"},
        {QStringList{QStringLiteral("ja")}, german, "ja"},
        {QStringLiteral("ja"), german, "ja"}, // how the settings file returns a one-element list
        {QStringList{QStringLiteral("xx")}, german, "de"},
        {QStringList{QStringLiteral("../../etc/passwd")}, italian, "en"},
        {QStringList{QStringLiteral("ja"), QStringLiteral("de")}, italian, "en"},
        {QStringList{}, italian, "en"},
        {QVariant(42), german, "de"},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.stored.toString().toStdString() + " / " + c.system.join(u',').toStdString());
        // The cases share one settings object, so a case with nothing stored has to remove what
        // the case before it left behind.
        if (c.stored.isValid())
            s.setValue(AppLanguage::key(), c.stored);
        else
            s.remove(AppLanguage::key());
        EXPECT_EQ(AppLanguage::chosen(s, c.system, available), QString::fromLatin1(c.chosen));
    }
}

// Dates and weekday names (the report's title, its chart) follow the language the app speaks.
TEST(AppLanguage, AChosenLanguageIsAlsoTheLocaleOfDatesAndLists) {
    ControllerRig rig;
    // Holds the default locale as it was, to be restored at the end.
    const QLocale before;
    TranslationCatalogue catalogue;
    for (const auto &[code, language] :
         {std::pair{"ja", QLocale::Japanese}, std::pair{"pt-BR", QLocale::Portuguese},
          std::pair{"zh-Hans", QLocale::Chinese}}) {
        rig.defaults->setValue(AppLanguage::key(), QStringList{QString::fromLatin1(code)});
        EXPECT_EQ(AppLanguage::use(catalogue, *rig.defaults), QString::fromLatin1(code));
        // A QLocale made without arguments is the default one, so this sees what use() has set.
        EXPECT_EQ(QLocale().language(), language) << code;
    }
    // The loop ended with zh-Hans, so the default locale is still Chinese here. Changing the order
    // of the pairs would break this check and the next, where day 1 is Monday.
    EXPECT_EQ(QLocale().script(), QLocale::SimplifiedHanScript);
    EXPECT_EQ(QLocale().standaloneDayName(1, QLocale::ShortFormat), QString::fromUtf8("周一"));
    // The checks above are EXPECTs, which carry on after a failure, so the locale is restored even
    // then.
    QLocale::setDefault(before);
    (void)catalogue.use(QStringLiteral("en"));
}

TEST(AppLanguage, TheRelaunchCommandAndAChildThatCannotStart) {
    // Declared before the log, so the folder is removed after the log has been destroyed.
    QTemporaryDir dir;
    AppLog log(dir.filePath(QStringLiteral("logs")), false);
    QString program;
    QStringList arguments;
    const auto record = [&](bool result) {
        // The inner function captures result by value, because it is called after record() has
        // returned and its parameter is gone. The program and arguments are captured by reference,
        // so the test can read them afterwards.
        return [&, result](const QString &p, const QStringList &a) {
            program = p;
            arguments = a;
            return result;
        };
    };
    EXPECT_TRUE(
        AppLanguage::startRelaunch(QStringLiteral("/opt/My Apps/orvane"), log, record(true)));
    EXPECT_EQ(program, QStringLiteral("/bin/sh"));
    // With sh -c, the argument after the script becomes $0. The path is thus passed as data, and
    // the quotes around $0 keep "/opt/My Apps/orvane" one word despite its space. exec then
    // replaces the shell with the app after the 0.6 second wait.
    EXPECT_EQ(arguments, (QStringList{QStringLiteral("-c"),
                                      QStringLiteral("sleep 0.6; exec \"$0\" --relaunched"),
                                      QStringLiteral("/opt/My Apps/orvane")}));
    EXPECT_FALSE(AppLanguage::startRelaunch(QStringLiteral("/x"), log, record(false)));
    // The log is flushed before its file is read, so the error line is in it.
    log.flush();
    QFile f(log.filePath());
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("ERROR [app] (main) Relaunch failed"));
}

namespace {

// A language menu over a launched controller, with quitting and starting a child replaced by
// counters. The callbacks capture this, and the menu is the last data member, so it is destroyed
// before the things they use.
struct MenuRig {
    ControllerRig rig;
    int quits = 0;
    int starts = 0;
    bool childStarts = true;
    std::unique_ptr<LanguageMenu> menu;

    MenuRig() {
        Profile deep = Profile::block(BlockMode::onlyApps, "Deep", "laptopcomputer", 25, {},
                                      movement::TimerOnly{60}, std::nullopt, false);
        // One timeline is seeded so that a test can start it and see the menu locked.
        rig.seed({deep},
                 {Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep)}, false, Strictness::gentle)});
        rig.launch();
        LanguageMenu::Context context;
        context.settings = rig.defaults.get();
        context.log = rig.log.get();
        context.quit = [this] { ++quits; };
        context.start = [this](const QString &, const QStringList &) {
            // The attempt is counted before its result is given, so a failed start counts too.
            ++starts;
            return childStarts;
        };
        context.program = QStringLiteral("/usr/bin/orvane");
        menu = std::make_unique<LanguageMenu>(*rig.controller, context);
    }
    // Finds an entry by its shown text and gives null when there is none. The tests use the
    // language's own name, such as "Deutsch".
    QAction *entry(const QString &text) {
        for (QAction *a : menu->languages()->actions())
            if (a->text() == text)
                return a;
        return nullptr;
    }
};

} // namespace

TEST(LanguageMenu, LabelChecksAndTooltip) {
    AppLanguage::setCurrent(QStringLiteral("de"));
    MenuRig m;
    EXPECT_EQ(m.menu->text(), QStringLiteral("Deutsch"));
    EXPECT_EQ(m.menu->toolTip(), QStringLiteral("Language. Orvane restarts to apply it."));
    // All the checked entries are collected, so a second check mark would fail the comparison.
    QStringList checked;
    for (QAction *a : m.menu->languages()->actions())
        if (a->isChecked())
            checked << a->text();
    EXPECT_EQ(checked, QStringList{QStringLiteral("Deutsch")});
    ASSERT_TRUE(m.entry(QStringLiteral("System language")));
    EXPECT_FALSE(m.entry(QStringLiteral("System language"))->isCheckable());
    // Puts the process-wide language back to English, which the next test takes to be the current
    // one.
    AppLanguage::setCurrent(QStringLiteral("en"));
}

TEST(LanguageMenu, ChoosingWritesOneElementAndRelaunchesEvenForTheCurrentOne) {
    MenuRig m;
    m.entry(QStringLiteral("Deutsch"))->trigger();
    // Read as a list, so the check holds even if the settings return a single element as a plain
    // string.
    EXPECT_EQ(m.rig.defaults->value(AppLanguage::key()).toStringList(),
              QStringList{QStringLiteral("de")});
    EXPECT_EQ(m.starts, 1);
    EXPECT_EQ(m.quits, 1);
    m.entry(QStringLiteral("English"))->trigger(); // the current one
    EXPECT_EQ(m.starts, 2);
    EXPECT_EQ(m.quits, 2);
    // Going back to the system language removes the key, so the choice falls to the system's
    // languages again, and the app still restarts.
    m.entry(QStringLiteral("System language"))->trigger();
    EXPECT_FALSE(m.rig.defaults->contains(AppLanguage::key())) << "removed, not an empty list";
    EXPECT_EQ(m.quits, 3);
}

TEST(LanguageMenu, AChildThatCannotStartKeepsTheAppRunning) {
    MenuRig m;
    m.childStarts = false;
    // The start is tried once and fails. Quitting depends on its success, so the quit count stays
    // at 0 and the failure goes to the log.
    m.entry(QStringLiteral("Français"))->trigger();
    EXPECT_EQ(m.starts, 1);
    EXPECT_EQ(m.quits, 0);
    EXPECT_FALSE(m.rig.logLinesContaining(QStringLiteral("Relaunch failed")).isEmpty());
}

TEST(LanguageMenu, DisabledWhileATimelineRunsAndRechecksWhenChosen) {
    MenuRig m;
    EXPECT_TRUE(m.menu->isEnabled());
    // The entry is fetched while the menu is still enabled, then triggered after the timeline has
    // started.
    QAction *german = m.entry(QStringLiteral("Deutsch"));
    m.rig.controller->start();
    m.rig.settle();
    EXPECT_FALSE(m.menu->isEnabled());
    german->trigger(); // a menu opened before the start
    EXPECT_EQ(m.starts, 0);
    // The choice must not be stored either, or the language would change at the next launch
    // without the user having seen a restart.
    EXPECT_FALSE(m.rig.defaults->contains(AppLanguage::key()));
    m.rig.controller->send(ev::UserIdle{at(9, 1)});
    EXPECT_FALSE(m.menu->isEnabled()) << "paused still locks it";
    // The confirmed emergency exit ends the paused timeline, and the menu is enabled again without
    // being rebuilt.
    m.rig.controller->send(ev::EmergencyExitConfirmed{});
    EXPECT_TRUE(m.menu->isEnabled());
}
