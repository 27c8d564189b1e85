// The mood painter's figures, breath and daylight as tables; offscreen renders only where a
// pixel shows the fault.
#include "content/mood.h"
#include "screens/daylight.h"
#include "screens/moodcanvas.h"
#include "screens/moodfigures.h"
#include "screens/moodpainter.h"
#include "screens/noise.h"

#include <QImage>
#include <QPaintEngine>
#include <QPainter>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;
using namespace orvane::app;

namespace {

// Holds the scenes' numbers to tables of expected values, then checks whole renders by comparing
// images with one another, with no stored pictures. The figure, breath and daylight tests call
// plain functions of index, size, time or date and need no painter; moodFrame turns a reference
// time and a date into the t and dim that a draw takes. Most render tests go through paint, which
// fills a small grey image and hands it to MoodPainter::draw. The painter keeps a frame and a soft
// layer between draws, so the last test depends on the exact order of its renders.
constexpr double nan = std::numeric_limits<double>::quiet_NaN();
constexpr double inf = std::numeric_limits<double>::infinity();

// fract measures up from the whole number below, so -0.25 gives 0.75. wrap drops whole turns but
// keeps the sign, so -0.25 stays as it is. The two differ below zero and cannot stand in for each
// other there.
TEST(MoodFigures, FractWrapAndNoise) {
    EXPECT_DOUBLE_EQ(fract(-0.25), 0.75);
    EXPECT_DOUBLE_EQ(moodfig::wrap(-0.25), -0.25);
    EXPECT_DOUBLE_EQ(moodfig::wrap(1.75), 0.75);
    // The last seed comes to about 2276.45. The range checked is half open, so a noise of exactly
    // 1 fails.
    for (double seed : {0.0, 78.233, 1017.029, 12.9898 * 109 + 860.563}) {
        const double n = noise(seed);
        EXPECT_GE(n, 0.0);
        EXPECT_LT(n, 1.0);
        EXPECT_EQ(n, noise(seed));
    }
}

TEST(MoodFigures, BreathRisesOverFourSecondsAndFallsOverSix) {
    struct Case {
        bool breathes;
        double t;
        double level;
    };
    // One breath lasts ten seconds and eases along half cosines: t=1 is a quarter of the rise and
    // gives about 0.146, t=7 is halfway down the fall, and t=14 is four seconds into the second
    // breath, at the top again. A mood that does not breathe rests at 0.5 whatever the time.
    const Case cases[] = {
        {false, 0, 0.5}, {false, 3.1, 0.5}, {true, 0, 0},
        {true, 2, 0.5},  {true, 4, 1},      {true, 7, 0.5},
        {true, 10, 0},   {true, 14, 1},     {true, 1, 0.5 - 0.5 * std::cos(M_PI / 4)}};
    for (const Case &c : cases)
        EXPECT_NEAR(moodfig::breathLevel(c.breathes, c.t), c.level, 1e-12)
            << c.breathes << " t=" << c.t;
}

TEST(MoodFigures, StarsStayInTheUpperTwoThirdsAndOnlyTwinkle) {
    const QSizeF size(1920, 1080);
    for (int i = 0; i < moodfig::starCount; ++i) {
        // The same star at two times: its centre must match exactly, while its opacity may differ
        // within the range checked below.
        const auto a = moodfig::star(i, size, 0, 1);
        const auto b = moodfig::star(i, size, 37.5, 1);
        EXPECT_EQ(a.centre, b.centre) << i;
        EXPECT_GE(a.centre.x(), 0);
        EXPECT_LT(a.centre.x(), 1920);
        EXPECT_GE(a.centre.y(), 0);
        EXPECT_LE(a.centre.y(), 0.66 * 1080);
        EXPECT_GE(a.radius, 0.7);
        EXPECT_LE(a.radius, 2.0);
        for (double opacity : {a.opacity, b.opacity}) {
            EXPECT_GE(opacity, 0.12 - 1e-12);
            EXPECT_LE(opacity, 0.54 + 1e-12);
        }
        // The last argument scales the opacity in proportion. Both calls use 37.5 seconds, so the
        // star is at the same point of its twinkle and only the dim differs.
        EXPECT_NEAR(moodfig::star(i, size, 37.5, 0.5).opacity, b.opacity / 2, 1e-12);
    }
}

TEST(MoodFigures, MotesRiseAndFadeAtBothEnds) {
    const QSizeF size(800, 600);
    int rose = 0;
    for (int i = 0; i < 30; ++i) {
        // The largest time is of the size real frames get, since moodFrame passes on seconds
        // counted from 2001. A mote must keep to its path there too, where a double has fewer
        // digits left for the fraction.
        for (double t : {0.0, 5.0, 812'345'678.0}) {
            // The 0.12 is the height, as a share of the scene, at which a mote's rise ends. It
            // starts just under the bottom edge at 1.02, so in this scene it travels from y=612 up
            // to y=72.
            const auto d = moodfig::particle(i, size, t, 0.12, 1);
            EXPECT_GE(d.centre.y(), 0.12 * 600 - 1e-9) << i;
            EXPECT_LE(d.centre.y(), 1.02 * 600 + 1e-9) << i;
            EXPECT_GE(d.opacity, -1e-12);
            EXPECT_LE(d.opacity, 0.55);
            // Faint where it enters and leaves, brightest halfway.
            const double p = (1.02 - d.centre.y() / 600) / 0.9;
            // p is the share of the climb done, worked back from the height. At y=342 it is (1.02
            // - 0.57) / 0.9 = 0.5 and the opacity peaks at 0.55; at y=612 it is 0, so the jump
            // back to the bottom happens while the mote is invisible.
            EXPECT_NEAR(d.opacity, 0.55 * std::sin(M_PI * p), 1e-9);
        }
        const auto now = moodfig::particle(i, size, 10, 0.12, 1);
        const auto later = moodfig::particle(i, size, 10.5, 0.12, 1);
        // Adds one for a mote that is higher half a second later, as y grows downwards. One that
        // wraps in between jumps from about 72 to about 612 and adds nothing.
        rose += later.centre.y() < now.centre.y();
    }
    EXPECT_GE(rose, 28); // all but those that wrapped back to the bottom
}

TEST(MoodFigures, FlakesFallFromAboveTheTopToBelowTheBottom) {
    const QSizeF size(800, 600);
    int fell = 0;
    for (int i = 0; i < moodfig::snowflakeCount; ++i) {
        // The dim of 0.8 caps the opacity at 0.6 * 0.8 = 0.48. A flake's path runs from y=-12 to
        // y=612, so it appears and vanishes outside the scene.
        const auto d = moodfig::snowflake(i, size, 100, 0.8);
        EXPECT_GE(d.centre.y(), -0.02 * 600 - 1e-9);
        EXPECT_LE(d.centre.y(), 1.02 * 600 + 1e-9);
        EXPECT_GE(d.radius, 0.9);
        EXPECT_LE(d.radius, 3.2);
        EXPECT_LE(d.opacity, 0.6 * 0.8 + 1e-12);
        fell += moodfig::snowflake(i, size, 101, 0.8).centre.y() > d.centre.y();
    }
    // Flakes that went back to the top within the second do not count as fallen. The bound is a
    // fixed number, so a snowflakeCount under 105 fails here even if each flake falls.
    EXPECT_GE(fell, 105);
}

Calendar zone(const char *name) {
    auto c = Calendar::named(name, std::chrono::Monday);
    // EXPECT_TRUE is used because the ASSERT macros return without a value and cannot stand in a
    // function that returns one. After a failed lookup the UTC calendar lets the test run on and
    // report its other cases.
    EXPECT_TRUE(c.has_value()) << name;
    return c ? *c : Calendar::utc(std::chrono::Monday);
}

TEST(Daylight, DawnDayDuskAndNight) {
    const Calendar utc = Calendar::utc(std::chrono::Monday);
    struct Case {
        int hour, minute, second;
        double dim;
    };
    // Night is 0.62 and day is 1, with a straight ramp up from 6:00 to 7:00 and down from 18:00 to
    // 20:00. At 6:30 that is 0.62 + 0.38 / 2 = 0.81. Seconds are dropped: 6:30:59 still gives
    // 0.81, and 18:59:59 counts as 59 of the 120 minutes, about 0.813.
    const Case cases[] = {{6, 30, 0, 0.81},
                          {6, 30, 59, 0.81},
                          {6, 0, 0, 0.62},
                          {7, 0, 0, 1},
                          {12, 0, 0, 1},
                          {17, 59, 59, 1},
                          {18, 59, 59, 1 - 0.38 * 59 / 120.0},
                          {19, 0, 0, 0.81},
                          {20, 0, 0, 0.62},
                          {23, 59, 0, 0.62},
                          {5, 59, 0, 0.62},
                          {0, 0, 0, 0.62}};
    for (const Case &c : cases)
        EXPECT_NEAR(Daylight::dim(makeUTCDate(2026, 5, 4, c.hour, c.minute, c.second), utc), c.dim,
                    1e-12)
            << c.hour << ":" << c.minute << ":" << c.second;
}

TEST(Daylight, FollowsTheLocalClockAcrossZonesAndADaylightSavingChange) {
    const Calendar berlin = zone("Europe/Berlin");
    const Calendar newYork = zone("America/New_York");
    const Calendar kolkata = zone("Asia/Kolkata");
    struct Case {
        // Points at one of the three calendars above, which outlive the table.
        const Calendar *calendar;
        Date date;
        double dim;
    };
    // Dates are given in UTC and the expected dim follows from the local hour. The same 17:30 UTC
    // in Berlin gives 0.905 on the 28th and 0.715 on the 29th, because the clock change moves it
    // an hour further into dusk. Kolkata's half-hour offset shows that minutes are shifted as well
    // as hours.
    const Case cases[] = {
        // Berlin moves from UTC+1 to UTC+2 on 29 March 2026 at 01:00 UTC.
        {&berlin, makeUTCDate(2026, 3, 28, 17, 30), 1 - 0.38 * 0.5 / 2},  // 18:30
        {&berlin, makeUTCDate(2026, 3, 29, 17, 30), 1 - 0.38 * 1.5 / 2},  // 19:30
        {&berlin, makeUTCDate(2026, 3, 28, 5, 30), 0.81},                 // 06:30
        {&berlin, makeUTCDate(2026, 3, 29, 5, 30), 1},                    // 07:30
        {&berlin, makeUTCDate(2026, 3, 29, 0, 59), 0.62},                 // 01:59, just before
        {&newYork, makeUTCDate(2026, 1, 10, 23, 30), 1 - 0.38 * 0.5 / 2}, // 18:30 the day before
        {&kolkata, makeUTCDate(2026, 1, 10, 0, 45), 0.62 + 0.38 * 0.25},  // 06:15
    };
    for (const Case &c : cases)
        EXPECT_NEAR(Daylight::dim(c.date, *c.calendar), c.dim, 1e-12) << formatISO8601(c.date);
}

TEST(MoodCanvasFrame, CadenceByMotif) {
    using M = MoodLook::Motif;
    for (M motif : {M::none})
        EXPECT_DOUBLE_EQ(moodFrameInterval(motif), 1.0 / 8);
    // The motifs are listed by hand here and in EveryMotifPaintsSomething, so a new one is not
    // tested until it is added to both.
    for (M motif : {M::hills, M::stars, M::ripples, M::sparks, M::sun, M::streaks, M::dunes,
                    M::aurora, M::moon, M::snow, M::fireflies})
        EXPECT_DOUBLE_EQ(moodFrameInterval(motif), 1.0 / 30);
    // These two go through look, tying the cadence to real moods: a paused one may refresh slowly,
    // while the fourth away scene needs the full rate.
    EXPECT_DOUBLE_EQ(moodFrameInterval(look(Mood::paused).motif), 1.0 / 8);
    EXPECT_DOUBLE_EQ(moodFrameInterval(look(Mood::away, 3).motif), 1.0 / 30);
}

TEST(MoodCanvasFrame, StillAtZeroWithTheWallClocksDaylight) {
    const Calendar utc = Calendar::utc(std::chrono::Monday);
    const Date evening = makeUTCDate(2026, 5, 4, 19, 0);
    // Seconds since 2001 of 2026-05-04 07:00 UTC.
    const double morning = secondsBetween(makeUTCDate(2001, 1, 1), makeUTCDate(2026, 5, 4, 6, 30));
    // Reference seconds start at 2001-01-01 UTC, the epoch from which the time above is counted.
    EXPECT_EQ(dateOfReferenceSeconds(0), makeUTCDate(2001, 1, 1));
    EXPECT_EQ(moodFrame(morning, evening, true, utc), (MoodFrame{0, 0.81}));
    const MoodFrame moving = moodFrame(morning, evening, false, utc);
    EXPECT_EQ(moving.t, morning);
    EXPECT_NEAR(moving.dim, 0.81, 1e-12);
    // A time that is not finite becomes 0, so the figures never get it.
    for (double broken : {nan, inf, -inf})
        EXPECT_EQ(moodFrame(broken, evening, false, utc).t, 0.0);
}

// --- renders ----------------------------------------------------------------------------------

QImage paint(const MoodLook &look, QSizeF size, double t, double dim, QSize image = {200, 150},
             bool breathes = false) {
    // The image has its own size, apart from the scene's, so a scene of no size or of enormous
    // width can still be drawn on a small canvas.
    QImage out(image, QImage::Format_ARGB32_Premultiplied);
    out.fill(QColor(0x30, 0x30, 0x30));
    QPainter p(&out);
    // Mind the order: draw takes breathes before t and dim, while paint takes it last so that it
    // can have a default.
    MoodPainter::draw(p, size, look, breathes, t, dim);
    return out;
}

MoodLook flat() {
    MoodLook l;
    // The same grey as paint's fill, at top and bottom alike, so the background has no gradient
    // and a difference in a render comes from what is laid over it.
    l.top = l.bottom = 0x303030;
    l.accent = 0xFFFFFF;
    return l;
}

TEST(MoodPainterRender, VignetteDarkensTheCornersNotTheMiddle) {
    const QImage image = paint(flat(), QSizeF(200, 150), 0, 1);
    const QColor centre = image.pixelColor(100, 75);
    EXPECT_EQ(centre, QColor(0x30, 0x30, 0x30));
    // The centre's value is 48, so each corner must come out below 40.
    for (QPoint corner : {QPoint(0, 0), QPoint(199, 0), QPoint(0, 149), QPoint(199, 149)})
        EXPECT_LT(image.pixelColor(corner).value(), centre.value() - 8) << corner.x();
}

TEST(MoodPainterRender, SameTimeSameFrameAndTimeMovesTheFigures) {
    // The first pair is spelled out so that the type of the whole list can be deduced; the rest
    // are plain braces.
    for (const auto &[mood, scene] : {std::pair{Mood::away, 3},
                                      {Mood::rest, 2},
                                      {Mood::move, 1},
                                      {Mood::move, 2},
                                      {Mood::away, 2}}) {
        const MoodLook &l = look(mood, scene);
        const QImage a = paint(l, QSizeF(320, 200), 4321.5, 0.9, {320, 200}, breathes(mood));
        const QImage b = paint(l, QSizeF(320, 200), 4321.5, 0.9, {320, 200}, breathes(mood));
        EXPECT_EQ(a, b) << toString(l.motif);
        // Only 3.5 seconds later, with the look, size and dim unchanged, so time alone has to
        // change the picture.
        EXPECT_NE(a, paint(l, QSizeF(320, 200), 4325, 0.9, {320, 200}, breathes(mood)))
            << toString(l.motif);
    }
}

TEST(MoodPainterRender, AnEmptyOrBrokenSizeDrawsNothing) {
    // Must match paint's default image in size, format and fill, or the comparison fails even when
    // nothing is drawn.
    const QImage untouched = [] {
        QImage i(200, 150, QImage::Format_ARGB32_Premultiplied);
        i.fill(QColor(0x30, 0x30, 0x30));
        return i;
    }();
    for (QSizeF size : {QSizeF(0, 0), QSizeF(0, 150), QSizeF(200, 0), QSizeF(-5, 150),
                        QSizeF(nan, 150), QSizeF(200, inf), QSizeF(inf, inf)})
        EXPECT_EQ(paint(look(Mood::away, 1), size, 10, 1), untouched)
            << size.width() << "x" << size.height();
}

// A width from a broken layout is drawn only as far as the pixels go: the hills' line is not
// followed across all of it.
TEST(MoodPainterRender, AHugeWidthDrawsItsHillsOnlyAsFarAsThePixelsGo) {
    for (const auto &[mood, scene] : {std::pair{Mood::rest, 0}, {Mood::move, 3}}) {
        const MoodLook &l = look(mood, scene);
        // Keeps the look's colours and glows and drops only the motif, so a difference between the
        // two renders must come from the hills.
        MoodLook bare = l;
        bare.motif = MoodLook::Motif::none;
        EXPECT_NE(paint(l, QSizeF(1e12, 150), 10, 1), paint(bare, QSizeF(1e12, 150), 10, 1))
            << toString(l.motif);
    }
}

TEST(MoodPainterRender, BrokenTimeAndDimCountAsStillAndFull) {
    const MoodLook &l = look(Mood::away, 0);
    // A time that is not finite draws as t=0, and further down a dim that is not a number draws as
    // 1.
    EXPECT_EQ(paint(l, QSizeF(200, 150), nan, 1), paint(l, QSizeF(200, 150), 0, 1));
    EXPECT_EQ(paint(l, QSizeF(200, 150), inf, 1), paint(l, QSizeF(200, 150), 0, 1));
    EXPECT_EQ(paint(l, QSizeF(200, 150), 3, nan), paint(l, QSizeF(200, 150), 3, 1));
}

TEST(MoodPainterRender, AnAuroraWithoutGlowsPaintsOnlyItsStars) {
    MoodLook aurora = look(Mood::away, 1);
    aurora.glows.clear();
    MoodLook stars = aurora;
    // The two renders use dims of 1 and 0.7 and must still be equal, so in this look the dim may
    // reach nothing but the stars once the glows are gone.
    stars.motif = MoodLook::Motif::stars;
    // The aurora's stars are at 0.7 of the dim.
    EXPECT_EQ(paint(aurora, QSizeF(200, 150), 50, 1), paint(stars, QSizeF(200, 150), 50, 0.7));
}

TEST(MoodPainterRender, EveryMotifPaintsSomething) {
    const MoodLook base = flat();
    const QImage none = paint(base, QSizeF(200, 150), 1.3, 1);
    using M = MoodLook::Motif;
    for (M motif : {M::hills, M::stars, M::ripples, M::sparks, M::sun, M::streaks, M::dunes,
                    M::aurora, M::moon, M::snow, M::fireflies}) {
        MoodLook l = base;
        l.motif = motif;
        // The aurora gets a glow because without one it would show only its stars. The other
        // motifs have none, so their difference from the plain render is their own.
        l.glows = motif == M::aurora ? std::vector<std::uint32_t>{0x40C0A0}
                                     : std::vector<std::uint32_t>{};
        EXPECT_NE(paint(l, QSizeF(200, 150), 1.3, 1), none) << toString(motif);
    }
}

// A painter on an opaque image at whole-pixel offsets gets the scene written straight into its
// pixels; any other (here an image it cannot write into) gets a frame copied. Both show the
// same, and only where the painter may draw: a repaint of two parts keeps the rest.
TEST(MoodPainterRender, WrittenStraightIntoThePixelsAsCopiedFromAFrame) {
    // Both parts lie inside the scene, which covers x 7 to 326 and y 5 to 204 once shifted. They
    // are in image coordinates.
    const QRegion parts = QRegion(20, 10, 90, 60) + QRegion(150, 120, 170, 70);
    for (const auto &[mood, scene] :
         {std::pair{Mood::move, 0}, {Mood::move, 1}, {Mood::away, 1}, {Mood::done, 0}}) {
        const MoodLook &l = look(mood, scene);
        const auto render = [&](QImage::Format format, const QRegion &clip) {
            QImage out(330, 210, format);
            out.fill(QColor(0x30, 0x30, 0x30));
            QPainter p(&out);
            // An empty region stands for no clip. The system clip is in device coordinates, so the
            // translation that follows does not move it and parts can be compared with image
            // pixels directly.
            if (!clip.isEmpty())
                p.paintEngine()->setSystemClip(clip);
            p.translate(7, 5);
            MoodPainter::draw(p, QSizeF(320, 200), l, breathes(mood), 4321.5, 0.9);
            // Painting has to end before the image is read. Converting to one format then lets
            // renders from different formats be compared by colour alone.
            p.end();
            return out.convertToFormat(QImage::Format_RGB32);
        };
        // Three bytes per pixel is the layout that cannot be written straight into, so this render
        // is the copied reference for the others.
        const QImage copied = render(QImage::Format_RGB888, {});
        EXPECT_EQ(render(QImage::Format_RGB32, {}), copied) << toString(l.motif);
        EXPECT_EQ(render(QImage::Format_ARGB32_Premultiplied, {}), copied) << toString(l.motif);
        for (const QImage::Format format :
             {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied}) {
            const QImage partly = render(format, parts);
            int wrong = 0;
            for (int y = 0; y < partly.height(); ++y)
                for (int x = 0; x < partly.width(); ++x) {
                    const QRgb want =
                        parts.contains(QPoint(x, y)) ? copied.pixel(x, y) : qRgb(0x30, 0x30, 0x30);
                    // Counted rather than expected one by one: a fault could otherwise report up
                    // to 69,300 failures for a single render.
                    wrong += partly.pixel(x, y) != want;
                }
            EXPECT_EQ(wrong, 0) << toString(l.motif) << " format " << format;
        }
    }
}

// A frame copied from the one kept, after the soft layer was made for another frame written
// straight into pixels, leaves that layer as it is: the next straight write of the kept frame
// makes it again.
TEST(MoodPainterRender, AFrameCopiedFromTheKeptOneDoesNotPassForTheSoftLayer) {
    const MoodLook &l = look(Mood::away, 1);
    const auto render = [&](QImage::Format format, double t) {
        QImage out(320, 200, format);
        out.fill(Qt::black);
        QPainter p(&out);
        MoodPainter::draw(p, QSizeF(320, 200), l, true, t, 1);
        p.end();
        return out.convertToFormat(QImage::Format_RGB32);
    };
    const QImage straight = render(QImage::Format_RGB32, 12);
    // The results of these three renders are dropped; only what they leave in the painter matters.
    // The first keeps a frame for 12, the second makes the soft layer for 30, and the third copies
    // the kept frame without touching that layer. If the third marked the layer as belonging to
    // 12, the final render would show the glows of 30.
    render(QImage::Format_RGB888, 12);
    render(QImage::Format_RGB32, 30);
    render(QImage::Format_RGB888, 12);
    EXPECT_EQ(render(QImage::Format_RGB32, 12), straight);
}

} // namespace
