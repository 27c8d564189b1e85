/*
 * Builds a blocks tab that tests can click and then compare with what reached the disk. A test
 * seeds and launches through the fixture, shows the pane, acts on its widgets, lets pending events
 * run and reads the stored blocks or timelines back from the files. The rig owns the controller
 * and the temporary folder that the rest depends on, so the pane has to go before it. The free
 * functions supply sample apps and blocks and reach into composite widgets.
 */
#pragma once

// The blocks tab over a real controller: real files in a temporary data folder (media too),
// the adapters faked, a fixed list of installed apps.

#include "app/controller_support.h"

#include "library/appspanel.h"
#include "library/blockeditor.h"
#include "library/blockspane.h"
#include "widgets/segmentbar.h"

#include <orvane/store/jsonstore.h>

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>

namespace orvane::app::testing {

// The first four apps are fixed, so tests can refer to them by position. A smaller count cuts the
// list and a larger one extends it; the count must not be negative.
inline std::vector<InstalledApp> fixedApps(int count = 4) {
    std::vector<InstalledApp> apps{
        {u"firefox-esr"_qs, u"Firefox"_qs, QIcon(), true},
        {u"org.gnome.Nautilus"_qs, u"Files"_qs, QIcon(), true},
        {u"code"_qs, u"Visual Studio Code"_qs, QIcon(), false},
        {u"org.gnome.Calculator"_qs, u"Calculator"_qs, QIcon(), false},
    };
    // The number in the name is padded to three digits, so "App 010" sorts after "App 009" as text
    // too. Filler apps at multiples of 7 count as running: with a count of 10 that is just index
    // 7.
    for (int i = static_cast<int>(apps.size()); i < count; ++i)
        apps.push_back({QStringLiteral("org.example.app%1").arg(i),
                        QStringLiteral("App %1").arg(i, 3, 10, QLatin1Char('0')), QIcon(),
                        i % 7 == 0});
    apps.resize(static_cast<std::size_t>(count));
    return apps;
}

inline Profile workBlock(std::string name, std::int64_t minutes = 25) {
    return Profile::block(BlockMode::onlyApps, std::move(name), "laptopcomputer", minutes, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

inline Profile modeBlock(BlockMode mode, std::string name, std::int64_t minutes = 25) {
    return Profile::block(mode, std::move(name), "square.fill", minutes, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// Members are built in the order written. The rig comes first because the media path is taken from
// its folder. The scan callback holds only the fixture's pointer, and the list and counter it uses
// are declared after it, so it may run only once the fixture is complete.
struct BlocksTab : ::testing::Test {
    ControllerRig rig;
    // The media folder lies in the same private folder as the data.
    LibraryContext context{[this] { return scan(); }, mediaFolder()};
    std::vector<InstalledApp> apps = fixedApps();
    int scans = 0;
    std::vector<InstalledApp> scan() {
        // The count lets a test tell a new scan from a list that was kept.
        ++scans;
        return apps;
    }
    std::unique_ptr<BlocksPane> pane;

    ~BlocksTab() override {
        // The pane refers to the controller and the context, so it goes first. Its deferred
        // deletions are then carried out here, while those members still exist; they are destroyed
        // after this body.
        pane.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }

    SessionController &launch(const std::vector<Profile> &blocks,
                              const std::vector<Routine> &timelines = {}) {
        // The files must be in place before the controller starts, since it reads them at launch.
        rig.seed(blocks, timelines);
        return rig.launch();
    }

    BlocksPane &showPane(QSize size = {1240, 800}) {
        // An old pane is removed and its leftovers are cleared before the next one is built, so
        // two panes never watch the controller together. A launch must have come before, and
        // references into the old pane end here.
        pane.reset();
        settle();
        pane = std::make_unique<BlocksPane>(*rig.controller, context);
        pane->resize(size);
        pane->show();
        settle();
        return *pane;
    }

    void settle() {
        rig.settle();
        // Outside a running event loop Qt can hold deferred deletions back from processEvents, so
        // they are sent explicitly. Tests that expect an old editor to be gone need this.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents();
    }

    BlockEditor &editor() {
        EXPECT_TRUE(pane && pane->editor());
        return *pane->editor();
    }

    static void click(QWidget *w) {
        // A failed ASSERT leaves this helper but not the calling test, which goes on with its next
        // line.
        ASSERT_TRUE(w);
        ASSERT_TRUE(w->isVisible()) << w->metaObject()->className();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->rect().center());
    }

    // What the files hold once every save asked for is on the disk.
    std::vector<Profile> storedBlocks() {
        // Saves may still be on their way, so the file is read only after they are done. A store
        // opened just for this read shows what is on the disk, not what the controller holds.
        rig.controller->waitForPendingSaves();
        auto loaded =
            JSONStore<std::vector<Profile>>(rig.file("profiles.json").toStdString()).load();
        EXPECT_TRUE(loaded && *loaded);
        // The load can fail, and it can succeed without a value. Both are recorded as failures and
        // give an empty list, so the caller has something to iterate over.
        return loaded && *loaded ? **loaded : std::vector<Profile>{};
    }
    std::optional<Profile> storedBlock(Uuid id) {
        for (const Profile &p : storedBlocks())
            if (p.id == id)
                return p;
        return std::nullopt;
    }
    std::vector<Routine> storedRoutines() {
        rig.controller->waitForPendingSaves();
        auto loaded =
            JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString()).load();
        EXPECT_TRUE(loaded && *loaded);
        return loaded && *loaded ? **loaded : std::vector<Routine>{};
    }
    int savesSince(qsizetype mark) {
        // This counts log lines written after the mark, not writes to the file. The mark has to be
        // taken before the action under test.
        return static_cast<int>(rig.linesSince(mark).filter(u"Save block "_qs).size());
    }

    QString mediaFolder() const { return rig.dir.filePath(QStringLiteral("xdg/Orvane/Media")); }
    QStringList mediaFiles() const {
        return QDir(mediaFolder()).entryList(QDir::Files | QDir::NoDotAndDotDot);
    }
    QString writePicture(const QString &name) const {
        QDir().mkpath(rig.dir.filePath(QStringLiteral("chosen")));
        const QString path = rig.dir.filePath(QStringLiteral("chosen/") + name);
        QImage image(160, 90, QImage::Format_RGB32);
        image.fill(Qt::darkCyan);
        // The format is given explicitly, so the content is PNG whatever the name ends in. The
        // picture lies outside the media folder and is not counted by mediaFiles().
        EXPECT_TRUE(image.save(path, "PNG"));
        return path;
    }
};

// Clicks a segment of `bar` where a person would: its own hit area takes the click, as it does
// under the pointer.
inline void clickSegment(SegmentBar *bar, int index) {
    // The rectangles come from the same function and size as the bar's segments. The point is
    // found in the bar's coordinates and has to be mapped into the child that receives the click.
    const auto rects = segmentRects(bar->options().size(), QRectF(bar->rect()));
    const QPoint at = rects[static_cast<std::size_t>(index)].center().toPoint();
    QWidget *target = bar->childAt(at);
    ASSERT_TRUE(target);
    QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(bar, at));
}

inline QStringList tileNames(const AppsPanel &panel) {
    QStringList out;
    for (AppTile *t : panel.shownTiles())
        out << t->text();
    return out;
}

} // namespace orvane::app::testing
