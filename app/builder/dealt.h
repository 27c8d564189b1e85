#pragma once

#include <QPointer>
#include <QWidget>

class QGraphicsOpacityEffect;
class QVariantAnimation;

namespace orvane::app {

// How a dealt card looks at `progress` (0 not yet in, 1 in place).
struct DealtLook {
    double opacity = 1;
    double dy = 0; // points, negative: up
    friend bool operator==(const DealtLook &, const DealtLook &) = default;
};
DealtLook dealtLook(double progress, bool reduceMotion);
// The delay of a card's first appearance by its place in its list.
double dealtDelay(int index);

// Holds one card and deals it into place: it fades in and settles from 10 points above, its
// delay by its index, once it has been dealt (`setDealt`); until then it is invisible but keeps
// its place. A widget tree cannot be scaled, so the card's slight growth is left out.
class DealtFrame : public QWidget {
    Q_OBJECT
public:
    DealtFrame(QWidget *card, int index, bool dealt, QWidget *parent = nullptr);
    ~DealtFrame() override;

    QWidget *card() const { return card_; }
    bool isDealt() const { return dealt_; }
    // A card dealt later comes in with the builder's own spring.
    void setDealt(bool dealt);
    double progress() const { return progress_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void animateTo(double target, bool firstAppearance);
    void apply();

    QPointer<QWidget> card_;
    QGraphicsOpacityEffect *opacity_ = nullptr;
    QVariantAnimation *animation_ = nullptr;
    int index_ = 0;
    bool dealt_ = false;
    bool appeared_ = false;
    double progress_ = 0;
};

} // namespace orvane::app
