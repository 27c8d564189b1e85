/*
 * Checks the rules that turn a phase name and a time into the mascot's picture, eye opening and
 * motion. The functions get the time and a test for which pictures exist as arguments, so no
 * widget, clock or image file is needed. makeStateMascotModel joins the parts: the picture chosen
 * decides whether the mascot can peek and whether it moves as in the idle phase.
 */
#include "widgets/mascotmodel.h"

#include <gtest/gtest.h>

#include <set>

namespace orvane::app {
namespace {

const std::set<QString> everyPicture = {
    QStringLiteral("Mascot"),      QStringLiteral("MascotOpen"),  QStringLiteral("MascotFocus"),
    QStringLiteral("MascotRest"),  QStringLiteral("MascotMove"),  QStringLiteral("MascotDone"),
    QStringLiteral("MascotReady"), QStringLiteral("MascotPaused")};

// The returned function owns its set, so a caller may change or drop its own copy afterwards.
auto having(std::set<QString> names) {
    return [names = std::move(names)](const QString &n) { return names.count(n) > 0; };
}

// Within a round the eyes are open at 5.0 and 6.0 and shut between, at 5.55 and 5.65; 4.66 and
// 5.49 catch them half open. 70 + 4.66 is ten rounds later and gives the same 0.5. A negative time
// is not wrapped: -2 gives 0, though 5.0, one round on, gives 1.
TEST(MascotModel, EyesOpenTwiceEverySevenSeconds) {
    struct Case {
        double t;
        double open;
    } cases[] = {
        {0, 0},   {4.6, 0}, {4.66, 0.5},  {5.0, 1},         {5.55, 0}, {5.65, 0},
        {6.0, 1}, {6.9, 0}, {7 + 5.0, 1}, {70 + 4.66, 0.5}, {-2, 0},   {5.49, 0.5},
    };
    for (const Case &c : cases)
        EXPECT_NEAR(eyesOpen(c.t), c.open, 1e-9) << c.t;
}

TEST(MascotModel, PictureFollowsThePhaseAndFallsBackToThePlainMascot) {
    struct Case {
        const char16_t *phase;
        const char *picture;
    } cases[] = {
        {u"focus", "MascotFocus"},   {u"free", "MascotRest"},   {u"pending", "MascotMove"},
        {u"verified", "MascotDone"}, {u"ready", "MascotReady"}, {u"paused", "MascotPaused"},
        {u"idle", "Mascot"},         {u"Focus", "Mascot"},      {u"", "Mascot"},
    };
    // Names must match exactly, including case: "Focus" gets the plain picture, as an empty phase
    // does.
    for (const Case &c : cases)
        EXPECT_EQ(mascotPictureName(QStringView(c.phase), having(everyPicture)),
                  QString::fromLatin1(c.picture));

    auto noDone = everyPicture;
    noDone.erase(QStringLiteral("MascotDone"));
    EXPECT_EQ(mascotPictureName(u"verified", having(noDone)), QStringLiteral("Mascot"));
}

TEST(MascotModel, MissingPhasePicturePeeksAndFloatsLikeIdle) {
    auto noDone = everyPicture;
    noDone.erase(QStringLiteral("MascotDone"));
    // A moment when the eyes are fully open, so the opacity expected below is 1.
    const double t = 5.0;
    const auto m = makeStateMascotModel(u"verified", t, false, having(noDone));
    EXPECT_EQ(m.picture, QStringLiteral("Mascot"));
    EXPECT_TRUE(m.peeks);
    EXPECT_DOUBLE_EQ(m.eyesOpacity, 1.0);
    EXPECT_EQ(m.motion, mascotMotion(u"idle", t));

    // Without an open-eyes picture it never peeks.
    auto noOpen = noDone;
    noOpen.erase(QStringLiteral("MascotOpen"));
    EXPECT_FALSE(makeStateMascotModel(u"verified", t, false, having(noOpen)).peeks);
    // A phase picture never peeks.
    EXPECT_FALSE(makeStateMascotModel(u"focus", t, false, having(everyPicture)).peeks);
}

TEST(MascotModel, ReduceMotionHoldsThePoseAtTimeZero) {
    const MascotMotion still{1, 0, 0, 0};
    for (const char16_t *phase :
         {u"focus", u"free", u"pending", u"verified", u"ready", u"idle", u"unknown"}) {
        // The picture set includes the open eyes, so for idle and unknown phases it is the
        // reduce-motion flag that stops the peeking.
        const auto m = makeStateMascotModel(QStringView(phase), 1234.5, true, having(everyPicture));
        EXPECT_EQ(m.motion, still) << QStringView(phase).toString().toStdString();
        EXPECT_FALSE(m.peeks);
        EXPECT_EQ(m.eyesOpacity, 0);
    }
    // The paused mascot leans even when still.
    EXPECT_EQ(makeStateMascotModel(u"paused", 99, true, having(everyPicture)).motion,
              (MascotMotion{1, -4, 0, 0}));
}

TEST(MascotModel, MotionTableShapes) {
    // A hop never goes below the resting line, a nudge never to the left.
    for (double t = 0; t < 4; t += 0.05) {
        EXPECT_LE(mascotMotion(u"pending", t).y, 0);
        EXPECT_GE(mascotMotion(u"pending", t).y, -3);
        EXPECT_GE(mascotMotion(u"ready", t).x, 0);
        EXPECT_LE(mascotMotion(u"ready", t).x, 2.5);
        EXPECT_LE(mascotMotion(u"verified", t).y, 0);
        EXPECT_GE(mascotMotion(u"verified", t).scale, 1);
        // Absolute values leave the direction of the first swing open; the size must follow a sine
        // of height 2.
        EXPECT_NEAR(std::abs(mascotMotion(u"idle", t).y), std::abs(2 * std::sin(1.6 * t)), 1e-12);
    }
    // At 0.7 the idle offset is about 1.8, so a phase that merely stood still would not match.
    EXPECT_EQ(mascotMotion(u"somethingElse", 0.7), mascotMotion(u"idle", 0.7));
}

} // namespace
} // namespace orvane::app
