/*
 * Runs presentation() over pairs of session states and checks the four things it settles for each
 * change: the sound, the cue, the rest media and whether input idleness is detected. The fixture
 * builds one timeline of five steps and the list of its blocks, and state() wraps a phase into a
 * session state over that timeline. A single table holds the changes with their expected results,
 * and one loop compares them. The numbers in the table's phases are positions in the timeline, so
 * the order of the steps set up here carries the expectations.
 */
#include "contenttexts.h"
#include "controller/sessionpresentation.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

Profile block(std::string name, BlockMode mode, bool pausesWhenIdle,
              std::optional<std::string> startSound) {
    Profile p = Profile::block(mode, std::move(name), "star", 25, {}, movement::TimerOnly{60},
                               std::nullopt, false);
    p.pausesWhenIdle = pausesWhenIdle;
    // Three cases matter to the table: no value gives the event's sound, "none" gives silence, and
    // a name such as "chime" gives that sound.
    p.startSound = std::move(startSound);
    return p;
}

RoutineStep linked(const Profile &b) {
    return RoutineStep::fromBlock(b);
}

// The cue panel's part, by what it does and, when it shows, the mood it shows.
struct CueSeen {
    enum class Kind { keep, hide, show } kind = Kind::keep;
    // Stays at idle for keep and hide, so the defaulted equality compares only the kind for those
    // two.
    Mood mood = Mood::idle;
    friend bool operator==(const CueSeen &, const CueSeen &) = default;
};

// Reduces a cue to what the table compares; of the shown info only the mood counts. The visitor
// needs a call operator for each alternative of CueChoice, or std::visit does not compile.
CueSeen seen(const shown::CueChoice &cue) {
    struct Seen {
        CueSeen operator()(const shown::KeepCue &) const { return {CueSeen::Kind::keep}; }
        CueSeen operator()(const shown::HideCue &) const { return {CueSeen::Kind::hide}; }
        CueSeen operator()(const shown::ShowCue &c) const {
            return {CueSeen::Kind::show, c.info.mood};
        }
    };
    return std::visit(Seen{}, cue);
}

const CueSeen keep{CueSeen::Kind::keep};
const CueSeen hide{CueSeen::Kind::hide};
CueSeen showing(Mood mood) {
    return {CueSeen::Kind::show, mood};
}

// A timeline of a focus block with its own start sound that does not pause when idle, a
// plain focus block, a free break with a picture, a movement break and a silent block.
class Presentation : public EnglishTexts {
protected:
    void SetUp() override {
        // GoogleTest calls only the most derived SetUp, so the base's has to be called by hand.
        EnglishTexts::SetUp();
        ASSERT_TRUE(dir.isValid());
        // The settings live in a file inside the temporary directory, apart from the user's own.
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Orvane.conf")),
                                               QSettings::IniFormat);
        // The picker returns 0 every time, so no choice made through it varies between runs.
        moods = std::make_unique<MoodVariety>(*settings, [](int) { return 0; });
        coding = block("Coding", BlockMode::onlyApps, false, "chime");
        reading = block("Reading", BlockMode::allApps, true, std::nullopt);
        quiet = block("Quiet", BlockMode::onlyApps, true, "none");
        // These are copies: a later change to coding, reading or quiet does not reach the list.
        blocks = {coding, reading, quiet};

        RoutineStep tea;
        tea.kind = stepkind::FreeBreak{};
        tea.minutes = 10;
        tea.title = "Tea";
        tea.media = StepMedia{StepMedia::Kind::image, "tea.png"};
        RoutineStep walk;
        walk.kind = stepkind::MoveBreak{movement::TimerOnly{60}};
        walk.minutes = 5;
        config.name = "Workday";
        // Positions used by the phases below: 0 coding, 1 reading, 2 tea, 3 walk, 4 quiet.
        // Inserting a step shifts them, and teaMedia() reads position 2.
        config.steps = {linked(coding), linked(reading), tea, walk, linked(quiet)};
    }

    SessionState state(Phase p, bool meeting = false) const {
        SessionState s;
        s.phase = std::move(p);
        if (s.isActive())
            s.config = config;
        // One fixed time for both sides of a change, so an unchanged phase gives an unchanged
        // state.
        s.phaseStartedAt = makeUTCDate(2026, 3, 2, 9, 0);
        s.isInMeeting = meeting;
        return s;
    }

    shown::RestMediaChoice teaMedia() const {
        // Dereferences the step's optional media, so it needs SetUp to have filled the config.
        return shown::RestMedia{*config.steps[2].media, QStringLiteral("Tea"), config.steps[2].id};
    }

    // Declared first and so destroyed last: the settings are gone before their directory is
    // removed.
    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<MoodVariety> moods;
    Profile coding, reading, quiet;
    std::vector<Profile> blocks;
    SessionConfig config;
};

} // namespace

