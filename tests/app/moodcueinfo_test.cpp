/*
 * Checks which cue, if any, MoodCueInfo::make gives for a change from one session state to
 * another. The Cue fixture holds a five-step timeline and its blocks; state builds a snapshot from
 * it, make hands two snapshots to the code under test together with the block lookup and a
 * MoodVariety, and expectCue compares the visible fields. Snapshots copy the timeline, so a test
 * that alters config must do so before calling state. The texts are English except in the last
 * test, which switches the catalogue.
 */
#include "content/blocktext.h"
#include "content/moodcueinfo.h"
#include "contenttexts.h"

#include <QSettings>
#include <QTemporaryDir>

#include <memory>

using namespace orvane;
using namespace orvane::app;

namespace {

// The app ids only have to differ from each other, since the cue's detail shows their number: 3
// gives "Only 3 apps".
Profile block(std::string name, std::optional<BlockMode> mode, int apps = 0) {
    Profile p;
    p.id = Uuid::random();
    p.name = std::move(name);
    p.mode = mode;
    for (int i = 0; i < apps; ++i)
        p.macBundleIDs.insert("app" + std::to_string(i));
    return p;
}

// The block id is passed apart from the one inside a focus kind because the fixture's lookup goes
// by blockID alone.
RoutineStep step(StepKind kind, std::int64_t minutes, std::optional<Uuid> blockID = std::nullopt) {
    RoutineStep s;
    s.id = Uuid::random();
    s.kind = std::move(kind);
    s.minutes = minutes;
    s.blockID = blockID;
    return s;
}

// A timeline of two focus blocks, a movement break, a free break and a focus step whose
// block was deleted, and the states the cue is asked about.
class Cue : public EnglishTexts {
protected:
    void SetUp() override {
        EnglishTexts::SetUp();
        ASSERT_TRUE(dir.isValid());
        settings = std::make_unique<QSettings>(dir.filePath(QStringLiteral("Orvane.conf")),
                                               QSettings::IniFormat);
        // A fixed draw keeps the scenes predictable; the test about scenes puts in its own.
        variety = std::make_unique<MoodVariety>(*settings, [](int) { return 0; });

        coding = block("Coding", BlockMode::onlyApps, 3);
        reading = block("Reading", BlockMode::allApps);
        stretch = block("Stretch", BlockMode::blockAll);
        stretch.closesWholeBlock = true;
        // These are copies, so changing coding, reading or stretch afterwards doesn't reach the
        // list.
        profiles = {coding, reading, stretch};

        config.name = "Workday";
        config.steps = {
            step(stepkind::Focus{coding.id}, 25, coding.id),
            step(stepkind::Focus{reading.id}, 90, reading.id),
            step(stepkind::MoveBreak{movement::TimerOnly{60}}, 5, stretch.id),
            step(stepkind::FreeBreak{}, 10),
            step(stepkind::Focus{Uuid::random()}, 15),
        };
        // A symbol set on the step replaces the usual laptopcomputer in the focus cues.
        config.steps[1].symbol = "book";
    }

    // Different minutes stand for different starts of a phase, which is what MoodVariety uses to
    // tell phases apart.
    SessionState state(Phase p, int minute = 0) const {
        SessionState s;
        s.phase = std::move(p);
        if (s.isActive())
            s.config = config;
        s.phaseStartedAt = makeUTCDate(2026, 3, 2, 9, minute);
        return s;
    }

    std::optional<MoodCueInfo> make(const SessionState &from, const SessionState &to,
                                    bool finished = false) {
        // Finds the block by the step's blockID and gives nullopt both for a step without an id,
        // such as the free break, and for an id that no longer matches a profile.
        auto blockOf = [this](const RoutineStep &s) -> std::optional<Profile> {
            for (const Profile &p : profiles)
                if (s.blockID && p.id == *s.blockID)
                    return p;
            return std::nullopt;
        };
        return MoodCueInfo::make(from, to, finished, profiles, blockOf, &BlockText::summary,
                                 *variety);
    }

