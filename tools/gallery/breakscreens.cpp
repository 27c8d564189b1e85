// The break screen: every mood and scene (by override), on the primary and on another screen;
// a real pending break of each strictness, the firm wait before and after, a finished
// movement, a picture step, a screen-closing block and the emergency exit's card.
#include "content/mood.h"
#include "content/moodvariety.h"
#include "controller/sessioncontroller.h"
#include "fakes/fakeadapters.h"
#include "platform/log/applog.h"
#include "screens/breakview.h"
#include "screens/emergencyexitview.h"
#include "widgets/ovbutton.h"

#include "orvane/store/jsonstore.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

#include <chrono>
#include <functional>
#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

constexpr QSize screenSize(1440, 900);

// A controller over the tests' recording fakes with a library of its own and a clock the
// pictures move by hand.
struct BreakRig {
    // Member order matters here: the paths below are built from dir, and controller comes last so
    // that it is destroyed first, while the settings, log, fakes and folder it was given still
    // exist.
    QTemporaryDir dir;
    QString data = dir.filePath(QStringLiteral("data"));
    QString media = data + QStringLiteral("/Media");
    QSettings defaults{dir.filePath(QStringLiteral("Orvane.conf")), QSettings::IniFormat};
    QSettings moodSettings{dir.filePath(QStringLiteral("moods.conf")), QSettings::IniFormat};
    // The chooser answers 0 each time, so the variety does not change from run to run.
    MoodVariety variety{moodSettings, [](int) { return 0; }};
    AppLog log{dir.filePath(QStringLiteral("logs")), false};
    fakes::FakeAdapters fakes;
    Date clock = makeUTCDate(2026, 12, 18, 9, 0, 0);
    std::unique_ptr<SessionController> controller;

    // Writes the library to disk first and then starts a controller on that folder, so the blocks
    // come in through the store files. With timelines given, the first one is selected and
    // started; with none, no session runs and the views need a forced mood.
    BreakRig(const std::vector<Profile> &blocks, const std::vector<Routine> &timelines) {
        QDir().mkpath(data);
        defaults.setValue(QStringLiteral("starterLibraryAdded"), true);
        (void)JSONStore<std::vector<Profile>>(
            (data + QStringLiteral("/profiles.json")).toStdString())
            .save(blocks);
        (void)JSONStore<std::vector<Routine>>(
            (data + QStringLiteral("/routines.json")).toStdString())
            .save(timelines);
        SessionController::Environment env;
        env.dataFolder = data;
        env.defaults = &defaults;
        // Reads the rig's clock member through this, so the rig has to stay where it was built for
        // as long as the controller lives.
        env.clock = [this] { return clock; };
        env.log = &log;
        env.moods = &variety;
        // The controller's own clock is off; session time moves on only when tickAfter is called.
        env.runClock = false;
        controller = std::make_unique<SessionController>(fakes.adapters(), std::move(env));
        controller->startUp();
        if (!timelines.empty()) {
            controller->select(timelines.front());
            controller->start();
        }
        settle();
    }
    // Handling one event can post another, so a single pass might leave work undone; five passes
    // let short chains run out.
    void settle() {
        for (int i = 0; i < 5; ++i)
            QCoreApplication::processEvents();
    }
    // The clock moves before the tick, because the tick reads the time through the environment's
    // clock.
    void tickAfter(std::chrono::seconds s) {
        clock += s;
        controller->clockTick();
        settle();
    }
    // Reports through the fake verifier, as a real movement check would, so the controller reacts
    // along its usual path.
    void progress(double value) {
        fakes.verifier.report(value);
        settle();
    }
};

// Takes ownership of the view and deletes it after the grab, so callers pass a new one each time
// and must not keep the pointer. The optional before step runs once the view is shown and fully
// faded in, which lets it click and type as a user would.
void shoot(const QDir &out, int &written, const QString &name, BreakView *view,
           const std::function<void(BreakView &)> &before = {}) {
    view->resize(screenSize);
    view->show();
    QCoreApplication::processEvents();
    // Without this the grab could catch the screen half transparent.
    view->finishFadeIn();
    if (before)
        before(*view);
    QCoreApplication::processEvents();
    view->grab().save(out.filePath(name + QStringLiteral(".png")));
    ++written;
    delete view;
}

Profile walkBlock() {
    return Profile::block(BlockMode::blockAll, "Walk", "figure.walk", 5, {},
                          movement::TimerOnly{90}, std::nullopt, false);
}

Profile deepBlock() {
    return Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25, {"code"},
                          movement::TimerOnly{60}, std::nullopt, false);
}

// A timeline whose first step is the given break, followed by deep work.
Routine breakFirst(const Profile &breakBlock, const Profile &deep, Strictness strictness) {
    // The second step gives the break something to lead on to, so the screen has a next step to
    // name.
    return Routine::make(Uuid::random(), "Day", "sun.max.fill",
                         {RoutineStep::fromBlock(breakBlock), RoutineStep::fromBlock(deep)}, true,
                         strictness);
}

