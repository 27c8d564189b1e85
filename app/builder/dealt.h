#pragma once

#include "widgets/cardtransition.h"

#include <QEasingCurve>
#include <QPointer>
#include <QWidget>

class QVariantAnimation;

namespace orvane::app {

// How a dealt card looks at `progress` (0 not yet in, 1 in place): it fades in, grows from
// 0.92 about its leading edge and settles from 10 points above; under reduce motion it is
// either whole in place or not there.
TransitionLook dealtLook(double progress, bool reduceMotion);
// The delay of a card's first appearance by its place in its list.
double dealtDelay(int index);

// Holds one card and deals it into place, its delay by its index, once it has been dealt
// (`setDealt`); until then it is invisible, takes no clicks, but keeps its place.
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
    bool isAnimating() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override;
    int heightForWidth(int width) const override;

protected:
    void showEvent(QShowEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void animateTo(double target, bool firstAppearance, double delay = 0);
    void apply();

    QPointer<QWidget> card_;
    TransitionEffect *effect_ = nullptr;
    QVariantAnimation *animation_ = nullptr;
    // The run in progress: from where to where, after how long a wait, along which spring.
    double from_ = 0;
    double to_ = 0;
    int waitMs_ = 0;
    int springMs_ = 0;
    QEasingCurve curve_;
    int index_ = 0;
    bool dealt_ = false;
    bool appeared_ = false;
    double progress_ = 0;
};

} // namespace orvane::app
