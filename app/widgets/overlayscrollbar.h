#pragma once

#include "widgets/pointerfeedback.h"

#include <QPointer>
#include <QWidget>

class QAbstractScrollArea;
class QScrollBar;

namespace orvane::app {

// A thin scroll bar laid over the right edge of a scroll area's content, in the app's
// colours: a capsule thumb on a clear track, no arrow buttons. It drives the area's own
// vertical scroll bar (kept hidden, so the wheel and the keys work as ever), shows only while
// there is something to scroll, widens a little under the pointer, and lets the thumb be
// dragged and the track be clicked a page at a time.
class OverlayScrollBar : public QWidget {
    Q_OBJECT

public:
    explicit OverlayScrollBar(QAbstractScrollArea *area);

    static constexpr int barWidth = 10;
    // The thumb's rect in the bar's coordinates; empty when nothing scrolls.
    QRectF thumbRect() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;

private:
    void place();
    void refresh();

    QPointer<QAbstractScrollArea> area_;
    QScrollBar *bar_;
    bool hovered_ = false;
    bool dragging_ = false;
    double dragOffset_ = 0; // where in the thumb the drag took hold
};

} // namespace orvane::app
