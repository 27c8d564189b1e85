// The blocks tab with an editor of each rule, in both appearances, over a controller on the
// tests' fakes and a fixed list of apps.
#include "app/controller_support.h"
#include "app/palette_support.h"

#include "library/blockspane.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDir>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// Gives each block the same timer movement, no apps and no media; the caller then sets only what
// its rule needs.
Profile block(BlockMode mode, std::string name, std::string symbol, std::int64_t minutes) {
    return Profile::block(mode, std::move(name), std::move(symbol), minutes, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

} // namespace

void galleryBlocksEditor(const QDir &out, int &written) {
    Profile deep = block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 50);
    // These ids also stand in the apps list below; keep the two in step so that the editor has an
    // entry for each chosen app.
    deep.macBundleIDs = {"code", "firefox-esr"};
    Profile mail = block(BlockMode::blockApps, "Email", "envelope.fill", 15);
    mail.macBundleIDs = {"firefox-esr"};
    const Profile tea = block(BlockMode::allApps, "Coffee break", "cup.and.saucer.fill", 10);
    Profile walk = block(BlockMode::blockAll, "Walk", "figure.walk", 25);
    walk.movement = movement::PoseReps{Exercise::armsUp, 10};
    const Profile yoga = block(BlockMode::mediaOnly, "Yoga video", "play.rectangle.fill", 20);
    const std::vector<InstalledApp> apps{
        {QStringLiteral("firefox-esr"), QStringLiteral("Firefox"), QIcon(), true},
        {QStringLiteral("org.gnome.Nautilus"), QStringLiteral("Files"), QIcon(), true},
        {QStringLiteral("code"), QStringLiteral("Visual Studio Code"), QIcon(), false},
        {QStringLiteral("org.gnome.Calculator"), QStringLiteral("Calculator"), QIcon(), false},
    };
    // None of these blocks has media: no media folder.
    const LibraryContext context{[apps] { return apps; }, QString()};
    // Pairs the name used in the file with the id to select. The ids are taken from the same
    // objects that are seeded below, so showBlocks finds them in the library.
    const std::pair<const char *, Uuid> shots[] = {{"onlyApps", deep.id},
                                                   {"blockApps", mail.id},
                                                   {"allApps", tea.id},
                                                   {"blockAll", walk.id},
                                                   {"mediaOnly", yoga.id}};
    // The palette is set before the rig and the panes exist, so they are built under the
    // appearance being drawn. Five blocks in two appearances make ten pictures.
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        ControllerRig rig;
        // The library has to be in place before launch, and one rig then serves all five pictures
        // of an appearance.
        rig.seed({deep, mail, tea, walk, yoga}, {});
        rig.launch();
        for (const auto &[name, id] : shots) {
            // The pane is not told which block to show; the choice reaches it through the
            // controller, so it is made before the pane is built.
            rig.controller->showBlocks(id);
            BlocksPane pane(*rig.controller, context);
            pane.resize(1240, 1700);
            pane.show();
            // Lets the pending layout and paint work run before the grab.
            QCoreApplication::processEvents();
            pane.grab().save(
                out.filePath(QStringLiteral("blockseditor-%1-%2.png")
                                 .arg(QLatin1String(name),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++written;
        }
    }
}
