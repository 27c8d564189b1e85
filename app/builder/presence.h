#pragma once

#include "widgets/cardtransition.h"

#include <QEasingCurve>
#include <QObject>
#include <QPointer>

#include <functional>

class QBoxLayout;
class QVariantAnimation;
class QWidget;

namespace orvane::app {

// How one change of the builder animates its cards: over `seconds` along `curve` (a spring
// or an ease), or at once when `seconds` is 0. `moves` false fades only.
struct TransitionTiming {
    double seconds = 0;
    QEasingCurve curve;
    bool moves = true;

    static TransitionTiming none() { return {}; }
};

// A card of a column that comes and goes with a transition. It enters at its place in the
// column; it leaves from where it stood, taken out of the column's layout so that the cards
// after it close up at once while it fades over them, as an item leaves a list. Once gone it
// goes back, hidden, to the place `slot` gives, ready to enter again. A card without a column
// only ever enters. While it leaves it takes no clicks.
//
// A column in a scroll area shrinks as the card leaves it, and would cut off the part of the
// card below its new end; the scroll position may then move to the new end. So the leaving
// card stands on `stage` (the scroll area's viewport) instead, over the column, where it stood
// on screen, and fades there whatever the column does under it.
class Presence : public QObject {
    Q_OBJECT
public:
    Presence(QWidget *card, TransitionShape shape, QBoxLayout *column = nullptr,
             std::function<int()> slot = {}, QWidget *stage = nullptr);
    ~Presence() override;

    QWidget *card() const { return card_; }
    // Whether the card is wanted on screen: in place or coming in.
    bool isPresent() const { return present_; }
    bool isLeaving() const;
    bool isAnimating() const;
    // 0 out … 1 in place.
    double progress() const { return progress_; }

    void setPresent(bool present, const TransitionTiming &timing);

private:
    void apply();
    void settle();
    void putBack();

    QPointer<QWidget> card_;
    TransitionShape shape_;
    QBoxLayout *column_ = nullptr;
    std::function<int()> slot_;
    QPointer<QWidget> stage_;
    // The column's widget, while the card leaves on the stage.
    QPointer<QWidget> home_;
    TransitionEffect *effect_ = nullptr;
    QVariantAnimation *animation_ = nullptr;
    bool present_ = false;
    bool moves_ = true;
    bool outOfLayout_ = false;
    double progress_ = 0;
};

} // namespace orvane::app
