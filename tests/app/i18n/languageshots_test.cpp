// Pictures of the popover, the break screen, the blocks tab, the weekly report and the setup's
// first step in German, Russian and Japanese, in both appearances, for a person to look at
// for texts that are cut off or wrap badly. Written below the build folder.
#include "i18n_support.h"

#include "setup/introscene.h"

#include <QDir>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

const char *word(Appearance a) {
    return a == Appearance::dark ? "dark" : "light";
}

class LanguageShots : public ::testing::TestWithParam<QString> {};

TEST_P(LanguageShots, TheMainWindowsInBothAppearances) {
    const QString code = GetParam();
    const QPalette saved = QApplication::palette();
    const QDir out(QStringLiteral(ORVANE_I18N_SHOTS));
    out.mkpath(QStringLiteral("."));
    std::set<QString> written;
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(languagePalette(a));
        LanguageRig lr(code);
        ASSERT_TRUE(lr.used) << code.toStdString();
        lr.launch();
        const std::map<QString, QString> wanted{
            {u"popover"_qs, u"popover"_qs},
            {u"break screen"_qs, u"break"_qs},
            {u"library: blocks"_qs, u"blocks"_qs},
            {u"library: weekly report"_qs, u"weekly-report"_qs},
            {u"setup: intro"_qs, u"setup-intro"_qs},
        };
        visitWindows(lr, [&](const QString &name, QWidget &w) {
            const auto it = wanted.find(name);
            if (it == wanted.end())
                return;
            const QString file =
                QStringLiteral("%1-%2-%3.png").arg(code, it->second, QLatin1String(word(a)));
            EXPECT_TRUE(w.grab().toImage().save(out.filePath(file))) << file.toStdString();
            written.insert(file);
        });
    }
    QApplication::setPalette(saved);
    EXPECT_EQ(written.size(), 10u);
}

// The setup's introduction made in one language and then in another shows each in its own,
// and what a window made earlier holds stays as it was.
TEST(IntroLanguage, EachLanguageGetsItsOwnExampleBlocks) {
    std::map<QString, QString> firstTitle;
    std::vector<const std::vector<IntroScene> *> held;
    for (const QString &code : {u"de"_qs, u"ru"_qs, u"de"_qs}) {
        LanguageRig lr(code);
        ASSERT_TRUE(lr.used) << code.toStdString();
        const std::vector<IntroScene> &scenes = IntroScene::all();
        ASSERT_FALSE(scenes.empty());
        EXPECT_EQ(scenes.front().title, QCoreApplication::translate("IntroScene", "Main task"))
            << code.toStdString();
        firstTitle.emplace(code, scenes.front().title);
        held.push_back(&scenes);
    }
    EXPECT_NE(firstTitle[u"de"_qs], firstTitle[u"ru"_qs]);
    EXPECT_EQ(held[0], held[2]) << "one set per language";
    EXPECT_EQ(held[0]->front().title, firstTitle[u"de"_qs]);
}

INSTANTIATE_TEST_SUITE_P(ThreeScripts, LanguageShots,
                         ::testing::Values(u"de"_qs, u"ru"_qs, u"ja"_qs));

} // namespace
