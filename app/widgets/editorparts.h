#pragma once

#include "widgets/divider.h"

// Small pieces the blocks tab and the block editor are built from: text in one of the content
// styles, a symbol beside a line of text, a panel and the painted card text.

#include "theme/animatedvalue.h"
#include "theme/typography.h"
#include "widgets/cardbutton.h"
#include "widgets/tonelabel.h"

#include <QColor>
#include <QHash>
#include <QLabel>
#include <QString>
#include <QWidget>

#include <optional>

class QPainter;
class QVBoxLayout;

namespace orvane::app {

class SurfaceFrame;

// Gives a text field's placeholder the secondary style, now and whenever the appearance
// changes (the palette's own placeholder colour can vanish on the dark background).
void useSecondaryPlaceholder(QWidget *field);

// A symbol drawn in a tone at a size, as the label of a line beside it.
class SymbolMark : public QWidget {
    Q_OBJECT

public:
    SymbolMark(const QString &symbol, double size, Tone tone, QWidget *parent = nullptr);
    // In a colour of its own (a swatch's, a state's) that does not follow the appearance.
    SymbolMark(const QString &symbol, double size, QColor color, QWidget *parent = nullptr);
    QString symbol() const { return symbol_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QString symbol_;
    double size_;
    Tone tone_ = Tone::primary;
    std::optional<QColor> color_;
};

// A symbol and a wrapping line of text ("info.circle" with a note, a warning).
QWidget *symbolLine(const QString &symbol, const QString &text, TextStyle style, FontWeight weight,
                    Tone tone, QWidget *parent = nullptr);

// A raised panel (corner radius 18, padding 16) with a column of `spacing` inside.
SurfaceFrame *makePanel(QVBoxLayout *&column, int spacing, QWidget *parent = nullptr);
// Such a panel filling the whole of `owner`, which has no other layout.
SurfaceFrame *fillWithPanel(QWidget *owner, QVBoxLayout *&column, int spacing);

// Draws `text` word-wrapped in `rect` with at most `maxLines` lines, the last one elided;
// returns the height used.
double paintWrapped(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                    const QColor &color, int maxLines, Qt::Alignment alignment = Qt::AlignLeft);
// The height such text takes in `width`.
double wrappedHeight(const QString &text, const QFont &font, double width, int maxLines);

// A painted card whose outline is a continuous rounded rectangle of its own radius.
class RoundedCard : public CardButton {
    Q_OBJECT

public:
    explicit RoundedCard(double radius, QWidget *parent = nullptr);

protected:
    QPainterPath cardShape(const QRectF &rect) const override;
    void changeEvent(QEvent *event) override;

private:
    double radius_;
};

// A painted card that shows whether it is the chosen one: checked stands for chosen (and is
// what assistive tools read as selected); only the owner changes it, a click does not.
class ChoiceCard : public RoundedCard {
    Q_OBJECT

public:
    explicit ChoiceCard(double radius, QWidget *parent = nullptr);

    bool isChosen() const { return isChecked(); }
    // `animate`: the change the user made comes with the library's spring (none under reduce
    // motion); otherwise, as when the card is filled from the stored block, it shows at once.
    void setChosen(bool chosen, bool animate = false);
    // How chosen the card is drawn now: 0 not, 1 chosen; the spring may pass 1 a little.
    double chosenAmount() const { return chosen_.value(); }
    bool isChanging() const { return chosen_.isAnimating(); }

protected:
    void nextCheckState() override {}
    // The card's surface at the amount chosen: the faint tint of the primary colour turning
    // into the strong tint of `fill`.
    void paintChoiceSurface(QPainter &painter, const QRectF &rect, const QColor &fill,
                            const QColor &primary) const;
    // The check at `center`: the faint circle giving way to the filled check mark, which
    // grows in with the spring.
    void paintChoiceCheck(QPainter &painter, QPointF center, double size, const QColor &fill,
                          const QColor &secondary) const;

private:
    AnimatedValue chosen_{0.0};
};

} // namespace orvane::app
