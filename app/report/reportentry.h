#pragma once

#include "report/weekmodel.h"
#include "theme/theme.h"

#include <QRectF>
#include <QWidget>

class QPainter;

namespace orvane::app {

// Where an entry's parts lie in an entry `width` points wide.
struct ReportEntryGeometry {
    QRectF disc;
    QRectF name;
    QRectF minutes;
    QRectF track; // the full-width bar
    QRectF fill;  // the row's part of it, at least 6 points
    QRectF detail;
    double height = 0;

    friend bool operator==(const ReportEntryGeometry &, const ReportEntryGeometry &) = default;
};
ReportEntryGeometry reportEntryGeometry(const ReportEntry &entry, double width);

void paintReportEntry(QPainter &painter, const QRectF &rect, const ReportEntry &entry,
                      const Theme &theme);

// One row of the "By block" list: the block's disc, its name and time, a bar against the
// week's largest block, its runs and share. One accessible element.
class ReportEntryView : public QWidget {
    Q_OBJECT

public:
    explicit ReportEntryView(ReportEntry entry, QWidget *parent = nullptr);

    const ReportEntry &entry() const { return entry_; }
    void setEntry(ReportEntry entry);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    ReportEntry entry_;
};

} // namespace orvane::app
