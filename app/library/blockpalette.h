#pragma once

#include "theme/theme.h"
#include "widgets/cardbutton.h"
#include "widgets/surfaces.h"

#include "orvane/model/profile.h"

#include <QColor>
#include <QString>

#include <vector>

namespace orvane::app {

class OVButton;
class AdaptiveGrid;

// What a palette card shows of one block; every text the user typed is shown as typed.
struct PaletteCardModel {
    Uuid id;
    QString name;
    QString caption; // "25 min · Only 3 apps"
    QString symbol;
    QColor fill;
    QColor onFill;
    QString tooltip;
    QString accessibleName;
    friend bool operator==(const PaletteCardModel &, const PaletteCardModel &) = default;
};

PaletteCardModel makePaletteCard(const Profile &block);
// The card drawn in `rect`: the tinted card, the disc, the name and caption, the plus.
void paintPaletteCard(QPainter &painter, const QRectF &rect, const PaletteCardModel &card,
                      const Theme &theme);

// One block of the palette: clicking adds it, dragging carries it onto the timeline.
class PaletteCard : public CardButton {
    Q_OBJECT

public:
    explicit PaletteCard(PaletteCardModel model, QWidget *parent = nullptr);

    const PaletteCardModel &model() const { return model_; }
    void setModel(PaletteCardModel model);
    // The drag preview: this card 220 points wide.
    QPixmap preview() const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    PaletteCardModel model_;
    QPoint pressPos_;
    bool mayDrag_ = false;
};

// The user's blocks as cards in as many columns of 250 points as fit, with "New block". Cards
// are kept by block id and updated or reordered in place.
class BlockPalette : public SurfaceFrame {
    Q_OBJECT

public:
    explicit BlockPalette(QWidget *parent = nullptr);

    void setBlocks(const std::vector<Profile> &blocks);
    const std::vector<PaletteCard *> &cards() const { return cards_; }
    OVButton *newBlockButton() const { return newBlock_; }

signals:
    void addRequested(const Uuid &blockId);
    void newBlockRequested();

private:
    OVButton *newBlock_ = nullptr;
    QWidget *gridBox_ = nullptr;
    AdaptiveGrid *grid_ = nullptr;
    std::vector<PaletteCard *> cards_;
};

} // namespace orvane::app
