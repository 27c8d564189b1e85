#pragma once

#include <QWidget>

namespace orvane::app {

// A hairline between parts: the primary style at 10 %, across (horizontal) or down.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;
};

} // namespace orvane::app
