#pragma once

#include <QToolButton>

namespace orvane::app {

class PointerFeedback;

// The opacity of the send button's symbol `t` seconds into the shared clock while it pulses:
// from whole down to 0.4 and back, once a second.
double sendPulseOpacity(double t);

// The request field's send button: the arrow in the focus colour, and while the model works
// the ellipsis, pulsing on the shared clock for as long as the work lasts. It pulses only
// while it is on screen and motion is not reduced; otherwise the ellipsis stands still.
class SendButton : public QToolButton {
    Q_OBJECT
public:
    static constexpr double disabledOpacity = 0.4;

    explicit SendButton(QWidget *parent = nullptr);
    ~SendButton() override;

    void setWorking(bool working);
    bool working() const { return working_; }
    bool isPulsing() const { return pulsing_; }
    // How opaque the symbol is drawn now.
    double symbolOpacity() const;
    QString symbolName() const;

    QSize sizeHint() const override { return {34, 34}; }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void refreshPulse();

    PointerFeedback *feedback_ = nullptr;
    bool working_ = false;
    bool pulsing_ = false;
};

} // namespace orvane::app
