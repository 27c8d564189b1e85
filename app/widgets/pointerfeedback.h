#pragma once

#include "theme/animatedvalue.h"

#include <QAbstractButton>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

class QAbstractButton;
class QPainter;

namespace orvane::app {

// The hover and press feedback every button of the app shares: `hover` eases to 1 while the
// pointer is over an enabled button (ease-out, 0.12 s) and `press` to 1 while it is held down
// (ease-out, 0.1 s). Each change repaints the button (or the widget given as `repaint`).
//
// It also tells whether the focus ring shows: only while the button has a focus that came
// from the keyboard (Tab, Backtab, a shortcut, or a key pressed while it had the focus). A
// click that focuses a button shows no ring.
class PointerFeedback : public QObject {
    Q_OBJECT

public:
    explicit PointerFeedback(QAbstractButton *button, QWidget *repaint = nullptr);

    double hover() const { return hover_.value(); }
    double press() const { return press_.value(); }
    bool hovering() const { return hovering_; }
    bool showsFocus() const;

signals:
    void changed();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void setHovering(bool hovering);

    QAbstractButton *button_;
    QPointer<QWidget> repaint_;
    AnimatedValue hover_;
    AnimatedValue press_;
    bool hovering_ = false;
    bool keyboardFocus_ = false;
};

// Whether a focus that arrived for `reason` came from the keyboard.
bool isKeyboardFocusReason(Qt::FocusReason reason);

// Call before `leaving` is hidden. When the focus is inside it, Qt moves the focus on as if
// Tab had been pressed, and the control it lands on shows a ring no key asked for. A focus
// that came from the pointer (or sits in a field) goes quietly to `heir` instead; one whose
// ring shows, so from the keyboard, is left to Qt, which moves it on to the next control.
void passFocusBeforeHiding(QWidget *leaving, QWidget *heir);

// The focus ring of a painted control: a 2-point line just inside `shape`'s bounds, so that
// no neighbour or parent clips it. `shape` is the control's outline; the ring follows it
// `inset` points further in.
void paintFocusRing(QPainter &painter, const QRectF &bounds, double cornerRadius,
                    const QColor &color, double inset = 0);

// A button that draws nothing: the hit area and accessible control of a part that its
// parent paints (a segment of a bar or strip). The parent reads its feedback to draw it.
class HitArea : public QAbstractButton {
    Q_OBJECT

public:
    explicit HitArea(QWidget *parent = nullptr);

    const PointerFeedback &feedback() const { return feedback_; }
    // Clicks count only inside this shape (in the button's coordinates); empty: the rect.
    void setHitShape(const QPainterPath &shape) { shape_ = shape; }

protected:
    void paintEvent(QPaintEvent *) override {}
    bool hitButton(const QPoint &pos) const override;

private:
    PointerFeedback feedback_;
    QPainterPath shape_;
};

} // namespace orvane::app
