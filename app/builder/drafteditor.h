#pragma once

#include "theme/animatedvalue.h"

#include <QPointer>
#include <QWidget>

#include <vector>

class QCheckBox;
class QLineEdit;
class QVBoxLayout;

namespace orvane::app {

class AIBuilderModel;
class DealtFrame;
class DraftRow;
class DraftStrip;
class IconDisc;
class RollingText;

// The card that shows the builder's current draft and changes it by hand: the name and the
// Repeat switch, the colour strip, one row per block (mode menu, name, length stepper, remove,
// drag to reorder), "Add block" and the quick changes. Every change but a typed name goes
// through the model's undoable edits.
class DraftEditor : public QWidget {
    Q_OBJECT
public:
    explicit DraftEditor(AIBuilderModel &model, QWidget *parent = nullptr);
    ~DraftEditor() override;

    // The rows as they stand (tests).
    int rowCount() const { return static_cast<int>(rows_.size()); }
    DraftRow *row(int index) const;
    DraftStrip *strip() const { return strip_; }
    QLineEdit *nameField() const { return name_; }
    RollingText *lengthView() const { return length_; }
    // The row under a row being dragged, or -1.
    int dropTarget() const { return dropTarget_; }
    // How opaque the drop line above `row` is drawn now: it fades in over its row and out of
    // the row it leaves.
    double dropLineOpacity(int row) const;
    // Where the drop line above `row` lies, in the editor's coordinates: in the gap above the
    // row, where no row covers it.
    QRectF dropLineRect(int row) const;

    // A row's drag runs a nested event loop in which a drop edits the draft: rows are rebuilt
    // once it is over, never under the row that started it.
    void beginRowDrag();
    void endRowDrag();
    void setDropTarget(int index);
    void clearDropTarget(int index);
    // A text dropped on row `at` by a drag that `source` started: only this editor's own rows
    // move here, so a drag from elsewhere, even one whose text looks like ours, changes nothing.
    bool takeRowDrop(int at, const QString &text, const QObject *source);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    void rebuild();
    void reveal(int revealed);
    void refreshHeader();
    void repaintDropLine(int row);

    AIBuilderModel &model_;
    IconDisc *disc_ = nullptr;
    QLineEdit *name_ = nullptr;
    RollingText *length_ = nullptr;
    DraftStrip *strip_ = nullptr;
    QVBoxLayout *rowsLayout_ = nullptr;
    QCheckBox *repeat_ = nullptr;
    std::vector<QPointer<DealtFrame>> frames_;
    std::vector<QPointer<DraftRow>> rows_;
    int dragging_ = 0;
    bool rebuildPending_ = false;
    int dropTarget_ = -1;
    // The line over the target row, and the one fading from the row before.
    int lineRow_ = -1;
    AnimatedValue line_{0.0};
    int fadingRow_ = -1;
    AnimatedValue fading_{0.0};
};

} // namespace orvane::app
