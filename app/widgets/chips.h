#pragma once

#include "theme/theme.h"

#include <QColor>
#include <QString>
#include <QWidget>

class QPainter;

namespace orvane::app {

// A fact in a small capsule: a symbol and a text (shown as given), on the tint at 16 %.
class InfoChip : public QWidget {
    Q_OBJECT

public:
    InfoChip(const QString &text, const QString &symbol, const QColor &tint,
             QWidget *parent = nullptr);

    QString text() const { return text_; }
    QString symbol() const { return symbol_; }
    QColor tint() const { return tint_; }
    // Shows other content; nothing happens when it is the same.
    void setContent(const QString &text, const QString &symbol, const QColor &tint);
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString text_;
    QString symbol_;
    QColor tint_;
};

// An upper-case caption over a group of controls, in the secondary style. The caller passes
// the translated text; it is upper-cased for the current language.
class GroupLabel : public QWidget {
    Q_OBJECT

public:
    explicit GroupLabel(const QString &text, QWidget *parent = nullptr);

    QString shownText() const;
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString text_;
};

} // namespace orvane::app
