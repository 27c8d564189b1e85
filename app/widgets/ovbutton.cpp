/*
 * Turns a button style and its hover, press and enabled state into a ButtonLook, then measures,
 * hit-tests and paints from that value. Input changes arrive through feedback_ or a setter, look()
 * derives the look afresh, and paintEvent hands it to layer_, which calls paintButton when the
 * kept picture no longer matches. The primary kind's shadow takes a separate path through an
 * underlay that reads the same look() and shapeRect(), so that both parts stay aligned. Subclasses
 * pick a style in their constructors, and WaitButton also draws its progress through the
 * paintUnderLabel hook.
 */
#include "widgets/ovbutton.h"

#include "theme/digitcells.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/siblingunderlay.h"
#include "widgets/surfaces.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

double lerp(double a, double b, double t) {
    return a + (b - a) * t;
}

// Blends the four channels separately, alpha included. t is clamped here because lerp itself would
// run past either end.
QColor mix(const QColor &a, const QColor &b, double t) {
    t = clampUnit(t);
    return QColor::fromRgbF(static_cast<float>(lerp(a.redF(), b.redF(), t)),
                            static_cast<float>(lerp(a.greenF(), b.greenF(), t)),
                            static_cast<float>(lerp(a.blueF(), b.blueF(), t)),
                            static_cast<float>(lerp(a.alphaF(), b.alphaF(), t)));
}

// Visitor for OVButtonStyle::kind with one overload per kind, so a kind added to the variant
// without an overload here does not compile. It holds references and must not outlive the call
// that builds it. hover and press arrive already clamped from ovButtonLook, which keeps the
// overlay alphas in range.
struct KindLook {
    const OVButtonStyle &style;
    const Theme &theme;
    double hover;
    double press;
    bool enabled;

    QColor fg(QColor fallback) const { return style.foreground.value_or(fallback); }

    ButtonLook operator()(const buttonkind::Primary &) const {
        ButtonLook l;
        l.textStyle = TextStyle::body;
        l.weight = FontWeight::semibold;
        l.paddingH = 16;
        l.minHeight = 36;
        l.stretches = style.fullWidth;
        l.label = fg(Qt::white);
        l.fill = ButtonLook::Fill::primaryGradient;
        l.hoverOverlay = withOpacity(Qt::white, 0.10 * hover);
        l.pressOverlay = withOpacity(Qt::black, 0.10 * press);
        // The shadow strengthens with hover: at 0.5 its alpha is 0.30 + 0.15 * 0.5 = 0.375. A
        // disabled button gets a clear colour, which the painting code skips, while the radius
        // below stays set.
        l.shadowColor = enabled
                            ? withOpacity(Theme::color(OVColor::focusFill), lerp(0.30, 0.45, hover))
                            : QColor(Qt::transparent);
        l.shadowRadius = 10;
        l.shadowOffset = {0, 3};
        return l;
    }
    // There is no press overlay here, so a press shows through the scale that ovButtonLook adds
    // for every kind.
    ButtonLook operator()(const buttonkind::Secondary &) const {
        ButtonLook l;
        l.textStyle = TextStyle::body;
        l.weight = FontWeight::medium;
        l.paddingH = 16;
        l.minHeight = 36;
        l.stretches = style.fullWidth;
        l.label = fg(primaryStyle(theme));
        l.materialSurface = true;
        l.hoverOverlay = withOpacity(primaryStyle(theme), 0.06 * hover);
        return l;
    }
    ButtonLook operator()(const buttonkind::Chip &chip) const {
        ButtonLook l;
        l.textStyle = TextStyle::callout;
        l.weight = chip.selected ? FontWeight::semibold : FontWeight::regular;
        l.paddingH = 12;
        l.minHeight = 30;
        l.stretches = style.fullWidth;
        // A selected chip ignores the style's foreground, because its label has to stand out on
        // the accent fill.
        l.label = chip.selected ? QColor(Qt::white) : fg(primaryStyle(theme));
        l.materialSurface = true;
        // The fill is painted after the material surface and so covers it. Hover changes only the
        // chip that is not selected.
        if (chip.selected) {
            l.fill = ButtonLook::Fill::color;
            l.fillColor = Theme::color(OVColor::focusFill);
        } else {
            l.hoverOverlay = withOpacity(primaryStyle(theme), 0.07 * hover);
        }
        return l;
    }
    ButtonLook operator()(const buttonkind::Icon &) const {
        ButtonLook l;
        l.textStyle = TextStyle::body;
        l.singleLine = false;
        l.fixedSide = 30;
        // A foreground from the style switches off the hover blend, leaving the fill below as the
        // icon's hover feedback.
        l.label = style.foreground ? *style.foreground
                                   : mix(secondaryStyle(theme), primaryStyle(theme), hover);
        l.shape = ButtonLook::Shape::rounded;
        l.cornerRadius = OVRadius::small;
        l.fill = ButtonLook::Fill::color;
        l.fillColor = withOpacity(primaryStyle(theme), 0.08 * hover);
        return l;
    }
    // textStyle stays unset, so lookFont falls back to the widget's own font.
    ButtonLook operator()(const buttonkind::Text &) const {
        ButtonLook l;
        l.singleLine = false;
        l.paddingH = 8;
        l.minHeight = 28;
        l.stretches = false; // keeps its natural width
        l.label = fg(secondaryStyle(theme));
        l.shape = ButtonLook::Shape::rounded;
        l.cornerRadius = 6;
        l.fill = ButtonLook::Fill::color;
        l.fillColor = withOpacity(primaryStyle(theme), 0.06 * hover);
        return l;
    }
};

