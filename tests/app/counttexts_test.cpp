// The texts that show a count go through Qt's plural forms; English keeps its wording for every
// count ("1 timelines" included), and a language with more forms picks one per count.

#include "builder/draftwords.h"
#include "content/translationcatalogue.h"
#include "library/blockeditormodel.h"
#include "library/packgallery.h"
#include "library/timelineeditor.h"
#include "screens/blockednoticemodel.h"
#include "setup/appsstep.h"
#include "setup/strictnessstep.h"
#include "setup/whostep.h"
#include "widgets/routinetimeline.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

#include <array>
#include <functional>

using namespace orvane;
using namespace orvane::app;

namespace {

// The counts each text is shown with; a text with two counts takes the next one as its second,
// so each of its counts meets a singular and a plural.
constexpr std::array<int, 4> counts{0, 1, 2, 21};
// Wraps round at the end of the array, so the pairs are (0, 1), (1, 2), (2, 21) and (21, 0). Both
// counts of a two-count text thus meet 0, 1, 2 and 21 in only four calls.
int secondCount(std::size_t i) {
    return counts[(i + 1) % counts.size()];
}

// The number keeps the strings distinct. That matters where they go into a std::set, as in
// appsText(): equal strings would collapse into one entry and the count shown would stop at 1.
std::string named(const char *prefix, int i) {
    return prefix + std::to_string(i);
}

// Builds one pack of the wanted size and passes it as the whole list of packs, so the summary
// counts nothing else. With 0 timelines the expected text is the prompt to pick something,
// although a pack is picked and has a block; 0 blocks beside 21 timelines still gives the counting
// sentence.
QString whoText(int timelines, int blocks) {
    PersonaPack pack;
    // Must equal the id given as picked in the call below, which is how the summary is tied to
    // this pack.
    pack.id = "pack";
    for (int i = 0; i < timelines; ++i)
        pack.timelines.push_back({named("T", i), "circle", "indigo", false, {}});
    for (int i = 0; i < blocks; ++i)
        pack.blocks.push_back(Profile::block(BlockMode::onlyApps, named("B", i), "circle", 25, {},
                                             movement::TimerOnly{60}, std::nullopt, false));
    return whoSummary({QStringLiteral("pack")}, {pack});
}

// The mode decides how a block is counted: blockApps adds to the work blocks, allApps to the
// breaks. The total stays at "0 min" for every pair, so only the two counts change between the
// expected texts.
QString draftText(int work, int breaks) {
    DraftTimeline draft;
    for (int i = 0; i < work; ++i)
        draft.blocks.push_back({Uuid::random(), "w", 0, BlockMode::blockApps, "circle", "indigo"});
    for (int i = 0; i < breaks; ++i)
        draft.blocks.push_back({Uuid::random(), "b", 0, BlockMode::allApps, "circle", "indigo"});
    return DraftWords::summary(draft);
}

// The setup's last step, made with every count of its panels set to `n` and the long break's
// place to `every`.
QStringList donePanels(int n, int every) {
    // One `n` feeds the focus minutes, the seconds of the first movement, the short break and,
    // through the loop, the number of apps. `every` shows only in the movement panel. Callers pick
    // a panel by position: 0 focus, 1 apps, 2 break, 3 movement, so a change in that order breaks
    // the table below.
    Profile draft = Profile::block(BlockMode::onlyApps, "Work", "circle", n, {},
                                   movement::TimerOnly{n}, std::nullopt, false);
    draft.shortBreakMinutes = n;
    draft.blocksBeforeLongBreak = every;
    for (int i = 0; i < n; ++i)
        draft.macBundleIDs.insert(named("app", i));
    return DoneStep(draft, SetupMode::welcome).panelTexts();
}

QString appsText(int n) {
    std::set<std::string> chosen;
    for (int i = 0; i < n; ++i)
        chosen.insert(named("app", i));
    // An empty choice gets a sentence of its own without a number, so the table's entry for 0
    // differs in wording and not just in its count.
    return appsFooter(chosen, {}).text;
}

// The block closes everything and its movement is counted in poses, so the closed part is worded
// in reps; the 25 minutes passed here do not appear in it.
QString repsText(int n) {
    Profile block = Profile::block(BlockMode::blockAll, "Move", "circle", 25, {},
                                   movement::PoseReps{Exercise::armsUp, n}, std::nullopt, false);
    return splitBar(block).closedText;
}

QString noticeText(int minutes) {
    BlockedNoticeContent c;
    c.appName = QStringLiteral("Slack");
    c.minutesLeft = minutes;
    // Reads the text meant for assistive technology. The app's name in it stands between U+2068
    // and U+2069, which keep a name's writing direction from disturbing the sentence around it, so
    // the expected strings must hold these invisible characters too.
    return makeBlockedNoticeModel(c).accessibleLabel;
}

QString stripText(int minutes, bool current) {
    const Profile coding = Profile::block(BlockMode::onlyApps, "Coding", "circle", minutes, {},
                                          movement::TimerOnly{60}, std::nullopt, false);
    // `current` goes in twice, once inverted, so the two flags never agree. With it true, the
    // step's name ends in ", now". The timeline has a single step, hence "Block 1" and segment 0
    // below.
    const RoutineTimelineInput in{
        {RoutineStep::fromBlock(coding)}, {coding}, 0, current, 0, !current, 30, 3, 8};
    return makeRoutineTimelineModel(in, 380).segments.at(0).accessibleName;
}

// A row of the table: `english` holds one text for each entry of `counts`, in the same order. Its
// size follows that array, so a text too many does not compile, while one too few would leave a
// null pointer at the end.
struct Case {
    const char *text;
    std::function<QString(int, int)> make; // the count, and the second count where it has one
    std::array<const char *, counts.size()> english;
};

class CountTexts : public ::testing::Test {
protected:
    // Each test starts from English, whatever the one before it installed. A failed assertion here
    // also keeps the test body from running, so a missing catalogue shows up as one clear failure.
    void SetUp() override { ASSERT_TRUE(catalogue.use(QStringLiteral("en"))); }
    TranslationCatalogue catalogue;
};

TEST_F(CountTexts, EnglishReadsAsBeforeForEveryCount) {
    // Helpers with two counts go in directly or through a lambda that picks a panel; lambdas for
    // the one-count texts drop the second argument.
    const Case cases[] = {
        {"who step",
         whoText,
         {"Pick at least one", "You get 1 timelines and 2 blocks",
          "You get 2 timelines and 21 blocks", "You get 21 timelines and 0 blocks"}},
        {"builder reply",
         draftText,
         {"Here is 0 min: 0 work blocks and 1 breaks. Change anything below, or ask me.",
          "Here is 0 min: 1 work blocks and 2 breaks. Change anything below, or ask me.",
          "Here is 0 min: 2 work blocks and 21 breaks. Change anything below, or ask me.",
          "Here is 0 min: 21 work blocks and 0 breaks. Change anything below, or ask me."}},
        {"done: focus",
         [](int n, int k) { return donePanels(n, k).at(0); },
         {"0 minutes of focus", "1 minutes of focus", "2 minutes of focus", "21 minutes of focus"}},
        {"done: apps",
         [](int n, int k) { return donePanels(n, k).at(1); },
         {"0 apps stay open, the rest hide.", "1 apps stay open, the rest hide.",
          "2 apps stay open, the rest hide.", "21 apps stay open, the rest hide."}},
        {"done: break",
         [](int n, int k) { return donePanels(n, k).at(2); },
         {"Then a 0 minute break", "Then a 1 minute break", "Then a 2 minute break",
          "Then a 21 minute break"}},
        {"done: movement",
         [](int n, int k) { return donePanels(n, k).at(3); },
         {"First move for 0 seconds, then the break is yours. Every 1th break is longer.",
          "First move for 1 seconds, then the break is yours. Every 2th break is longer.",
          "First move for 2 seconds, then the break is yours. Every 21th break is longer.",
          "First move for 21 seconds, then the break is yours. Every 0th break is longer."}},
        {"apps footer",
         [](int n, int) { return appsText(n); },
         {"Nothing picked: only the file manager will stay open.",
          "1 apps allowed. The file manager and Settings always stay open.",
          "2 apps allowed. The file manager and Settings always stay open.",
          "21 apps allowed. The file manager and Settings always stay open."}},
        {"block's timelines",
         [](int n, int) { return timelinesText(static_cast<std::size_t>(n)); },
         {"Not in a timeline yet", "In 1 timeline", "In 2 timelines", "In 21 timelines"}},
        {"length chip",
         [](int n, int) { return presetChipName(n); },
         {"0 minutes", "1 minutes", "2 minutes", "21 minutes"}},
        {"reps amount",
         [](int n, int) { return amountText(MovementChoice::armsUp, n); },
         {"0 times", "1 times", "2 times", "21 times"}},
        {"reps bar",
         [](int n, int) { return repsText(n); },
         {"Closed · until 0 reps", "Closed · until 1 reps", "Closed · until 2 reps",
          "Closed · until 21 reps"}},
        {"blocked notice",
         [](int n, int) { return noticeText(n); },
         {"\u2068Slack\u2069 is blocked. It opens in 0 minutes.",
          "\u2068Slack\u2069 is blocked. It opens in 1 minutes.",
          "\u2068Slack\u2069 is blocked. It opens in 2 minutes.",
          "\u2068Slack\u2069 is blocked. It opens in 21 minutes."}},
        {"strip step",
         [](int n, int) { return stripText(n, false); },
         {"Block 1: \u2068Coding\u2069, 0 minutes", "Block 1: \u2068Coding\u2069, 1 minutes",
          "Block 1: \u2068Coding\u2069, 2 minutes", "Block 1: \u2068Coding\u2069, 21 minutes"}},
        {"strip step, running",
         [](int n, int) { return stripText(n, true); },
         {"Block 1: \u2068Coding\u2069, 0 minutes, now",
          "Block 1: \u2068Coding\u2069, 1 minutes, now",
          "Block 1: \u2068Coding\u2069, 2 minutes, now",
          "Block 1: \u2068Coding\u2069, 21 minutes, now"}},
        {"pack added",
         [](int n, int) { return addedMessage(n); },
         {"Already in your library", "Added 1 timelines", "Added 2 timelines",
          "Added 21 timelines"}},
        {"timeline's blocks",
         [](int n, int) { return blockCountText(static_cast<std::size_t>(n)); },
         {"0 blocks", "1 blocks", "2 blocks", "21 blocks"}},
    };
    // The same index picks the count and its expected text. For "done: movement" at index 2 the
    // call is donePanels(2, 21), giving "2 seconds" and "Every 21th". EXPECT_EQ lets the loop go
    // on after a mismatch, and the streamed name and count tell which row failed.
    for (const Case &c : cases)
        for (std::size_t i = 0; i < counts.size(); ++i)
            EXPECT_EQ(c.make(counts[i], secondCount(i)).toStdString(), c.english[i])
                << c.text << " with " << counts[i];
}

// A count from a damaged file reads 0 rather than a raw "%n" or a minus sign.
TEST_F(CountTexts, NegativeCountsReadZero) {
    EXPECT_EQ(noticeText(-4), u"\u2068Slack\u2069 is blocked. It opens in 0 minutes."_qs);
    // Only the long break's place is negative here. The 3 seconds in the same sentence stay as
    // they are, so each count is raised to 0 by itself.
    EXPECT_EQ(donePanels(3, -2).at(3),
              u"First move for 3 seconds, then the break is yours. Every 0th break is longer."_qs);
}

// Russian has three plural forms: 1 and 21 take one, 2 another, 5 and 11 the third.
TEST_F(CountTexts, RussianPicksAFormPerCount) {
    // Replaces the English that SetUp() installed, and has to come before the texts below are
    // made, since each is translated when its function runs.
    ASSERT_TRUE(catalogue.use(QStringLiteral("ru")));
    const QString one = blockCountText(1), two = blockCountText(2), five = blockCountText(5);
    // Strips the digits so that only the wording is compared; with them left in, the texts for 1
    // and 2 would differ even if they shared a plural form.
    const auto word = [](QString text) { return text.remove(QRegularExpression(u"[0-9]+"_qs)); };
    EXPECT_NE(word(one), word(two));
    EXPECT_NE(word(two), word(five));
    EXPECT_NE(word(one), word(five));
    // The source text contains "block", so this catches a message that fell back to English.
    EXPECT_FALSE(one.contains(u"block"_qs)) << one.toStdString();
    // Swapping the number in the text for 1 must give exactly the text for 21, which proves both
    // use the same form.
    EXPECT_EQ(blockCountText(21), QString(one).replace(u"1"_qs, u"21"_qs));
    // 11 ends in 1 like 21, yet goes with 5: the last digit alone does not decide the form.
    EXPECT_EQ(blockCountText(11), QString(five).replace(u"5"_qs, u"11"_qs));
    // Both counts of a two-count text take their own forms.
    EXPECT_EQ(word(whoText(1, 5)), word(whoText(21, 11)));
    // With the counts swapped, each noun needs the other form, so the wording must change even
    // without its digits. Neither call has 0 timelines, which would give the prompt instead.
    EXPECT_NE(word(whoText(1, 5)), word(whoText(5, 1)));
}

} // namespace
