#pragma once

#include "theme/theme.h"

#include <QColor>
#include <QRectF>
#include <QWidget>

#include <optional>
#include <variant>

class QPainter;

namespace orvane::app {

// The shared surfaces. Linux has no system glass, so capsules, cards and glass groups take
// their material form: a capsule of material or of its tint, a card of material with a faint
// white border, a glass group that changes nothing.
void paintOvCapsule(QPainter &painter, const QRectF &rect, const std::optional<QColor> &tint,
                    const Theme &theme);
void paintOvCard(QPainter &painter, const QRectF &rect, double cornerRadius,
                 const std::optional<QColor> &tint, const Theme &theme);
// A card washed in `color` from the top-leading corner, with a border of the same colour.
void paintOvTinted(QPainter &painter, const QRectF &rect, const QColor &color, double cornerRadius,
                   bool strong);
// A raised panel: the raised background with a faint border in the primary style.
void paintOvPanel(QPainter &painter, const QRectF &rect, double cornerRadius, const Theme &theme);

// Every panel of the app: corner radius 18 and padding 16.
inline constexpr double panelCornerRadius = 18;
inline constexpr double panelPadding = OVSpace::m;

namespace surface {
struct Capsule {
    std::optional<QColor> tint;
    bool interactive = false; // kept for the glass form; the material form ignores it
    friend bool operator==(const Capsule &, const Capsule &) = default;
};
struct Card {
    double cornerRadius = OVRadius::card;
    std::optional<QColor> tint;
    friend bool operator==(const Card &, const Card &) = default;
};
struct Tinted {
    QColor color;
    double cornerRadius = OVRadius::card;
    bool strong = false;
    friend bool operator==(const Tinted &, const Tinted &) = default;
};
struct Panel {
    double cornerRadius = panelCornerRadius;
    double padding = panelPadding;
    friend bool operator==(const Panel &, const Panel &) = default;
};
} // namespace surface

using Surface = std::variant<surface::Capsule, surface::Card, surface::Tinted, surface::Panel>;

void paintSurface(QPainter &painter, const QRectF &rect, const Surface &surface,
                  const Theme &theme);

// A container that draws a surface behind its children; a panel also pads them.
class SurfaceFrame : public QWidget {
    Q_OBJECT

public:
    explicit SurfaceFrame(Surface surface, QWidget *parent = nullptr);

    const Surface &surface() const { return surface_; }
    void setSurface(Surface surface);

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    Surface surface_;
};

// The glass group's material form: the content as it is.
inline QWidget *ovGlassGroup(QWidget *content, double /*spacing*/) {
    return content;
}

} // namespace orvane::app
