/*
 * Checks the controls on two levels. Look functions such as ovButtonLook and cardButtonLook take
 * plain state and return numbers and colours, which are compared directly. The widgets are then
 * driven with synthetic mouse and hover events and either asked for their look or rendered into an
 * image whose pixels are examined. Motion and FrameClock hold state shared between widgets, so the
 * tests that depend on animation set them before reading an animated value.
 */
#include "widgettest.h"

#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "widgets/cardbutton.h"
#include "widgets/ovbutton.h"
#include "widgets/segmentbar.h"
#include "widgets/statuschip.h"
#include "widgets/surfaces.h"

#include <QEnterEvent>
#include <QGraphicsOpacityEffect>
#include <QHBoxLayout>
#include <QPainter>
#include <QScopeGuard>
#include <QSignalSpy>
#include <QTest>

namespace orvane::app {
namespace {

using Controls = WidgetTest;

// The appearance the expected colours and strengths below belong to, unless a test makes a theme
// of its own.
const Theme dark(Appearance::dark);

TEST_F(Controls, ButtonLooksFollowKindHoverPressAndEnabled) {
    const OVButtonStyle primary{buttonkind::Primary{}, true, std::nullopt};
    // The two numbers are how far the hover and the press have come, from 0 to 1; the last
    // argument is whether the button is enabled.
    const ButtonLook normal = ovButtonLook(primary, dark, 0, 0, true);
    const ButtonLook hovered = ovButtonLook(primary, dark, 1, 0, true);
    // Fully hovered on purpose, to show that being disabled wins over the hover.
    const ButtonLook disabled = ovButtonLook(primary, dark, 1, 0, false);
    EXPECT_NEAR(normal.shadowColor.alphaF(), 0.30, 0.01);
    EXPECT_NEAR(hovered.shadowColor.alphaF(), 0.45, 0.01);
    EXPECT_NEAR(hovered.hoverOverlay.alphaF(), 0.10, 0.01);
    EXPECT_EQ(disabled.shadowColor.alpha(), 0) << "no shadow when disabled";
    EXPECT_EQ(disabled.hoverOverlay.alpha(), 0) << "hovering a disabled button does not lighten it";
    EXPECT_DOUBLE_EQ(disabled.opacity, 0.45);
    EXPECT_DOUBLE_EQ(ovButtonLook(primary, dark, 0, 1, true).scale, 0.97);

    // A selected chip: white on the focus fill, no hover highlight.
    const ButtonLook chip =
        ovButtonLook({buttonkind::Chip{true}, false, std::nullopt}, dark, 1, 0, true);
    EXPECT_EQ(chip.label, QColor(Qt::white));
    EXPECT_EQ(chip.fillColor, QColor(0x4F, 0x46, 0xE5));
    EXPECT_EQ(chip.hoverOverlay.alpha(), 0);
    const ButtonLook plain =
        ovButtonLook({buttonkind::Chip{false}, false, std::nullopt}, dark, 1, 0, true);
    EXPECT_EQ(plain.label, primaryStyle(dark));
    EXPECT_NEAR(plain.hoverOverlay.alphaF(), 0.07, 0.01);
    EXPECT_TRUE(plain.materialSurface);

    // The icon kind turns from the secondary to the primary style while hovered.
    const OVButtonStyle icon{buttonkind::Icon{}, false, std::nullopt};
    EXPECT_EQ(ovButtonLook(icon, dark, 0, 0, true).label, secondaryStyle(dark));
    EXPECT_EQ(ovButtonLook(icon, dark, 1, 0, true).label, primaryStyle(dark));
    const OVButtonStyle ownColour{buttonkind::Icon{}, false, QColor(Qt::red)};
    // A colour given with the style replaces the secondary and primary styles, hovered or not.
    EXPECT_EQ(ovButtonLook(ownColour, dark, 1, 0, true).label, QColor(Qt::red));
}

TEST_F(Controls, FullWidthStretchesExceptTheTextKind) {
    QWidget host;
    host.resize(400, 100);
    auto *layout = new QHBoxLayout(&host);
    // Both buttons ask for full width, so any difference in their widths comes from the kind. The
    // layout hands them to the host, which deletes them.
    auto *text = new OVButton(QStringLiteral("Remove"), {buttonkind::Text{}, true, std::nullopt});
    auto *primary =
        new OVButton(QStringLiteral("Start"), {buttonkind::Primary{}, true, std::nullopt});
    layout->addWidget(text);
    layout->addWidget(primary);
    // The layout gives the buttons their sizes on showing; the widths below mean nothing before
    // it.
    host.show();
    EXPECT_EQ(text->width(), text->sizeHint().width()) << "keeps its natural width";
    EXPECT_GT(primary->width(), primary->sizeHint().width());
    OVButton icon(QString(), {buttonkind::Icon{}, true, std::nullopt});
    // The icon kind keeps its fixed square although it too asks for full width.
    EXPECT_EQ(icon.sizeHint(), QSize(30, 30));
}

TEST_F(Controls, PressingShrinksAndReleasingRestores) {
    OVButton b(QStringLiteral("Start"));
    // No layout sizes this button, so it takes its own hint to have a centre that can be pressed.
    b.resize(b.sizeHint());
    b.show();
    QTest::mousePress(&b, Qt::LeftButton, {}, b.rect().center());
    EXPECT_DOUBLE_EQ(b.look().scale, 0.97);
    QTest::mouseRelease(&b, Qt::LeftButton, {}, b.rect().center());
    EXPECT_DOUBLE_EQ(b.look().scale, 1.0);
}

TEST_F(Controls, WaitButtonFillsWithProgressAndWaitsForItsCaller) {
    WaitButton wait(QStringLiteral("Skip"));
    wait.resize(200, 36);
    wait.show();
    QSignalSpy clicked(&wait, &QAbstractButton::clicked);
    // Close to the left end and halfway down the 36 points of height, where the fill shows.
    const QPoint left(8, 18);
    const QColor empty = render(wait).pixelColor(left);
    wait.setProgress(1);
    const QColor full = render(wait).pixelColor(left);
    EXPECT_FALSE(near(empty, full, 4)) << "a fill across the whole button";
    // Progress is display only: reaching 1 does not enable the button, its caller does that
    // through setWaitEnabled.
    QTest::mouseClick(&wait, Qt::LeftButton, {}, wait.rect().center());
    EXPECT_EQ(clicked.count(), 0) << "disabled until enabled, even when full";
    wait.setWaitEnabled(true);
    QTest::mouseClick(&wait, Qt::LeftButton, {}, wait.rect().center());
    EXPECT_EQ(clicked.count(), 1);
    // Values out of range and NaN must end up within 0 to 1. A stored NaN would fail both checks,
    // as it compares false with everything.
    for (double p : {std::nan(""), -1.0, 7.0}) {
        wait.setProgress(p);
        EXPECT_GE(wait.progress(), 0);
        EXPECT_LE(wait.progress(), 1);
    }
}

TEST_F(Controls, DangerLinkSpeaksInTheMovementAccent) {
    DangerLink link(QStringLiteral("Emergency exit"));
    EXPECT_EQ(link.symbol(), QStringLiteral("exclamationmark.octagon"));
    EXPECT_EQ(link.look().label, QColor(0xFF, 0x6B, 0x4A));
}

TEST_F(Controls, StatusChipRingOnlyWhileLiveWithMotion) {
    const StatusChipModel base{QStringLiteral("Live"), QStringLiteral("Live"), 1, Qt::green};
    EXPECT_FALSE(statusChipRing(base, true, true, 0.4).ring) << "reduce motion: only the dot";
    EXPECT_FALSE(statusChipRing(base, false, false, 0.4).ring);
    // A loop lasts 1.6 seconds, so 0.4 is a quarter of the way and the opacity has dropped by a
    // quarter.
    const auto ring = statusChipRing(base, true, false, 0.4);
    EXPECT_TRUE(ring.ring);
    EXPECT_NEAR(ring.ringScale, 1.4, 1e-9);
    EXPECT_NEAR(ring.ringOpacity, 0.75, 1e-9);
    // Every chip pulses in step with the clock.
    EXPECT_NEAR(statusChipRing(base, true, false, 0.4 + 16).ringScale, 1.4, 1e-6);

    StatusChip chip(QStringLiteral("Focus"), Qt::blue, true);
    Motion::setTestFactor(1);
    chip.setState(QStringLiteral("Ready"), Qt::blue, true);
    EXPECT_EQ(chip.model(0).change, 1) << "a new text alone is not animated";
    chip.setState(QStringLiteral("Break"), Qt::red, true);
    EXPECT_LT(chip.model(0).change, 1) << "a new colour is";
    // The fade starts from the text shown when the colour changed, not from the first one,
    // "Focus".
    EXPECT_EQ(chip.model(0).previousText, QStringLiteral("Ready"));
    // The popover reads the same state again on every clock tick: the fade goes on.
    chip.setState(QStringLiteral("Break"), Qt::red, true);
    EXPECT_LT(chip.model(0).change, 1);
    // Had the repeated state restarted the fade, the previous text would now be "Break".
    EXPECT_EQ(chip.model(0).previousText, QStringLiteral("Ready"));
}

// The live ring's frames are pictures kept from the first loop: each shows the chip as drawn
// whole at the start of its frame of the ring's cadence, in the chip's colour of now.
TEST_F(Controls, ALiveChipsRingShowsItsFrameInItsColourOfNow) {
    // Reduce motion would take the ring away and leave nothing to compare.
    Motion::overrideReduceMotion(false);
    // The clock reads this variable by reference, so assigning to it moves time. 1000 is a whole
    // number of 1.6-second loops, which makes the offsets below positions in the loop.
    double now = 1000;
    FrameClock::shared().setTimeSource([&now] { return now; });
    // The time source refers to a local variable and must be gone before that variable is. The
    // guard sees to it on every way out of the test.
    const auto restore = qScopeGuard([] {
        FrameClock::shared().setTimeSource({});
        Motion::overrideReduceMotion(std::nullopt);
    });
    StatusChip chip(QStringLiteral("Focus"), Qt::blue, true);
    chip.resize(chip.sizeHint());
    // The greatest difference in a single channel over the whole picture, alpha included.
    const auto largestDifference = [](const QImage &a, const QImage &b) {
        int most = 0;
        for (int y = 0; y < a.height(); ++y)
            for (int x = 0; x < a.width(); ++x) {
                const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
                most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                                 std::abs(qBlue(p) - qBlue(q)), std::abs(qAlpha(p) - qAlpha(q))});
            }
        return most;
    };
    // The same chip goes from blue to red, so a frame kept from the blue loops would show up as a
    // large difference.
    for (const QColor colour : {QColor(Qt::blue), QColor(Qt::red)}) {
        chip.setState(QStringLiteral("Focus"), colour, true);
        // Twice round the loop, off the frames' times: the second loop copies the first's.
        for (const double at : {0.06, 0.4, 0.81, 1.579, 1.66, 2.0, 2.41, 3.179}) {
            SCOPED_TRACE(at);
            now = 1000 + at;
            QImage shown(chip.size(), QImage::Format_ARGB32);
            shown.fill(Qt::transparent);
            // Without the flag for the window background the image stays transparent around the
            // chip, as in the picture it is compared with.
            chip.render(&shown, QPoint(), QRegion(), QWidget::DrawChildren);
            QImage whole(chip.size(), QImage::Format_ARGB32);
            whole.fill(Qt::transparent);
            {
                QPainter p(&whole);
                // Rounds the time down to the start of its frame, twenty to a second: 1000.81
                // becomes 1000.80.
                paintStatusChip(p, QRectF(chip.rect()), chip.model(std::floor(now * 20) / 20),
                                Theme::fromPalette(chip.palette()));
            }
            // Leaves room for rounding when a kept picture is drawn instead of the chip itself.
            EXPECT_LE(largestDifference(shown, whole), 2);
        }
    }
}