// Painting, the underlay's shadow and hitButton all take their outline from here, so what is drawn
// and what reacts to a click agree.
QPainterPath shapePath(const ButtonLook &look, const QRectF &rect) {
    return look.shape == ButtonLook::Shape::capsule
               ? capsulePath(rect)
               : continuousRoundedRect(rect, look.cornerRadius);
}

QFont lookFont(const ButtonLook &look, const QFont &fallback) {
    return look.textStyle ? textFont(*look.textStyle, look.weight) : fallback;
}

// Used by both paintOVButton and contentSize; the two must reserve the same gap or the title gets
// cut.
constexpr double symbolSpacing = 6;

} // namespace

// A disabled button drops its hover but not its press. Scale and opacity are set after the visit,
// so they apply to all kinds alike: a press of 0.5 gives a scale of 0.985, a full press 0.97.
ButtonLook ovButtonLook(const OVButtonStyle &style, const Theme &theme, double hover, double press,
                        bool enabled) {
    hover = enabled ? clampUnit(hover) : 0.0;
    press = clampUnit(press);
    ButtonLook look = std::visit(KindLook{style, theme, hover, press, enabled}, style.kind);
    look.scale = lerp(1.0, 0.97, press);
    look.opacity = enabled ? 1.0 : 0.45;
    return look;
}

