#pragma once

#include "setup/setupstate.h"

#include <QWidget>

namespace orvane::app {

// The capsules of the step indicator: the current one long, those reached in the focus
// colour, then "Step 2 of 4". One accessible element.
class StepIndicatorView : public QWidget {
    Q_OBJECT

public:
    explicit StepIndicatorView(QWidget *parent = nullptr);

    void setIndicator(StepIndicator indicator);
    StepIndicator indicator() const { return indicator_; }
    QString text() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    StepIndicator indicator_;
};

} // namespace orvane::app
