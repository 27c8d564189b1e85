/*
 * Checks the strip that shows a routine's steps as segments side by side. A pure function turns an
 * input and a width into a model with rectangles, colours, texts and the marker's place; the
 * widget lays out its buttons, tooltips and painting from such a model. Tests therefore look at
 * the model alone first and then compare the widget with it, through pixels, clicks and events.
 * The later ones feed one strip several inputs in a row, since what it keeps between them must
 * neither go stale nor be set again without need.
 */
#include "../contenttexts.h"
#include "theme/outsidename.h"
#include "theme/style.h"
#include "widgettest.h"

#include "widgets/pointerfeedback.h"
#include "widgets/routinetimeline.h"

#include <QSignalSpy>
#include <QTest>

namespace orvane::app {
namespace {

// A routine of four steps: 50 minutes of work, a free break of 5, a movement break of 10 and the
// same work again. Tests change the steps or the block first and then ask for an input.
class Strip : public WidgetTest {
protected:
    void SetUp() override {
        WidgetTest::SetUp();
        // The texts are compared word for word, so the language is fixed before any are made.
        ASSERT_TRUE(catalogue.use(QStringLiteral("en")));
        coding = Profile::block(BlockMode::onlyApps, "Coding", "laptopcomputer", 50, {},
                                movement::TimerOnly{60}, std::nullopt, false);
        coding.color = "teal";
        steps = {RoutineStep::fromBlock(coding),
                 RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 5, std::nullopt,
                                   std::nullopt, std::nullopt),
                 RoutineStep::make(Uuid::random(), stepkind::MoveBreak{movement::TimerOnly{60}}, 10,
                                   std::nullopt, std::nullopt, std::nullopt),
                 RoutineStep::fromBlock(coding)};
    }
    // Copies the steps and the block as they are at the call. A later change to them reaches a
    // strip through a new input only.
    RoutineTimelineInput input(int current, bool running, double progress, bool selectable) {
        return {steps, {coding}, current, running, progress, selectable, 30, 3, 8};
    }