// Mood and scene are passed to the view directly, so an empty library is enough. Each scene is
// drawn twice, giving names such as break-idle-0-primary and break-idle-0-secondary.
void everyMoodAndScene(const QDir &out, int &written) {
    BreakRig rig({}, {});
    constexpr Mood all[] = {Mood::idle, Mood::focus, Mood::rest, Mood::away,
                            Mood::move, Mood::media, Mood::done, Mood::paused};
    for (Mood mood : all) {
        const auto n = static_cast<std::int64_t>(scenes(mood).size());
        for (std::int64_t scene = 0; scene < n; ++scene)
            for (bool primary : {true, false})
                shoot(out, written,
                      QStringLiteral("break-%1-%2-%3")
                          .arg(QLatin1String(toString(mood).data()))
                          .arg(scene)
                          .arg(QLatin1String(primary ? "primary" : "secondary")),
                      new BreakView(*rig.controller, rig.variety, rig.media, primary, mood, scene));
    }
}

// Each strictness gets a rig of its own, so time and progress from one run do not carry over to
// the next. The views are built after the clock and progress have moved and so open on the state
// to be drawn.
void strictnesses(const QDir &out, int &written) {
    const Profile walk = walkBlock();
    const Profile deep = deepBlock();
    for (Strictness strictness : {Strictness::gentle, Strictness::firm, Strictness::strict}) {
        BreakRig rig({walk, deep}, {breakFirst(walk, deep, strictness)});
        const QString s = QLatin1String(toString(strictness).data());
        rig.tickAfter(std::chrono::seconds(12));
        rig.progress(0.3);
        for (bool primary : {true, false})
            shoot(
                out, written,
                QStringLiteral("breakrun-%1-%2").arg(s, primary ? u"primary"_qs : u"secondary"_qs),
                new BreakView(*rig.controller, rig.variety, rig.media, primary));
        // Adds to the 12 seconds already passed, so this picture is taken 32 seconds into the
        // break, while the earlier firm ones show it at 12.
        if (strictness == Strictness::firm) {
            rig.tickAfter(std::chrono::seconds(20));
            shoot(out, written, QStringLiteral("breakrun-firm-waited"),
                  new BreakView(*rig.controller, rig.variety, rig.media, true));
        }
        if (strictness == Strictness::strict) {
            shoot(out, written, QStringLiteral("breakrun-strict-exitcard"),
                  new BreakView(*rig.controller, rig.variety, rig.media, true), [](BreakView &v) {
                      // The events are processed between the click and the typing so that the card
                      // is up before its field is used. The text breaks off in mid-word to show an
                      // entry still under way.
                      v.exitButton()->click();
                      QCoreApplication::processEvents();
                      QTest::keyClicks(v.exitView()->field(), QStringLiteral("I am choosing t"));
                  });
        }
    }
}

void otherBreaks(const QDir &out, int &written) {
    const Profile deep = deepBlock();
    {
        // The requirement met while the break is still pending.
        const Profile walk = walkBlock();
        BreakRig rig({walk, deep}, {breakFirst(walk, deep, Strictness::gentle)});
        // The verifier's last report ends the pending break at once; the picture keeps the
        // content up with the mood forced, as the screen shows it for that moment.
        rig.progress(1.0);
        shoot(out, written, QStringLiteral("breakrun-done-primary"),
              new BreakView(*rig.controller, rig.variety, rig.media, true, Mood::done));
    }
    {
        // A block that closes the whole screen: the breathing orb.
        const Profile away = Profile::block(BlockMode::blockAll, "Screen off", "moon.fill", 10, {},
                                            movement::TimerOnly{600}, std::nullopt, true);
        // The final true given to Profile::block above is what sets this block apart from the
        // others here, which pass false.
        BreakRig rig({away, deep}, {breakFirst(away, deep, Strictness::firm)});
        rig.progress(0.0);
        shoot(out, written, QStringLiteral("breakrun-away-primary"),
              new BreakView(*rig.controller, rig.variety, rig.media, true));
    }
    {
        // A picture block whose file is gone: the full layout with the media's placeholder.
        const Profile picture = Profile::block(
            BlockMode::mediaOnly, "Look outside", "photo", 5, {}, movement::TimerOnly{120},
            StepMedia{StepMedia::Kind::image, "gone.png"}, false);
        // The rig never writes gone.png to its media folder, so the file is missing without
        // anything having to be deleted.
        BreakRig rig({picture, deep}, {breakFirst(picture, deep, Strictness::gentle)});
        rig.progress(0.5);
        shoot(out, written, QStringLiteral("breakrun-media-primary"),
              new BreakView(*rig.controller, rig.variety, rig.media, true));
    }
    {
        // A stretch with a long title and a long next step.
        const Profile stretch =
            Profile::block(BlockMode::blockAll, "Stretch & breathe", "figure.walk", 5, {},
                           movement::PoseReps{Exercise::neckStretch, 10}, std::nullopt, false);
        // The literal %1 is part of the test: if the screen put this name into a text and then
        // called QString::arg on the result, the marker would be replaced, and the picture would
        // show it.
        const Profile longName = Profile::block(
            BlockMode::onlyApps, "Ein sehr langer Blockname für die Arbeit am Nachmittag %1",
            "laptopcomputer", 90, {"code"}, movement::TimerOnly{60}, std::nullopt, false);
        BreakRig rig({stretch, longName}, {breakFirst(stretch, longName, Strictness::strict)});
        rig.progress(0.05);
        shoot(out, written, QStringLiteral("breakrun-longtext-primary"),
              new BreakView(*rig.controller, rig.variety, rig.media, true));
    }
}

} // namespace

void galleryBreakScreens(const QDir &out, int &written) {
    everyMoodAndScene(out, written);
    strictnesses(out, written);
    otherBreaks(out, written);
}