    QTemporaryDir dir;
    std::unique_ptr<QSettings> settings;
    std::unique_ptr<MoodVariety> variety;
    Profile coding, reading, stretch;
    std::vector<Profile> profiles;
    SessionConfig config;
};

struct Expected {
    Mood mood;
    const char *word;
    const char *title;
    const char *detail;
    const char *symbol;
};

// The first check must be fatal, as reading an empty optional is undefined. It leaves only this
// helper, so the remaining cases of a table still run.
void expectCue(const std::optional<MoodCueInfo> &cue, const Expected &e, const char *what) {
    ASSERT_TRUE(cue) << what;
    EXPECT_EQ(cue->mood, e.mood) << what;
    EXPECT_EQ(cue->word, QString::fromUtf8(e.word)) << what;
    EXPECT_EQ(cue->title, QString::fromUtf8(e.title)) << what;
    EXPECT_EQ(cue->detail, QString::fromUtf8(e.detail)) << what;
    EXPECT_EQ(cue->symbol, QString::fromUtf8(e.symbol)) << what;
}

} // namespace

TEST_F(Cue, EveryPhaseChange) {
    // The finished flag decides nothing for most of these changes; it matters when the session
    // turns idle, where true gives the "Timeline done" cue.
    struct Case {
        SessionState from;
        SessionState to;
        bool finished;
        Expected cue;
        const char *what;
    };
    // A focus cue is titled with its block's name and details length and access, with 90 minutes
    // written as 1 h 30 min. Pending and verified breaks say "Health", not the block's own name
    // "Stretch". Without a block the detail is the length alone, and a focus step gets the title
    // "Deleted Work block".
    const Case cases[] = {
        {state(phase::Idle{}),
         state(phase::Focus{0}),
         false,
         {Mood::focus, "Focus", "Coding", "25 min, Only 3 apps", "laptopcomputer"},
         "start"},
        {state(phase::Focus{0}),
         state(phase::Focus{1}),
         true,
         {Mood::focus, "Focus", "Reading", "1 h 30 min, All apps open", "book"},
         "focus after focus, own symbol"},
        {state(phase::Paused{resume::Focus{1, 60}}),
         state(phase::Focus{1}),
         false,
         {Mood::focus, "Focus", "Reading", "1 h 30 min, All apps open", "book"},
         "resume"},
        {state(phase::Focus{1}),
         state(phase::BreakPending{2}),
         true,
         {Mood::away, "Screen closed", "Health", "5 min, Screen closed", "figure.walk"},
         "pending break closing the whole block"},
        {state(phase::BreakPending{2}),
         state(phase::BreakVerified{2}),
         false,
         {Mood::done, "Exercise done", "Health",
          "Exercise done. The rest of this block is free time.", "checkmark"},
         "verified"},
        {state(phase::BreakVerified{2}),
         state(phase::FreeBreak{3}),
         true,
         {Mood::rest, "Rest", "Rest", "10 min", "cup.and.saucer.fill"},
         "free break, no block"},
        {state(phase::FreeBreak{3}),
         state(phase::ReadyForNext{4}),
         true,
         {Mood::done, "Block over", "Deleted Work block", "Block over. Next one is waiting.",
          "checkmark"},
         "ready for the next"},
        {state(phase::ReadyForNext{4}),
         state(phase::Focus{4}),
         false,
         {Mood::focus, "Focus", "Deleted Work block", "15 min", "laptopcomputer"},
         "deleted block: duration alone"},
        {state(phase::Focus{4}),
         state(phase::Idle{}),
         true,
         {Mood::done, "Timeline done", "Workday", "Nice work. Every app is open again.",
          "flag.checkered"},
         "timeline ran out"},
    };
    for (const Case &c : cases)
        expectCue(make(c.from, c.to, c.finished), c.cue, c.what);
}

TEST_F(Cue, NoCueWithoutARealChange) {
    // A tick that moves only the times.
    EXPECT_FALSE(make(state(phase::Focus{0}, 0), state(phase::Focus{0}, 1), true));
    // Pausing is silent although paused is a mood of its own; the resume case above shows that
    // coming back does give a cue.
    EXPECT_FALSE(make(state(phase::Focus{1}), state(phase::Paused{resume::Focus{1, 60}})));
    EXPECT_FALSE(make(state(phase::Paused{resume::Focus{1, 60}}),
                      state(phase::Paused{resume::Focus{1, 30}})));
    // Stopped or left through the emergency exit: idle without a tick.
    EXPECT_FALSE(make(state(phase::Focus{0}), state(phase::Idle{}), false));
    // Same change of phase as when the timeline runs out, told apart by the finished flag alone.
    EXPECT_FALSE(make(state(phase::BreakPending{2}), state(phase::Idle{}), false));
}

