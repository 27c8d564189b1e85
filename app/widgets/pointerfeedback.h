#pragma once

#include "theme/animatedvalue.h"

#include <QAbstractButton>
#include <QObject>
#include <QPainterPath>
#include <QPointer>

class QAbstractButton;

namespace orvane::app {

// The hover and press feedback every button of the app shares: `hover` eases to 1 while the
// pointer is over an enabled button (ease-out, 0.12 s) and `press` to 1 while it is held down
// (ease-out, 0.1 s). Each change repaints the button (or the widget given as `repaint`).
class PointerFeedback : public QObject {
    Q_OBJECT

public:
    explicit PointerFeedback(QAbstractButton *button, QWidget *repaint = nullptr);

    double hover() const { return hover_.value(); }
    double press() const { return press_.value(); }
    bool hovering() const { return hovering_; }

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
};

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