void paintOVButton(QPainter &painter, const QRectF &rect, const ButtonLook &look,
                   const QString &title, const QString &symbol, const QFont &font,
                   const Theme &theme,
                   const std::function<void(QPainter &, const QRectF &)> &underLabel,
                   const QString &countingWidest) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // Multiplied into the painter's present opacity, so a caller that is already fading keeps its
    // fade.
    painter.setOpacity(painter.opacity() * look.opacity);
    const QPointF c = rect.center();
    // Scaling between the two translations keeps the centre fixed; without them the button would
    // shrink towards the painter's origin.
    painter.translate(c);
    painter.scale(look.scale, look.scale);
    painter.translate(-c);

    const QPainterPath shape = shapePath(look, rect);
    // OVButton clears this colour when its underlay draws the shadow, which keeps the shadow from
    // being painted twice.
    if (look.shadowColor.alpha() > 0)
        ShadowCache::shared().paint(painter, shape,
                                    look.shape == ButtonLook::Shape::capsule
                                        ? QStringLiteral("capsule")
                                        : QStringLiteral("button"),
                                    look.shadowColor, look.shadowRadius, look.shadowOffset);
    if (look.materialSurface)
        paintOvCapsule(painter, rect, std::nullopt, theme);
    switch (look.fill) {
    case ButtonLook::Fill::none:
        break;
    case ButtonLook::Fill::primaryGradient:
        painter.fillPath(shape, Theme::gradient(OVColor::primaryGradient, rect));
        break;
    case ButtonLook::Fill::color:
        if (look.fillColor.alpha() > 0)
            painter.fillPath(shape, look.fillColor);
        break;
    }
    // The hook runs inside the scaled painter, so what it adds shrinks with the button.
    if (underLabel)
        underLabel(painter, rect);

    // The label: symbol then title, centred, cut to one line where the kind says so.
    const QFont f = lookFont(look, font);
    const QFontMetricsF fm(f);
    // pixelSize() is -1 for a font set in points, and the symbol is then sized from the line
    // height: 20 gives 16, and a symbol width of 18.4.
    const double symbolSize = f.pixelSize() > 0 ? f.pixelSize() : fm.height() * 0.8;
    const double symbolWidth = symbol.isEmpty() ? 0.0 : symbolSize * 1.15;
    const double gap = !symbol.isEmpty() && !title.isEmpty() ? symbolSpacing : 0.0;
    // What is left for the title: 200 wide with a padding of 16, a symbol of 18.4 and a gap of 6
    // leaves 143.6. A button narrower than its padding gets 0, not a negative width.
    const double room = std::max(0.0, rect.width() - 2 * look.paddingH - symbolWidth - gap);
    // A counting title in digit cells, in the room of its widest, where that room fits.
    const TextUnits cells = countingWidest.isEmpty() ? TextUnits{} : layoutDigitCells(title, fm);
    // The title's own cells count too, so a title wider than countingWidest still gets its full
    // room. If that room does not fit, the title is drawn as ordinary elided text.
    const double countingRoom =
        countingWidest.isEmpty() ? 0.0 : std::max(cells.width, digitCellsWidth(countingWidest, fm));
    const bool counting = !countingWidest.isEmpty() && countingRoom <= room;
    const QString shown = counting ? title : fm.elidedText(title, Qt::ElideRight, room);
    // A counting title is centred by its reserved room, not its present width, so x stays put
    // while the digits change.
    const double textWidth =
        title.isEmpty() ? 0.0 : (counting ? countingRoom : fm.horizontalAdvance(shown));
    const double total = symbolWidth + gap + textWidth;
    double x = c.x() - total / 2;
    if (!symbol.isEmpty()) {
        paintSymbol(painter, {x + symbolWidth / 2, c.y()}, symbol, symbolSize,
                    look.weight == FontWeight::regular ? SymbolWeight::regular
                                                       : SymbolWeight::semibold,
                    look.label);
        x += symbolWidth + gap;
    }
    if (!title.isEmpty()) {
        painter.setFont(f);
        painter.setPen(look.label);
        // Both branches start at x. The extra pixel in the ordinary branch gives slack for
        // rounding, and with left alignment it does not move the text.
        if (counting)
            paintTextUnits(painter, QRectF(x, rect.top(), textWidth, rect.height()), Qt::AlignLeft,
                           cells);
        else
            painter.drawText(QRectF(x, rect.top(), textWidth + 1, rect.height()),
                             Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
    }

    if (look.hoverOverlay.alpha() > 0)
        painter.fillPath(shape, look.hoverOverlay);
    if (look.pressOverlay.alpha() > 0)
        painter.fillPath(shape, look.pressOverlay);
    painter.restore();
}

