// Pictures of every step of each path and mode in both appearances, reduce motion on, and of
// the strictness demo at its phases: written for a person to look at, and probed where a
// pixel shows a fault.
#include "app/palette_support.h"
#include "controller_support.h"

#include "content/personapack.h"
#include "setup/appsstep.h"
#include "setup/introscene.h"
#include "setup/pickstep.h"
#include "setup/setupwindow.h"
#include "setup/strictnessdemo.h"
#include "setup/whostep.h"
#include "theme/motion.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QPointer>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// The shared palette with the alternate rows and the placeholder text the setup pages show.
QPalette setupPalette(Appearance a) {
    // Starts from a copy of the shared palette and sets two more roles from the same theme, so the
    // appearance given decides the whole result.
    const Theme theme(a);
    QPalette p = paletteFor(a);
    p.setColor(QPalette::AlternateBase, theme.color(OVColor::bgOverlay));
    p.setColor(QPalette::PlaceholderText, theme.color(OVColor::textSecondary));
    return p;
}

// Ends the picture's file name, which keeps the dark and the light set from overwriting each
// other.
const char *word(Appearance a) {
    return a == Appearance::dark ? "dark" : "light";
}

// A fixed list in place of the machine's applications, so the pictures come out alike wherever
// they are taken. The names differ in length on purpose for the layout: the longest is "GNU Image
// Manipulation Program".
std::vector<InstalledApp> someApps() {
    std::vector<InstalledApp> apps;
    const std::vector<std::pair<const char *, const char *>> names{
        {"firefox-esr", "Firefox"},
        {"code", "Visual Studio Code"},
        {"org.gnome.gedit", "Text Editor"},
        {"libreoffice-writer", "LibreOffice Writer"},
        {"org.gnome.Calculator", "Calculator"},
        {"thunderbird", "Thunderbird"},
        {"gimp", "GNU Image Manipulation Program"}};
    int hue = 0;
    for (const auto &[id, name] : names) {
        // A plain tile of its own colour stands in for the theme's icon.
        QPixmap tile(40, 40);
        // A new pixmap holds undefined pixels, so it is cleared first; the corners outside the
        // rounded square stay transparent.
        tile.fill(Qt::transparent);
        QPainter p(&tile);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(QColor::fromHsv(hue, 160, 220));
        p.setPen(Qt::NoPen);
        p.drawRoundedRect(QRectF(2, 2, 36, 36), 9, 9);
        // The painter has to let go of the pixmap before it is copied into the icon.
        p.end();
        // Seven steps of 47 from 0 end at 282, so the hues differ. The remainder matters from the
        // ninth app on, where 376 becomes 16.
        hue = (hue + 47) % 360;
        apps.push_back({QString::fromLatin1(id), QString::fromLatin1(name), QIcon(tile), false});
    }
    // One running app beside the others, so that both states are in the pictures.
    apps[0].isRunning = true;
    return apps;
}

// The window is built on the rig's controller and log and has no parent, so it is deleted by hand
// in TearDown, before the rig goes. The palette and motion settings belong to the whole
// application and are put back there too.
struct SetupShots : ::testing::Test {
    void SetUp() override {
        saved_ = QApplication::palette();
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
    }
    void TearDown() override {
        // The pointer is null when no window was opened or it is gone already, and deleting null
        // does nothing.
        delete window.data();
        QApplication::setPalette(saved_);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }

    // Needs c to be set, so a test launches the rig first. It replaces the window of the path
    // before, which lets one test go through several paths.
    void open(SetupMode mode) {
        delete window.data();
        SetupWindowHost host;
        host.installedApps = [] { return someApps(); };
        window = new SetupWindow(*c, *rig.log, mode, c->setupDraft(mode), std::move(host));
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        // The list of apps need not be there when the window appears; a picture of the apps step
        // taken too early would lack it.
        ASSERT_TRUE(QTest::qWaitFor([this] { return window->appsLoaded(); }, 10000));
    }
    void press(const char *text) {
        // Looks the button up by its translated text, under the context the window's own strings
        // use, so the tests can name buttons in the source language.
        OVButton *b = window->button(QCoreApplication::translate("SetupWindow", text));
        ASSERT_TRUE(b) << text;
        b->click();
    }
    // Works on the who step alone, as the cast gives null for another page. A click toggles a
    // card, so picking the same id twice takes the choice back.
    void pick(const char *id) {
        auto *who = qobject_cast<WhoStep *>(window->page());
        ASSERT_TRUE(who);
        for (PackCard *card : who->cards())
            if (card->id() == QLatin1String(id))
                card->click();
    }
    QImage shot(const QString &name) {
        // Lets pending layout and repaint events run, so the grab shows the page after the last
        // click.
        QCoreApplication::processEvents();
        const QImage image = window->grab().toImage();
        const QDir out(QStringLiteral(ORVANE_SETUP_SHOTS));
        // Creates the folder and its parents; a folder that exists already is fine.
        out.mkpath(QStringLiteral("."));
        image.save(out.filePath(name + QStringLiteral(".png")));
        return image;
    }

    ControllerRig rig;
    SessionController *c = nullptr;
    QPointer<SetupWindow> window;
    QPalette saved_;
};

