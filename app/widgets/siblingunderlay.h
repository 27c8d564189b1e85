#pragma once

#include <QPointer>
#include <QWidget>

#include <functional>

namespace orvane::app {

// Shadows and glows reach beyond the widget that casts them, where that widget cannot draw
// and a neighbour or the parent's edge would cut them off. The underlay is a sibling just
// behind the widget, larger by `reach` on every side, that draws them in the parent's space.
// It follows the widget's geometry, visibility, stacking and parent, takes no input and
// goes when the widget goes. `paint` draws in the widget's own coordinates; the owner calls
// update() when what it draws changes.
class SiblingUnderlay : public QWidget {
public:
    using Paint = std::function<void(QPainter &)>;

    SiblingUnderlay(QWidget *target, int reach, Paint paint);

    QWidget *target() const { return target_; }
    int reach() const { return reach_; }
    // Places it again behind the target (the target's own events call it).
    void follow();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QPointer<QWidget> target_;
    int reach_;
    Paint paint_;
};

} // namespace orvane::app
