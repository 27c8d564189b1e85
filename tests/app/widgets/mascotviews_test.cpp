/*
 * Checks the mascot pictures and the widgets built on them at three levels: the stored pixmaps,
 * the model that a phase name and a time give, and finished widgets. A phase picks a picture name,
 * a lookup says whether that picture exists, and the model then tells the painter what to draw.
 * Some tests ask for names, offsets and flags, others compare pixels. Motion settings are shared
 * by the whole process, so tests that need real transitions set them before the change they watch.
 */
#include "widgettest.h"

#include "widgets/mascotimages.h"
#include "widgets/mascotviews.h"

#include <QLabel>
#include <QPainter>

namespace orvane::app {
namespace {

using Mascots = WidgetTest;

TEST_F(Mascots, EveryPictureIsThere) {
    for (const char *name : {"Mascot", "MascotOpen", "MascotFocus", "MascotRest", "MascotMove",
                             "MascotDone", "MascotReady", "MascotPaused", "MascotStop"}) {
        EXPECT_TRUE(MascotImages::exists(QString::fromLatin1(name))) << name;
        // QPixmap::size() counts device pixels, so a pixmap scaled for a denser screen would fail
        // here.
        const QPixmap pm = MascotImages::pixmap(QString::fromLatin1(name), 64);
        EXPECT_EQ(pm.size(), QSize(64, 64));
    }
    EXPECT_FALSE(MascotImages::exists(QStringLiteral("MascotNope")));
}

TEST_F(Mascots, OpenEyesLineUpOverThePlainPicture) {
    // The two pictures differ only around the eyes.
    const QImage plain = MascotImages::pixmap(QStringLiteral("Mascot"), 128).toImage();
    const QImage open = MascotImages::pixmap(QStringLiteral("MascotOpen"), 128).toImage();
    int differing = 0;
    for (int y = 0; y < 128; ++y)
        for (int x = 0; x < 128; ++x)
            if (plain.pixel(x, y) != open.pixel(x, y)) {
                ++differing;
                // The box is inclusive: 61 columns by 31 rows, 1891 of the 16384 pixels. A picture
                // shifted by a pixel would differ along its outline and fail outside the box.
                EXPECT_TRUE(x >= 34 && x <= 94 && y >= 40 && y <= 70) << x << "," << y;
            }
    // Without a lower bound two identical pictures would pass the loop above, as nothing in it
    // would be tested.
    EXPECT_GT(differing, 100);
}

TEST_F(Mascots, PhaseChangesSwapPictureWithATransition) {
    // Durations need their real length here: with a factor of 0 they are 0 ms and no transition
    // could be seen running.
    Motion::setTestFactor(1);
    StateMascot m(QStringLiteral("focus"), 64);
    EXPECT_EQ(m.picture(), QStringLiteral("MascotFocus"));
    m.setPhase(QStringLiteral("free"));
    EXPECT_EQ(m.picture(), QStringLiteral("MascotRest"));
    EXPECT_TRUE(m.isChanging());

    StateMascot idle(QStringLiteral("idle"), 64);
    // An unknown phase takes the plain picture, which idle already shows. The transition therefore
    // has to depend on the picture, not on the phase name.
    idle.setPhase(QStringLiteral("somethingElse"));
    EXPECT_EQ(idle.picture(), QStringLiteral("Mascot"));
    EXPECT_FALSE(idle.isChanging()) << "the same picture: no transition";
}

TEST_F(Mascots, MissingPhasePictureFallsBackToThePlainMascot) {
    StateMascot m(QStringLiteral("verified"), 64);
    // This lookup denies just the picture that "verified" asks for. It is set after construction,
    // so the choice of picture has to be made again with it.
    m.setPictureLookup([](const QString &n) { return n != QStringLiteral("MascotDone"); });
    EXPECT_EQ(m.picture(), QStringLiteral("Mascot"));
    // Reduce Motion is switched off so that the model at 5 seconds can carry motion at all. The
    // fallback takes over idle's behaviour along with its picture; the motion is compared with
    // idle's at the same time.
    Motion::overrideReduceMotion(false);
    EXPECT_TRUE(m.model(5.0).peeks);
    EXPECT_EQ(m.model(5.0).motion, mascotMotion(u"idle", 5.0));
}

TEST_F(Mascots, EmptyStateRestsRaisedUnderReduceMotion) {
    MascotEmpty empty(QStringLiteral("No blocks yet"), QStringLiteral("Create one."));
    // Offsets grow downwards: the mascot waits at 2 and stands raised at -4. No event loop runs
    // between show() and the checks, so the raise has to be complete when show() returns.
    EXPECT_EQ(empty.mascot()->offset(), 2);
    EXPECT_FALSE(empty.isUp());
    empty.show();
    EXPECT_TRUE(empty.isUp());
    EXPECT_EQ(empty.mascot()->offset(), -4);
    EXPECT_EQ(empty.accessibleName(), QStringLiteral("No blocks yet. Create one."));
}

TEST_F(Mascots, EmptyStateTextUsesItsWidthAndGrowsToFit) {
    const QString longText =
        QStringLiteral("Create a block to fill your timelines. Each block holds one kind of "
                       "work: how long it lasts, which apps stay open and what break follows.");
    // Short text may stay as narrow as its words, while long text has to use the width offered and
    // wrap within it.
    struct Case {
        QString text;
        int minWidth;
        int maxWidth;
    } cases[] = {{QStringLiteral("Create one."), 1, 150}, {longText, 370, 380}};
    for (const Case &c : cases) {
        SCOPED_TRACE(c.text.toStdString());
        MascotEmpty empty(QStringLiteral("No blocks yet"), c.text);
        empty.resize(empty.sizeHint());
        empty.show();
        // The label is found by its text, which differs from the title's, so the test needs no
        // object name.
        QLabel *text = nullptr;
        for (QLabel *l : empty.findChildren<QLabel *>())
            if (l->text() == c.text)
                text = l;
        ASSERT_NE(text, nullptr);
        EXPECT_GE(text->width(), c.minWidth);
        EXPECT_LE(text->width(), c.maxWidth);
        // heightForWidth() gives the height of the wrapped text at the width the layout chose; a
        // smaller label would lose its last line.
        EXPECT_GE(text->height(), text->heightForWidth(text->width())) << "no line cut off";
        EXPECT_LE(text->geometry().bottom(), empty.height());
    }
}

TEST_F(Mascots, PausedAndIdleDifferAtThePopoversSize) {
    auto draw = [](const QString &phase) {
        QImage image(40, 40, QImage::Format_ARGB32);
        // A transparent ground lets a pixel painted in just one of the two phases count through
        // its alpha as well.
        image.fill(Qt::transparent);
        QPainter p(&image);
        paintStateMascot(p, QRectF(0, 0, 40, 40),
                         makeStateMascotModel(phase, 0, true, &MascotImages::exists), {}, 1, false);
        return image;
    };
    const QImage idle = draw(QStringLiteral("idle"));
    const QImage paused = draw(QStringLiteral("paused"));
    int differing = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) {
            const QColor a = idle.pixelColor(x, y);
            const QColor b = paused.pixelColor(x, y);
            // The comparison binds last: the four channel differences are summed, and a pixel adds
            // 1 when the sum passes 120. An opaque pixel against a transparent one gives 255 from
            // alpha alone and counts.
            differing += std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) +
                             std::abs(a.blue() - b.blue()) + std::abs(a.alpha() - b.alpha()) >
                         120;
        }
    // A badge and sleep marks of a few points each: well beyond a couple of stray pixels.
    EXPECT_GT(differing, 40 * 40 / 12);
}

TEST_F(Mascots, StillMascotDrawsThePicture) {
    StateMascot m(QStringLiteral("paused"), 64);
    const QImage image = render(m);
    int painted = 0;
    // A pixel counts as painted when it differs from the background by even one level. More than
    // 1024 are needed, a quarter of the 64 by 64 area.
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            painted += image.pixelColor(x, y) != QColor(0x0B, 0x0D, 0x12);
    EXPECT_GT(painted, 64 * 64 / 4);
}

} // namespace
} // namespace orvane::app
