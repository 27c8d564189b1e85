/*
 * Draws one capsule per step and the step text after them. setIndicator stores the state that
 * sizeHint measures and paintEvent draws, and text() serves the accessible name, the width and the
 * drawing alike.
 */
#include "setup/stepindicatorview.h"

#include "theme/style.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QPainter>

namespace orvane::app {

StepIndicatorView::StepIndicatorView(QWidget *parent) : QWidget(parent) {
    setFont(textFont(TextStyle::caption));
}

void StepIndicatorView::setIndicator(StepIndicator indicator) {
    indicator_ = indicator;
    setAccessibleName(text());
    updateGeometry();
    update();
}

QString StepIndicatorView::text() const {
    return QCoreApplication::translate("SetupWindow", "Step %1 of %2")
        .arg(QString::number(indicator_.current), QString::number(indicator_.count));
}

QSize StepIndicatorView::sizeHint() const {
    const int n = indicator_.count;
    // One capsule of 28 points, n - 1 of 12 and n - 1 gaps of 8: four steps give 28 + 36 + 24 =
    // 88. No steps are a case apart, as the sum would give 8.
    const double capsules = n <= 0 ? 0 : 28 + 12 * (n - 1) + 8 * (n - 1);
    return QSize(qCeil(capsules + 8 + 8 + QFontMetricsF(font()).horizontalAdvance(text())),
                 qCeil(QFontMetricsF(font()).height()));
}

void StepIndicatorView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    double x = 0;
    const double cy = height() / 2.0;
    p.setPen(Qt::NoPen);
    for (int i = 1; i <= indicator_.count; ++i) {
        const double w = i == indicator_.current ? 28 : 12;
        p.setBrush(i <= indicator_.current ? theme.color(OVColor::focus)
                                           : withOpacity(secondaryStyle(theme), 0.3));
        p.drawRoundedRect(QRectF(x, cy - 3, w, 6), 3, 3);
        x += w + 8;
    }
    p.setPen(secondaryStyle(theme));
    // x already stands 8 points past the last capsule, so the text starts 16 points after it, the
    // 8 + 8 of sizeHint.
    p.drawText(QRectF(x + 8, 0, width() - x - 8, height()), Qt::AlignLeft | Qt::AlignVCenter,
               text());
}

} // namespace orvane::app
