#pragma once

#include "setup/setupstate.h"

#include <QWidget>

namespace orvane::app {

// A block's rule in a few plain words, by its mode, else by its role.
QString plainRule(const Profile &block);
// The first what-happens-next card's text.
QString readyStartText();

// The tray end of a desktop panel, drawn: wifi and battery marks of our own and the app's
// two-ring icon, which breathes (still under reduce motion). Decorative.
class MenuBarHint : public QWidget {
    Q_OBJECT

public:
    explicit MenuBarHint(QWidget *parent = nullptr);
    ~MenuBarHint() override;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A loudspeaker whose sound waves light one after another (the variable colour of the
// speaker symbol), always running. Decorative.
class SpeakerWaves : public QWidget {
    Q_OBJECT

public:
    explicit SpeakerWaves(QWidget *parent = nullptr);
    ~SpeakerWaves() override;
    // Which of the three arcs are lit at clock time t.
    static int litArcs(double t);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// A numbered card with a title, a text and a small picture at its top right.
class NextCard : public QWidget {
    Q_OBJECT

public:
    NextCard(int number, const QString &title, const QString &text, QWidget *art,
             QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

// "Your timeline is ready": the chosen timeline as it will run and what happens next.
class ReadyStep : public QWidget {
    Q_OBJECT

public:
    explicit ReadyStep(const ReadyTimeline &timeline, QWidget *parent = nullptr);

    QString totalText() const { return total_; }
    QStringList rowTexts() const { return rows_; }

private:
    QString total_;
    QStringList rows_;
};

} // namespace orvane::app
