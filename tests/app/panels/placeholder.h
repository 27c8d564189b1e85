#pragma once

#include <QColor>
#include <QLabel>
#include <QMouseEvent>
#include <QPalette>

namespace orvane::app::testing {

// Stands in for the content the session hosts in its panels: a coloured label of a fixed
// size that counts the presses it receives.
class Placeholder final : public QLabel {
public:
    Placeholder(const QString &text, QColor colour, QSize hint = {320, 96})
        : QLabel(text), hint_(hint) {
        setTextFormat(Qt::PlainText);
        setAlignment(Qt::AlignCenter);
        setAutoFillBackground(true);
        QPalette p = palette();
        p.setColor(QPalette::Window, colour);
        p.setColor(QPalette::WindowText, Qt::white);
        setPalette(p);
        QFont f = font();
        f.setPointSize(28);
        setFont(f);
    }
    QSize sizeHint() const override { return hint_; }
    int presses = 0;

protected:
    void mousePressEvent(QMouseEvent *event) override {
        ++presses;
        event->accept();
    }

private:
    QSize hint_;
};

} // namespace orvane::app::testing
