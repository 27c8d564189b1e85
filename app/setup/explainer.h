#pragma once

#include "theme/theme.h"

#include <QWidget>

namespace orvane::app {

class SetupLabel;

// A symbol on a faint disc of its accent beside a heading and a sentence that wraps.
class Explainer : public QWidget {
    Q_OBJECT

public:
    Explainer(const QString &symbol, AppearanceColor color, const QString &title,
              const QString &text, QWidget *parent = nullptr);

    QString title() const;
    QString text() const;

private:
    SetupLabel *title_;
    SetupLabel *text_;
};

// The round symbol badge of an explainer: 32 points, the accent at 15 % behind the symbol.
class SymbolBadge : public QWidget {
    Q_OBJECT

public:
    SymbolBadge(const QString &symbol, AppearanceColor color, double side = 32,
                QWidget *parent = nullptr);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    AppearanceColor color_;
    double side_;
};

} // namespace orvane::app