TEST_F(SetupShots, EveryStepOfEachPathInBothAppearances) {
    c = &rig.launch();
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        // Set before the window is built, so its widgets start out with this appearance.
        QApplication::setPalette(setupPalette(a));
        const QString w = QLatin1String(word(a));
        open(SetupMode::welcome);
        const QImage intro = shot(QStringLiteral("welcome-1-intro-") + w);
        // A grab is measured in device pixels, so this holds for a device pixel ratio of 1.
        EXPECT_EQ(intro.size(), QSize(720, 680));
        press("Set up my day");
        shot(QStringLiteral("welcome-2-who-none-") + w);
        // A real pack leads through the pick step; with none, or with the custom card, the path
        // goes by time and apps.
        pick(PersonaPack::all()[2].id.c_str());
        shot(QStringLiteral("welcome-2-who-") + w);
        press("Continue");
        shot(QStringLiteral("welcome-3-pick-") + w);
        press("Continue");
        shot(QStringLiteral("welcome-4-strictness-") + w);
        press("Continue");
        shot(QStringLiteral("welcome-5-ready-") + w);

        open(SetupMode::welcome);
        press("Set up my day");
        pick("custom");
        press("Continue");
        shot(QStringLiteral("own-1-time-") + w);
        press("Continue");
        // The cast also checks the path: it is null if two presses of Continue did not lead to the
        // apps step.
        auto *apps = qobject_cast<AppsStep *>(window->page());
        ASSERT_TRUE(apps);
        // Rows 0 and 2 are ticked and row 1 is not, so the picture shows both kinds side by side.
        apps->list()->item(0)->setCheckState(Qt::Checked);
        apps->list()->item(2)->setCheckState(Qt::Checked);
        shot(QStringLiteral("own-2-apps-") + w);
        press("Continue");
        // Set on the flow and not by a click on the page, so the picture also shows whether the
        // page follows the flow.
        window->flow().setStrictness(Strictness::strict);
        shot(QStringLiteral("own-3-strictness-strict-") + w);
        press("Continue");
        shot(QStringLiteral("own-4-done-") + w);

        // This mode starts at the time step, with no intro and no who step to press through.
        open(SetupMode::newProfile);
        shot(QStringLiteral("more-1-time-") + w);
        press("Continue");
        shot(QStringLiteral("more-2-apps-empty-") + w);
        // A blank name holds back Continue on this step, so one is typed before going on.
        QTest::keyClicks(qobject_cast<AppsStep *>(window->page())->nameField(),
                         QStringLiteral("Piano"));
        press("Continue");
        window->flow().setStrictness(Strictness::firm);
        shot(QStringLiteral("more-3-strictness-firm-") + w);
        press("Continue");
        shot(QStringLiteral("more-4-done-") + w);
    }
}

TEST_F(SetupShots, TheStrictnessDemoAtItsPhases) {
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(setupPalette(a));
        for (Strictness level : {Strictness::gentle, Strictness::firm, Strictness::strict}) {
            const std::vector<double> phases{0.0, 0.2, 0.33, 0.44, 0.59, 0.7, 0.85, 0.95};
            // One strip of 124 for each phase: 112 of picture and a gap of 12. Eight phases make a
            // sheet 992 high.
            QImage sheet(600, static_cast<int>(phases.size()) * 124, QImage::Format_ARGB32);
            sheet.fill(Theme(a).color(OVColor::bgBase));
            QPainter p(&sheet);
            // The last argument of the frame is true for phase 0.95 alone. Comparing doubles with
            // == is sound here, because both sides come from the same literal.
            for (std::size_t i = 0; i < phases.size(); ++i)
                paintStrictnessDemo(p, QRectF(0, static_cast<double>(i) * 124, 600, 112), level,
                                    strictnessDemoFrame(level, phases[i], phases[i] == 0.95));
            // Painting has to be finished before the image is written.
            p.end();
            const QDir out(QStringLiteral(ORVANE_SETUP_SHOTS));
            out.mkpath(QStringLiteral("."));
            sheet.save(out.filePath(
                QStringLiteral("demo-%1-%2.png")
                    .arg(QLatin1String(toString(level).data()), QLatin1String(word(a)))));
        }
    }
}

TEST_F(SetupShots, EachSceneOfTheMockDesktopAtSeveralMoments) {
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(setupPalette(a));
        // Counts anew for each appearance, so a scene has the same number in its dark and its
        // light file.
        int n = 0;
        for (const IntroScene &scene : IntroScene::all()) {
            // The moving moments, then the still one of reduce motion.
            const std::vector<std::pair<double, bool>> moments{
                {0.0, true}, {0.15, true}, {0.3, true}, {0.5, true}, {0.9, true}, {0.7, false}};
            QImage sheet(3 * 410, 2 * 250, QImage::Format_ARGB32);
            sheet.fill(Theme(a).color(OVColor::bgBase));
            QPainter p(&sheet);
            // Cells are 410 by 250 with a picture of 400 by 240 set in by 5. The moment at index 4
            // is in column 4 % 3 = 1 and row 4 / 3 = 1, so it starts at x 415 and y 255. Six
            // moments fill the three by two sheet exactly.
            for (std::size_t i = 0; i < moments.size(); ++i)
                paintIntroDesktop(p,
                                  QRectF(5 + static_cast<double>(i % 3) * 410,
                                         5 + static_cast<double>(i / 3) * 250, 400, 240),
                                  scene,
                                  introDesktopFrame(scene, moments[i].first, moments[i].second));
            p.end();
            const QDir out(QStringLiteral(ORVANE_SETUP_SHOTS));
            out.mkpath(QStringLiteral("."));
            sheet.save(out.filePath(
                QStringLiteral("scene-%1-%2.png").arg(++n).arg(QLatin1String(word(a)))));
        }
    }
}

} // namespace
