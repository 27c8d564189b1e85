// The whole popover in each phase, in both appearances, over a controller on the tests' fakes:
// the header, picker, strip, ring, now line, rows and footer over the mood wash; also an hour
// long block (the smaller clock), a chosen movement break while idle, no timeline at all, and
// the emergency-exit page of a strict run.
#include "app/controller_support.h"
#include "app/palette_support.h"

#include "shell/popover/popoverview.h"
#include "theme/theme.h"

#include <QApplication>
#include <QDir>

#include <functional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// The blocks come before the timelines made from them, as members are initialised in the order
// they are declared.
struct Library {
    Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile walk = Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                                  movement::TimerOnly{60}, std::nullopt, false);
    Profile tea = Profile::block(BlockRole::rest, "Tea", "cup.and.saucer.fill", 5,
                                 movement::TimerOnly{60}, std::nullopt);
    Profile long_ = Profile::block(BlockMode::blockApps, "Long read", "book.fill", 90, {},
                                   movement::TimerOnly{60}, std::nullopt, false);
    // The states below start at an index into these steps: 0 is the focus block, 1 the walk, 2 the
    // tea, 3 the focus block again.
    Routine day = Routine::make(Uuid::random(), "Writing & <i>reading</i> day", "sun.max.fill",
                                {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk),
                                 RoutineStep::fromBlock(tea), RoutineStep::fromBlock(deep)},
                                true, Strictness::gentle);
    Routine strict = Routine::make(Uuid::random(), "No way out", "lock.fill",
                                   {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(walk)},
                                   false, Strictness::strict);
    Routine hour = Routine::make(Uuid::random(), "Long read", "book.fill",
                                 {RoutineStep::fromBlock(long_), RoutineStep::fromBlock(tea)},
                                 false, Strictness::firm);
};

} // namespace

// Writes 24 pictures, twelve states in two appearances, and adds them to the caller's count.
void galleryPopoverView(const QDir &out, int &written) {
    const Library lib;
    // The name is more than part of the file name: the loop compares it to seed "no-timeline"
    // without timelines and to open the exit page for "emergency-exit". Renaming either here means
    // changing it there.
    struct State {
        const char *name;
        std::function<void(ControllerRig &)> reach;
    };
    // The timeline is selected first, because the step is an index into it, and both are in place
    // before the start.
    const auto startAt = [](ControllerRig &rig, const Routine &r, std::int64_t step) {
        rig.controller->select(r);
        rig.controller->chooseStartStep(step);
        rig.controller->start();
        rig.settle();
    };
    const State states[] = {
        {"idle", [&](ControllerRig &rig) { rig.controller->select(lib.day); }},
        {"idle-walk-chosen",
         [&](ControllerRig &rig) {
             rig.controller->select(lib.day);
             // Chosen but not started, so the popover stays idle with the walk picked as the first
             // step.
             rig.controller->chooseStartStep(1);
         }},
        {"no-timeline", [](ControllerRig &) {}},
        {"focus",
         [&](ControllerRig &rig) {
             startAt(rig, lib.day, 0);
             rig.tickAt(at(9, 10));
         }},
        {"focus-hour", [&](ControllerRig &rig) { startAt(rig, lib.hour, 0); }},
        {"pending", [&](ControllerRig &rig) { startAt(rig, lib.day, 1); }},
        {"verified",
         [&](ControllerRig &rig) {
             startAt(rig, lib.day, 1);
             // The event is sent by hand in place of real movement, and takes the pending break to
             // the verified one.
             rig.controller->send(ev::MovementVerified{});
         }},
        {"free", [&](ControllerRig &rig) { startAt(rig, lib.day, 2); }},
        {"paused",
         [&](ControllerRig &rig) {
             startAt(rig, lib.day, 0);
             rig.tickAt(at(9, 5));
             // The idle event carries 9:04, a minute before the tick at 9:05: the user is reported
             // as gone from an earlier moment than the clock shows.
             rig.controller->send(ev::UserIdle{at(9, 4)});
         }},
        {"ready",
         [&](ControllerRig &rig) {
             // Changed on a copy and set before the start, so the session begins with it. With the
             // automatic start on, the next focus would not wait to be started, and waiting is
             // what this picture shows.
             SessionSettings s = rig.controller->settings();
             s.autoStartNextFocus = false;
             rig.controller->setSettings(s);
             startAt(rig, lib.day, 2);
             rig.tickAt(at(9, 6));
         }},
        {"strict", [&](ControllerRig &rig) { startAt(rig, lib.strict, 0); }},
        {"emergency-exit", [&](ControllerRig &rig) { startAt(rig, lib.strict, 0); }},
    };
    for (const State &s : states) {
        for (Appearance a : {Appearance::dark, Appearance::light}) {
            QApplication::setPalette(paletteFor(a));
            // A new rig for each picture, so no session, setting or clock carries over from the
            // one before.
            ControllerRig rig;
            // Compared as a string_view, since == on two char pointers would compare addresses.
            // The store is seeded before launch() and the state is reached after it.
            if (std::string_view(s.name) == "no-timeline")
                rig.seed({lib.deep}, {});
            else
                rig.seed({lib.deep, lib.walk, lib.tea, lib.long_},
                         {lib.day, lib.strict, lib.hour});
            rig.launch();
            s.reach(rig);
            rig.settle();
            // Made once the state is reached. It uses the rig's controller and is declared after
            // the rig, so it is destroyed first.
            PopoverView view(*rig.controller, rig.moods);
            view.setPalette(paletteFor(a));
            view.show();
            if (std::string_view(s.name) == "emergency-exit")
                view.showEmergencyExit();
            // The events are run after the refresh so that the size hint belongs to the new
            // content, and again after the resize so that the layout has settled at that size
            // before the grab.
            view.refresh();
            QCoreApplication::processEvents();
            view.resize(view.sizeHint());
            QCoreApplication::processEvents();
            view.grab().save(
                out.filePath(QStringLiteral("popoverview-%1-%2.png")
                                 .arg(QLatin1String(s.name),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++written;
        }
    }
}
