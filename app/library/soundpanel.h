#pragma once

#include "library/blockeditormodel.h"
#include "widgets/editorparts.h"

#include <QWidget>

#include <vector>

namespace orvane::app {

class AdaptiveGrid;
class BlockEditor;
class OVButton;

// One sound to pick: its symbol in a small circle, its title and an optional detail.
class SoundChip : public ChoiceCard {
    Q_OBJECT

public:
    explicit SoundChip(const SoundChipModel &model, QWidget *parent = nullptr);

    const SoundChipModel &model() const { return model_; }
    void setModel(const SoundChipModel &model, const OVPalette::Swatch &swatch);

    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    SoundChipModel model_;
    OVPalette::Swatch swatch_;
};

// "Sound when the block starts": the suggestions, every sound, the user's own file and the
// replay. Every pick plays at once, also with sounds off.
class SoundPanel : public QWidget {
    Q_OBJECT

public:
    SoundPanel(BlockEditor &editor, QWidget *parent = nullptr);

    const std::vector<SoundChip *> &suggestionChips() const { return suggestions_; }
    const std::vector<SoundChip *> &chips() const { return chips_; }
    QWidget *suggestionsBlock() const { return suggestionBlock_; }
    OVButton *ownFileButton() const { return ownFile_; }
    OVButton *playAgainButton() const { return playAgain_; }
    QWidget *soundsOffWarning() const { return soundsOff_; }

protected:
    void showEvent(QShowEvent *event) override;

private:
    void sync();
    void fill(std::vector<SoundChip *> &chips, AdaptiveGrid *grid, QWidget *host,
              const std::vector<SoundChipModel> &models);
    void tap(std::optional<QString> key);

    BlockEditor &editor_;
    QWidget *suggestionBlock_ = nullptr;
    QWidget *suggestionHost_ = nullptr;
    AdaptiveGrid *suggestionGrid_ = nullptr;
    QWidget *chipHost_ = nullptr;
    AdaptiveGrid *chipGrid_ = nullptr;
    std::vector<SoundChip *> suggestions_;
    std::vector<SoundChip *> chips_;
    OVButton *ownFile_ = nullptr;
    OVButton *playAgain_ = nullptr;
    QWidget *soundsOff_ = nullptr;
};

} // namespace orvane::app