TEST_F(Presentation, WhatEachChangeOfTheSessionShowsAndPlays) {
    struct Case {
        const char *rule;
        SessionState from;
        SessionState to;
        // Decides between the last two rows: focus to idle keeps the cue without a tick and shows
        // the done mood with one.
        bool tick;
        shown::SoundChoice sound;
        CueSeen cue;
        shown::RestMediaChoice restMedia;
        // Follows the state arrived at: false for position 0, running or paused, whose block does
        // not pause when idle, and true in the other rows.
        bool detectsInputIdle;
    };
    const Case cases[] = {
        {"a start plays the block's own start sound", state(phase::Idle{}), state(phase::Focus{0}),
         false, shown::BlockSound{QStringLiteral("chime")}, showing(Mood::focus),
         shown::NoRestMedia{}, false},
        {"a block without a sound of its own plays the event's", state(phase::Focus{0}),
         state(phase::Focus{1}), true, shown::EventSound{Sound::workStart}, showing(Mood::focus),
         shown::NoRestMedia{}, true},
        {"a start sound of none is silence", state(phase::Focus{1}), state(phase::Focus{4}), true,
         shown::Silence{}, showing(Mood::focus), shown::NoRestMedia{}, true},
        {"a resumed block is no new start", state(phase::Paused{resume::Focus{0, 60}}),
         state(phase::Focus{0}), false, shown::Silence{}, showing(Mood::focus),
         shown::NoRestMedia{}, false},
        {"a pause plays nothing and leaves the cue", state(phase::Focus{0}),
         state(phase::Paused{resume::Focus{0, 60}}), false, shown::Silence{}, keep,
         shown::NoRestMedia{}, false},
        {"a free break shows its step's media", state(phase::Focus{1}), state(phase::FreeBreak{2}),
         true, shown::EventSound{Sound::restStart}, showing(Mood::rest), teaMedia(), true},
        {"an unchanged state plays nothing and keeps the media up", state(phase::FreeBreak{2}),
         state(phase::FreeBreak{2}), true, shown::Silence{}, keep, teaMedia(), true},
        {"a movement break hides the cue for the break screen", state(phase::FreeBreak{2}),
         state(phase::BreakPending{3}), true, shown::EventSound{Sound::healthStart}, hide,
         shown::NoRestMedia{}, true},
        {"an unchanged pending break leaves the cue alone", state(phase::BreakPending{3}),
         state(phase::BreakPending{3}), true, shown::Silence{}, keep, shown::NoRestMedia{}, true},
        {"a meeting silences sound and cue", state(phase::Focus{0}, true),
         state(phase::Focus{1}, true), true, shown::Silence{}, keep, shown::NoRestMedia{}, true},
        {"a stopped timeline sounds its end without a cue", state(phase::Focus{0}),
         state(phase::Idle{}), false, shown::EventSound{Sound::sessionEnd}, keep,
         shown::NoRestMedia{}, true},
        {"a timeline run out shows its done cue", state(phase::Focus{0}), state(phase::Idle{}),
         true, shown::EventSound{Sound::sessionEnd}, showing(Mood::done), shown::NoRestMedia{},
         true},
    };
    for (const Case &c : cases) {
        // The rows share one moods object and run in order.
        const SessionPresentation p = presentation(c.from, c.to, c.tick, blocks, *moods);
        EXPECT_EQ(p.sound, c.sound) << c.rule;
        EXPECT_EQ(seen(p.cue), c.cue) << c.rule;
        EXPECT_EQ(p.restMedia, c.restMedia) << c.rule;
        EXPECT_EQ(p.detectsInputIdle, c.detectsInputIdle) << c.rule;
    }
}
