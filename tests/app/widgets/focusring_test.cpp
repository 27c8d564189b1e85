/*
 * Checks by comparing pictures that a focus ring shows after keyboard use, not after a click, and
 * stays within its control. A table supplies ways to build a control, to find the part that takes
 * the focus and to give the area its ring may cover. For each entry the test puts the control in a
 * new window, takes a picture without focus as the reference, and compares later pictures with it.
 * The last steps ask the target's PointerFeedback child directly whether it shows focus.
 */
#include "widgettest.h"

#include "widgets/appearancepicker.h"
#include "widgets/ovbutton.h"
#include "widgets/pointerfeedback.h"
#include "widgets/routinetimeline.h"
#include "widgets/segmentbar.h"

#include <QTest>
#include <QVBoxLayout>

#include <functional>

namespace orvane::app {
namespace {

using FocusRings = WidgetTest;

QImage grabWindow(QWidget &window) {
    // A new QImage has undefined pixels, and DrawChildren alone leaves out the window's own
    // background, so the fill is what lies behind the controls. Without it two pictures could
    // differ where nothing was drawn.
    QImage image(window.size(), QImage::Format_ARGB32);
    image.fill(QColor(0x0B, 0x0D, 0x12));
    window.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

// The bounds of the pixels that differ between two pictures of the same size.
QRect changedArea(const QImage &a, const QImage &b) {
    // Starts as a null rectangle, which adds nothing to a union, so equal pictures give an empty
    // result.
    QRect area;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y))
                area |= QRect(x, y, 1, 1);
    return area;
}

// The functions run in the order make, target, inside. The last runs once the window is shown and
// laid out, because positions are not settled before that.
struct Control {
    const char *name;
    std::function<QWidget *(QWidget *parent)> make;
    // What takes the focus, and the area (in the window) the ring must stay inside.
    std::function<QWidget *(QWidget *control)> target;
    std::function<QRect(QWidget *control, QWidget *window)> inside;
};

// The pictures are as large as the window and drawn without an offset, so a rectangle in window
// coordinates can be compared directly with one made of pixels.
QRect widgetArea(QWidget *w, QWidget *window) {
    return QRect(w->mapTo(window, QPoint(0, 0)), w->size());
}

std::vector<Control> controls() {
    Profile coding = Profile::block(BlockMode::onlyApps, "Coding", "laptopcomputer", 50, {},
                                    movement::TimerOnly{60}, std::nullopt, false);
    std::vector<RoutineStep> steps = {RoutineStep::fromBlock(coding),
                                      RoutineStep::make(Uuid::random(), stepkind::FreeBreak{}, 5,
                                                        std::nullopt, std::nullopt, std::nullopt),
                                      RoutineStep::fromBlock(coding)};
    auto bar = [](QWidget *parent) -> QWidget * {
        auto *b = new SegmentBar({{QStringLiteral("Gentle"), {}},
                                  {QStringLiteral("Firm"), {}},
                                  {QStringLiteral("Strict"), {}}},
                                 1, parent);
        b->setFixedSize(300, b->sizeHint().height());
        return b;
    };
    // The index is copied into the returned function, which is called long after this helper has
    // returned. It counts the HitArea children in the order findChildren lists them.
    auto segment = [](int i) {
        return [i](QWidget *c, QWidget *window) {
            return widgetArea(c->findChildren<HitArea *>()[i], window);
        };
    };
    // Steps and block are captured by value because the function outlives the locals of
    // controls().
    auto strip = [steps, coding](QWidget *parent) -> QWidget * {
        auto *s = new RoutineTimeline(parent);
        s->setInput({steps, {coding}, 0, false, 0, true, 30, 3, 8});
        s->setFixedSize(300, s->sizeHint().height());
        return s;
    };
    auto stripSegment = [](int i) {
        return [i](QWidget *c, QWidget *window) {
            return widgetArea(static_cast<RoutineTimeline *>(c)->segmentButtons()[i], window);
        };
    };
    auto popover = [](QWidget *parent) -> QWidget * {
        auto *p = new AppearancePopover(parent);
        // As an ordinary child instead of a window of its own, the popover is drawn into the
        // window's picture and its buttons can be mapped to the window.
        p->setWindowFlags(Qt::Widget);
        p->setCurrent(QStringLiteral("book.fill"), OVPalette::swatch(std::string("sky")));
        return p;
    };
    return {
        {"the selected segment of a bar", bar,
         [](QWidget *c) { return c->findChildren<HitArea *>()[1]; }, segment(1)},
        {"another segment of a bar", bar,
         [](QWidget *c) { return c->findChildren<HitArea *>()[2]; }, segment(2)},
        {"the current strip segment", strip,
         [](QWidget *c) { return static_cast<RoutineTimeline *>(c)->segmentButtons()[0]; },
         stripSegment(0)},
        {"another strip segment", strip,
         [](QWidget *c) { return static_cast<RoutineTimeline *>(c)->segmentButtons()[1]; },
         stripSegment(1)},
        {"a swatch", popover,
         [](QWidget *c) { return static_cast<AppearancePopover *>(c)->swatchButtons()[2]; },
         [](QWidget *c, QWidget *window) {
             return widgetArea(static_cast<AppearancePopover *>(c)->swatchButtons()[2], window);
         }},
        {"a symbol tile", popover,
         [](QWidget *c) { return static_cast<AppearancePopover *>(c)->symbolButtons()[1]; },
         [](QWidget *c, QWidget *window) {
             return widgetArea(static_cast<AppearancePopover *>(c)->symbolButtons()[1], window);
         }},
        {"a primary button",
         [](QWidget *parent) -> QWidget * {
             // A button takes the focus itself, so the target is the control and its whole area
             // bounds the ring.
             return new PrimaryButton(QStringLiteral("Start"), {}, parent);
         },
         [](QWidget *c) { return c; }, widgetArea},
        {"a secondary button",
         [](QWidget *parent) -> QWidget * {
             return new SecondaryButton(QStringLiteral("Resume"), {}, {}, parent);
         },
         [](QWidget *c) { return c; }, widgetArea},
    };
}

TEST_F(FocusRings, ShowOnlyAfterKeyboardUseAndInsideTheControl) {
    for (const Control &c : controls()) {
        SCOPED_TRACE(c.name);
        QWidget window;
        auto *layout = new QVBoxLayout(&window);
        // The margin leaves room around the control, so a ring that spills over its edge still
        // lands in the picture and is measured.
        layout->setContentsMargins(20, 20, 20, 20);
        auto *decoy = new QWidget(&window); // holds the focus before each step
        decoy->setFocusPolicy(Qt::StrongFocus);
        decoy->setFixedSize(1, 1);
        layout->addWidget(decoy);
        QWidget *control = c.make(&window);
        layout->addWidget(control);
        window.show();
        window.activateWindow();
        // A widget has the keyboard focus only while its window is active, so the focus checks
        // below depend on this wait.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        QWidget *target = c.target(control);
        // The focus goes to the decoy first because setFocus on a widget that already has it sends
        // no new focus event, and the new reason would never arrive.
        auto focusFrom = [&](Qt::FocusReason reason) {
            decoy->setFocus(Qt::OtherFocusReason);
            target->setFocus(reason);
            EXPECT_TRUE(target->hasFocus());
        };
        decoy->setFocus(Qt::OtherFocusReason);
        const QImage unfocused = grabWindow(window);

        focusFrom(Qt::MouseFocusReason);
        EXPECT_EQ(grabWindow(window), unfocused) << "a click shows no ring";

        focusFrom(Qt::TabFocusReason);
        const QImage tabbed = grabWindow(window);
        // Whatever changes with the focus counts as ring here, not just an outline.
        const QRect ring = changedArea(unfocused, tabbed);
        EXPECT_FALSE(ring.isEmpty()) << "Tab shows the ring";
        const QRect inside = c.inside(control, &window);
        EXPECT_TRUE(inside.contains(ring))
            << "ring " << ring.x() << "," << ring.y() << " " << ring.width() << "x" << ring.height()
            << " outside " << inside.x() << "," << inside.y() << " " << inside.width() << "x"
            << inside.height();

        // Using the pointer on it hides the ring again; a key brings it back.
        QTest::mousePress(target, Qt::LeftButton, {}, QRect(target->rect()).center());
        QTest::mouseRelease(target, Qt::LeftButton, {}, QRect(target->rect()).center());
        // The check applies only if the target still has the focus after the click.
        if (target->hasFocus()) {
            EXPECT_FALSE(target->findChild<PointerFeedback *>()->showsFocus());
        }
        focusFrom(Qt::MouseFocusReason);
        // Shift types nothing and triggers no click, so it tests the key press alone. The focus
        // came with the mouse reason just before, so the ring cannot be left over from Tab.
        QTest::keyClick(target, Qt::Key_Shift);
        EXPECT_TRUE(target->findChild<PointerFeedback *>()->showsFocus())
            << "a key pressed while it has the focus is keyboard use";
    }
}

} // namespace
} // namespace orvane::app
