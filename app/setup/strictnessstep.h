#pragma once

#include "controller/sessioncontroller.h"
#include "theme/spring.h"

#include "orvane/model/profile.h"

#include <QWidget>

#include <vector>

namespace orvane::app {

class SelectableCard;
class SetupFlow;

// One row of the strictness step's table.
struct StrictnessChoice {
    Strictness level;
    QString title;
    QString badge; // empty: none
    QString text;
};
std::vector<StrictnessChoice> strictnessChoices();

// A strictness card's choice springs with response 0.35 s and damping 0.8.
inline constexpr Spring strictnessChoiceSpring{0.35, 0.8};

class StrictnessDemo;

// "How strict should Orvane be?": three cards, the chosen one with its live demo. The cards
// stay as the choice changes: the chosen one's mark and border spring over and its demo comes
// in, growing from 0.97 of its size as it fades in, while the one before closes; under reduce
// motion the new choice shows at once.
class StrictnessStep : public QWidget {
    Q_OBJECT

public:
    explicit StrictnessStep(SetupFlow &flow, QWidget *parent = nullptr);

    const std::vector<SelectableCard *> &cards() const { return cards_; }
    // The demo of each card, shown while its card is the choice.
    StrictnessDemo *demo(Strictness level) const;
    bool isChanging() const;

private:
    void refresh();

    SetupFlow &flow_;
    std::vector<SelectableCard *> cards_;
    bool shown_ = false;
};

// The own-block path's last step: how the new block will behave, in five panels.
class DoneStep : public QWidget {
    Q_OBJECT

public:
    DoneStep(const Profile &draft, SetupMode mode, QWidget *parent = nullptr);

    QString title() const;
    // The five panels' titles and texts, in order.
    QStringList panelTexts() const;
};

// The done step's title: the block's name as typed before " is ready" for one more block,
// "You're set" in the welcome mode.
QString doneTitle(const Profile &draft, SetupMode mode);

} // namespace orvane::app
