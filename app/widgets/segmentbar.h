#pragma once

#include "theme/animatedvalue.h"
#include "widgets/pointerfeedback.h"

#include <QRectF>
#include <QString>
#include <QWidget>

#include <optional>
#include <vector>

namespace orvane::app {

struct SegmentOption {
    QString title;  // shown as given
    QString symbol; // a symbol name, or empty
    friend bool operator==(const SegmentOption &, const SegmentOption &) = default;
};

// The segments of a bar in `bar`: 3 points of padding, 2 between segments, equal shares.
std::vector<QRectF> segmentRects(std::size_t count, const QRectF &bar);

// A segmented choice of one of a few options. The owner keeps the value: it sets the shown
// choice with setSelectedIndex and hears the user's choice through chosen(). A value that no
// option has shows no selected segment (-1).
class SegmentBar : public QWidget {
    Q_OBJECT

public:
    explicit SegmentBar(std::vector<SegmentOption> options, int selected = -1,
                        QWidget *parent = nullptr);

    const std::vector<SegmentOption> &options() const { return options_; }
    int selectedIndex() const { return selected_; }
    // Without animation: the owner's value changed elsewhere.
    void setSelectedIndex(int index);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The highlight's place now (it slides with a spring after a click).
    QRectF highlightRect() const;

signals:
    // The user clicked segment `index`; the bar already shows it chosen.
    void chosen(int index);

protected:
    void paintEvent(QPaintEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    void choose(int index);
    void layoutSegments();
    QRectF segmentRect(int index) const;

    std::vector<SegmentOption> options_;
    std::vector<HitArea *> hits_;
    int selected_ = -1;
    int from_ = -1; // where the highlight slides from
    AnimatedValue slide_{1.0};
};

// Maps the values of a choice to the bar's indexes, for owners that hold a typed value.
template <class T> class SegmentValues {
public:
    explicit SegmentValues(std::vector<T> values) : values_(std::move(values)) {}
    int indexOf(const T &value) const {
        for (std::size_t i = 0; i < values_.size(); ++i)
            if (values_[i] == value)
                return static_cast<int>(i);
        return -1;
    }
    std::optional<T> valueAt(int index) const {
        if (index < 0 || static_cast<std::size_t>(index) >= values_.size())
            return std::nullopt;
        return values_[static_cast<std::size_t>(index)];
    }

private:
    std::vector<T> values_;
};

} // namespace orvane::app