namespace {
constexpr int shadowReach = 18; // blur and offset of the primary kind's shadow
} // namespace

OVButton::OVButton(const QString &title, OVButtonStyle style, QWidget *parent)
    : QAbstractButton(parent), style_(std::move(style)), feedback_(this) {
    setText(title);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    updatePolicy();
    // The shadow depends on hover and press but is drawn by a separate object, which needs its own
    // update. The pointer is tested on each signal because updateUnderlay may have removed the
    // underlay since.
    connect(&feedback_, &PointerFeedback::changed, this, [this] {
        if (underlay_)
            underlay_->update();
    });
    updateUnderlay();
}

// The QPointer reads null if the underlay was destroyed first, which makes this delete a no-op
// instead of a second one.
OVButton::~OVButton() {
    delete underlay_;
}

// Brings the underlay in line with the style and parent; calling it again is harmless. The test
// uses the radius, not the colour, because the colour goes clear on a disabled button while the
// kind still has a shadow. Without a parent there is no underlay, and paintOVButton draws the
// shadow itself.
void OVButton::updateUnderlay() {
    const bool wants = ovButtonLook(style_, Theme::current(), 0, 0, true).shadowRadius > 0 &&
                       parentWidget() != nullptr;
    if (underlay_ && !wants) {
        delete underlay_;
        underlay_ = nullptr;
    }
    if (wants && !underlay_) {
        // The primary kind's shadow reaches beyond the button, where the button cannot draw.
        underlay_ = new SiblingUnderlay(this, shadowReach, [this](QPainter &p) {
            // Read at paint time, not captured, so the shadow follows the current style, hover,
            // press and enabled state.
            const ButtonLook l = look();
            if (l.shadowColor.alpha() == 0)
                return;
            const QRectF r = shapeRect();
            const QPointF c = r.center();
            // The same scaling about the centre as in paintOVButton; if the two differed, the
            // shadow would slip from under a pressed button.
            p.translate(c);
            p.scale(l.scale, l.scale);
            p.translate(-c);
            p.setOpacity(l.opacity);
            ShadowCache::shared().paint(p, shapePath(l, r), QStringLiteral("capsule"),
                                        l.shadowColor, l.shadowRadius, l.shadowOffset);
        });
    }
    if (underlay_)
        underlay_->follow();
}

// A new parent can make the underlay possible, impossible or misplaced, so it is settled again
// here.
bool OVButton::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        updateUnderlay();
    return QAbstractButton::event(event);
}

// The early return spares a new layout for an equal style, which also lets DangerLink set its
// style on each palette change.
void OVButton::setButtonStyle(const OVButtonStyle &style) {
    if (style == style_)
        return;
    style_ = style;
    updatePolicy();
    updateUnderlay();
    updateGeometry();
    update();
}

void OVButton::setSymbol(const QString &symbol) {
    if (symbol == symbol_)
        return;
    symbol_ = symbol;
    updateGeometry();
    update();
}

void OVButton::setText(const QString &text) {
    if (text == QAbstractButton::text())
        return;
    // Must be worked out before the base class takes the new text, since it compares the name with
    // the old one. A button titled and named "Start" is renamed with its title; one named "Start
    // the timer" keeps that name.
    const bool nameFollows =
        accessibleName().isEmpty() || accessibleName() == QAbstractButton::text();
    QAbstractButton::setText(text);
    if (nameFollows)
        setAccessibleName(text);
}

void OVButton::setCountingWidest(const QString &widest) {
    if (widest == countingWidest_)
        return;
    countingWidest_ = widest;
    updateGeometry();
    update();
}

ButtonLook OVButton::look() const {
    return ovButtonLook(style_, Theme::fromPalette(palette()), feedback_.hover(), feedback_.press(),
                        isEnabled());
}

