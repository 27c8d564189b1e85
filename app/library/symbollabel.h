#pragma once

#include "widgets/divider.h"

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

} // namespace orvane::app
