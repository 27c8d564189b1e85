#pragma once

#include "report/weekchartmodel.h"
#include "theme/theme.h"

#include <QRectF>
#include <QSizeF>
#include <QWidget>

#include <vector>

class QPainter;

namespace orvane::app {

// Where the chart's parts lie in a chart of `size`: the plot, the value labels on its trailing
// side, the day columns with their labels below, each day's stacked segments, and the legend
// below everything, from the leading edge, wrapping.
struct WeekChartGeometry {
    QRectF plot;
    std::vector<QRectF> columns;               // one per day, the plot's full height
    std::vector<QRectF> dayLabels;             // one per day, centred under its slot
    std::vector<std::vector<QRectF>> segments; // per day, bottom first, as the model's
    std::vector<double> tickY;                 // one per tick
    std::vector<QRectF> tickLabels;            // one per tick, trailing the plot
    std::vector<QRectF> legendDots;            // one per legend entry
    std::vector<QRectF> legendTexts;
    double legendHeight = 0;

    friend bool operator==(const WeekChartGeometry &, const WeekChartGeometry &) = default;
};

// The plot takes what the legend leaves of the height, so the whole chart keeps its height.
WeekChartGeometry weekChartGeometry(const WeekChartModel &model, QSizeF size);

// The chart's height: 240 points, or more when a long legend needs it.
double weekChartHeight(const WeekChartModel &model, double width);

// Draws the grid, the bars with their rounded corners, the labels and the legend. No animation.
void paintWeekChart(QPainter &painter, const QRectF &rect, const WeekChartModel &model,
                    const Theme &theme);

// The "By day" chart of the weekly report.
class WeekChart : public QWidget {
    Q_OBJECT

public:
    explicit WeekChart(QWidget *parent = nullptr);

    const WeekChartModel &model() const { return model_; }
    // Repaints only when the model changed.
    void setModel(WeekChartModel model);

    QSize sizeHint() const override;
    bool hasHeightForWidth() const override { return true; }
    int heightForWidth(int width) const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void updateAccessibleText();

    WeekChartModel model_;
};

} // namespace orvane::app
