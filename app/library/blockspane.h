#pragma once

#include "library/blockeditormodel.h"
#include "library/librarycontext.h"
#include "widgets/editorparts.h"

#include <orvane/model/profile.h>

#include <QPointer>
#include <QWidget>

#include <map>
#include <optional>

class QVBoxLayout;
class QScrollArea;

namespace orvane::app {

class BlockEditor;
class MascotEmpty;
class SessionController;

// One block in the sidebar: its disc, name and "length · rule", drawn strong in the block's
// colour while selected.
class BlockRow : public RoundedCard {
    Q_OBJECT

public:
    explicit BlockRow(const BlockRowModel &model, QWidget *parent = nullptr);

    const BlockRowModel &model() const { return model_; }
    // Repaints only when the row shows something else.
    void setModel(const BlockRowModel &model);

    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    void nextCheckState() override;

private:
    BlockRowModel model_;
};

// The blocks tab: the list of blocks with "New block" on top, and the editor of the selected
// block or the "Choose a block" placeholder. It takes the controller's request to show a block
// when it comes on screen and whenever the request changes.
class BlocksPane : public QWidget {
    Q_OBJECT

public:
    BlocksPane(SessionController &session, const LibraryContext &context,
               QWidget *parent = nullptr);
    ~BlocksPane() override;

    std::optional<Uuid> selection() const { return selection_; }
    // Shows this block (or none); the same id keeps the editor that shows it.
    void select(std::optional<Uuid> id);

    // For tests and the gallery.
    BlockEditor *editor() const;
    QWidget *placeholder() const;
    QAbstractButton *newBlockButton() const { return newBlock_; }
    BlockRow *row(Uuid id) const;
    std::vector<BlockRow *> rows() const;

protected:
    void showEvent(QShowEvent *event) override;

private:
    void pick(std::optional<Uuid> requested);
    void syncRows();
    void syncDetail();

    SessionController &session_;
    LibraryContext context_;
    std::optional<Uuid> selection_;
    QAbstractButton *newBlock_ = nullptr;
    QWidget *rowsHost_ = nullptr;
    QVBoxLayout *rowsLayout_ = nullptr;
    std::map<Uuid, BlockRow *> rows_;
    QVBoxLayout *detailLayout_ = nullptr;
    QPointer<BlockEditor> editor_;
    QPointer<MascotEmpty> placeholder_;
};

} // namespace orvane::app
