// The library's motion, each change at its first frame, part-way and at its end, side by side:
// a rule card chosen with its lower panel coming in, the screen closed for the whole block,
// a timeline card dropped onto another, a tile and a row selected, the empty canvas under a
// drag and the plan table's marker moving from row to row. Motion is on, with the animations'
// clock moved by hand, so every picture is the same on every run.
#include "app/controller_support.h"
#include "app/palette_support.h"

#include "fakes/manualanimationdriver.h"
#include "library/blockeditor.h"
#include "library/blockspane.h"
#include "library/dragpayload.h"
#include "library/exercisepanel.h"
#include "library/modepanel.h"
#include "library/plantable.h"
#include "library/timelinecanvas.h"
#include "library/timelinecard.h"
#include "library/timelineeditor.h"
#include "library/timelinespane.h"
#include "theme/motion.h"
#include "theme/style.h"

#include <QApplication>
#include <QDir>
#include <QPainter>

#include <functional>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

// The movement is a placeholder that a caller can replace, as is done for Walk below.
Profile block(BlockMode mode, std::string name, std::string symbol, std::int64_t minutes) {
    return Profile::block(mode, std::move(name), std::move(symbol), minutes, {},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// One change to be filmed. make builds the view as a child of the host and hands back two
// closures: the first sets off the change, the second is asked for the area only after that, when
// the layout has taken it in. The moments must not decrease, since the clock is moved by the
// difference between neighbours.
struct Shot {
    const char *name;
    // The first frame, the one part-way and the last, in milliseconds after the change.
    int moments[3];
    // Builds the view over the controller and returns the change and what of the view to
    // show (in the host's coordinates).
    std::function<std::pair<std::function<void()>, std::function<QRect()>>(
        QWidget &host, SessionController &session)>
        make;
};

// w has to be a descendant of host, as mapTo requires. The margin widens the area on all four
// sides, so outlines drawn at the edge are not cut off.
QRect areaOf(QWidget &host, const QWidget *w, int margin = 0) {
    return QRect(w->mapTo(&host, QPoint(0, 0)), w->size())
        .adjusted(-margin, -margin, margin, margin);
}

// Static, so the reference given to a pane stays valid after this call returns.
const LibraryContext &noApps() {
    static const LibraryContext context{[] { return std::vector<InstalledApp>{}; }, QString()};
    return context;
}

// The entries pick blocks and timelines by position, so they depend on the order in which
// galleryLibraryMotion seeds them: Deep work then Walk among the blocks, Day then Blank among the
// timelines. Reordering the seed changes what is filmed.
std::vector<Shot> shots() {
    return {
        {"rulecard",
         {16, 120, 2000},
         [](QWidget &host, SessionController &session) {
             // Deep work starts under onlyApps, so the click on the blockAll card below is a real
             // change of rule.
             session.showBlocks(session.profiles().front().id);
             // The host is the parent and deletes the pane, here and in the other entries.
             auto *pane = new BlocksPane(session, noApps(), &host);
             pane->setGeometry(0, 0, 1240, 1700);
             return std::pair{std::function<void()>([pane] {
                                  for (ModeCard *c : pane->editor()->modePanel()->cards())
                                      if (c->mode() == BlockMode::blockAll)
                                          c->click();
                              }),
                              std::function<QRect()>([&host, pane] {
                                  // The cards and the details below them are joined into one area,
                                  // so the picture holds both the click and the panel it brings
                                  // in.
                                  const QRect top = areaOf(host, pane->editor()->modePanel(), 4);
                                  const QRect details = areaOf(host, pane->editor()->details(), 4);
                                  return top.united(details);
                              })};
         }},
        {"closechoice",
         {16, 120, 2000},
         [](QWidget &host, SessionController &session) {
             // Walk is already a blockAll block with a movement, so the exercise panel is there to
             // be clicked without changing the rule first.
             session.showBlocks(session.profiles()[1].id);
             auto *pane = new BlocksPane(session, noApps(), &host);
             pane->setGeometry(0, 0, 1240, 1700);
             return std::pair{std::function<void()>([pane] {
                                  pane->editor()->exercisePanel()->wholeCard()->click();
                              }),
                              std::function<QRect()>([&host, pane] {
                                  return areaOf(host, pane->editor()->exercisePanel(), 4);
                              })};
         }},
        {"timelinedrop",
         {16, 120, 2000},
         [](QWidget &host, SessionController &session) {
             auto *pane = new TimelinesPane(session, &host);
             pane->setGeometry(0, 0, 1240, 748);
             return std::pair{std::function<void()>([pane] {
                                  const auto cards = pane->cards();
                                  // Uses the same text a real drag of the first card would carry,
                                  // so the drop goes through the pane's own handling. Four
                                  // timelines are seeded, so position 2 exists.
                                  pane->dropOnCard({timelineDragText(cards[0]->routineId())}, 2);
                              }),
                              std::function<QRect()>([] { return QRect(0, 0, 260, 420); })};
         }},
        {"tileselect",
         {16, 120, 2000},
         [](QWidget &host, SessionController &session) {
             // Day has four steps, so there is a step at index 2 to select.
             auto *editor = new TimelineEditor(session, session.routines().front(), &host);
             editor->setGeometry(0, 0, 1240, 800);
             return std::pair{
                 std::function<void()>([editor] { editor->select(2); }),
                 std::function<QRect()>([&host, editor] {
                     return areaOf(host, editor->canvas()).united(areaOf(host, editor->table()));
                 })};
         }},
        {"emptycanvas",
         {16, 60, 2000},
         [](QWidget &host, SessionController &session) {
             // Blank is seeded without steps, which is what makes this canvas empty.
             auto *editor = new TimelineEditor(session, session.routines()[1], &host);
             editor->setGeometry(0, 0, 1240, 800);
             return std::pair{
                 std::function<void()>([editor] { editor->canvas()->setTarget(0, true); }),
                 std::function<QRect()>(
                     [&host, editor] { return areaOf(host, editor->canvas()); })};
         }},
        {"planmarker",
         {16, 50, 2000},
         [](QWidget &host, SessionController &session) {
             auto *editor = new TimelineEditor(session, session.routines().front(), &host);
             editor->setGeometry(0, 0, 1240, 800);
             // Places the marker before the change; the long clock advance after the host is shown
             // lets it come to rest on row 1, so the film starts from there.
             editor->table()->setTarget(1, true);
             return std::pair{
                 std::function<void()>([editor] {
                     // Row 2 is targeted before row 1 is let go, so that the marker moves across
                     // instead of going away and coming back.
                     editor->table()->setTarget(2, true);
                     editor->table()->setTarget(1, false);
                 }),
                 std::function<QRect()>([&host, editor] { return areaOf(host, editor->table()); })};
         }},
    };
}

} // namespace

// Films each change on a fresh controller and host, so that no selection or drop leaks into the
// next one. Six changes in two appearances give twelve sheets.
void galleryLibraryMotion(const QDir &out, int &written) {
    Motion::overrideReduceMotion(false);
    Motion::setTestFactor(1);
    for (Appearance a : {Appearance::dark, Appearance::light}) {
        QApplication::setPalette(paletteFor(a));
        for (const Shot &shot : shots()) {
            // Declared before the rig and the host so that it is in place when their animations
            // start and is destroyed after them.
            ManualAnimationDriver driver;
            ControllerRig rig;
            const Profile deep = block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25);
            Profile walk = block(BlockMode::blockAll, "Walk", "figure.walk", 25);
            walk.movement = movement::PoseReps{Exercise::armsUp, 10};
            const Profile tea = block(BlockMode::allApps, "Tea", "cup.and.saucer.fill", 5);
            const Profile mail = block(BlockMode::blockApps, "Mail", "envelope.fill", 10);
            const Routine day =
                Routine::make(Uuid::random(), "Day", "sun.max.fill",
                              {RoutineStep::fromBlock(deep), RoutineStep::fromBlock(tea),
                               RoutineStep::fromBlock(walk), RoutineStep::fromBlock(mail)},
                              false, Strictness::gentle);
            const Routine blank =
                Routine::make(Uuid::random(), "Blank", "list.bullet", {}, true, Strictness::gentle);
            const Routine evening =
                Routine::make(Uuid::random(), "Evening", "moon.fill", {RoutineStep::fromBlock(tea)},
                              false, Strictness::gentle);
            const Routine weekend =
                Routine::make(Uuid::random(), "Weekend", "sun.haze.fill",
                              {RoutineStep::fromBlock(walk)}, true, Strictness::gentle);
            // Both orders matter to the entries in shots(), which index into these lists.
            rig.seed({deep, walk, tea, mail}, {day, blank, evening, weekend});
            rig.launch();
            QWidget host;
            host.setAutoFillBackground(true);
            host.setPalette(paletteFor(a));
            host.resize(1240, 1700);
            const auto [change, area] = shot.make(host, *rig.controller);
            host.show();
            rig.settle();
            // Runs out the animations that come from opening the view, so the frames show only the
            // change itself.
            driver.advanceBy(3);
            change();
            // The new panel laid out, the clock not moved.
            QCoreApplication::processEvents();
            // A second pass, for events that were posted while the first one ran.
            QCoreApplication::processEvents();
            // Read once after the layout and used for all three frames, so they have the same size
            // and can be compared point by point.
            const QRect r = area();
            // Three frames with a gap of 8 between them: an area of 260 by 420 gives a sheet of
            // 796 by 420.
            QImage sheet(r.width() * 3 + 2 * 8, r.height(), QImage::Format_ARGB32_Premultiplied);
            sheet.fill(secondaryStyle(Theme(a)));
            QPainter painter(&sheet);
            int at = 0;
            for (int i = 0; i < 3; ++i) {
                // The driver takes steps, not absolute times, so moments of 16, 120 and 2000
                // become advances of 0.016, 0.104 and 1.88 seconds. Dividing by 1000.0 keeps the
                // fractions that whole-number division would drop.
                driver.advanceBy((shot.moments[i] - at) / 1000.0);
                at = shot.moments[i];
                const QImage frame = host.grab(r).toImage();
                painter.drawImage(i * (r.width() + 8), 0, frame);
            }
            // The painter has to let go of the sheet before it is saved.
            painter.end();
            sheet.save(
                out.filePath(QStringLiteral("librarymotion-%1-%2.png")
                                 .arg(QLatin1String(shot.name),
                                      QLatin1String(a == Appearance::dark ? "dark" : "light"))));
            ++written;
        }
    }
    // Sets fixed values rather than the earlier ones: whatever runs next finds motion reduced and
    // the factor at 0.
    Motion::setTestFactor(0);
    Motion::overrideReduceMotion(true);
}
