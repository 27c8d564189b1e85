#pragma once

#include "widgets/editorparts.h"

#include <orvane/model/profile.h>

#include <QWidget>

#include <vector>

namespace orvane::app {

class BlockEditor;
class MediaPicker;

// One rule card: the mode's disc and check, its title and its rule line.
class ModeCard : public ChoiceCard {
    Q_OBJECT

public:
    ModeCard(BlockMode mode, QWidget *parent = nullptr);

    BlockMode mode() const { return mode_; }
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;
    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    BlockMode mode_;
};

// "What happens on your computer": the five rule cards in as many columns of at least 150
// points as fit, and the note while the block is running.
class ModePanel : public QWidget {
    Q_OBJECT

public:
    ModePanel(BlockEditor &editor, QWidget *parent = nullptr);

    const std::vector<ModeCard *> &cards() const { return cards_; }
    QWidget *runningNote() const { return note_; }

private:
    void sync();

    BlockEditor &editor_;
    std::vector<ModeCard *> cards_;
    QWidget *note_ = nullptr;
};

// A media picker bound to the editor's block: its intents go to the editor's imports.
MediaPicker *makeMediaPicker(BlockEditor &editor, const QString &hint, QWidget *parent);
void syncMediaPicker(MediaPicker *picker, const Profile &block);

// The picture or video of a free break (optional) or of a block that shows only it.
class MediaPanel : public QWidget {
    Q_OBJECT

public:
    enum class Role { optional, wholeScreen };

    MediaPanel(BlockEditor &editor, Role role, QWidget *parent = nullptr);

    Role role() const { return role_; }
    MediaPicker *picker() const { return picker_; }
    // "Without a picture or video the screen shows only the timer."; none for the optional
    // panel.
    QWidget *warning() const { return warning_; }

private:
    void sync();

    BlockEditor &editor_;
    Role role_;
    MediaPicker *picker_ = nullptr;
    QWidget *warning_ = nullptr;
};

} // namespace orvane::app
