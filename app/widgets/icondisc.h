#pragma once

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace orvane::app {

// The symbol, bold, at 0.42 of the disc's size, centred on a filled circle.
void paintIconDisc(QPainter &painter, const QRectF &rect, const QString &symbol, const QColor &fill,
                   const QColor &foreground);

// The round symbol disc that stands for a block or timeline. Hidden from accessibility: the
// control around it carries the label.
class IconDisc : public QWidget {
    Q_OBJECT

public:
    IconDisc(const QString &symbol, const QColor &fill, const QColor &foreground, double size,
             QWidget *parent = nullptr);

    void setLook(const QString &symbol, const QColor &fill, const QColor &foreground);
    QString symbol() const { return symbol_; }
    QColor fill() const { return fill_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    QColor fill_;
    QColor foreground_;
    double size_;
};

} // namespace orvane::app
