#pragma once

#include "theme/digitroll.h"

#include <QFont>
#include <QWidget>

namespace orvane::app {

// A length as the draft editor shows it: a number text whose changed digits roll as it
// changes, drawn with its font and colour. Its accessible name is the text it shows now.
class RollingText : public QWidget {
    Q_OBJECT
public:
    enum class Tone { primary, secondary };

    RollingText(const QFont &font, Tone tone, Qt::Alignment alignment, QWidget *parent = nullptr);

    QString text() const { return roll_.text(); }
    // Rolls to `text` when `animated` (and motion is not reduced); shows it at once otherwise.
    void setText(const QString &text, bool animated);
    void setDirection(RollDirection direction) { roll_.setDirection(direction); }
    const DigitRoll &roll() const { return roll_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    DigitRoll roll_;
    Tone tone_;
    Qt::Alignment alignment_;
    bool wide_ = false;
};

} // namespace orvane::app
