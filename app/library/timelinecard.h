#pragma once

#include "widgets/cardbutton.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QColor>
#include <QPixmap>
#include <QString>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

class QPainter;

namespace orvane::app {

class Theme;

// The capsule widths of a timeline's strip of `width` points: 2 points between capsules, each
// max(4, room × m / total) with negative minutes as 0 and a total below 2 taken as 1. The
// widths are not rescaled when the minimum pushes their sum past the strip.
std::vector<double> miniTimelineWidths(const std::vector<std::int64_t> &minutes, double width);

// What one card of the timelines list shows.
struct TimelineCardModel {
    QString name;
    QString symbol;
    QColor fill;
    QColor onFill;
    bool selected = false;
    bool running = false;
    bool loops = false;
    QString info; // "3 blocks · 1 h" or "No blocks yet"
    std::vector<std::int64_t> minutes;
    std::vector<QColor> colors; // one per step
    friend bool operator==(const TimelineCardModel &, const TimelineCardModel &) = default;
};

TimelineCardModel timelineCardModel(const Routine &routine, const std::vector<Profile> &profiles,
                                    bool selected, bool running);

// The strip of coloured capsules of a card, clipped to `rect`.
void paintMiniTimeline(QPainter &painter, const QRectF &rect, const TimelineCardModel &model,
                       const Theme &theme);
void paintTimelineCard(QPainter &painter, const QRectF &rect, const TimelineCardModel &model,
                       const Theme &theme);

inline constexpr double timelineCardHeight = 88;
inline constexpr double timelineCardCorner = 14;
inline constexpr double timelineDragWidth = 240;

// One timeline of the sidebar: a card that is clicked to show the timeline, dragged (past the
// drag distance) to move it, and dropped on to take a moved timeline before it. It stays the
// card of one id: the list updates and reorders cards, never remakes them, so a card survives
// the drag it is the source of.
class TimelineCard : public CardButton {
    Q_OBJECT

public:
    explicit TimelineCard(Uuid id, QWidget *parent = nullptr);

    Uuid routineId() const { return id_; }
    const TimelineCardModel &model() const { return model_; }
    void setModel(TimelineCardModel model);
    // The card drawn alone, as a drag shows it.
    QPixmap preview(double width = timelineDragWidth) const;

    // Set by the list: a drop of these texts on this card; true when it was taken.
    std::function<bool(const QStringList &)> onDrop;
    // Set by the list: a drag came over the card (true) or left it (false).
    std::function<void(bool)> onTarget;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    Uuid id_;
    TimelineCardModel model_;
    bool targeted_ = false;
    std::optional<QPoint> pressAt_;
};

} // namespace orvane::app