    TranslationCatalogue catalogue;
    Profile coding;
    std::vector<RoutineStep> steps;
};

TEST_F(Strip, SegmentsKnowTheirStateTextsAndContent) {
    // While idle, the current index is the step to start with. Step 0 lies before it but has not
    // been worked through, so no segment is done.
    const auto idle = makeRoutineTimelineModel(input(1, false, 0, true), 380);
    ASSERT_EQ(idle.segments.size(), 4u);
    EXPECT_TRUE(idle.selectable);
    EXPECT_FALSE(idle.showsMarker) << "no marker while idle";
    EXPECT_TRUE(idle.segments[1].current) << "the chosen start step is filled";
    for (const auto &s : idle.segments)
        EXPECT_FALSE(s.done);
    // Names count from 1 while indexes count from 0.
    EXPECT_EQ(idle.segments[0].accessibleName,
              u"Block 1: "_qs + nameInSentence(u"Coding"_qs) + u", 50 minutes"_qs);
    EXPECT_EQ(idle.segments[1].tooltip, nameInSentence(u"Rest"_qs) + u" · 5 min"_qs);
    EXPECT_EQ(idle.segments[0].symbol, QStringLiteral("laptopcomputer"));
    EXPECT_EQ(idle.segments[1].symbol, QStringLiteral("cup.and.saucer.fill"));
    EXPECT_EQ(idle.segments[2].symbol, QStringLiteral("figure.walk"));
    EXPECT_EQ(idle.segments[0].fill, QColor(0x2D, 0xD4, 0xBF)) << "the block's own colour";
    EXPECT_EQ(idle.segments[2].fill, QColor(0xFF, 0x6B, 0x4A)) << "a movement break is coral";
    EXPECT_EQ(idle.segments[0].elapsedWidth, 0);

    const auto running = makeRoutineTimelineModel(input(2, true, 0.5, true), 380);
    // The input asks for a selectable strip; running overrules that.
    EXPECT_FALSE(running.selectable) << "never buttons while running";
    EXPECT_TRUE(running.showsMarker);
    // Steps before the current index are done. The current one is not, and neither are those after
    // it.
    EXPECT_TRUE(running.segments[0].done);
    EXPECT_TRUE(running.segments[1].done);
    EXPECT_FALSE(running.segments[3].done);
    EXPECT_EQ(running.segments[2].accessibleName,
              u"Block 3: "_qs + nameInSentence(u"Health"_qs) + u", 10 minutes, now"_qs);
    EXPECT_EQ(running.segments[3].accessibleName,
              u"Block 4: "_qs + nameInSentence(u"Coding"_qs) + u", 50 minutes"_qs);
    EXPECT_DOUBLE_EQ(running.segments[2].elapsedWidth, running.segments[2].rect.width() / 2);
    // Half of the segment has passed, so the marker points at its centre. markerX is 5 less than
    // the point it marks.
    EXPECT_DOUBLE_EQ(running.markerX, running.segments[2].rect.center().x() - 5);

    // Narrow segments show their symbol only.
    for (const auto &s : running.segments)
        EXPECT_EQ(s.minutes.isEmpty(), s.rect.width() < 46) << s.rect.width();
}

TEST_F(Strip, CurrentOutsideTheStepsWhileRunning) {
    // Index 9 is far beyond the four steps and must not be used to reach into them. Nothing is
    // current, so there is no segment for the marker to stand on.
    const auto past = makeRoutineTimelineModel(input(9, true, 0, false), 380);
    EXPECT_FALSE(past.showsMarker);
    for (const auto &s : past.segments) {
        EXPECT_FALSE(s.current);
        EXPECT_TRUE(s.done) << "past the end every segment is done";
    }
    // With -1 no step lies before the current one, so none is done.
    const auto before = makeRoutineTimelineModel(input(-1, true, 0, false), 380);
    EXPECT_FALSE(before.showsMarker);
    for (const auto &s : before.segments)
        EXPECT_FALSE(s.done || s.current);
}

TEST_F(Strip, DamagedLengthsGiveNoNegativeWidthsOrTexts) {
    // A negative length counts as 0 minutes, while the largest 64-bit number would overflow if
    // another length were added to it as an integer.
    steps[0].minutes = -40;
    steps[2].minutes = std::numeric_limits<std::int64_t>::max();
    const auto m = makeRoutineTimelineModel(input(0, true, std::nan(""), false), 380);
    // Starting at -1 lets the first segment begin at 0. The comparison is strict, so even a step
    // of 0 minutes has to push the next one further right.
    double x = -1;
    for (const auto &s : m.segments) {
        EXPECT_GE(s.rect.width(), 0);
        EXPECT_GT(s.rect.left(), x) << "segments run left to right";
        x = s.rect.left();
    }
    EXPECT_EQ(m.segments[0].tooltip, nameInSentence(u"Coding"_qs) + u" · 0 min"_qs);
    EXPECT_EQ(m.segments[0].elapsedWidth, 0) << "NaN progress counts as 0";
    // The first segment begins at 0 and no progress is counted, which leaves just the marker's own
    // shift of 5.
    EXPECT_DOUBLE_EQ(m.markerX, -5);
}

TEST_F(Strip, CurrentSegmentIsFilledWithItsColour) {
    RoutineTimeline strip;
    strip.resize(380, 38);
    strip.setInput(input(0, false, 0, false));
    const QImage image = render(strip);
    const auto m = strip.model();
    const QPoint inCurrent(static_cast<int>(m.segments[0].rect.left() + 10),
                           static_cast<int>(m.segments[0].rect.center().y() + 8));
    EXPECT_TRUE(near(image.pixelColor(inCurrent), QColor(0x2D, 0xD4, 0xBF), 6));
    // The last step comes from the same block and has the same colour. What differs between the
    // two probes is therefore being current, not the hue.
    const QPoint inOther(static_cast<int>(m.segments[3].rect.left() + 10),
                         static_cast<int>(m.segments[3].rect.center().y() + 8));
    EXPECT_FALSE(near(image.pixelColor(inOther), QColor(0x2D, 0xD4, 0xBF), 40))
        << "other segments are only washed in their colour";

    // Running: the elapsed part of the current segment is darker.
    strip.setInput(input(0, true, 0.5, false));
    const QImage run = render(strip);
    const QColor elapsed = run.pixelColor(inCurrent);
    const QPoint ahead(static_cast<int>(m.segments[0].rect.right() - 12), inCurrent.y());
    // Green is the strongest channel of this teal, 0xD4, so darkening shows best there.
    EXPECT_LT(elapsed.green(), run.pixelColor(ahead).green());
}

TEST_F(Strip, TheCurrentSegmentsGlowReachesPastTheStripsEdges) {
    // The current segment starts at the strip's left edge; its glow must show to its left
    // and below the strip, in the parent, not be cut at the strip's bounds.
    QWidget parent;
    parent.resize(420, 80);
    auto *strip = new RoutineTimeline(&parent);
    strip->setInput(input(0, false, 0, false));
    strip->setGeometry(20, 20, 380, 38);
    parent.show();
    // A widget cannot paint outside its own bounds, so the glow needs a separate widget behind the
    // strip.
    ASSERT_NE(strip->glowUnderlay(), nullptr);
    EXPECT_TRUE(strip->glowUnderlay()->isVisible());
    const QImage image = render(parent);
    const QColor background(0x0B, 0x0D, 0x12);
    // Segment rectangles are relative to the strip, which stands at 20, 20 in the parent whose
    // image is read.
    const QRectF seg = strip->model().segments[0].rect.translated(20, 20);
    const QPoint below(static_cast<int>(seg.center().x()), static_cast<int>(seg.bottom() + 3));
    const QPoint left(static_cast<int>(seg.left() - 2), static_cast<int>(seg.center().y() + 2));
    EXPECT_GE(below.y(), 20 + 38) << "the probe lies outside the strip";
    EXPECT_FALSE(near(image.pixelColor(below), background, 2)) << "glow below the strip";
    EXPECT_FALSE(near(image.pixelColor(left), background, 2)) << "glow left of the strip";
    // A segment that is not current casts none.
    const QRectF other = strip->model().segments[3].rect.translated(20, 20);
    EXPECT_TRUE(near(image.pixelColor(static_cast<int>(other.center().x()),
                                      static_cast<int>(other.bottom() + 3)),
                     background, 1));
    // It follows the strip.
    strip->move(10, 10);
    // The underlay uses the parent's coordinates, like the strip, and reaches glowReach further on
    // all four sides.
    EXPECT_EQ(strip->glowUnderlay()->geometry(),
              strip->geometry().adjusted(-RoutineTimeline::glowReach, -RoutineTimeline::glowReach,
                                         RoutineTimeline::glowReach, RoutineTimeline::glowReach));
    // The underlay is larger than the strip and so cannot be its child. Qt does not hide it along
    // with the strip; the strip has to do that.
    strip->hide();
    EXPECT_FALSE(strip->glowUnderlay()->isVisible());
}

TEST_F(Strip, OnlyAnIdleSelectableStripTakesClicks) {
    RoutineTimeline strip;
    strip.resize(380, 38);
    QSignalSpy selected(&strip, &RoutineTimeline::stepSelected);
    strip.setInput(input(0, false, 0, true));
    strip.show();
    const auto &buttons = strip.segmentButtons();
    ASSERT_EQ(buttons.size(), 4u);
    EXPECT_TRUE(buttons[0]->isChecked()) << "the current segment carries the selected state";
    // The signal carries the index from 0, so the segment named "Block 3" reports 2.
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, buttons[2]->rect().center());
    ASSERT_EQ(selected.count(), 1);
    EXPECT_EQ(selected.first().first().toInt(), 2);
    EXPECT_EQ(buttons[2]->accessibleName(),
              u"Block 3: "_qs + nameInSentence(u"Health"_qs) + u", 10 minutes"_qs);

