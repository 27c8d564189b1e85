#pragma once

#include "theme/paintlayer.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/pointerfeedback.h"
#include "widgets/siblingunderlay.h"

#include <QAbstractButton>
#include <QColor>
#include <QFont>
#include <QPalette>
#include <QPointF>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>
#include <variant>

namespace orvane::app {

// The five looks of the one button style.
namespace buttonkind {
struct Chip {
    bool selected = false;
    friend bool operator==(const Chip &, const Chip &) = default;
};
struct Primary {
    friend bool operator==(const Primary &, const Primary &) = default;
};
struct Secondary {
    friend bool operator==(const Secondary &, const Secondary &) = default;
};
struct Icon {
    friend bool operator==(const Icon &, const Icon &) = default;
};
struct Text {
    friend bool operator==(const Text &, const Text &) = default;
};
} // namespace buttonkind

using ButtonKind = std::variant<buttonkind::Chip, buttonkind::Primary, buttonkind::Secondary,
                                buttonkind::Icon, buttonkind::Text>;

struct OVButtonStyle {
    ButtonKind kind = buttonkind::Primary{};
    // Stretch to the width offered (primary, secondary and chip only).
    bool fullWidth = false;
    // Overrides the kind's label colour.
    std::optional<QColor> foreground;

    friend bool operator==(const OVButtonStyle &, const OVButtonStyle &) = default;
};

// How one button looks for its hover and press amounts (0…1, eased) and enabled flag.
struct ButtonLook {
    enum class Shape { capsule, rounded };
    enum class Fill { none, primaryGradient, color };

    std::optional<TextStyle> textStyle; // none: the widget's own font
    FontWeight weight = FontWeight::regular;
    bool singleLine = true;
    double paddingH = 0;
    double minHeight = 0;
    std::optional<double> fixedSide; // the icon kind's 30 by 30
    bool stretches = false;

    QColor label = Qt::transparent;
    Shape shape = Shape::capsule;
    double cornerRadius = 0; // for Shape::rounded
    bool materialSurface = false;
    Fill fill = Fill::none;
    QColor fillColor = Qt::transparent;
    // Drawn over the label, in this order.
    QColor hoverOverlay = Qt::transparent; // alpha already applied
    QColor pressOverlay = Qt::transparent;
    // The primary kind's coloured shadow; clear for the others.
    QColor shadowColor = Qt::transparent;
    double shadowRadius = 0;
    QPointF shadowOffset;

    double scale = 1;
    double opacity = 1;

    friend bool operator==(const ButtonLook &, const ButtonLook &) = default;
};

ButtonLook ovButtonLook(const OVButtonStyle &style, const Theme &theme, double hover, double press,
                        bool enabled);

// Draws the button in `rect` (its shape's bounds): shadow, surface, fill, whatever
// `underLabel` adds, the label (symbol, then title), the overlays. `font` is used where the
// look names no text style. With a `countingWidest` title the label is laid out as a counting
// title (OVButton::setCountingWidest).
void paintOVButton(QPainter &painter, const QRectF &rect, const ButtonLook &look,
                   const QString &title, const QString &symbol, const QFont &font,
                   const Theme &theme,
                   const std::function<void(QPainter &, const QRectF &)> &underLabel = {},
                   const QString &countingWidest = {});

// A button drawn by the one style.
class OVButton : public QAbstractButton {
    Q_OBJECT

public:
    explicit OVButton(const QString &title, OVButtonStyle style = {}, QWidget *parent = nullptr);
    ~OVButton() override;

    const OVButtonStyle &buttonStyle() const { return style_; }
    void setButtonStyle(const OVButtonStyle &style);
    // A symbol name drawn before the title; empty for none.
    QString symbol() const { return symbol_; }
    void setSymbol(const QString &symbol);
    // Sets the title. The accessible name follows it, unless a caller gave the button a
    // name of its own.
    void setText(const QString &text);
    // For a title that counts ("Skip in 9 s"): its digits sit in the clocks' fixed cells, and
    // it takes the room of `widest`, the longest title of the count, set from that room's
    // leading edge; so from one second to the next neither the button's width nor the words
    // beside the number move. Empty (the default): the title takes its own width.
    QString countingWidest() const { return countingWidest_; }
    void setCountingWidest(const QString &widest);

    const PointerFeedback &feedback() const { return feedback_; }
    ButtonLook look() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void changeEvent(QEvent *event) override;
    bool hitButton(const QPoint &pos) const override;

    // The rect of the button's shape inside the widget.
    QRectF shapeRect() const;
    bool event(QEvent *event) override;
    // Hook for WaitButton: drawn over the surface, under the label.
    virtual void paintUnderLabel(QPainter &, const QRectF &, const Theme &) {}
    // What paintUnderLabel draws depends on, beyond the button's own look: a change of it
    // draws the kept picture anew.
    virtual double underLabelState() const { return 0; }

private:
    void updatePolicy();
    void updateUnderlay();
    QSizeF contentSize() const;
    void paintButton(QPainter &painter, const ButtonLook &look);

    QPointer<SiblingUnderlay> underlay_;
    // What the kept picture shows: a scene animating behind the button repaints it on every
    // frame, and the label is laid out and drawn again only when one of these changes.
    struct Drawn {
        ButtonLook look;
        QString title;
        QString symbol;
        QString countingWidest;
        QFont font;
        QPalette palette;
        bool focus = false;
        double underLabel = 0;
        friend bool operator==(const Drawn &, const Drawn &) = default;
    };
    PaintLayer<Drawn> layer_{PaintLayer<Drawn>::Where::caller};

    OVButtonStyle style_;
    QString symbol_;
    QString countingWidest_;
    PointerFeedback feedback_;
};

// The filled call to action, full width.
class PrimaryButton : public OVButton {
    Q_OBJECT
public:
    explicit PrimaryButton(const QString &title, const QString &symbol = {},
                           QWidget *parent = nullptr);
};

// The material capsule button, full width, optionally in its own colour.
class SecondaryButton : public OVButton {
    Q_OBJECT
public:
    explicit SecondaryButton(const QString &title, const QString &symbol = {},
                             std::optional<QColor> foreground = std::nullopt,
                             QWidget *parent = nullptr);
};

// A destructive link: a secondary button in the movement accent with a warning symbol.
class DangerLink : public SecondaryButton {
    Q_OBJECT
public:
    explicit DangerLink(const QString &title, QWidget *parent = nullptr);

protected:
    void changeEvent(QEvent *event) override;
};

// A secondary button with a progress fill behind its title, disabled until its caller
// enables it (a wait before a skip).
class WaitButton : public SecondaryButton {
    Q_OBJECT
public:
    explicit WaitButton(const QString &title, QWidget *parent = nullptr);

    // The title is looked up as a text of its own, so a title that is a known text shows
    // translated.
    void setTitle(const QString &title);
    double progress() const { return progress_; }
    // Clamped to 0…1; NaN counts as 0.
    void setProgress(double progress);
    void setWaitEnabled(bool enabled) { setEnabled(enabled); }

protected:
    void paintUnderLabel(QPainter &painter, const QRectF &rect, const Theme &theme) override;
    double underLabelState() const override { return progress_; }

private:
    double progress_ = 0;
};

} // namespace orvane::app
