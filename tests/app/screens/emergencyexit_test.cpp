/*
 * Checks the exit sentence's text functions by themselves, then types, pastes, drops and clicks at
 * the view that wants the sentence before it ends a session. Text is measured in graphemes, not
 * code units: the sentence is marked place by place, and a change of text is judged by how many
 * characters it adds. The view tests share a fixture that brings a controller over fakes into a
 * focus block before it builds the view. Their outcomes are read in two places: whether the
 * controller has gone idle, and how often the view called back to be closed.
 */
#include "controller_support.h"

#include "content/exitsentence.h"
#include "screens/emergencyexitview.h"
#include "theme/theme.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QInputMethodEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMimeData>
#include <QTest>

#include <gtest/gtest.h>

using namespace orvane;
using namespace orvane::app;
using namespace orvane::app::testing;

namespace {

using Match = SentenceMark::Match;

// Keeps the match of each mark in sentence order, so that a comparison of two vectors checks the
// number of marks along with their values.
std::vector<Match> matches(const QString &typed) {
    std::vector<Match> out;
    for (const SentenceMark &m : sentenceMarks(typed))
        out.push_back(m.match);
    return out;
}

TEST(ExitSentenceTest, IsSixtyCharactersInNoCatalogue) {
    EXPECT_EQ(exitSentence(),
              QStringLiteral("I am choosing to stop now, and I accept losing this session."));
    EXPECT_EQ(graphemeCount(exitSentence()), 60);
    const QDir catalogues(QStringLiteral(ORVANE_APP_DIR "/translations"));
    const QStringList files = catalogues.entryList({QStringLiteral("*.ts")});
    // With no catalogue found the loop below would pass without having looked at anything, so a
    // wrong directory has to fail here.
    ASSERT_FALSE(files.isEmpty());
    for (const QString &name : files) {
        QFile f(catalogues.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // Only the opening words are searched for, so an entry whose ending differs from the
        // sentence is found too.
        EXPECT_FALSE(QString::fromUtf8(f.readAll()).contains(QStringLiteral("I am choosing")))
            << name.toStdString();
    }
}

TEST(ExitSentenceTest, ColoursEachCharacterByItsOwnPlace) {
    const QString s = exitSentence();
    // The default of 60 is the length of the sentence: there is one mark for each of its
    // characters, however little or much was typed.
    const auto all = [](Match m, std::size_t n = 60) { return std::vector<Match>(n, m); };

    EXPECT_EQ(matches(QString()), all(Match::untyped));
    EXPECT_EQ(matches(s), all(Match::right));
    EXPECT_EQ(matches(s + QStringLiteral(" and more")), all(Match::right))
        << "what runs past the end is not shown";

    std::vector<Match> start = all(Match::untyped);
    std::fill(start.begin(), start.begin() + 4, Match::right);
    EXPECT_EQ(matches(QStringLiteral("I am")), start);

    // A wrong fifth character, the rest right: only that one is marked, nothing shifts.
    QString fifth = s;
    // Index 4 is the space after "am". It is replaced, not removed, so the text stays 60
    // characters long and the later ones keep their places.
    fifth[4] = QLatin1Char('x');
    std::vector<Match> one = all(Match::right);
    one[4] = Match::wrong;
    EXPECT_EQ(matches(fifth), one);

    // A letter with a combining mark is one character: it is wrong at its place and the
    // characters after it keep their places.
    std::vector<Match> accent = all(Match::untyped);
    // The typed text is five code units but four characters. Compared unit by unit, the accent
    // would take place 1 and push the space, "a" and "m" one place too far, making them wrong as
    // well.
    accent[0] = Match::wrong;
    accent[1] = accent[2] = accent[3] = Match::right;
    EXPECT_EQ(matches(QStringLiteral("I\u0301 am")), accent);
    // So is an emoji with a skin-tone modifier, and a family joined by zero-width joiners.
    EXPECT_EQ(matches(QStringLiteral("\U0001F44D\U0001F3FD am")), accent);
    // Three emoji and two joiners, eight UTF-16 units in all, still take up place 0 alone.
    EXPECT_EQ(matches(QStringLiteral("\U0001F468\u200D\U0001F469\u200D\U0001F467 am")), accent);

    // The marks carry the sentence's own characters, not the typed ones, so they are complete even
    // for empty input.
    EXPECT_EQ(sentenceMarks(QString()).front().character, QStringLiteral("I"));
    EXPECT_EQ(sentenceMarks(QString()).back().character, QStringLiteral("."));
}

TEST(ExitSentenceTest, GuardsAgainstTextThatArrivesSeveralCharactersAtOnce) {
    struct Step {
        const char *name;
        QString before;
        QString after;
        bool accepted;
    } const steps[] = {
        {"one typed character", QStringLiteral("I am"), QStringLiteral("I am "), true},
        {"a paste of the sentence", QString(), exitSentence(), false},
        {"a paste of two", QStringLiteral("I"), QStringLiteral("I a"), false},
        {"a paste of one", QStringLiteral("I"), QStringLiteral("I "), true},
        {"deleting a lot", exitSentence(), QStringLiteral("I"), true},
        {"deleting everything", exitSentence(), QString(), true},
        {"a selection replaced by one", QStringLiteral("I xyz"), QStringLiteral("I a"), true},
        {"a selection replaced by three", QStringLiteral("I xyz"), QStringLiteral("I abcd"), true},
        {"a selection of one replaced by three", QStringLiteral("I x"), QStringLiteral("I abc"),
         false},
        {"an emoji is one character", QStringLiteral("I"), QStringLiteral("I\U0001F44D\U0001F3FD"),
         true},
        {"a combining mark adds none", QStringLiteral("I"), QStringLiteral("I\u0301"), true},
        {"an input method committing two", QString(), QStringLiteral("\u4F60\u597D"), false},
    };
    for (const Step &s : steps)
        EXPECT_EQ(acceptsTextChange(s.before, s.after), s.accepted) << s.name;
}

// There is no trimming and no case folding: a single space at either end is enough to fail.
TEST(ExitSentenceTest, MatchesOnlyTheExactSentence) {
    const QString s = exitSentence();
    EXPECT_TRUE(matchesExitSentence(s));
    EXPECT_FALSE(matchesExitSentence(s + QLatin1Char(' ')));
    EXPECT_FALSE(matchesExitSentence(QLatin1Char(' ') + s));
    EXPECT_FALSE(matchesExitSentence(s.chopped(1)));
    EXPECT_FALSE(matchesExitSentence(s.toLower()));
    EXPECT_FALSE(matchesExitSentence(s.toUpper()));
}

// The view on a controller over fakes, running a strict timeline's focus block.
class EmergencyExitViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        const Profile deep = Profile::block(BlockMode::onlyApps, "Deep work", "laptopcomputer", 25,
                                            {"code"}, movement::TimerOnly{60}, std::nullopt, false);
        const Routine day =
            Routine::make(Uuid::random(), "Day", "sun.max.fill", {RoutineStep::fromBlock(deep)},
                          false, Strictness::strict);
        // The profile and the routine are seeded before the launch, and the rig settles after
        // start(), before the phase is read.
        rig.seed({deep}, {day});
        controller = &rig.launch();
        controller->start();
        rig.settle();
        // On an idle controller the tests that expect the session to have ended would pass with
        // nothing sent.
        ASSERT_TRUE(std::holds_alternative<phase::Focus>(controller->state().phase));

        view = new EmergencyExitView(*controller, [this] { ++cancels; });
        view->resize(520, 320);
        view->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }
    // The view has no parent, so the fixture owns it, and it goes while the rig is still alive.
    // Deleting null does nothing, which covers a SetUp that stopped early and the test that
    // deletes the view itself.
    void TearDown() override { delete view; }

