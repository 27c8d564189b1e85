/*
 * Derives the colours that views paint with from theme tokens, and holds the one flag that says
 * whether a compositor runs. setCompositorActive writes the flag and materialFill reads it on each
 * call, so a fill fetched earlier keeps its old alpha until it is fetched again.
 */
#include "theme/style.h"

#include <orvane/util/numeric.h>

namespace orvane::app {

namespace {
bool &compositorFlag() {
    static bool active = false;
    return active;
}
} // namespace

QColor primaryStyle(const Theme &theme) {
    return theme.color(OVColor::textPrimary);
}

QColor secondaryStyle(const Theme &theme) {
    return theme.color(OVColor::textSecondary);
}

QColor withOpacity(QColor color, double opacity) {
    // Multiplied, not replaced: alpha 0.5 with opacity 0.5 gives 0.25.
    color.setAlphaF(static_cast<float>(color.alphaF() * clampUnit(opacity)));
    return color;
}

QColor mixColor(const QColor &from, const QColor &to, double t) {
    const double k = clampUnit(t);
    const auto mix = [k](float a, float b) { return static_cast<float>(a + (b - a) * k); };
    QColor out;
    out.setRgbF(mix(from.redF(), to.redF()), mix(from.greenF(), to.greenF()),
                mix(from.blueF(), to.blueF()), mix(from.alphaF(), to.alphaF()));
    return out;
}

QColor materialFill(const Theme &theme) {
    QColor base = theme.color(OVColor::bgOverlay);
    if (!theme.isDark()) {
        const QColor ink = theme.color(OVColor::textPrimary);
        constexpr float mix = 0.05f;
        // With a white base and black ink each channel comes out at 0.95.
        base = QColor::fromRgbF(base.redF() * (1 - mix) + ink.redF() * mix,
                                base.greenF() * (1 - mix) + ink.greenF() * mix,
                                base.blueF() * (1 - mix) + ink.blueF() * mix);
    }
    base.setAlphaF(compositorActive() ? 0.88f : 1.0f);
    return base;
}

QString plainToolTip(const QString &text) {
    if (text.isEmpty())
        return text;
    // The text is escaped before it is wrapped, so this paragraph is the only markup; "pre" keeps
    // runs of spaces.
    return QStringLiteral("<p style='white-space:pre'>") + text.toHtmlEscaped() +
           QStringLiteral("</p>");
}

bool compositorActive() {
    return compositorFlag();
}

void setCompositorActive(bool active) {
    compositorFlag() = active;
}

} // namespace orvane::app
