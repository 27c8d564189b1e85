#pragma once

#include "widgets/tonelabel.h"

#include <QFont>
#include <QString>
#include <QWidget>

namespace orvane::app {

// One line of plain text, cut with an ellipsis when it does not fit, with an optional symbol
// before it: names from the user's files are drawn as typed, never read as markup, and a line
// break in them never starts a second line.
class TextLine : public QWidget {
    Q_OBJECT

public:
    TextLine(const QFont &font, Tone tone, QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    QString symbol() const { return symbol_; }
    void setSymbol(const QString &symbol);
    // What is drawn for the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    double symbolWidth() const;

    QString text_;
    QString symbol_;
    QFont font_;
    Tone tone_;
};

} // namespace orvane::app
