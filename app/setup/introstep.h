#pragma once

#include "setup/staggerin.h"

#include <QString>
#include <QWidget>

#include <vector>

namespace orvane::app {

// One of the three ways to start, under the example.
struct StartWay {
    QString symbol;
    QString swatch;
    QString title;
    QString subtitle;
};
std::vector<StartWay> startWays();

// Which way is lit at clock time t: one after another every 1.6 s on a grid fixed to the
// reference date; none (-1) under reduce motion.
int currentWay(double t, bool reduceMotion, int count = 3);

// How the ways come in when the step first shows: each fades in and rises 10 points with the
// spring, the first after 0.4 s and each next 0.08 s later; under reduce motion they are there
// at once.
inline constexpr Spring wayEntrySpring{0.45, 0.8};
StaggerTiming wayEntryTiming(int index, bool reduceMotion);

class IntroPlayer;

// The setup's first page: what the app does in one title and one sentence, and the three
// ways to start.
class IntroStep : public QWidget {
    Q_OBJECT

public:
    explicit IntroStep(QWidget *parent = nullptr);
    ~IntroStep() override;

    IntroPlayer *player() const { return player_; }
    // The three ways' cards, in order.
    const std::vector<QWidget *> &wayCards() const { return wayCards_; }

private:
    IntroPlayer *player_;
    std::vector<QWidget *> wayCards_;
};

} // namespace orvane::app
