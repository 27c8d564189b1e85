#pragma once

#include <QWidget>

class QPainter;

namespace orvane::app {

// How far a breathing pulse stands at clock time t for a half period of `halfPeriod`
// seconds: 0 at rest, 1 at its peak, eased in and out. Non-finite time is at rest.
double pulseAmount(double t, double halfPeriod);

// "Now" in a small green capsule with a dot that grows and fades every 1.8 s, still under
// reduce motion.
class NowBadge : public QWidget {
    Q_OBJECT

public:
    explicit NowBadge(QWidget *parent = nullptr);
    ~NowBadge() override;

    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvane::app
