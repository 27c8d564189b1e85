/*
 * Builds the eight starter packs, each with its blocks and the timelines that arrange them. A
 * timeline refers to its blocks by translated name only, so the text in a step must be the same
 * source text as the name of a block in that pack. Both are translated in the PersonaPack context
 * and in the same call, which keeps them equal in any language. all() runs the builders once per
 * language and keeps the result; calling a builder directly makes a separate pack.
 */
#include "content/personapack.h"

#include "content/appids.h"
#include "content/perlanguage.h"

namespace orvane::app {

namespace {

std::string text(const QString &s) {
    return s.toStdString();
}

// Union of two app sets, where an app named in both is kept once. An operand cannot be a bare
// brace list, which is why the packs spell out std::set<std::string> when they add single apps to
// a group.
std::set<std::string> operator+(std::set<std::string> a, const std::set<std::string> &b) {
    a.insert(b.begin(), b.end());
    return a;
}

// Common recipe for the packs' blocks. The length is in minutes but the movement timer is in
// seconds, and both have the same integer type, so swapped values would compile unnoticed.
Profile packBlock(BlockMode mode, const QString &name, const char *symbol, std::int64_t minutes,
                  std::set<std::string> apps, std::int64_t movementSeconds, bool closesWholeBlock,
                  const char *color, const char *startSound) {
    Profile p =
        Profile::block(mode, text(name), symbol, minutes, std::move(apps),
                       movement::TimerOnly{movementSeconds}, std::nullopt, closesWholeBlock);
    p.color = color;
    // A std::string must not be assigned from a null pointer. Null leaves the start sound as
    // Profile::block() set it.
    if (startSound)
        p.startSound = startSound;
    return p;
}

// The blocks made by these helpers are built afresh at each call, so two packs with a rest do not
// share one Profile. This is the one pack block that names no start sound.
Profile rest() {
    return packBlock(BlockMode::allApps, PersonaPack::tr("Rest"), "cup.and.saucer.fill", 5, {}, 60,
                     false, "green", nullptr);
}
// Five minutes with all apps blocked, of which the movement timer covers the first 60 seconds'
// worth. The whole-block flag is set here, unlike in rest() and coffee().
Profile walk() {
    return packBlock(BlockMode::blockAll, PersonaPack::tr("Walk"), "figure.walk", 5, {}, 60, true,
                     "coral", "start_birds");
}
Profile coffee() {
    return packBlock(BlockMode::allApps, PersonaPack::tr("Coffee break"), "mug.fill", 10, {}, 60,
                     false, "teal", "start_pour");
}

// Keeps the steps in the given order, repeats included. Nothing here checks that a step names an
// existing block, so a misspelt name goes through unnoticed.
PersonaPack::Timeline timeline(const QString &name, const char *symbol, const char *color,
                               bool loops, std::initializer_list<QString> steps) {
    PersonaPack::Timeline t{text(name), symbol, color, loops, {}};
    for (const QString &s : steps)
        t.steps.push_back(text(s));
    return t;
}

// Fills in the descriptive part only; the builder that calls it adds blocks and timelines. The id
// is passed as a plain literal because packs are compared by it, whatever the language.
PersonaPack pack(const char *id, const QString &title, const QString &subtitle, const QString &why,
                 const char *symbol, const char *color) {
    PersonaPack p;
    p.id = id;
    p.title = text(title);
    p.subtitle = text(subtitle);
    p.why = text(why);
    p.symbol = symbol;
    p.color = color;
    return p;
}

} // namespace

std::set<std::string> PersonaPack::distractions() {
    return AppIds::distractions();
}

PersonaPack PersonaPack::student() {
    PersonaPack p = pack("student", tr("Student"), tr("Lectures, homework, exam prep"),
                         tr("Testing yourself and spreading study over time work better than "
                            "rereading. After each lecture you test yourself."),
                         "graduationcap.fill", "violet");
    // Browsers are allowed during the lecture but left out of the self-test, which permits the
    // note apps alone. Homework works the other way round: it lists what is blocked, so apps
    // outside the list stay usable.
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Lecture"), "play.rectangle.fill", 25,
                  AppIds::browsers() + AppIds::notes() +
                      std::set<std::string>{"org.gnome.Evince", "com.github.johnfactotum.Foliate"},
                  60, false, "violet", "start_piano"),
        packBlock(BlockMode::onlyApps, tr("Test yourself"), "checklist", 20, AppIds::notes(), 60,
                  false, "sky", "start_chime"),
        packBlock(BlockMode::blockApps, tr("Homework"), "pencil.and.outline", 45,
                  AppIds::distractions(), 60, false, "amber", "start_digital"),
        rest(),
        walk(),
    };
    // By the minutes of its blocks, one round of the study session takes 25 + 5 + 20 + 5 = 55, and
    // the homework evening 45 + 5 + 45 + 5 + 20 = 120.
    p.timelines = {
        timeline(tr("Study session"), "book.fill", "violet", true,
                 {tr("Lecture"), tr("Rest"), tr("Test yourself"), tr("Walk")}),
        timeline(tr("Homework evening"), "moon.fill", "amber", false,
                 {tr("Homework"), tr("Walk"), tr("Homework"), tr("Rest"), tr("Test yourself")}),
    };
    return p;
}

