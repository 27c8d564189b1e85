#pragma once

#include "theme/paintlayer.h"
#include "theme/theme.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <array>

class QPainter;

namespace orvane::app {

// What the card stands for while a request is with the model, at one moment: everything
// follows from the clock, so the card keeps no state.
struct ThinkingCardModel {
    static constexpr int phraseCount = 4;
    static constexpr double phraseSeconds = 1.1;
    static constexpr std::array<double, 6> ghost{0.26, 0.08, 0.2, 0.08, 0.24, 0.1};

    int phrase = 0;
    // The phrase before, while it leaves: 0 gone … 1 in place; the new one enters as 1 - that.
    int leaving = 0;
    double leave = 0;
    // Each progress mark's width and whether it is lit.
    std::array<double, phraseCount> markWidths{};
    std::array<bool, phraseCount> markLit{};
    std::array<double, ghost.size()> ghostOpacity{};
    double shineOpacity = 0;
    double shineProgress = 0; // p of the shine's pass, 0 … 1
    // The orb.
    double glowScale = 1;
    double outerTurn = 0; // radians, clockwise
    double innerTurn = 0; // radians, clockwise (negative: counter-clockwise)
    double mascotTiltDegrees = 0;
    double mascotDrop = 0;

    friend bool operator==(const ThinkingCardModel &, const ThinkingCardModel &) = default;
};

// The card at t seconds since the reference date; t is 0 under reduce motion.
ThinkingCardModel thinkingCardModel(double t, bool reduceMotion);
// The shine's horizontal offset from the centre of a strip `width` wide.
double thinkingShineOffset(double width, double progress);
// The phrases in the current language.
QString thinkingPhrase(int index);

inline constexpr double thinkingCardHeight = 16 + 56 + 16 + 40 + 16;
// The whole card; its surface (which never moves) and what moves on it, apart.
void paintThinkingCard(QPainter &painter, const QRectF &rect, const ThinkingCardModel &model,
                       const Theme &theme);
void paintThinkingCardBackground(QPainter &painter, const QRectF &rect);
void paintThinkingCardContent(QPainter &painter, const QRectF &rect, const ThinkingCardModel &model,
                              const Theme &theme);

// The card in the conversation: redraws on every frame of the shared clock, and not at all
// under reduce motion. Read as one element.
class ThinkingCard : public QWidget {
    Q_OBJECT
public:
    explicit ThinkingCard(QWidget *parent = nullptr);
    ~ThinkingCard() override;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    PaintLayer<QSize> background_{PaintLayer<QSize>::Where::caller};
};

} // namespace orvane::app
