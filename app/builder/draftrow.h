#pragma once

#include "builder/draftrows.h"
#include "orvane/plan/drafttimeline.h"

#include <QPoint>
#include <QWidget>

#include <functional>

class QLabel;
class QMenu;
class QLineEdit;
class QToolButton;
class QVariantAnimation;

namespace orvane::app {

class AIBuilderModel;
class DraftEditor;
class IconDisc;
class RollingText;

// The menu of the four kinds a block can be made into ("Focus", "Rest", "Walk", "Video"), each
// calling `chosen` with its mode; for the rows' mode menus and "Add block".
QMenu *draftModeMenu(QWidget *parent, const std::function<void(BlockMode)> &chosen);

// One block of the draft: drag handle, mode menu, name, what the mode does, length stepper and
// remove. The whole row is a drag source and a drop target for the other rows of its editor.
class DraftRow : public QWidget {
    Q_OBJECT
public:
    DraftRow(AIBuilderModel &model, DraftEditor &editor, int index,
             const DraftTimeline::Block &block, QWidget *parent = nullptr);

    int index() const { return index_; }
    // The same block (by id) at its place after an edit: shown again without making the row
    // anew, so a row being typed in or dragged stays the same widget.
    void setBlock(int index, const DraftTimeline::Block &block);
    Uuid blockId() const { return block_.id; }
    QLineEdit *nameField() const { return name_; }
    QToolButton *modeButton() const { return mode_; }
    QToolButton *lessButton() const { return less_; }
    QToolButton *moreButton() const { return more_; }
    QToolButton *removeButton() const { return remove_; }
    QString lengthText() const;
    RollingText *lengthView() const { return length_; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;

private:
    void startDrag();

    AIBuilderModel &model_;
    DraftEditor &editor_;
    int index_;
    DraftTimeline::Block block_;
    QPoint pressAt_;
    bool pressed_ = false;
    QLineEdit *name_ = nullptr;
    QToolButton *mode_ = nullptr;
    QToolButton *less_ = nullptr;
    QToolButton *more_ = nullptr;
    QToolButton *remove_ = nullptr;
    RollingText *length_ = nullptr;
    QLabel *plain_ = nullptr;
    IconDisc *disc_ = nullptr;
};

// The colour strip: the draft's blocks side by side in proportion to their length, each
// coming in as it is dealt. Widths spring to their new values: a block dealt in with the
// dealing's spring, a change of the blocks' minutes or order with the edits' own; under
// reduce motion they change at once. Hidden from accessibility.
class DraftStrip : public QWidget {
    Q_OBJECT
public:
    explicit DraftStrip(QWidget *parent = nullptr);
    ~DraftStrip() override;
    void setBlocks(const std::vector<DraftTimeline::Block> &blocks, int revealed);
    // The widths the segments are going to.
    std::vector<double> widths() const;
    // The segments as they show now.
    std::vector<StripSegment> shown() const;
    bool isAnimating() const;
    QSize sizeHint() const override { return {200, 18}; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    std::vector<StripSegment> target() const;

    std::vector<StripBlock> blocks_;
    int revealed_ = 0;
    std::vector<StripSegment> from_;
    std::vector<StripSegment> to_;
    double progress_ = 1;
    QVariantAnimation *animation_ = nullptr;
    // Shown and not drawn since: it has no look yet to animate from.
    bool fresh_ = true;
};

} // namespace orvane::app
