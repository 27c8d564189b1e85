#pragma once

#include "theme/animatedvalue.h"
#include "widgets/surfaces.h"

#include "orvane/model/profile.h"
#include "orvane/model/routine.h"

#include <QAbstractButton>
#include <QColor>
#include <QString>
#include <QStringList>

#include <functional>
#include <optional>
#include <vector>

namespace orvane::app {

class SymbolLabel;

struct PlanInput {
    std::vector<RoutineStep> steps;
    std::vector<Profile> profiles;
    bool loops = false;
    int selected = 0;
};

// What one row of the plan shows.
struct PlanRowModel {
    Uuid id;
    int index = 0;
    QString start; // "0:25"
    QString symbol;
    QString title;
    QString rule; // empty when the step's block is gone
    QString length;
    QColor fill;
    QColor onFill;
    bool selected = false;
    QString accessibleName;
    friend bool operator==(const PlanRowModel &, const PlanRowModel &) = default;
};

std::vector<PlanRowModel> makePlanRows(const PlanInput &input);

class PlanTable;

// One step of the plan: a button that selects it, a drag source of the step and a drop target
// for the slot before it.
class PlanRow : public QAbstractButton {
    Q_OBJECT

public:
    PlanRow(PlanTable *table, PlanRowModel model);

    const PlanRowModel &model() const { return model_; }
    // A change of selection comes with the library's spring (none under reduce motion).
    void setModel(PlanRowModel model);
    // How selected the row shows now, 0…1 (the spring may pass 1 a little).
    double selectionShown() const { return selected_.value(); }
    bool isChanging() const { return selected_.isAnimating(); }
    // The drag preview: the title on a small rounded card.
    QPixmap preview() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    bool event(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    QRectF gripRect() const;

    PlanTable *table_;
    PlanRowModel model_;
    AnimatedValue selected_{0.0};
    bool hasModel_ = false;
    QPoint pressPos_;
    bool mayDrag_ = false;
};

// "How it goes": the steps as rows with their start times, and what happens after the last.
// Rows are kept by step id and updated or reordered in place, never recreated for a step that
// is still there, so a drag from a row survives the drop that moves it.
class PlanTable : public SurfaceFrame {
    Q_OBJECT

public:
    explicit PlanTable(QWidget *parent = nullptr);

    void setInput(PlanInput input);
    const PlanInput &input() const { return input_; }

    std::function<bool(const QStringList &, int)> drop;
    std::optional<int> target() const { return target_; }
    void setTarget(int slot, bool on);
    // The drop marker above row `row`, in the table's coordinates: 4 points tall, 2 points
    // above the row's top edge, where its glow reaches over the gap and the row before.
    QRectF markerRect(int row) const;
    // How far the marker above `row` shows now, 0…1: it fades in over a new target and out
    // from the one before.
    double markerOpacity(int row) const;
    bool isMarkerChanging() const { return marker_.isAnimating() || fading_.isAnimating(); }

    const std::vector<PlanRow *> &rows() const { return rows_; }
    SymbolLabel *footer() const { return footer_; }

signals:
    void selectRequested(int index);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    class MarkerLayer;
    void repaintMarker(std::optional<int> row);

    PlanInput input_;
    std::optional<int> target_;
    std::optional<int> fadingRow_; // the target before, while its marker fades out
    AnimatedValue marker_{0.0};
    AnimatedValue fading_{0.0};
    MarkerLayer *markerLayer_ = nullptr;
    QWidget *rowsBox_ = nullptr;
    std::vector<PlanRow *> rows_;
    SymbolLabel *footer_ = nullptr;
};

} // namespace orvane::app
