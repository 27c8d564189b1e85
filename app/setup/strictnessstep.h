#pragma once

#include "controller/sessioncontroller.h"

#include "orvane/model/profile.h"

#include <QWidget>

class QVBoxLayout;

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

// "How strict should Orvane be?": three cards, the chosen one with its live demo.
class StrictnessStep : public QWidget {
    Q_OBJECT

public:
    explicit StrictnessStep(SetupFlow &flow, QWidget *parent = nullptr);

    const std::vector<SelectableCard *> &cards() const { return cards_; }

private:
    void rebuild();

    SetupFlow &flow_;
    std::vector<SelectableCard *> cards_;
    QVBoxLayout *cardsLayout_;
    std::optional<Strictness> shown_;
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