// Whether a kind stretches does not depend on hover, press or enabled, so neutral values will do.
void OVButton::updatePolicy() {
    const ButtonLook l = ovButtonLook(style_, Theme::current(), 0, 0, true);
    setSizePolicy(l.stretches ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
}

// Must mirror the widths in paintOVButton, or the hint leaves too little room and the title is
// elided. A 16-pixel font with a symbol and an 80-wide title needs 18.4 + 6 + 80 = 104.4.
QSizeF OVButton::contentSize() const {
    const ButtonLook l = look();
    const QFont f = lookFont(l, font());
    const QFontMetricsF fm(f);
    const double symbolSize = f.pixelSize() > 0 ? f.pixelSize() : fm.height() * 0.8;
    double w = 0.0;
    if (!text().isEmpty())
        w = countingWidest_.isEmpty()
                ? fm.horizontalAdvance(text())
                : std::max(digitCellsWidth(text(), fm), digitCellsWidth(countingWidest_, fm));
    if (!symbol_.isEmpty())
        w += symbolSize * 1.15 + (text().isEmpty() ? 0.0 : symbolSpacing);
    return {w, fm.height()};
}

QSize OVButton::sizeHint() const {
    const ButtonLook l = look();
    // A fixed side ignores title, symbol and padding.
    if (l.fixedSide)
        return QSize(saturatingRound<int>(*l.fixedSide), saturatingRound<int>(*l.fixedSide));
    const QSizeF content = contentSize();
    const double w = content.width() + 2 * l.paddingH;
    const double h = std::max(l.minHeight, content.height() + 8);
    // Rounded up, because losing a fraction would cut the title: a content width of 104.4 with a
    // padding of 16 gives 136.4, so 137.
    return QSize(saturatingCast<int>(std::ceil(w)), saturatingCast<int>(std::ceil(h)));
}

QSize OVButton::minimumSizeHint() const {
    const QSize hint = sizeHint();
    const ButtonLook l = look();
    // A stretching button may be squeezed to 60, where its title elides; a hint already below 60
    // stays. The others never go below their full hint.
    return l.stretches ? QSize(std::min(hint.width(), 60), hint.height()) : hint;
}

// A fixed-side shape stays square and centred when the layout gives more room: a side of 30 in a
// 50 by 40 widget starts at (10, 5).
QRectF OVButton::shapeRect() const {
    const ButtonLook l = look();
    QRectF r(rect());
    if (l.fixedSide) {
        const double side = *l.fixedSide;
        r = QRectF(r.center().x() - side / 2, r.center().y() - side / 2, side, side);
    }
    return r;
}

void OVButton::paintEvent(QPaintEvent *) {
    QPainter p(this);
    ButtonLook l = look();
    // Drawn by the underlay, outside the button's own area.
    if (underlay_)
        l.shadowColor = QColor(Qt::transparent);
    // Whatever paintButton reads has to be part of this key, or a change to it leaves the old
    // picture on screen.
    layer_.paint(p, rect(),
                 Drawn{l, text(), symbol_, countingWidest_, font(), palette(),
                       feedback_.showsFocus(), underLabelState()},
                 [this, &l](QPainter &lp) { paintButton(lp, l); });
}

void OVButton::paintButton(QPainter &p, const ButtonLook &l) {
    const Theme theme = Theme::fromPalette(palette());
    const QRectF r = shapeRect();
    paintOVButton(
        p, r, l, text(), symbol_, font(), theme,
        [this, &theme](QPainter &painter, const QRectF &shape) {
            paintUnderLabel(painter, shape, theme);
        },
        countingWidest_);
    if (feedback_.showsFocus()) {
        // Inside the shape, where neither the parent nor a neighbour can cut it off; on the
        // accent-filled kinds in white, elsewhere in the accent.
        const bool filled = l.fill == ButtonLook::Fill::primaryGradient ||
                            (l.fill == ButtonLook::Fill::color && l.fillColor.alphaF() > 0.5);
        // Half the height is the capsule's end radius, 18 for a height of 36, so the ring follows
        // the outline.
        paintFocusRing(
            p, r, l.shape == ButtonLook::Shape::capsule ? r.height() / 2 : l.cornerRadius,
            filled ? withOpacity(Qt::white, 0.9) : withOpacity(theme.color(OVColor::focus), 0.85),
            filled ? 2 : 0);
    }
}

void OVButton::changeEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
    case QEvent::EnabledChange:
        update();
        break;
    // Size matters here as well, since a look without a text style is measured in the widget's
    // font.
    case QEvent::FontChange:
        updateGeometry();
        update();
        break;
    default:
        break;
    }
    QAbstractButton::changeEvent(event);
}

