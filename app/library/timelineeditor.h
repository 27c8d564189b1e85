#pragma once

#include "library/timelineedits.h"

#include "orvane/model/routine.h"

#include <QStringList>
#include <QWidget>

class QHBoxLayout;
class QLineEdit;
class QScrollArea;

namespace orvane::app {

class AppearancePicker;
class BlockPalette;
class PlanTable;
class SessionController;
class TimelineCanvas;
class TimelineInspector;

// The editor's chip that counts the timeline's steps: "4 blocks".
QString blockCountText(std::size_t count);

// The editor of one timeline: it takes the stored timeline once as its working copy and saves
// the whole copy through the controller after every change that makes it differ. Showing
// another timeline makes a new editor. The selection is an index that is never clamped.
class TimelineEditor : public QWidget {
    Q_OBJECT

public:
    TimelineEditor(SessionController &session, const Routine &routine, QWidget *parent = nullptr);

    Uuid routineId() const { return copy_.id; }
    const Routine &workingCopy() const { return copy_; }
    int selected() const { return selected_; }
    // True while the session runs this timeline, in any phase.
    bool isRunning() const;

    // Appends a step made from the block and selects it.
    void add(const Profile &block);
    // A drop of `items` on slot `index` (0 … the number of steps); true when taken.
    bool drop(const QStringList &items, int index);
    void select(int index);

    TimelineCanvas *canvas() const { return canvas_; }
    BlockPalette *blockPalette() const { return palette_; }
    PlanTable *table() const { return table_; }
    TimelineInspector *inspector() const { return inspector_; }
    AppearancePicker *picker() const { return picker_; }
    QLineEdit *nameField() const { return name_; }
    QScrollArea *scrollArea() const { return scroll_; }
    // The header's chips as they read, in order.
    QStringList chipTexts() const { return chipTexts_; }

private:
    void apply(TimelineEdit edit);
    void refresh();
    void refreshChips();
    void refreshInspector();
    void start();

    SessionController &session_;
    Routine copy_;
    int selected_ = 0;

    AppearancePicker *picker_ = nullptr;
    QLineEdit *name_ = nullptr;
    QHBoxLayout *chips_ = nullptr;
    QStringList chipTexts_;
    QScrollArea *scroll_ = nullptr;
    TimelineCanvas *canvas_ = nullptr;
    BlockPalette *palette_ = nullptr;
    PlanTable *table_ = nullptr;
    TimelineInspector *inspector_ = nullptr;
};

} // namespace orvane::app