    // Selectable stays true in the input, so it is the running state that blocks the click. The
    // buttons fetched before are used again: an input with as many steps must keep them.
    strip.setInput(input(1, true, 0.2, true));
    QTest::mouseClick(buttons[2], Qt::LeftButton, {}, buttons[2]->rect().center());
    EXPECT_EQ(selected.count(), 1) << "running: read-only";
    EXPECT_EQ(buttons[1]->accessibleName(),
              u"Block 2: "_qs + nameInSentence(u"Rest"_qs) + u", 5 minutes, now"_qs);
}

// A running block's progress creeps on every second: the segments' buttons keep their places,
// tooltips and names, so nothing re-sets them (each tooltip set is an event to every listener).
TEST_F(Strip, ACreepingProgressLeavesTheSegmentButtonsAlone) {
    // Counts tooltip changes on whatever it watches and returns false, so the events still reach
    // their buttons. It is declared before the strip and therefore outlives the buttons it
    // filters.
    struct TipChanges : QObject {
        int count = 0;
        bool eventFilter(QObject *, QEvent *e) override {
            count += e->type() == QEvent::ToolTipChange;
            return false;
        }
    } changes;
    RoutineTimeline strip;
    strip.resize(380, 38);
    strip.setInput(input(1, true, 0.2, true));
    strip.show();
    // The filters go in after the first input and show(), so the first setting of the tooltips is
    // not counted.
    for (HitArea *b : strip.segmentButtons())
        b->installEventFilter(&changes);
    // The first value repeats the input already set, the second moves by a ten-thousandth, and the
    // others are larger steps.
    for (const double progress : {0.2, 0.2001, 0.21, 0.5})
        strip.setInput(input(1, true, progress, true));
    EXPECT_EQ(changes.count, 0);
    EXPECT_EQ(strip.model().segments[1].elapsedWidth,
              makeRoutineTimelineModel(input(1, true, 0.5, true), 380).segments[1].elapsedWidth)
        << "the strip still follows the progress";

    // Step 1 loses its ", now" and step 2 gains it.
    strip.setInput(input(2, true, 0.5, true));
    EXPECT_GT(changes.count, 0) << "a new current step re-names its segments";
    EXPECT_EQ(strip.segmentButtons()[2]->accessibleName(),
              u"Block 3: "_qs + nameInSentence(u"Health"_qs) + u", 10 minutes, now"_qs);
    EXPECT_EQ(strip.segmentButtons()[1]->accessibleName(),
              u"Block 2: "_qs + nameInSentence(u"Rest"_qs) + u", 5 minutes"_qs);
}

