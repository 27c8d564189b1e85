#pragma once

#include <QRectF>
#include <QWidget>

class QPainter;

namespace orvane::app {

// Where the sweep over a strip stands at clock time t: (t mod 6) / 6, from 0 up to 1.
// Time before the reference date and non-finite time give a place inside the strip too.
double playheadFraction(double t);
// The 3-by-26 capsule over an area of `size`: its centre line at the fraction of the width,
// its top 4 points above the area.
QRectF playheadCapsule(QSizeF size, double t);
void paintPlayhead(QPainter &painter, QSizeF size, double t);

// The sweeping line laid over the chosen timeline's strip. Driven by the shared frame clock,
// so every playhead on screen stands at one place; empty under reduce motion. Takes no input
// and is hidden from accessibility.
class Playhead : public QWidget {
    Q_OBJECT

public:
    explicit Playhead(QWidget *parent = nullptr);
    ~Playhead() override;

    // Fades with the card's choice as it comes and goes.
    void setOpacity(double opacity);
    double opacity() const { return opacity_; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    double opacity_ = 1;
};

} // namespace orvane::app
