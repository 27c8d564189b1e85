#pragma once

#include "theme/animatedvalue.h"
#include "theme/theme.h"
#include "widgets/dropmarker.h"
#include "widgets/surfaces.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <optional>
#include <unordered_map>
#include <vector>

class QPainter;
class QScrollArea;

namespace orvane::app {

class HitArea;

// What the canvas shows: the editor's steps, the library's blocks (titles and colours), the
// end of the timeline and the selection (any index, not clamped).
struct CanvasInput {
    std::vector<RoutineStep> steps;
    std::vector<Profile> profiles;
    bool loops = false;
    int selected = 0;
    std::optional<int> target; // the slot a drag is over
    double blockHeight = 84;
    double gap = 6;
    double minWidth = 76;
};

struct CanvasTile {
    Uuid id; // the step's
    QRectF rect;
    QColor fill;
    QColor onFill;
    QString symbol;
    QString title; // empty when the tile is 100 points wide or less
    QString length;
    QString number;
    QString tooltip;
    QString accessibleName;
    bool selected = false;
    // How selected it shows while the selection moves (0 not, 1 selected); none at rest, when
    // `selected` says it.
    std::optional<double> selectionShown;
    friend bool operator==(const CanvasTile &, const CanvasTile &) = default;
};

struct RulerMark {
    double x = 0;
    QString text;
    bool tick = true; // the total after the last step has none
    friend bool operator==(const RulerMark &, const RulerMark &) = default;
};

struct CanvasLaneModel {
    std::vector<CanvasTile> tiles;
    QRectF endCap;
    QString endSymbol;
    QString endText;
    std::vector<RulerMark> marks;
    double rulerTop = 0;
    std::optional<QRectF> marker; // the vertical drop marker of the targeted slot
    QSizeF size;
    friend bool operator==(const CanvasLaneModel &, const CanvasLaneModel &) = default;
};

// Space the lane keeps before its first tile, so the marker of slot 0 shows in full.
inline constexpr double laneLeading = 6;
inline constexpr double laneEndCapWidth = 60;
inline constexpr double laneHeightExtra = 34; // the lane is the block height plus this

// The lane laid out for `laneWidth` points (the canvas's inner width): tiles of
// canvasTileWidths(laneWidth − 72), the end cap, the ruler under them and the marker.
CanvasLaneModel makeCanvasLaneModel(const CanvasInput &input, double laneWidth);
// The slot under `point` of the lane: the tile it is over, or the gap before it, belongs to
// that tile's slot; the end cap and everything after it to the last slot.
int canvasSlotAt(const CanvasLaneModel &model, QPointF point);

// A tile's length set into `width` points: its font shrinks, down to 0.7 of its size, before
// the text is cut.
struct FittedLength {
    QFont font;
    QString text;
};
FittedLength fitTileLength(const QString &length, double width);

void paintCanvasTile(QPainter &painter, const CanvasTile &tile, const Theme &theme);
// Only what meets `clip` (in the lane's coordinates) is drawn: a long lane scrolls, and most of
// its tiles lie outside the view.
void paintCanvasLane(QPainter &painter, const CanvasLaneModel &model, const Theme &theme,
                     const QRectF &clip);

class CanvasLane;
class CanvasEmpty;

// The timeline as a horizontal lane of tiles sized by their minutes, an end cap and a ruler,
// or, with no steps, a dashed drop area. It changes nothing itself: a click asks the editor to
// select, and every drop goes to `drop` with its slot.
class TimelineCanvas : public SurfaceFrame {
    Q_OBJECT

public:
    explicit TimelineCanvas(QWidget *parent = nullptr);

    const CanvasInput &input() const { return input_; }
    // Keeps the highlighted slot; the lane is updated in place, never rebuilt, so a drag that
    // started from it survives the change.
    void setInput(CanvasInput input);

    // The editor's drop operation: the dropped texts and the slot; true when taken.
    std::function<bool(const QStringList &, int)> drop;

    std::vector<double> layout(double width) const;
    std::optional<int> target() const { return input_.target; }
    // A drag entered (`on`) or left a slot; leaving clears only a slot that is still the
    // target, so a neighbour that has just become it keeps its highlight.
    void setTarget(int slot, bool on);

    // The widget that takes drops now (the lane, or the empty state), and where slot `slot`
    // lies in it.
    QWidget *dropWidget() const;
    QPoint slotPoint(int slot) const;
    CanvasLane *lane() const { return lane_; }
    CanvasEmpty *emptyState() const { return empty_; }
    QScrollArea *scrollArea() const { return scroll_; }
    QWidget *hint() const { return hint_; }

signals:
    void selectRequested(int index);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void refresh();

    CanvasInput input_;
    QWidget *hint_ = nullptr;
    CanvasEmpty *empty_ = nullptr;
    QScrollArea *scroll_ = nullptr;
    CanvasLane *lane_ = nullptr;
};

// The painted lane inside the canvas's horizontal scroll area. Each tile and the end cap has
// an accessible child that carries its label and selected state; the lane itself takes the
// pointer, hit-tests slots and shows each tile's tooltip.
class CanvasLane : public QWidget {
    Q_OBJECT

public:
    explicit CanvasLane(TimelineCanvas *canvas);

    void setModel(CanvasLaneModel model);
    const CanvasLaneModel &model() const { return model_; }
    const std::vector<HitArea *> &tileButtons() const { return hits_; }
    // The lane as it shows at this moment: tiles on their way to new places, the selection
    // moving from one tile to another, the marker fading.
    CanvasLaneModel shownModel() const;
    bool isSelecting() const { return select_.isAnimating(); }
    HitArea *endCapButton() const { return endCapHit_; }
    // The drag preview of tile `index`: the tile drawn selected, at most 160 points wide.
    QPixmap tilePreview(int index) const;

    QSize sizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    int tileAt(QPointF point) const;
    void track(int slot);

    TimelineCanvas *canvas_;
    CanvasLaneModel model_;
    std::unordered_map<Uuid, QRectF> from_; // where each tile moves from
    AnimatedValue move_{1.0};
    AnimatedValue highlight_{0.0}; // the drop marker's opacity
    AnimatedValue select_{1.0};    // the selection on its way from one tile to another
    std::optional<Uuid> selectFrom_;
    std::optional<Uuid> selectTo_;
    std::optional<QRectF> lastMarker_;
    std::vector<HitArea *> hits_;
    HitArea *endCapHit_ = nullptr;
    int pressedTile_ = -1;
    QPoint pressPos_;
};

// The dashed area of an empty timeline: slot 0.
class CanvasEmpty : public QWidget {
    Q_OBJECT

public:
    explicit CanvasEmpty(TimelineCanvas *canvas);
    // Follows the canvas's target: the highlight of a drag over it eases in and out.
    void sync();
    // How far the highlight is in, 0…1.
    double highlight() const { return highlight_.value(); }
    bool isChanging() const { return highlight_.isAnimating(); }
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    TimelineCanvas *canvas_;
    AnimatedValue highlight_{0.0};
};

// The empty state's look with its highlight `on` of the way in (0 none, 1 a drag over it).
struct CanvasEmptyLook {
    QColor fill;
    QColor stroke;
    double lineWidth = 1.2;
    QColor ink; // the symbol and the text
    friend bool operator==(const CanvasEmptyLook &, const CanvasEmptyLook &) = default;
};
CanvasEmptyLook canvasEmptyLook(double on, const Theme &theme);

} // namespace orvane::app