TEST_F(Controls, CardLookBrightensScalesAndFades) {
    // Takes hover, press and enabled; the result is brightness, scale and opacity in that order.
    EXPECT_EQ(cardButtonLook(1, 0, true), (CardLook{0.03, 1, 1}));
    EXPECT_EQ(cardButtonLook(1, 1, true), (CardLook{0.03, 0.98, 1}));
    EXPECT_EQ(cardButtonLook(1, 0, false), (CardLook{0, 1, 0.45}))
        << "a disabled card never brightens";
}

// An opaque child that covers the card, so that a pixel's alpha tells what the card's effect did
// to it.
class RedFill : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override { QPainter(this).fillRect(rect(), Qt::red); }
};

// A card whose content is child widgets shrinks and fades like a painted one: its picture,
// children and all, is drawn scaled by an effect that is there only while it is needed.
TEST_F(Controls, ACardHoldingChildrenShrinksWhilePressedAndFadesWhileDisabled) {
    for (bool reduce : {false, true}) {
        SCOPED_TRACE(reduce ? "reduce motion" : "full motion");
        Motion::overrideReduceMotion(reduce);
        QWidget host;
        host.resize(120, 60);
        auto *card = new CardButton(&host);
        card->setGeometry(0, 0, 120, 60);
        auto *inside = new RedFill(card);
        inside->setGeometry(card->rect());
        host.show();
        // Draws the host anew and reads the leftmost pixel at half height, the first place to show
        // a shrunken card.
        const auto leftEdge = [&] {
            QImage image(host.size(), QImage::Format_ARGB32);
            image.fill(Qt::transparent);
            host.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
            return image.pixelColor(0, 30);
        };
        EXPECT_EQ(card->graphicsEffect(), nullptr) << "a card at rest is drawn plainly";
        EXPECT_EQ(leftEdge(), QColor(Qt::red));

        // Pressing is a change of state: under reduce motion too the card shows it pressed.
        QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
        // 120 points at 0.98 leave 117.6, and the missing 2.4 are split between the two sides.
        EXPECT_DOUBLE_EQ(card->look().scale, 0.98);
        ASSERT_NE(card->graphicsEffect(), nullptr);
        EXPECT_LT(leftEdge().alpha(), 255) << "its edge moved in by 1.2 points";
        QTest::mouseRelease(card, Qt::LeftButton, {}, card->rect().center());
        EXPECT_EQ(card->graphicsEffect(), nullptr) << "released, the effect is gone";
        EXPECT_EQ(leftEdge(), QColor(Qt::red));

        card->setEnabled(false);
        ASSERT_NE(card->graphicsEffect(), nullptr);
        // The child is opaque, so the alpha read here is the card's opacity itself.
        EXPECT_NEAR(leftEdge().alphaF(), 0.45, 0.01);
        card->setEnabled(true);
        EXPECT_EQ(card->graphicsEffect(), nullptr);

        // Another effect on the card (a transition bringing it in) is left alone.
        auto *other = new QGraphicsOpacityEffect;
        card->setGraphicsEffect(other);
        QTest::mousePress(card, Qt::LeftButton, {}, card->rect().center());
        // The card may add and remove its own effect only; replacing this one would delete it in
        // the middle of its work.
        EXPECT_EQ(card->graphicsEffect(), other);
        QTest::mouseRelease(card, Qt::LeftButton, {}, card->rect().center());
        EXPECT_EQ(card->graphicsEffect(), other);
    }
}

