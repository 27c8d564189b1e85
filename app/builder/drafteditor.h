#pragma once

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
    // The row under a row being dragged, or -1.
    int dropTarget() const { return dropTarget_; }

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

    AIBuilderModel &model_;
    IconDisc *disc_ = nullptr;
    QLineEdit *name_ = nullptr;
    QWidget *length_ = nullptr;
    DraftStrip *strip_ = nullptr;
    QVBoxLayout *rowsLayout_ = nullptr;
    QCheckBox *repeat_ = nullptr;
    std::vector<QPointer<DealtFrame>> frames_;
    std::vector<QPointer<DraftRow>> rows_;
    int dragging_ = 0;
    bool rebuildPending_ = false;
    int dropTarget_ = -1;
};

} // namespace orvane::app
