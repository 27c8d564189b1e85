#pragma once

#include "theme/digitroll.h"
#include "theme/theme.h"

#include <QFont>
#include <QWidget>

namespace orvane::app {

// One line of plain text whose digits roll when it changes, counting up: the summary of a
// choice, a count of apps, the length of a round. Unchanged digits stand still; a text that
// changes as a whole rolls as a whole. Under reduce motion the new text shows at once. The
// colour is a token, so it follows a change of appearance; a new colour comes with the text.
class RollingLabel : public QWidget {
    Q_OBJECT

public:
    RollingLabel(const QFont &font, AppearanceColor color, QWidget *parent = nullptr);

    QString text() const { return roll_.text(); }
    // `animated` false sets the text as it stands (the first text of a view).
    void setText(const QString &text, bool animated = true);
    void setColor(AppearanceColor color);
    const DigitRoll &roll() const { return roll_; }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    DigitRoll roll_;
    AppearanceColor color_;
};

} // namespace orvane::app
