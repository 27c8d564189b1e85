#pragma once

#include "theme/animatedvalue.h"

#include <QString>
#include <QWidget>

#include <array>
#include <cstdint>

namespace orvane::app {

// One segment of the round's bar.
struct RoundSegment {
    QString title;
    QString symbol;
    QString swatch;
    double width = 0;
    // Only a segment wider than 90 points has room for its title.
    bool showsTitle = false;

    friend bool operator==(const RoundSegment &, const RoundSegment &) = default;
};

// One round of focus, movement and free rest, in proportion to time, over `usable` points
// (the bar's width less its two gaps).
struct RoundPreviewModel {
    // The minutes of focus and rest, for the label.
    std::int64_t totalMinutes = 0;
    double moveMinutes = 0;
    double freeMinutes = 0;
    // Focus, move, free. Move and free are never narrower than 26 points; with no time at
    // all the bar is empty (every width 0).
    std::array<RoundSegment, 3> segments;

    friend bool operator==(const RoundPreviewModel &, const RoundPreviewModel &) = default;
};

// Lengths below zero count as zero and lengths beyond a day as a day, so no input divides by
// zero, gives a negative width or overflows.
RoundPreviewModel roundPreview(std::int64_t focus, std::int64_t rest, std::int64_t moveSeconds,
                               double usable);

class RollingLabel;

// "One round: 30 min" over the bar of its three segments, each with its symbol and, where it
// fits, its title. The widths follow a change of lengths with a spring, and the label's
// length rolls its digits.
class RoundPreview : public QWidget {
    Q_OBJECT

public:
    explicit RoundPreview(QWidget *parent = nullptr);

    void setRound(std::int64_t focus, std::int64_t rest, std::int64_t moveSeconds);
    RoundPreviewModel model() const;
    QString label() const;
    RollingLabel *labelView() const { return label_; }

    QSize sizeHint() const override;
    // The title of the segment under `pos`, the segment's tooltip; empty off the bar.
    QString segmentAt(QPointF pos) const;

protected:
    void paintEvent(QPaintEvent *event) override;
    bool event(QEvent *event) override;

private:
    QRectF barRect() const;
    std::array<double, 3> shownWidths() const;

    RollingLabel *label_;
    std::int64_t focus_ = 25;
    std::int64_t rest_ = 5;
    std::int64_t moveSeconds_ = 60;
    // The round before the latest change, the widths slide from (as fractions of the bar).
    std::array<double, 3> from_{};
    AnimatedValue slide_{1.0};
};

} // namespace orvane::app