TEST_F(Controls, ACardDisabledBeforeItsChildrenCameIsDrawnFaded) {
    CardButton card;
    card.resize(120, 60);
    card.setEnabled(false);
    EXPECT_EQ(card.graphicsEffect(), nullptr) << "a painted card fades as it paints";
    // A child arriving in a card that is already disabled has to bring the effect with it, since
    // no change of the enabled state follows. The card owns the child.
    new RedFill(&card);
    card.show();
    EXPECT_NE(card.graphicsEffect(), nullptr);
}

TEST_F(Controls, AHoveredCardWashesOnlyItsRoundedShape) {
    // A card holding children shows its wash on an overlay: the corners stay clear.
    CardButton card;
    card.resize(120, 60);
    // A plain child draws nothing here; it is present to make the card use the overlay.
    auto *inside = new QWidget(&card);
    inside->setGeometry(30, 20, 60, 20);
    card.show();
    QEnterEvent enter(QPointF(60, 30), QPointF(60, 30), QPointF(60, 30));
    QCoreApplication::sendEvent(&card, &enter);
    // Fatal, because clear corners would prove nothing if the hover had not registered.
    ASSERT_GT(card.look().brightness, 0);
    QImage image(card.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    card.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    EXPECT_EQ(image.pixelColor(0, 0).alpha(), 0) << "no square corner behind a rounded card";
    EXPECT_EQ(image.pixelColor(119, 59).alpha(), 0);
    // This point lies above the child, which begins at 20, and well away from the corners.
    EXPECT_GT(image.pixelColor(60, 5).alpha(), 0) << "the wash itself shows";
}

TEST_F(Controls, LightPillsStandOutFromALightWindow) {
    // Secondary buttons, chips, wait buttons and status chips share the material capsule.
    const Theme light(Appearance::light);
    const QColor window = light.color(OVColor::bgBase);
    QImage image(120, 40, QImage::Format_ARGB32);
    image.fill(window);
    QPainter p(&image);
    paintOvCapsule(p, QRectF(10, 5, 100, 30), std::nullopt, light);
    // Finishes the painting before the image is read.
    p.end();
    // Adds up the differences of the three colour channels, so the result runs from 0 to 765.
    auto contrast = [&](QPoint at) {
        const QColor c = image.pixelColor(at);
        return std::abs(c.red() - window.red()) + std::abs(c.green() - window.green()) +
               std::abs(c.blue() - window.blue());
    };
    // The capsule covers x from 10 to 110 and y from 5 to 35, so rows 5 and 34 are its first and
    // last and column 10 is its left tip.
    EXPECT_GE(contrast({60, 5}), 40) << "the top edge";
    EXPECT_GE(contrast({60, 34}), 40) << "the bottom edge";
    EXPECT_GE(contrast({10, 20}), 30) << "the round end";
    // The dark appearance keeps its plain fill, which stands out already.
    QImage darkImage(120, 40, QImage::Format_ARGB32);
    darkImage.fill(dark.color(OVColor::bgBase));
    QPainter q(&darkImage);
    paintOvCapsule(q, QRectF(10, 5, 100, 30), std::nullopt, dark);
    q.end();
    // The edge has the colour of the middle: no outline is drawn in the dark.
    EXPECT_EQ(darkImage.pixelColor(60, 5), darkImage.pixelColor(60, 20));
}

TEST_F(Controls, SegmentBarChoosesAndShowsNoneForAnUnknownValue) {
    SegmentValues<std::string> values({"gentle", "firm", "strict"});
    SegmentBar bar({{QStringLiteral("Gentle"), {}},
                    {QStringLiteral("Firm"), {}},
                    {QStringLiteral("Strict"), QStringLiteral("lock.fill")}},
                   values.indexOf("extreme"));
    // Clicks and the highlight both depend on the segments' places, so the bar gets a size and is
    // shown first.
    bar.resize(300, bar.sizeHint().height());
    bar.show();
    // A value not in the list has index -1, which the bar takes as no selection and shows without
    // a highlight.
    EXPECT_EQ(bar.selectedIndex(), -1);
    EXPECT_FALSE(bar.highlightRect().isValid());
    QSignalSpy chosen(&bar, &SegmentBar::chosen);
    auto buttons = bar.findChildren<QAbstractButton *>();
    ASSERT_EQ(buttons.size(), 3);
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, buttons[2]->rect().center());
    // Fatal, since the next line reads the first recorded signal.
    ASSERT_EQ(chosen.count(), 1);
    // The signal carries an index; SegmentValues turns it back into the value it stands for.
    EXPECT_EQ(values.valueAt(chosen.first().first().toInt()), std::optional<std::string>("strict"));
    EXPECT_EQ(bar.selectedIndex(), 2);
    EXPECT_TRUE(buttons[2]->isChecked());
    EXPECT_EQ(buttons[2]->accessibleName(), QStringLiteral("Strict"));
    // The highlight uses the same geometry as the segments, so the two cannot drift apart.
    EXPECT_EQ(bar.highlightRect(), segmentRects(3, QRectF(bar.rect()))[2]);
    EXPECT_EQ(bar.sizeHint().height(), 38) << "segments at least 32 high, in 3 points of padding";

    // 304 less 3 of padding on both sides is 298; two gaps of 2 leave 294, or 98 for each segment.
    // The second starts at 3 + 98 + 2 = 103.
    const auto rects = segmentRects(3, QRectF(0, 0, 304, 38));
    EXPECT_EQ(rects[0], QRectF(3, 3, 98, 32));
    EXPECT_EQ(rects[1], QRectF(103, 3, 98, 32));
    EXPECT_EQ(rects[2], QRectF(203, 3, 98, 32));
}

} // namespace
} // namespace orvane::app