    // Any phase other than idle counts as running, not just focus.
    bool running() const { return !std::holds_alternative<phase::Idle>(controller->state().phase); }

    ControllerRig rig;
    SessionController *controller = nullptr;
    EmergencyExitView *view = nullptr;
    int cancels = 0;
};

TEST_F(EmergencyExitViewTest, TypingTheSentenceKeyByKeyAndReturnEndsTheSession) {
    EXPECT_TRUE(view->field()->hasFocus()) << "the field holds the keyboard when it opens";
    const QString s = exitSentence();
    // 59 of the 60 characters: everything but the closing full stop, which is typed further down.
    QTest::keyClicks(view->field(), s.chopped(1));
    EXPECT_EQ(view->typed(), s.chopped(1));
    EXPECT_FALSE(view->endButton()->isEnabled());
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_TRUE(running()) << "Return does nothing until the sentence is whole";
    EXPECT_EQ(cancels, 0);

    QTest::keyClick(view->field(), Qt::Key_Period);
    EXPECT_TRUE(view->endButton()->isEnabled());
    const QString good = Theme::fromPalette(view->palette()).color(OVColor::success).name();
    // The colour's name is counted once per character, so markup that joined neighbours of one
    // colour into a single run would fail here.
    EXPECT_EQ(view->sentenceHtml().count(good), 60) << "every character in the success colour";

    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_FALSE(running());
    // The callback runs after a successful end too, not only on Escape: it is how the view asks to
    // be closed.
    EXPECT_EQ(cancels, 1);
    ASSERT_EQ(controller->log().size(), 1u);
    EXPECT_EQ(controller->log()[0].outcome, Outcome::emergencyExit);
}

