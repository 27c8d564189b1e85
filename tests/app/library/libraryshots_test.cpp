// Pictures of the timelines tab and the ready-made sets, offscreen with reduce motion on, in
// both appearances, written to the build folder to be looked at; a few pixels checked where
// they show a fault.
#include "library_support.h"

#include "library/librarywindow.h"
#include "library/packgallery.h"
#include "library/timelinecard.h"
#include "library/timelinespane.h"
#include "theme/motion.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

class LibraryShots : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        saved = QApplication::palette();
        lib.seed(rig);
        rig.launch();
        out.mkpath(QStringLiteral("."));
    }
    void TearDown() override {
        QApplication::setPalette(saved);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }
    QString name(const char *what, Appearance a) const {
        return out.filePath(
            QStringLiteral("%1-%2.png")
                .arg(QLatin1String(what), QLatin1String(a == Appearance::dark ? "dark" : "light")));
    }

    SmallLibrary lib;
    ControllerRig rig;
    QPalette saved;
    const QDir out{QStringLiteral(ORVANE_LIBRARY_SHOTS)};
};

TEST_F(LibraryShots, TimelinesTab) {
    SessionController &c = *rig.controller;
    c.select(lib.b);
    c.start(); // B's card carries the badge
    rig.settle();
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        LibraryWindow window(c, {});
        c.setRoutineToShow(lib.a.id);
        window.resize(1240, 800);
        window.show();
        rig.settle();
        auto *pane = qobject_cast<TimelinesPane *>(window.pane());
        ASSERT_TRUE(pane);
        // A drag of D hovering over C.
        ASSERT_TRUE(dragOver(pane->card(lib.c.id), *ourDrag(timelineDragText(lib.d.id))));
        rig.settle();
        const QImage image = window.grab().toImage();
        image.save(name("library-timelines", a));
        // The drop line is drawn in the gap above C's card, in the focus colour.
        const QRect line = pane->dropLine()->geometry().translated(
            pane->dropLine()->parentWidget()->mapTo(&window, QPoint()));
        const QColor at = image.pixelColor(line.center());
        const QColor focus = Theme(a).color(OVColor::focus);
        EXPECT_LE(std::abs(at.red() - focus.red()) + std::abs(at.blue() - focus.blue()), 24);
        // The window's background is the base colour below the cards.
        const QColor base = image.pixelColor(130, image.height() - 4);
        const QColor raisedMix = Theme(a).color(OVColor::bgBase);
        EXPECT_LE(std::abs(base.red() - raisedMix.red()), 40);
        dragLeave(pane->card(lib.c.id));
    }
    c.send(ev::Stop{});
    rig.settle();
}

TEST_F(LibraryShots, TimelinesTabWithNothingChosen) {
    rig.controller.reset();
    rig.seed({lib.deep}, {});
    rig.launch();
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        LibraryWindow window(*rig.controller, {});
        window.resize(1240, 800);
        window.show();
        rig.settle();
        auto *pane = qobject_cast<TimelinesPane *>(window.pane());
        ASSERT_TRUE(pane);
        ASSERT_TRUE(pane->placeholder());
        window.grab().toImage().save(name("library-empty", a));
    }
}

TEST_F(LibraryShots, Gallery) {
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        PackGallery gallery(*rig.controller);
        gallery.show();
        rig.settle();
        gallery.grab().toImage().save(name("gallery", a));
        gallery.focus(2);
        gallery.addFocused();
        rig.settle();
        gallery.grab().toImage().save(name("gallery-added", a));
    }
}

} // namespace
