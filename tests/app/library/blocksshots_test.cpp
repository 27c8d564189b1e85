// Pictures of the blocks tab, offscreen with reduce motion on, in both appearances: an editor
// of each rule, the sound panel alone, and a narrow window. Written below the build for a
// person to open; the test itself checks only what a pixel shows.
#include "app/palette_support.h"
#include "library/blocks_support.h"

#include "library/appspanel.h"
#include "library/soundpanel.h"
#include "theme/theme.h"
#include "widgets/segmentbar.h"

#include <QDir>
#include <QPainter>
#include <QScrollArea>

namespace orvane::app {
namespace {

using testing::BlocksTab;
using testing::modeBlock;
using testing::paletteFor;
using testing::workBlock;

const char *suffix(Appearance a) {
    return a == Appearance::dark ? "dark" : "light";
}

// A new QImage holds uninitialised memory, so it is filled first; whatever the widget leaves
// unpainted then comes out black in every picture instead of as noise.
QImage render(QWidget *w) {
    QImage image(w->size(), QImage::Format_ARGB32);
    image.fill(Qt::black);
    w->render(&image);
    return image;
}

struct BlocksShots : BlocksTab {
    QDir out{QStringLiteral(ORVANE_BLOCKS_SHOTS)};
    BlocksShots() {
        // QImage::save creates no directories, so the output folder and its missing parents must
        // exist before the first picture is written.
        out.mkpath(QStringLiteral("."));
        apps = testing::fixedApps(14);
    }
    // The palette belongs to the whole application and outlives the fixture, so it is put back to
    // light here, even after a failed ASSERT left the test halfway through the dark pictures.
    ~BlocksShots() override { QApplication::setPalette(paletteFor(Appearance::light)); }
};

TEST_F(BlocksShots, AnEditorOfEachRuleAndTheSoundPanel) {
    Profile deep = workBlock("Deep work");
    deep.macBundleIDs = {"code", "firefox-esr"};
    // Qt can read `<b>` as rich text and `&` as a shortcut mark, so this name makes either slip
    // visible in the pictures.
    Profile mail = modeBlock(BlockMode::blockApps, "Mail & <b>chat</b>", 30);
    mail.macBundleIDs = {"firefox-esr"};
    Profile tea = Profile::block(BlockRole::rest, "Coffee break", "cup.and.saucer.fill", 10,
                                 movement::TimerOnly{60}, std::nullopt);
    Profile walk = modeBlock(BlockMode::blockAll, "Walk", 25);
    walk.symbol = "figure.walk";
    walk.movement = movement::PoseReps{Exercise::armsUp, 10};
    Profile film = modeBlock(BlockMode::mediaOnly, "Yoga video", 20);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)}, true,
                                Strictness::gentle);
    auto &session = launch({deep, mail, tea, walk, film}, {day});
    struct Shot {
        const char *name;
        Uuid block;
        int filter; // the apps panel's segment, or -1
    };
    // The filter is a position in the panel's segment bar. The rows with -1 skip the apps panel
    // step below, so no panel is demanded for those rules.
    const Shot shots[] = {{"onlyApps", deep.id, 1},
                          {"blockApps", mail.id, 0},
                          {"allApps", tea.id, -1},
                          {"blockAll", walk.id, -1},
                          {"mediaOnly", film.id, -1}};
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        for (const Shot &s : shots) {
            SCOPED_TRACE(s.name);
            // Each shot drops the previous pane, so a filter chosen for one block cannot carry
            // over into the picture of the next.
            pane.reset();
            session.showBlocks(s.block);
            showPane({1240, 1900});
            if (s.filter >= 0) {
                AppsPanel *panel = editor().appsPanel();
                ASSERT_TRUE(panel);
                // Emitting the signal by hand runs only what is connected to it, as a click's
                // choice would; the bar's own highlight is set separately so that the picture
                // shows both in step.
                emit panel->filterBar()->chosen(s.filter);
                panel->filterBar()->setSelectedIndex(s.filter);
            }
            settle();
            const QImage image = render(pane.get());
            ASSERT_FALSE(image.isNull());
            image.save(out.filePath(QStringLiteral("blocks-%1-%2.png")
                                        .arg(QLatin1String(s.name), QLatin1String(suffix(a)))));
            // The selected row is drawn strong in its own colour, the others faintly.
            const QRect selected = pane->row(s.block)->geometry().translated(
                pane->row(s.block)->parentWidget()->mapTo(pane.get(), QPoint()));
            // geometry() is relative to the row's parent, so adding the parent's origin gives pane
            // coordinates, which are also image pixels because render() uses the widget's size. A
            // row at (8, 50) in a parent at (20, 100), 40 high, is probed at (32, 169).
            const QColor inside = image.pixelColor(selected.left() + 4, selected.center().y());
            const QColor base = Theme(a).color(OVColor::bgBase);
            EXPECT_NE(inside, base);
        }
        // The editor still shows the last shot's block here, so the sound panel pictured is that
        // of "Yoga video", once in each appearance.
        SoundPanel *sounds = editor().soundPanel();
        sounds->grab().save(
            out.filePath(QStringLiteral("blocks-sound-%1.png").arg(QLatin1String(suffix(a)))));
    }
}

TEST_F(BlocksShots, ANarrowWindowReflowsTheCards) {
    Profile walk = modeBlock(BlockMode::blockAll, "Walk in the park after lunch", 25);
    walk.movement = movement::PoseReps{Exercise::armsUp, 10};
    launch({walk, workBlock("B")});
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        // Same height as the other pictures but 640 wide instead of 1240; no pixel is checked, the
        // result is for the eye.
        showPane({640, 1900});
        render(pane.get())
            .save(
                out.filePath(QStringLiteral("blocks-narrow-%1.png").arg(QLatin1String(suffix(a)))));
    }
}

} // namespace
} // namespace orvane::app
