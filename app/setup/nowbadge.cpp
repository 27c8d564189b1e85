/*
 * Paints a small capsule whose dot breathes with the shared clock. pulseAmount turns the clock's
 * time into an eased value, from which paintEvent takes both the dot's size and its opacity. The
 * constructor sets the font before the size, because sizeHint measures the text with it, and its
 * clock subscription lasts until the destructor.
 */
#include "setup/nowbadge.h"

#include "theme/frameclock.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/typography.h"

#include <QCoreApplication>
#include <QPainter>

#include <cmath>

namespace orvane::app {

double pulseAmount(double t, double halfPeriod) {
    if (!std::isfinite(t) || !(halfPeriod > 0))
        return 0;
    // x runs from 0 to 2 over a full period and is folded into a triangle, then eased. With a half
    // period of 0.9, t = 1.35 gives x = 1.5, tri = 0.5 and a result of 0.5. fmod keeps the sign of
    // t, hence the shift by 2 for negative times.
    double x = std::fmod(t, 2 * halfPeriod) / halfPeriod;
    if (x < 0)
        x += 2;
    const double tri = x <= 1 ? x : 2 - x;
    return tri * tri * (3 - 2 * tri);
}

NowBadge::NowBadge(QWidget *parent) : QWidget(parent) {
    setFont(textFont(TextStyle::caption2, FontWeight::bold));
    setFixedSize(sizeHint());
    setAccessibleName(text());
    FrameClock::shared().subscribe(this, FrameClock::softMotionInterval);
}

NowBadge::~NowBadge() {
    FrameClock::shared().unsubscribe(this);
}

QString NowBadge::text() const {
    return QCoreApplication::translate("NowBadge", "Now");
}

QSize NowBadge::sizeHint() const {
    const QFontMetricsF fm(font());
    // Margin, dot, gap, text and margin; paintEvent uses the same numbers, so change them
    // together.
    return QSize(qCeil(6 + 6 + 4 + fm.horizontalAdvance(text()) + 6), qCeil(fm.height() + 4));
}

void NowBadge::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    const QColor green = theme.color(OVColor::success);
    const QRectF r(rect());
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(green, 0.14));
    p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    const double pulse = Motion::reduceMotion() ? 0 : pulseAmount(FrameClock::shared().time(), 0.9);
    // The dot grows from 6 to 9 around x = 9, so it ends at 13.5, short of the text at 16.
    const double d = 6 * (1 + 0.5 * pulse);
    const QPointF c(6 + 3, r.center().y());
    p.setBrush(withOpacity(green, 1 - 0.5 * pulse));
    p.drawEllipse(c, d / 2, d / 2);
    p.setPen(green);
    p.drawText(QRectF(6 + 6 + 4, 0, r.width() - 16, r.height()), Qt::AlignVCenter | Qt::AlignLeft,
               text());
}

} // namespace orvane::app
