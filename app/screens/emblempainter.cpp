/*
 * Draws four animated scenes as functions of time, keeping nothing between frames: every position,
 * size and opacity is worked out again from t, and the scattered pieces take their variety from
 * noise seeded by their index. Radii and distances are mostly fractions of r, so a scene scales
 * with its canvas. Each scene sets the pen and brush it needs and leaves them changed on the
 * caller's painter; render hints stay as the caller set them. Angles are in radians with y
 * pointing down, so -pi / 2 is straight up and growing angles turn clockwise.
 */
#include "screens/emblempainter.h"

#include "screens/noise.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"

#include <QLinearGradient>
#include <QPainter>

#include <cmath>
#include <numbers>

namespace orvane::app::emblempainter {

namespace {

constexpr double pi = std::numbers::pi;

// Starts fast and settles gently: halfway through the time, 1 - 0.5³ = 0.875 of the way is done.
// The clamp holds the result at 1 once the time is over.
double cubicOut(double x) {
    const double u = 1.0 - clamp01(x);
    return 1.0 - u * u * u;
}

void fillCircle(QPainter &p, QPointF c, double radius, const QColor &color) {
    // The negated test also turns away a NaN radius, which `radius <= 0` would let through.
    if (!(radius > 0) || color.alpha() == 0)
        return;
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawEllipse(c, radius, radius);
}

void strokeCircle(QPainter &p, QPointF c, double radius, const QColor &color, double width) {
    if (!(radius > 0) || color.alpha() == 0)
        return;
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(color, width));
    p.drawEllipse(c, radius, radius);
}

} // namespace

double clamp01(double x) {
    // Every comparison with NaN is false, so the negated form sends it to 0.
    if (!(x > 0))
        return 0;
    return x < 1 ? x : 1;
}

QPainterPath arc(QPointF centre, double radius, double from, double to) {
    QPainterPath path;
    if (!(radius > 0) || !std::isfinite(from) || !std::isfinite(to))
        return path;
    // Qt turns counter-clockwise on screen in degrees; the figures turn the other way.
    const QRectF box(centre.x() - radius, centre.y() - radius, 2 * radius, 2 * radius);
    // From -pi / 2 to 0 this gives a start of 90 and a sweep of -90 degrees: from the top
    // clockwise to the right.
    const double start = -from * 180.0 / pi;
    const double sweep = -(to - from) * 180.0 / pi;
    path.arcMoveTo(box, start);
    path.arcTo(box, start, sweep);
    return path;
}

void rest(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    const double R = 0.92 * r;
    p.save();
    QPainterPath glass;
    glass.addEllipse(c, R, R);
    // Intersecting keeps whatever clip the caller had; the save and restore around it take the
    // glass's clip away again.
    p.setClipPath(glass, Qt::IntersectClip);
    // The surface starts at the bottom of the glass and after 1.6 seconds stands 0.8 R higher,
    // which is 0.2 R below the centre.
    const double level = c.y() + R - 0.8 * R * cubicOut(t / 1.6);
    const double speeds[2] = {1.5, -1.1};
    const double opacities[2] = {0.3, 0.26};
    p.setPen(Qt::NoPen);
    for (int k = 0; k < 2; ++k) {
        QPainterPath wave;
        wave.moveTo(c.x() - R, c.y() + R);
        // Samples every 2 units. Running to R + 1 makes the last one land within 1 of the right
        // edge, whatever R is.
        for (double x = -R; x <= R + 1; x += 2)
            wave.lineTo(c.x() + x, level + 0.1 * k * r +
                                       0.07 * r * std::sin(2.6 * x / r + speeds[k] * t + 1.7 * k));
        wave.lineTo(c.x() + R, c.y() + R);
        wave.closeSubpath();
        p.fillPath(wave, withOpacity(tint, opacities[k]));
    }
    for (int k = 0; k < 2; ++k) {
        // The bubbles are half a cycle apart. The sine below makes each fully transparent at q = 0
        // and q = 1, so its jump back to the bottom does not show.
        const double q = fract(t / 3.2 + 0.5 * k);
        const QPointF bubble(c.x() + (k == 0 ? -0.45 : 0.45) * r + 1.5 * std::sin(2 * t + k),
                             c.y() + R - 0.8 * R * q);
        strokeCircle(p, bubble, 1.6, withOpacity(Qt::white, 0.5 * std::sin(pi * q)), 1);
    }
    // The rim is drawn after the clip is gone, or the outer half of its stroke would be cut off.
    p.restore();
    strokeCircle(p, c, R, withOpacity(tint, 0.45), 1.5);
}