TEST_F(EmergencyExitViewTest, AWrongSentenceKeepsEndSessionDisabled) {
    const QString s = exitSentence();
    // The last of these passes through the whole sentence on its way, so one character more has to
    // disable the button again.
    for (const QString &wrong : {s.toLower(), s.chopped(1), s + QLatin1Char(' ')}) {
        view->field()->clear();
        QTest::keyClicks(view->field(), wrong);
        EXPECT_EQ(view->typed(), wrong);
        EXPECT_FALSE(view->endButton()->isEnabled()) << wrong.toStdString();
        QTest::keyClick(view->field(), Qt::Key_Return);
        QTest::mouseClick(view->endButton(), Qt::LeftButton);
        EXPECT_TRUE(running());
        EXPECT_EQ(cancels, 0);
    }
}

TEST_F(EmergencyExitViewTest, EndSessionClickedOnTheSentenceSends) {
    QTest::keyClicks(view->field(), exitSentence());
    QTest::mouseClick(view->endButton(), Qt::LeftButton);
    EXPECT_FALSE(running());
    EXPECT_EQ(cancels, 1);
}

TEST_F(EmergencyExitViewTest, EscapeCancelsWithoutSending) {
    // The whole sentence is in place, so Return would have ended the session; Escape must still
    // leave it running and the log empty.
    QTest::keyClicks(view->field(), exitSentence());
    QTest::keyClick(view->field(), Qt::Key_Escape);
    EXPECT_EQ(cancels, 1);
    EXPECT_TRUE(running());
    EXPECT_TRUE(controller->log().empty());
}

TEST_F(EmergencyExitViewTest, TextArrivingSeveralCharactersAtOnceIsUndoneWhicheverWayItCame) {
    QLineEdit *field = view->field();
    QTest::keyClicks(field, QStringLiteral("I am"));

    // The paste keys.
    QApplication::clipboard()->setText(exitSentence());
    // The refused paste must bring back the four characters typed before it, neither clearing the
    // field nor keeping a part of the paste.
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("I am"));
    QTest::keyClick(field, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(field->text(), QStringLiteral("I am"));
    QApplication::clipboard()->setText(QStringLiteral(" "));
    QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(field->text(), QStringLiteral("I am ")) << "pasting one character is fine";

    // What the context menu's paste and a middle click do: an insertion.
    field->insert(QStringLiteral("choosing"));
    EXPECT_EQ(field->text(), QStringLiteral("I am "));

    // A drop.
    QMimeData mime;
    mime.setText(QStringLiteral("choosing"));
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(field, &drop);
    EXPECT_EQ(field->text(), QStringLiteral("I am "));

    // An input method committing several characters at once, then one.
    QInputMethodEvent many(QString(), {});
    // The preedit text is empty, so the commit string is all that this event brings.
    many.setCommitString(QStringLiteral("ch"));
    QCoreApplication::sendEvent(field, &many);
    EXPECT_EQ(field->text(), QStringLiteral("I am "));
    QInputMethodEvent one(QString(), {});
    one.setCommitString(QStringLiteral("c"));
    QCoreApplication::sendEvent(field, &one);
    EXPECT_EQ(field->text(), QStringLiteral("I am c"));
    EXPECT_EQ(view->typed(), QStringLiteral("I am c"));

    // Deleting any amount is fine.
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Backspace);
    EXPECT_EQ(view->typed(), QString());
}

TEST_F(EmergencyExitViewTest, AViewTakenDownWhileSendingIsNotCalledBack) {
    // The runtime may take the break screen, and this view with it, down inside send().
    QObject::connect(controller, &SessionController::stateChanged, view, [this] {
        // The view is also the context of this connection, so deleting it ends the connection. The
        // pointer is cleared to keep TearDown from deleting the view twice.
        delete view;
        view = nullptr;
    });
    QTest::keyClicks(view->field(), exitSentence());
    QTest::keyClick(view->field(), Qt::Key_Return);
    EXPECT_EQ(view, nullptr);
    EXPECT_FALSE(running());
    // An ordinary end calls back once; here the view is gone by the time sending returns, so it
    // must not touch its callback.
    EXPECT_EQ(cancels, 0) << "nothing left to close";
}

} // namespace