TEST_F(Cue, PendingBreakMoodFollowsTheBlock) {
    // Only the block of step 2, the movement break, changes between the cases. "Walk" blocks
    // everything but doesn't close the whole block, so it stays with move, while "Stretch" does
    // close it and becomes away.
    struct Case {
        std::optional<Profile> stepBlock;
        Mood mood;
        const char *word;
    };
    Profile media = block("Film", BlockMode::mediaOnly);
    Profile plain = block("Walk", BlockMode::blockAll);
    const Case cases[] = {
        {std::nullopt, Mood::move, "Health"},
        {plain, Mood::move, "Health"},
        {media, Mood::media, "Screen closed"},
        {stretch, Mood::away, "Screen closed"},
    };
    for (const Case &c : cases) {
        // Starts each case from the same list, so that a block from the round before can't be
        // found.
        profiles = {coding, reading};
        config.steps[2].blockID = std::nullopt;
        if (c.stepBlock) {
            profiles.push_back(*c.stepBlock);
            config.steps[2].blockID = c.stepBlock->id;
        }
        // The states are built only now, since they copy config with the block id just set.
        auto cue = make(state(phase::Focus{1}), state(phase::BreakPending{2}), true);
        ASSERT_TRUE(cue);
        EXPECT_EQ(cue->mood, c.mood) << c.word;
        EXPECT_EQ(cue->word, QString::fromUtf8(c.word));
    }
}

TEST_F(Cue, WithoutAStepOrConfig) {
    // A broken index: no step, so no title, no detail and the neutral symbol.
    expectCue(make(state(phase::Idle{}), state(phase::Focus{99})),
              {Mood::focus, "Focus", "", "", "circle"}, "no step");
    // A running phase with no timeline behind it: the cue still appears, but there is no name to
    // use as its title.
    SessionState bare;
    bare.phase = phase::Focus{0};
    SessionState idle;
    expectCue(
        make(bare, idle, true),
        {Mood::done, "Timeline done", "", "Nice work. Every app is open again.", "flag.checkered"},
        "finished without a config");
}

TEST_F(Cue, EachCueIsNewAndSharesTheSceneOfItsPhase) {
    // Replaces the fixture's draw. The settings are still empty, so the first rest shows scene 0
    // and the 2 comes into play only with the next phase.
    variety = std::make_unique<MoodVariety>(*settings, [](int) { return 2; });
    const SessionState from = state(phase::Idle{});
    const SessionState to = state(phase::FreeBreak{3}, 7);
    auto a = make(from, to);
    auto b = make(from, to);
    ASSERT_TRUE(a && b);
    EXPECT_NE(a->id, b->id);
    EXPECT_NE(*a, *b);
    // Two cues from the same states differ, while a copy with another word is still equal:
    // equality follows the id, not the contents.
    MoodCueInfo same = *a;
    same.word = u"other"_qs;
    EXPECT_EQ(same, *a);
    // The first rest ever shows the base look; the break screen asking for the same phase
    // gets the same scene.
    EXPECT_EQ(a->scene, 0);
    EXPECT_EQ(variety->scene(Mood::rest, to.phaseStartedAt), a->scene);
    // Minute 40 instead of 7 makes this a new rest phase; the draw of 2 differs from the last
    // scene, 0, and is taken.
    auto later = make(state(phase::Focus{1}), state(phase::FreeBreak{3}, 40));
    ASSERT_TRUE(later);
    EXPECT_EQ(later->scene, 2);
}

TEST_F(Cue, WordsFollowTheLanguage) {
    // The language has to be switched before the cues are made for both to come out in German.
    ASSERT_TRUE(catalogue.use(u"de"_qs, QStringLiteral(ORVANE_TEST_I18N_DIR)));
    auto cue = make(state(phase::Idle{}), state(phase::Focus{0}));
    ASSERT_TRUE(cue);
    EXPECT_EQ(cue->word, u"Fokus"_qs);
    // The block's name is the user's and stays as typed.
    EXPECT_EQ(cue->title, u"Coding"_qs);
    auto done = make(state(phase::Focus{4}), state(phase::Idle{}), true);
    ASSERT_TRUE(done);
    EXPECT_EQ(done->word, u"Zeitplan fertig"_qs);
    // The timeline's name is the user's too and isn't translated.
    EXPECT_EQ(done->title, u"Workday"_qs);
}