PersonaPack PersonaPack::office() {
    PersonaPack p = pack("office", tr("Office work"), tr("Email, documents, meetings"),
                         tr("A 5-minute walk every 30 minutes of sitting lowered blood sugar and "
                            "blood pressure in a study. A one-minute eye break rests your eyes."),
                         "briefcase.fill", "sky");
    // Thunderbird, Slack and Teams are allowed in the first block and blocked in the main task,
    // which confines them to their own part of the day. In the eye break the 60-second timer is as
    // long as the block itself.
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Email and chats"), "envelope.fill", 20,
                  std::set<std::string>{"thunderbird", "org.gnome.Evolution", "slack",
                                        "teams-for-linux", "org.gnome.Calendar"} +
                      AppIds::browsers(),
                  60, false, "sky", "work_start"),
        packBlock(BlockMode::blockApps, tr("Main task"), "doc.text.fill", 25,
                  AppIds::distractions() +
                      std::set<std::string>{"thunderbird", "slack", "teams-for-linux"},
                  60, false, "indigo", "start_digital"),
        packBlock(BlockMode::blockAll, tr("Eye break"), "eye", 1, {}, 60, true, "teal",
                  "start_chime"),
        walk(),
    };
    // The looping timeline has to keep its title's promise: 25 minutes of main task and 5 of
    // walking make 30. Changing the length of either block means changing the title too. The
    // office day adds up to 126 minutes.
    p.timelines = {
        timeline(tr("Office day"), "briefcase.fill", "sky", false,
                 {tr("Email and chats"), tr("Main task"), tr("Walk"), tr("Main task"),
                  tr("Eye break"), tr("Main task"), tr("Walk"), tr("Email and chats")}),
        timeline(tr("Move every 30 min"), "figure.walk", "coral", true,
                 {tr("Main task"), tr("Walk")}),
    };
    return p;
}

PersonaPack PersonaPack::developer() {
    // The text mentions a 90-minute block, so it has to change together with the length of the
    // coding block below.
    PersonaPack p = pack("developer", tr("Developer"), tr("Long coding blocks, code review"),
                         tr("Coding needs long stretches without interruptions, so one 90-minute "
                            "block is followed by a real break away from the screen."),
                         "chevron.left.forwardslash.chevron.right", "indigo");
    // Both coding blocks allow the editors and browsers; only the review adds Slack, so chat is
    // out of reach during focused coding.
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Focused coding"),
                  "chevron.left.forwardslash.chevron.right", 90,
                  AppIds::ides() + AppIds::browsers(), 60, false, "indigo", "start_digital"),
        packBlock(BlockMode::onlyApps, tr("Code review"), "arrow.triangle.branch", 30,
                  AppIds::ides() + AppIds::browsers() + std::set<std::string>{"slack"}, 60, false,
                  "violet", "work_start"),
        packBlock(BlockMode::blockAll, tr("Long walk"), "figure.walk", 15, {}, 60, true, "coral",
                  "start_birds"),
        coffee(),
    };
    // The coding day takes 90 + 15 + 30 + 10 + 90 + 15 = 250 minutes, and one of the short rounds
    // 30 + 10 = 40.
    p.timelines = {
        timeline(tr("Coding day"), "brain.head.profile", "indigo", false,
                 {tr("Focused coding"), tr("Long walk"), tr("Code review"), tr("Coffee break"),
                  tr("Focused coding"), tr("Long walk")}),
        timeline(tr("Short coding rounds"), "chevron.left.forwardslash.chevron.right", "violet",
                 true, {tr("Code review"), tr("Coffee break")}),
    };
    return p;
}

