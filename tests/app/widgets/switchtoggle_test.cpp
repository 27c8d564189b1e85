// The switch: its look for each amount of "on", and that only the user's toggle says clicked.
#include "widgets/switchtoggle.h"

#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace orvane::app {
namespace {

// The look is a pure function of the bounds, an amount of "on", a flag and two colours, so the
// ends of the travel are compared without a widget. An amount of 1.2 must give the same knob
// rectangle as 1.
TEST(SwitchToggle, TheKnobTravelsTheTrackAndTheAccentFillsIt) {
    const QRectF bounds(0, 0, 42, 26);
    const SwitchLook off = switchLook(bounds, 0, true, Qt::blue, Qt::gray);
    const SwitchLook on = switchLook(bounds, 1, true, Qt::blue, Qt::gray);
    const SwitchLook past = switchLook(bounds, 1.2, true, Qt::blue, Qt::gray);
    EXPECT_EQ(off.trackColor, QColor(Qt::gray));
    EXPECT_EQ(on.trackColor, QColor(Qt::blue));
    EXPECT_LT(off.knob.left(), on.knob.left());
    EXPECT_TRUE(on.track.contains(on.knob));
    EXPECT_EQ(past.knob, on.knob) << "a spring's overshoot stays on the track";
    EXPECT_DOUBLE_EQ(switchLook(bounds, 1, false, Qt::blue, Qt::gray).opacity, 0.45);
}

TEST(SwitchToggle, OnlyAClickOrSpaceSaysClickedAndTheOwnersValueShowsAtOnce) {
    SwitchToggle toggle;
    toggle.show();
    QSignalSpy clicked(&toggle, &QAbstractButton::clicked);
    // setChecked() never emits clicked, so the spy stays empty, and the knob must already read 1.0
    // with no event loop run in between.
    toggle.setChecked(true);
    EXPECT_DOUBLE_EQ(toggle.knobPosition(), 1.0);
    EXPECT_EQ(clicked.count(), 0);
    QTest::mouseClick(&toggle, Qt::LeftButton, {}, toggle.rect().center());
    ASSERT_EQ(clicked.count(), 1);
    // The switch was on, so the click reports false. takeFirst() also empties the spy, which lets
    // the count of 1 further down stand for the space key alone.
    EXPECT_FALSE(clicked.takeFirst().at(0).toBool());
    EXPECT_FALSE(toggle.isChecked());
    toggle.setFocus();
    QTest::keyClick(&toggle, Qt::Key_Space);
    ASSERT_EQ(clicked.count(), 1);
    EXPECT_TRUE(toggle.isChecked());
}

} // namespace
} // namespace orvane::app