// The segments' texts are made once for what they say: each change of the steps, a block's
// name, the current step, the strip's buttons or the language shows in the tooltips and names
// the segments give, as the strip laid out from scratch has them; the progress changes none.
TEST_F(Strip, SegmentTextsFollowEachChangeOfWhatTheySay) {
    RoutineTimeline strip;
    strip.resize(380, 38);
    strip.show();
    // Gives the strip an input and compares it with a model built from nothing for the same input
    // and width. The strip is the same one throughout, so a text kept too long from the previous
    // call shows as a difference.
    const auto expectTexts = [&](const RoutineTimelineInput &in, const char *what) {
        SCOPED_TRACE(what);
        strip.setInput(in);
        // Delivers events still waiting in the queue before the texts are read.
        QCoreApplication::processEvents();
        const RoutineTimelineModel fresh = makeRoutineTimelineModel(in, strip.width());
        // Leaves the lambda, not the whole test, when the numbers differ, so the loop below cannot
        // run past the shorter list.
        ASSERT_EQ(strip.segmentButtons().size(), fresh.segments.size());
        for (std::size_t i = 0; i < fresh.segments.size(); ++i) {
            EXPECT_EQ(strip.segmentButtons()[i]->toolTip(), plainToolTip(fresh.segments[i].tooltip))
                << i;
            EXPECT_EQ(strip.segmentButtons()[i]->accessibleName(), fresh.segments[i].accessibleName)
                << i;
            EXPECT_EQ(strip.model().segments[i], fresh.segments[i]) << i;
        }
    };
    expectTexts(input(0, false, 0, true), "idle");
    expectTexts(input(1, true, 0.3, true), "running");
    expectTexts(input(1, true, 0.31, true), "the progress creeps");
    steps[1].title = "Tea";
    expectTexts(input(1, true, 0.32, true), "a step renamed");
    // The name is changed in the block, not in the steps made from it earlier. The strip has to
    // notice a change in either list.
    coding.name = "Writing";
    expectTexts(input(1, true, 0.33, true), "a block renamed");
    expectTexts(input(2, true, 0.0, true), "the next step");
    expectTexts(input(2, true, 0.0, false), "no buttons");
    // One button has to go along with its segment.
    steps.pop_back();
    expectTexts(input(2, true, 0.1, false), "a step fewer");
    // The input below is the same as the last one, so nothing in it tells of the new language.
    // Comparing inputs alone would keep the English texts.
    ASSERT_TRUE(catalogue.use(QStringLiteral("de")));
    expectTexts(input(2, true, 0.1, false), "in German");
    EXPECT_TRUE(strip.segmentButtons()[2]->accessibleName().contains(u"Minuten"_qs))
        << strip.segmentButtons()[2]->accessibleName().toStdString();
}