PersonaPack PersonaPack::athlete() {
    // The explanation names the workout video block in running text. Renaming that block means
    // editing this sentence as well, in every translation.
    PersonaPack p =
        pack("athlete", tr("Athlete"), tr("Home workouts, game analysis"),
             tr("The workout video fills the screen, so you follow it and nothing else. "
                "Add your own video to the Workout video block."),
             "figure.run", "red");
    // The video block passes an empty app set, since its mode is about media and not a list of
    // apps. Stretching has the only movement timer in the packs that is not 60 seconds: 300
    // seconds, half of its 10 minutes.
    p.blocks = {
        packBlock(BlockMode::mediaOnly, tr("Workout video"), "figure.strengthtraining.traditional",
                  20, {}, 60, false, "red", "start_whistle"),
        packBlock(BlockMode::blockAll, tr("Stretching"), "figure.cooldown", 10, {}, 300, false,
                  "pink", "start_bell"),
        packBlock(BlockMode::onlyApps, tr("Game analysis"), "play.rectangle.fill", 30,
                  AppIds::browsers() + std::set<std::string>{"vlc", "org.gnome.Notes"}, 60, false,
                  "sky", "start_drum"),
        packBlock(
            BlockMode::onlyApps, tr("Training plan"), "calendar", 15,
            {"org.gnome.Notes", "libreoffice-calc", "org.gnumeric.gnumeric", "org.gnome.Calendar"},
            60, false, "lime", "start_digital"),
        packBlock(BlockMode::blockAll, tr("Drink water"), "drop.fill", 1, {}, 60, true, "teal",
                  "start_waves"),
    };
    // The water break of one minute separates the longer blocks: 20 + 1 + 10 = 31 minutes for the
    // workout, 30 + 1 + 15 + 10 = 56 for the other timeline.
    p.timelines = {
        timeline(tr("Home workout"), "dumbbell.fill", "red", false,
                 {tr("Workout video"), tr("Drink water"), tr("Stretching")}),
        timeline(tr("Training and analysis"), "figure.run", "sky", false,
                 {tr("Game analysis"), tr("Drink water"), tr("Training plan"), tr("Stretching")}),
    };
    return p;
}

PersonaPack PersonaPack::creator() {
    PersonaPack p = pack("creator", tr("Designer or creator"), tr("Design, video, music"),
                         tr("Look for ideas first, then make things only in your creative apps. "
                            "Walks between blocks reset your eyes and mind."),
                         "paintpalette.fill", "violet");
    // Creating is limited to the listed apps and has no browser among them. Looking for ideas
    // leaves all apps open, which is why both timelines put it before the first creating block.
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Create"), "paintbrush.fill", 50,
                  {"figma-linux", "gimp", "org.inkscape.Inkscape", "org.kde.kdenlive",
                   "com.blackmagicdesign.resolve", "ardour", "lunacy", "lmms"},
                  60, false, "violet", "start_piano"),
        packBlock(BlockMode::allApps, tr("Look for ideas"), "lightbulb.fill", 15, {}, 60, false,
                  "lime", "start_chime"),
        walk(),
    };
    // The long version takes 15 + 50 + 5 + 50 + 5 = 125 minutes and the quick one 15 + 50 + 5 =
    // 70.
    p.timelines = {
        timeline(tr("Creative day"), "sparkles", "violet", false,
                 {tr("Look for ideas"), tr("Create"), tr("Walk"), tr("Create"), tr("Walk")}),
        timeline(tr("Quick creative hour"), "paintbrush.fill", "pink", false,
                 {tr("Look for ideas"), tr("Create"), tr("Walk")}),
    };
    return p;
}

