#pragma once

#include "theme/theme.h"

#include <QColor>
#include <QFont>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>

namespace orvane::app {

class DigitRoll;

struct StatCardContent {
    QString value;   // already formatted; shown as given
    QString caption; // translated by the caller
    QString symbol;
    QColor tint;
    QColor disc;
    QColor onDisc;
    std::optional<double> progress; // none: no bar (its row stays)
    QString help;                   // empty: the caption is the tooltip, no hint
    friend bool operator==(const StatCardContent &, const StatCardContent &) = default;
};

struct StatCardLayout {
    QRectF disc;
    QRectF value;
    QRectF caption;
    QRectF bar;         // the 4-point row
    double barFill = 0; // width of the filled part; 0 without progress or at 0
    bool showsBar = false;
    double valueScale = 1; // the number shrinks down to 0.7 before it is cut
    QString shownValue;
    QString shownCaption;
    double height = 0;
    friend bool operator==(const StatCardLayout &, const StatCardLayout &) = default;
};

QFont statCardValueFont();
QFont statCardCaptionFont();

// The card's parts for `width` points.
StatCardLayout statCardLayout(const StatCardContent &content, double width);

// `roll`, when given and showing the card's value, draws the number's counting change.
void paintStatCard(QPainter &painter, const QRectF &rect, const StatCardContent &content,
                   const StatCardLayout &layout, const Theme &theme,
                   const DigitRoll *roll = nullptr);

// A card with one number, a caption and an optional thin progress bar.
class StatCard : public QWidget {
    Q_OBJECT

public:
    explicit StatCard(StatCardContent content, QWidget *parent = nullptr);

    const StatCardContent &content() const { return content_; }
    const DigitRoll &roll() const { return *roll_; }
    // `animated`: the changed digits count up into place (an animated update of the owner).
    void setContent(StatCardContent content, bool animated = false);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    bool hasHeightForWidth() const override { return false; }

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void applyTexts();

    StatCardContent content_;
    DigitRoll *roll_;
};

} // namespace orvane::app