TEST_F(Strip, NamesThatLookLikeMarkupStayText) {
    steps[0].title = "<b>Deep</b> & <i>work</i>"; // a step keeps its block's name as typed
    RoutineTimeline strip;
    strip.resize(380, 38);
    strip.setInput(input(0, false, 0, true));
    const QString tip = strip.segmentButtons()[0]->toolTip();
    // Qt displays a tooltip that looks like markup as rich text, so the name has to be escaped on
    // its way there.
    EXPECT_TRUE(
        tip.contains(QStringLiteral("&lt;b&gt;Deep&lt;/b&gt; &amp; &lt;i&gt;work&lt;/i&gt;")))
        << tip.toStdString();
    EXPECT_FALSE(tip.contains(QStringLiteral("<b>")));
    // The accessible name is plain text and keeps the characters as typed; escaping it would have
    // the entities read aloud.
    EXPECT_EQ(strip.segmentButtons()[0]->accessibleName(),
              u"Block 1: "_qs + nameInSentence(u"<b>Deep</b> & <i>work</i>"_qs) +
                  u", 50 minutes"_qs);
}

// A tooltip is as wide as its line: a name of thousands of characters is cut to a short one.
TEST_F(Strip, ALongNameIsCutInTheTooltip) {
    steps[0].title = std::string(3000, 'W');
    RoutineTimeline strip;
    strip.resize(380, 38);
    strip.setInput(input(0, false, 0, true));
    const QString tip = strip.model().segments[0].tooltip;
    EXPECT_TRUE(tip.contains(QChar(0x2026))) << "elided";
    // The name is shortened before the length is added. Cutting the finished line would lose the
    // minutes.
    EXPECT_TRUE(tip.endsWith(u" · 50 min"_qs));
    EXPECT_LT(tip.size(), 200);
}

TEST_F(Strip, NoStepsStillTakesItsHeight) {
    RoutineTimeline strip;
    // Running with current step 0 and no steps: the model must not look up a current segment. The
    // height still holds, so a layout does not jump when steps arrive.
    strip.setInput({{}, {}, 0, true, 0.5, true, 30, 3, 8});
    EXPECT_EQ(strip.sizeHint().height(), 38);
    EXPECT_TRUE(strip.model().segments.empty());
    EXPECT_FALSE(strip.model().showsMarker);
}

} // namespace
} // namespace orvane::app