void away(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    for (int i = 0; i < 7; ++i) {
        // The seed depends on the index alone, so a star keeps its place and size from frame to
        // frame.
        const double s = 12.9898 * i;
        const double angle = 2.399 * i + 0.6;
        const double distance = (0.62 + 0.3 * noise(s)) * r;
        const double twinkle = 0.45 + 0.55 * std::sin((noise(s + 156.466) + 0.9) * t + 1.9 * i);
        // Stars appear one after another: the last, i = 6, starts at 1.08 seconds and is fully in
        // at 1.68.
        const double fadeIn = clamp01((t - 0.18 * i) / 0.6);
        const double radius = (0.03 + 0.025 * noise(s + 234.699)) * r;
        fillCircle(p, c + distance * QPointF(std::cos(angle), std::sin(angle)), radius,
                   withOpacity(Qt::white, 0.75 * twinkle * fadeIn));
    }
    // The comet crosses the upper half from left to right.
    const double a = pi * fract(t / 9 + 0.12);
    // The head goes from pi (left) to 2 pi (right), passing the top at 1.5 pi. Its opacity follows
    // sin(a): 0.05 at both ends and 1 at the top.
    const double head = pi + a;
    const double cr = 0.86 * r;
    const QPointF headPoint = c + cr * QPointF(std::cos(head), std::sin(head));
    const QPointF tailPoint = c + cr * QPointF(std::cos(head - 0.9), std::sin(head - 0.9));
    QLinearGradient trail(tailPoint, headPoint);
    trail.setColorAt(0, withOpacity(tint, 0));
    trail.setColorAt(1, withOpacity(tint, 0.55));
    QPen pen(QBrush(trail), 1.5);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc(c, cr, head - 0.9, head));
    fillCircle(p, headPoint, 0.12 * r, withOpacity(tint, 0.05 + 0.95 * std::sin(a)));
}

void move(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    const double a = 2 * pi * t / 1.2;
    QPen ring(withOpacity(tint, 0.95), std::max(0.1 * r, 2.0));
    ring.setCapStyle(Qt::RoundCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc(c, 0.9 * r, a, a + 1.25));
    p.drawPath(arc(c, 0.9 * r, a + pi, a + pi + 1.25));

    // n numbers the splash and q runs from 0 to 1 within it: t = 1.5 gives n = 2 and q = 0.5.
    const double n = std::floor(t / 0.6);
    const double q = t / 0.6 - n;
    strokeCircle(p, c, (0.5 + 0.7 * q) * r, withOpacity(tint, 0.55 * (1 - q)), 2);
    for (int j = 0; j < 5; ++j) {
        // Steps of 7 for five droplets keep the seeds of successive splashes apart (0 to 4, then 7
        // to 11), so each splash scatters differently.
        const double s = 12.9898 * (7 * n + j);
        const double angle = -pi / 2 + 2.2 * (noise(s) - 0.5);
        const double distance = (0.5 + 0.7 * noise(s + 78.233)) * r * q;
        const QPointF drop(c.x() + distance * std::cos(angle),
                           c.y() + 0.35 * r + distance * std::sin(angle) + 0.5 * r * q * q);
        fillCircle(p, drop, 0.05 * r, withOpacity(Qt::white, 0.9 * (1 - q)));
    }
}

void done(QPainter &p, double r, const QColor &tint, double t) {
    const QPointF c(r, r);
    const QColor good = Theme::color(OVColor::successFill);
    // The check ring draws itself clockwise from the top.
    const double drawn = std::max(cubicOut(t / 0.6), 0.001);
    QPen ring(good, std::max(0.09 * r, 2.0));
    ring.setCapStyle(Qt::RoundCap);
    p.setPen(ring);
    p.setBrush(Qt::NoBrush);
    p.drawPath(arc(c, 0.84 * r, -pi / 2, -pi / 2 + 2 * pi * drawn));

    const double s = t - 0.55;
    if (!(s > 0))
        return;
    // k falls from 1 to 0 in 0.9 seconds; the ripple widens from 0.84 r to 1.44 r while it fades
    // out.
    const double k = 1 - std::min(s / 0.9, 1.0);
    strokeCircle(p, c, (0.84 + 0.6 * (1 - k * k * k)) * r, withOpacity(good, 0.7 * k), 2);
    // The confetti's fade has reached 0 at s = 1.5, so nothing visible is dropped here.
    if (!(s < 1.6))
        return;
    const QColor colours[4] = {good, tint, QColor(Qt::white), Theme::color(rgbHex(0xF6C453))};
    // The distance covered at a speed that starts at 2.2 and decays by exp(-2.6 s); it levels off
    // near 0.85, while the s * s term below keeps pulling the pieces down.
    const double spread = (1 - std::exp(-2.6 * s)) * 2.2 / 2.6;
    const double fade = std::min(std::max(1.5 - s, 0.0), 1.0);
    // Centred on the origin, so that each piece turns about its own middle after the translation.
    const QPainterPath piece =
        continuousRoundedRect(QRectF(-0.07 * r, -0.035 * r, 0.14 * r, 0.07 * r), 1);
    for (int i = 0; i < 14; ++i) {
        const double seed = 12.9898 * i;
        const double angle = 2 * pi * i / 14 + 0.5 * noise(seed);
        const double distance = (1.6 + 1.4 * noise(seed + 78.233)) * r * spread;
        const QPointF at =
            c + distance * QPointF(std::cos(angle), std::sin(angle)) + QPointF(0, 0.9 * r * s * s);
        p.save();
        p.translate(at);
        p.rotate(((4 + 6 * noise(seed + 156.466)) * s + i) * 180.0 / pi);
        p.fillPath(piece, withOpacity(colours[i % 4], fade));
        p.restore();
    }
}

} // namespace orvane::app::emblempainter
