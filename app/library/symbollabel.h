#pragma once

#include <QFont>
#include <QString>
#include <QWidget>

namespace orvane::app {

// The size a font is drawn at, in points (the theme sizes its fonts in pixels).
double fontSize(const QFont &font);

// A symbol and a line of text in the secondary style (or a colour of its own), drawn as plain
// text: the canvas's hint and the plan table's closing line.
class SymbolLabel : public QWidget {
    Q_OBJECT

public:
    SymbolLabel(const QString &symbol, const QString &text, QFont font, double spacing,
                QWidget *parent = nullptr);

    QString text() const { return text_; }
    QString symbol() const { return symbol_; }
    void setContent(const QString &symbol, const QString &text);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString symbol_;
    QString text_;
    QFont font_;
    double spacing_;
};

// A one-point line in the primary colour at a low opacity, across or down its parent.
class Divider : public QWidget {
    Q_OBJECT

public:
    explicit Divider(Qt::Orientation orientation, QWidget *parent = nullptr);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    Qt::Orientation orientation_;
};

} // namespace orvane::app
