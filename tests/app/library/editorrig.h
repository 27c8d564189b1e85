#pragma once

// A timeline editor in a bare host window over a real controller and real files, with the
// animations ended at once and motion reduced, and helpers that deliver drags as the window
// system does: enter, move and drop events carrying a QMimeData.

#include "library_support.h"

#include "library/dragpayload.h"
#include "library/timelineeditor.h"
#include "theme/motion.h"
#include "theme/theme.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QDragLeaveEvent>
#include <QDropEvent>
#include <QMimeData>
#include <QPalette>
#include <QPointer>
#include <QVBoxLayout>

#include <memory>

namespace orvane::app::testing {

inline Profile makeBlock(BlockMode mode, const char *name, const char *symbol,
                         std::int64_t minutes) {
    return Profile::block(mode, name, symbol, minutes, {}, movement::TimerOnly{60}, std::nullopt,
                          false);
}

// Four blocks (one named with an ampersand) and two timelines: "Day" of four steps A, B, C, D
// and the empty "Blank".
struct EditorLibrary {
    Profile deep = makeBlock(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25);
    Profile tea = makeBlock(BlockMode::allApps, "Tea & cake", "cup.and.saucer.fill", 5);
    Profile walk = makeBlock(BlockMode::blockAll, "Walk", "figure.walk", 30);
    Profile mail = makeBlock(BlockMode::blockApps, "Mail", "envelope.fill", 10);
    Routine day = Routine::make(Uuid::random(), "Day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(tea),
                                 RoutineStep::fromBlock(walk), RoutineStep::fromBlock(mail)},
                                false, Strictness::gentle);
    Routine blank =
        Routine::make(Uuid::random(), "Blank", "list.bullet", {}, true, Strictness::gentle);
    std::vector<Profile> blocks() const { return {deep, tea, walk, mail}; }
};

class EditorTest : public ::testing::Test {
public:
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        saved_ = QApplication::palette();
        QApplication::setPalette(paletteFor(Appearance::dark));
        rig.seed(lib.blocks(), {lib.day, lib.blank});
        rig.launch();
    }
    void TearDown() override {
        host.reset();
        QApplication::setPalette(saved_);
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }

    SessionController &c() { return *rig.controller; }

    const Routine &stored(const Uuid &id) {
        for (const Routine &r : c().routines())
            if (r.id == id)
                return r;
        static const Routine none;
        ADD_FAILURE() << "no such timeline";
        return none;
    }

    // The editor of `routine` alone in a host window of the library's size.
    TimelineEditor &open(const Routine &routine, QSize size = {1240, 800}) {
        host = std::make_unique<QWidget>();
        auto *layout = new QVBoxLayout(host.get());
        layout->setContentsMargins(0, 0, 0, 0);
        editor = new TimelineEditor(c(), routine, host.get());
        layout->addWidget(editor);
        host->resize(size);
        host->show();
        rig.settle();
        return *editor;
    }

    // routines.json as it stands on disk once every save is done.
    std::vector<Routine> onDisk() {
        c().waitForPendingSaves();
        auto loaded =
            JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString()).load();
        EXPECT_TRUE(loaded.has_value() && loaded->has_value());
        return loaded.has_value() && loaded->has_value() ? **loaded : std::vector<Routine>{};
    }
    const Routine onDisk(const Uuid &id) {
        for (const Routine &r : onDisk())
            if (r.id == id)
                return r;
        ADD_FAILURE() << "not on disk";
        return {};
    }

    // Enter and move over `at` of `target`, as a drag that hovers there.
    static bool hover(QWidget *target, QPoint at, const QMimeData *data,
                      Qt::DropActions actions = Qt::CopyAction | Qt::MoveAction) {
        QDragEnterEvent enter(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &enter);
        QDragMoveEvent move(at, actions, data, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(target, &move);
        return enter.isAccepted();
    }
    // The whole drag over `target`: enter, move, drop. True when the drop was taken.
    static bool dropOn(QWidget *target, QPoint at, const QMimeData *data) {
        hover(target, at, data);
        QDropEvent drop(QPointF(at), Qt::CopyAction | Qt::MoveAction, data, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(target, &drop);
        return drop.isAccepted();
    }

    ControllerRig rig;
    EditorLibrary lib;
    std::unique_ptr<QWidget> host;
    QPointer<TimelineEditor> editor;

private:
    QPalette saved_;
};

} // namespace orvane::app::testing
