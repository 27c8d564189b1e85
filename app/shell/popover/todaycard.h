#pragma once

#include "shell/popover/popovermodel.h"
#include "theme/animatedvalue.h"
#include "theme/digitroll.h"
#include "widgets/cardbutton.h"

#include <QRectF>

#include <memory>
#include <optional>

namespace orvane::app {

class Theme;

// Where the parts of the today card lie in a card of `size`.
struct TodayCardGeometry {
    QRectF header;
    std::vector<QRectF> metrics; // one per metric, equal shares of the width
    std::vector<QRectF> dividers;
    double height = 0;
};
TodayCardGeometry todayCardGeometry(double width, std::size_t metricCount);

// One number of the card on its way from the text it showed: `progress` 0…1 of its roll.
struct TodayRoll {
    QString from;
    double progress = 1;
    friend bool operator==(const TodayRoll &, const TodayRoll &) = default;
};

// What moves in the card at one moment: the minutes and each metric's value rolling from
// their former texts, and each goal bar's fill on its way to the model's (none: at rest).
struct TodayMotion {
    TodayRoll focused;
    std::vector<TodayRoll> values;
    std::vector<std::optional<double>> fills;
    friend bool operator==(const TodayMotion &, const TodayMotion &) = default;
};

// Paints the card's content (header, metrics, the goal's bar) over its surface; `motion`
// none: every number and bar at rest.
void paintTodayContent(QPainter &painter, const QRectF &rect, const TodayModel &model,
                       const Theme &theme, const TodayMotion *motion = nullptr);

// The card of today's numbers: minutes focused, work blocks against the daily goal, the day
// streak and the blocked tries. The whole card is one button (the weekly report); each number
// carries its own tooltip. A changed number counts up, its changed digits rolling in, and the
// goal bar springs (response 0.5, damping 0.8) to its new fill; under reduce motion both show
// the new value at once. A card that is not on screen takes its numbers as they are.
class TodayCard : public CardButton {
    Q_OBJECT

public:
    explicit TodayCard(QWidget *parent = nullptr);

    const TodayModel &model() const { return model_; }
    void setModel(const TodayModel &model);
    // Whether a number still rolls or a bar still springs.
    bool isAnimating() const;
    TodayMotion motion() const;

    // The tooltip at a point of the card: a metric's help over the metric, else the card's.
    QString toolTipAt(QPointF pos) const;

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    QPainterPath cardShape(const QRectF &rect) const override;
    bool event(QEvent *event) override;

private:
    void updateAccessibleName();

    TodayModel model_;
    DigitRoll focused_;
    // One of each per metric; a bar's value follows the metric's progress.
    std::vector<std::unique_ptr<DigitRoll>> values_;
    std::vector<std::unique_ptr<AnimatedValue>> bars_;
};

} // namespace orvane::app
