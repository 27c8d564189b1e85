#pragma once

#include "widgets/cardbutton.h"

namespace orvane::app {

// How a choice card draws around its content: a faint tint under the pointer while not
// chosen, the card surface, and a border of 2 points in the focus colour when chosen, else
// 1 point at a fifth of the secondary colour.
struct SelectableCardLook {
    double hoverTint = 0;
    double borderWidth = 1;
    bool focusBorder = false;

    friend bool operator==(const SelectableCardLook &, const SelectableCardLook &) = default;
};
SelectableCardLook selectableCardLook(bool selected, double hover);

// A card that stands for one choice of a group; its content is child widgets laid out by the
// caller. A click anywhere on it, empty parts included, presses it.
class SelectableCard : public CardButton {
    Q_OBJECT

public:
    explicit SelectableCard(QWidget *parent = nullptr);

    bool isSelected() const { return selected_; }
    void setSelected(bool selected);
    // How chosen the card is drawn, 0…1, while its choice changes (the caller's animation);
    // setSelected puts it at the end.
    void setSelectionAmount(double amount);
    double selectionAmount() const { return amount_; }

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;

private:
    bool selected_ = false;
    double amount_ = 0;
};

// A card washed in a colour: the pack, timeline and own cards of the setup. `strong` while
// chosen.
void paintTintedCard(QPainter &painter, const QRectF &rect, const QColor &color, bool strong,
                     double radius = 16);

} // namespace orvane::app
