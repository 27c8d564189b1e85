#pragma once

#include "library/editorparts.h"

#include "theme/typography.h"

#include <QLabel>
#include <QString>
#include <QWidget>

namespace orvane::app {

// A plain-text label in a text style and the primary or secondary colour, which follows the
// appearance. User text shows as typed.
class StyledLabel : public QLabel {
    Q_OBJECT

public:
    enum class Tone { primary, secondary };
    StyledLabel(const QString &text, TextStyle style, FontWeight weight = FontWeight::regular,
                Tone tone = Tone::primary, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;

private:
    void recolour();
    Tone tone_;
};

// One line of plain text cut with an ellipsis when it does not fit; never wraps.
class ElidedLine : public QWidget {
    Q_OBJECT

public:
    ElidedLine(TextStyle style, FontWeight weight, StyledLabel::Tone tone,
               QWidget *parent = nullptr);

    QString text() const { return text_; }
    void setText(const QString &text);
    // What is drawn at the current width.
    QString shownText() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QString text_;
    QFont font_;
    StyledLabel::Tone tone_;
};

} // namespace orvane::app