// Clicks in the corners outside a capsule do not count. The press scale is left out, so the target
// does not shrink under the pointer while the button is held.
bool OVButton::hitButton(const QPoint &pos) const {
    return shapePath(look(), shapeRect()).contains(QPointF(pos));
}

PrimaryButton::PrimaryButton(const QString &title, const QString &symbol, QWidget *parent)
    : OVButton(title, OVButtonStyle{buttonkind::Primary{}, true, std::nullopt}, parent) {
    setSymbol(symbol);
}

SecondaryButton::SecondaryButton(const QString &title, const QString &symbol,
                                 std::optional<QColor> foreground, QWidget *parent)
    : OVButton(title, OVButtonStyle{buttonkind::Secondary{}, true, std::move(foreground)}, parent) {
    setSymbol(symbol);
}

// The base constructor needs a colour before this widget's palette can be read, so it starts with
// the current theme's; the body then replaces it with the palette's.
DangerLink::DangerLink(const QString &title, QWidget *parent)
    : SecondaryButton(title, QStringLiteral("exclamationmark.octagon"),
                      Theme::current().color(OVColor::move), parent) {
    OVButtonStyle s = buttonStyle();
    s.foreground = Theme::fromPalette(palette()).color(OVColor::move);
    setButtonStyle(s);
}

void DangerLink::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange) {
        // The movement accent follows the appearance.
        OVButtonStyle s = buttonStyle();
        s.foreground = Theme::fromPalette(palette()).color(OVColor::move);
        setButtonStyle(s);
    }
    SecondaryButton::changeEvent(event);
}

// The base starts with an empty title so that the text goes through setTitle and its lookup.
WaitButton::WaitButton(const QString &title, QWidget *parent)
    : SecondaryButton(QString(), {}, {}, parent) {
    setTitle(title);
    setEnabled(false);
}

void WaitButton::setTitle(const QString &title) {
    // Kept in a named variable because constData() points into it during the lookup.
    const QByteArray key = title.toUtf8();
    // translate() returns the source text when it finds no translation, so an unknown title
    // appears as given.
    const QString shown = QCoreApplication::translate("WaitButton", key.constData());
    setText(shown);
    // Set explicitly, so it replaces even a name that setText would have kept.
    setAccessibleName(shown);
    updateGeometry();
    update();
}

void WaitButton::setProgress(double progress) {
    progress = clampUnit(progress);
    // Compared after clamping, so going from 1.0 to 1.2 causes no repaint.
    if (progress == progress_)
        return;
    progress_ = progress;
    update();
}

void WaitButton::paintUnderLabel(QPainter &painter, const QRectF &rect, const Theme &theme) {
    if (!(progress_ > 0))
        return;
    QRectF fill = rect;
    // A progress of 0.25 on a width of 200 fills the left 50.
    fill.setWidth(rect.width() * progress_);
    // Clipped to the button's capsule, so a thin fill keeps the round leading end.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    // The clip must be undone by the restore below, because the label is drawn next with the same
    // painter.
    painter.setClipPath(capsulePath(rect));
    painter.fillPath(capsulePath(fill), withOpacity(secondaryStyle(theme), 0.25));
    painter.restore();
}

} // namespace orvane::app
