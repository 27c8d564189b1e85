#pragma once

// What the library window's tests share: a small library of four timelines over real files
// and a fixture launched over it, the palettes of both appearances, the timelines' names in
// memory and on disk, and drops sent as the drag events a real drag delivers.

#include "app/palette_support.h"
#include "controller_support.h"

#include "library/dragpayload.h"
#include "theme/motion.h"
#include "theme/theme.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"
#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QMimeData>
#include <QPalette>
#include <QWidget>

#include <memory>
#include <string>
#include <vector>

namespace orvane::app::testing {

// Deep work and Walk; timelines A (three steps, repeats), B, C and D (empty).
struct SmallLibrary {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep <b>work</b> & more", "laptopcomputer",
                                  30, {"code"}, movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 10, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Routine a = Routine::make(Uuid::random(), "A <i>day</i>", "sun.max.fill",
                              {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk),
                               withMinutes(RoutineStep::fromBlock(deep), 20)},
                              true, Strictness::gentle);
    Routine b = Routine::make(Uuid::random(), "B", "leaf", {RoutineStep::fromBlock(deep)}, false,
                              Strictness::gentle);
    Routine c = Routine::make(Uuid::random(), "C", "book", {RoutineStep::fromBlock(walk)}, false,
                              Strictness::gentle);
    Routine d = Routine::make(Uuid::random(), "D", "moon", {}, false, Strictness::gentle);

    static RoutineStep withMinutes(RoutineStep s, std::int64_t m) {
        s.minutes = m;
        return s;
    }
    void seed(ControllerRig &rig) const { rig.seed({deep, walk}, {a, b, c, d}); }
};

// The timelines' names, in their order.
inline std::vector<std::string> routineNames(const std::vector<Routine> &routines) {
    std::vector<std::string> out;
    for (const Routine &r : routines)
        out.push_back(r.name);
    return out;
}

// The names in routines.json once every save is done; none when it does not load.
inline std::vector<std::string> routineNamesOnDisk(ControllerRig &rig) {
    rig.controller->waitForPendingSaves();
    auto loaded = JSONStore<std::vector<Routine>>(rig.file("routines.json").toStdString()).load();
    if (loaded && *loaded)
        return routineNames(**loaded);
    return {};
}

// A controller launched over the small library, with motion reduced and every animation
// ended at once.
class SmallLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        Motion::overrideReduceMotion(true);
        Motion::setTestFactor(0);
        lib.seed(rig);
        rig.launch();
    }
    void TearDown() override {
        Motion::setTestFactor(1);
        Motion::overrideReduceMotion(std::nullopt);
    }
    SessionController &c() { return *rig.controller; }

    SmallLibrary lib;
    ControllerRig rig;
};

// Our own drag type and the plain text with it, as our drags carry them.
inline std::unique_ptr<QMimeData> ourDrag(const QString &text) {
    return std::unique_ptr<QMimeData>(makeDragMimeData(text));
}
// Plain text alone, as another program sends it.
inline std::unique_ptr<QMimeData> foreignDrag(const QString &text) {
    auto m = std::make_unique<QMimeData>();
    m->setText(text);
    return m;
}

inline constexpr Qt::DropActions dragActions = Qt::MoveAction | Qt::CopyAction;

// Enter and move over `target`; true when it accepted the drag.
inline bool dragOver(QWidget *target, const QMimeData &data) {
    const QPoint p = target->rect().center();
    QDragEnterEvent enter(p, dragActions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    if (!enter.isAccepted())
        return false;
    QDragMoveEvent move(p, dragActions, &data, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &move);
    return move.isAccepted();
}

inline void dragLeave(QWidget *target) {
    QDragLeaveEvent leave;
    QApplication::sendEvent(target, &leave);
}

// A whole drop on `target`: enter, move, drop. True when the drop was taken.
inline bool dropOn(QWidget *target, const QMimeData &data) {
    if (!dragOver(target, data))
        return false;
    QDropEvent drop(QPointF(target->rect().center()), dragActions, &data, Qt::LeftButton,
                    Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
    return drop.isAccepted();
}

} // namespace orvane::app::testing
