#pragma once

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

// The setup's first page: what the app does in one title and one sentence, and the three
// ways to start.
class IntroStep : public QWidget {
    Q_OBJECT

public:
    explicit IntroStep(QWidget *parent = nullptr);
};

} // namespace orvane::app