PersonaPack PersonaPack::writer() {
    PersonaPack p = pack("writer", tr("Writer"), tr("Articles, books, theses"),
                         tr("Drafting and editing are kept apart: first write without the "
                            "internet, then edit with it."),
                         "doc.text.fill", "slate");
    // The promise to write without the internet rests on the app sets: Write allows the writing
    // apps alone, and Edit adds the browsers. Adding a browser to the first set would break it.
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Write"), "pencil.and.outline", 45, AppIds::writing(), 60,
                  false, "slate", "start_piano"),
        packBlock(BlockMode::onlyApps, tr("Edit"), "text.badge.checkmark", 25,
                  AppIds::writing() + AppIds::browsers(), 60, false, "sky", "work_start"),
        walk(),
        rest(),
    };
    // Write appears twice as a step but once among the blocks, because steps only refer to blocks.
    // The day takes 45 + 5 + 45 + 5 + 25 = 125 minutes, an editing round 25 + 5 = 30.
    p.timelines = {
        timeline(tr("Writing day"), "sun.max.fill", "slate", false,
                 {tr("Write"), tr("Walk"), tr("Write"), tr("Rest"), tr("Edit")}),
        timeline(tr("Editing session"), "text.badge.checkmark", "sky", true,
                 {tr("Edit"), tr("Rest")}),
    };
    return p;
}

PersonaPack PersonaPack::sprints() {
    PersonaPack p =
        pack("sprints", tr("Hard to focus"), tr("Short rounds, good for ADHD"),
             tr("Short blocks with an outside timer give your day a shape. Moving and a "
                "small reward make it easier to start the next one."),
             "bolt.fill", "red");
    // The short movement block is defined here instead of using walk(): it lasts 3 minutes and
    // leaves the whole-block flag off.
    p.blocks = {
        packBlock(BlockMode::blockApps, tr("Short task"), "bolt.fill", 15, AppIds::distractions(),
                  60, false, "red", "start_drum"),
        packBlock(BlockMode::blockAll, tr("Move"), "figure.walk", 3, {}, 60, false, "coral",
                  "start_whistle"),
        packBlock(BlockMode::allApps, tr("Small reward"), "star.fill", 5, {}, 60, false, "lime",
                  "health_done"),
    };
    // A round takes 15 + 3 + 15 + 5 = 38 minutes and then starts again; the tiny start runs once
    // and ends after 15 + 5 = 20.
    p.timelines = {
        timeline(tr("Short focus rounds"), "bolt.fill", "red", true,
                 {tr("Short task"), tr("Move"), tr("Short task"), tr("Small reward")}),
        timeline(tr("Tiny start"), "tortoise.fill", "lime", false,
                 {tr("Short task"), tr("Small reward")}),
    };
    return p;
}

PersonaPack PersonaPack::language() {
    // As in the athlete's pack, the text refers to a block by name, here the listening one, and
    // has to follow if that is renamed.
    PersonaPack p = pack("language", tr("Language learner"), tr("Words, listening, speaking"),
                         tr("Flashcards use self-testing, which works well for memory. Add a video "
                            "in the new language to the Listening block."),
                         "globe", "sky");
    p.blocks = {
        packBlock(BlockMode::onlyApps, tr("Vocabulary"), "character.book.closed.fill", 15,
                  std::set<std::string>{"anki", "org.gnome.Notes"} + AppIds::browsers(), 60, false,
                  "sky", "start_chime"),
        packBlock(BlockMode::mediaOnly, tr("Listening"), "headphones", 20, {}, 60, false, "violet",
                  "start_piano"),
        packBlock(BlockMode::blockAll, tr("Speak out loud"), "person.wave.2.fill", 10, {}, 60, true,
                  "coral", "start_birds"),
        rest(),
    };
    // The practice takes 15 + 20 + 10 + 5 = 50 minutes, a round of daily words 15 + 5 = 20.
    p.timelines = {
        timeline(tr("Language practice"), "globe", "sky", false,
                 {tr("Vocabulary"), tr("Listening"), tr("Speak out loud"), tr("Rest")}),
        timeline(tr("Daily words"), "character.book.closed.fill", "teal", true,
                 {tr("Vocabulary"), tr("Rest")}),
    };
    return p;
}

const std::vector<PersonaPack> &PersonaPack::all() {
    // The store belongs to this lambda's type, so a second perLanguage call elsewhere would build
    // packs with other block ids. It is keyed by the default locale while the texts come from the
    // installed translators: both must be switched before the first call in a new language, or old
    // words are kept under the new name. No builder may call all(), since the store's lock is held
    // while they run.
    return perLanguage([] {
        return std::vector<PersonaPack>{student(), office(), developer(), athlete(),
                                        creator(), writer(), sprints(),   language()};
    });
}

} // namespace orvane::app
