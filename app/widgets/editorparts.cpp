/*
 * Shared pieces for editor views: a placeholder colour that follows the palette, symbols alone or
 * beside a text, panels with a column to fill, wrapped text painted by hand, and cards that can be
 * chosen. wrappedHeight and paintWrapped both go through wrapLines, so the height measured for a
 * width is the height painted at it. ChoiceCard draws from one animated value, which fades its
 * unchosen and chosen looks into each other.
 */
#include "widgets/editorparts.h"

#include "theme/librarymotion.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/surfaces.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHash>
#include <QPainter>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// Sets a field's placeholder colour once when made and again after each palette change of the
// field. As the field's child it is deleted with it.
class PlaceholderTone : public QObject {
public:
    explicit PlaceholderTone(QWidget *field) : QObject(field), field_(field) { apply(); }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == field_ && event->type() == QEvent::PaletteChange && !applying_)
            apply();
        // The event is only watched: the field still has to handle it.
        return false;
    }

private:
    void apply() {
        // setPalette below can send the field another PaletteChange, which comes straight back to
        // eventFilter. Without the flag, apply would call itself again.
        applying_ = true;
        QPalette pal = field_->palette();
        const QColor c =
            toneColor(Tone::secondary, field_->parentWidget() ? field_->parentWidget()->palette()
                                                              : field_->palette());
        // The disabled group is left out, so a disabled field keeps the placeholder colour it had.
        for (QPalette::ColorGroup g : {QPalette::Active, QPalette::Inactive})
            pal.setColor(g, QPalette::PlaceholderText, c);
        field_->setPalette(pal);
        applying_ = false;
    }

    QWidget *field_;
    bool applying_ = false;
};

} // namespace

void useSecondaryPlaceholder(QWidget *field) {
    field->installEventFilter(new PlaceholderTone(field));
}

SymbolMark::SymbolMark(const QString &symbol, double size, Tone tone, QWidget *parent)
    : QWidget(parent), symbol_(symbol), size_(size), tone_(tone) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

SymbolMark::SymbolMark(const QString &symbol, double size, QColor color, QWidget *parent)
    : QWidget(parent), symbol_(symbol), size_(size), color_(color) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setAttribute(Qt::WA_TransparentForMouseEvents);
}

QSize SymbolMark::sizeHint() const {
    // A fifth more than the symbol's size, rounded up: size 13 gives 15.6, so a widget of 16 by
    // 16.
    const int s = static_cast<int>(std::ceil(size_ * 1.2));
    return {s, s};
}

void SymbolMark::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    // A fixed colour wins over the tone. A tone is looked up in the palette at each paint and so
    // follows it.
    paintSymbol(p, QRectF(rect()).center(), symbol_, size_, SymbolWeight::regular,
                color_ ? *color_ : toneColor(tone_, palette()));
}

QWidget *symbolLine(const QString &symbol, const QString &text, TextStyle style, FontWeight weight,
                    Tone tone, QWidget *parent) {
    auto *line = new QWidget(parent);
    auto *row = new QHBoxLayout(line);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    // Aligned to the top, the mark stays beside the first line when the label wraps.
    row->addWidget(new SymbolMark(symbol, textStyleSize(style), tone, line), 0, Qt::AlignTop);
    auto *label = new ToneLabel(text, style, weight, tone, line);
    label->setWordWrap(true);
    row->addWidget(label, 1);
    line->setAccessibleName(text);
    return line;
}

SurfaceFrame *makePanel(QVBoxLayout *&column, int spacing, QWidget *parent) {
    auto *panel = new SurfaceFrame(surface::Panel{panelCornerRadius, panelPadding}, parent);
    column = new QVBoxLayout(panel);
    // The panel is given panelPadding itself, so the column adds no margins of its own.
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return panel;
}

// `owner` must not have a layout yet, as a widget takes only one.
SurfaceFrame *fillWithPanel(QWidget *owner, QVBoxLayout *&column, int spacing) {
    auto *outer = new QVBoxLayout(owner);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *panel = makePanel(column, spacing, owner);
    outer->addWidget(panel);
    return panel;
}

namespace {

struct Lines {
    QStringList texts;
    double lineHeight = 0;
};

Lines layOutLines(const QString &text, const QFont &font, double width, int maxLines) {
    Lines out;
    const QFontMetricsF fm(font);
    out.lineHeight = fm.lineSpacing();
    QTextLayout layout(text, font);
    layout.beginLayout();
    while (true) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setLineWidth(std::max(1.0, width));
        // The last line allowed takes all the remaining text and elides it, so a cut is always
        // marked: with maxLines 3 that is the third line. A maxLines of 0 never matches here, and
        // the text wraps without limit.
        if (static_cast<int>(out.texts.size()) == maxLines - 1) {
            out.texts << fm.elidedText(text.mid(line.textStart()), Qt::ElideRight, width);
            break;
        }
        // The space a line broke at belongs to that line, and would push centred or right-aligned
        // text off its place.
        out.texts << text.mid(line.textStart(), line.textLength()).trimmed();
    }
    layout.endLayout();
    return out;
}

// Cards ask for the same lines on every layout pass and every paint; the texts are few and
// fixed, so the lines are kept (and all dropped once too many have gathered).
Lines wrapLines(const QString &text, const QFont &font, double width, int maxLines) {
    // One cache serves every caller and has no lock, so the wrapping helpers belong on the GUI
    // thread.
    static QHash<QString, Lines> cache;
    // Everything the lines depend on is in the key, with a control character between the parts.
    // The width counts to one decimal: 200.04 and 200 share an entry.
    const QString key = text + QChar(0x1f) + font.key() + QChar(0x1f) +
                        QString::number(width, 'f', 1) + QChar(0x1f) + QString::number(maxLines);
    if (auto it = cache.constFind(key); it != cache.constEnd())
        return *it;
    if (cache.size() > 4000)
        cache.clear();
    Lines lines = layOutLines(text, font, width, maxLines);
    cache.insert(key, lines);
    return lines;
}

} // namespace

// Returns the height drawn, so three lines of 16 give 48. The height of `rect` is not looked at:
// only maxLines keeps the text from running past its bottom. `alignment` should be horizontal,
// because each line is centred vertically in its own strip.
double paintWrapped(QPainter &painter, const QRectF &rect, const QString &text, const QFont &font,
                    const QColor &color, int maxLines, Qt::Alignment alignment) {
    const Lines lines = wrapLines(text, font, rect.width(), maxLines);
    painter.save();
    painter.setFont(font);
    painter.setPen(color);
    double y = rect.top();
    for (const QString &l : lines.texts) {
        painter.drawText(QRectF(rect.left(), y, rect.width(), lines.lineHeight),
                         alignment | Qt::AlignVCenter | Qt::TextSingleLine, l);
        y += lines.lineHeight;
    }
    painter.restore();
    return y - rect.top();
}

double wrappedHeight(const QString &text, const QFont &font, double width, int maxLines) {
    const Lines lines = wrapLines(text, font, width, maxLines);
    return lines.lineHeight * static_cast<double>(lines.texts.size());
}

RoundedCard::RoundedCard(double radius, QWidget *parent) : CardButton(parent), radius_(radius) {}

// CardButton uses this shape both for taking clicks and for the brightening, so the radius should
// match the surface a subclass paints.
QPainterPath RoundedCard::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, radius_);
}

void RoundedCard::changeEvent(QEvent *event) {
    if (event->type() == QEvent::PaletteChange)
        update();
    CardButton::changeEvent(event);
}

ChoiceCard::ChoiceCard(double radius, QWidget *parent) : RoundedCard(radius, parent) {
    setCheckable(true);
    connect(&chosen_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

void ChoiceCard::setChosen(bool chosen, bool animate) {
    if (chosen == isChecked())
        return;
    // The checked state changes at once and only the drawing follows, so isChecked() is already
    // right while the card still fades.
    setChecked(chosen);
    springOrJump(chosen_, chosen ? 1.0 : 0.0, animate);
    update();
}

void ChoiceCard::paintChoiceSurface(QPainter &p, const QRectF &rect, const QColor &fill,
                                    const QColor &primary) const {
    // The spring may pass 1, which an opacity cannot. At 0.3 the unchosen surface is drawn at 70 %
    // and the chosen one over it at 30 %; at either end only one is drawn.
    const double a = std::clamp(chosen_.value(), 0.0, 1.0);
    // The painter may already be faded, as for a disabled card at 0.45. That opacity is multiplied
    // in, and put back at the end.
    const double opacity = p.opacity();
    if (a < 1) {
        p.setOpacity(opacity * (1 - a));
        paintOvTinted(p, rect, withOpacity(primary, 0.25), 14, false);
    }
    if (a > 0) {
        p.setOpacity(opacity * a);
        paintOvTinted(p, rect, fill, 14, true);
    }
    p.setOpacity(opacity);
}

void ChoiceCard::paintChoiceCheck(QPainter &p, QPointF center, double size, const QColor &fill,
                                  const QColor &secondary) const {
    // The size uses the raw value and the opacity the clamped one: at 1.1 the checkmark is fully
    // opaque and 1.04 times `size`.
    const double v = chosen_.value();
    const double a = std::clamp(v, 0.0, 1.0);
    const double opacity = p.opacity();
    if (a < 1) {
        p.setOpacity(opacity * (1 - a));
        paintSymbol(p, center, u"circle", size, SymbolWeight::regular, withOpacity(secondary, 0.4));
    }
    if (a > 0) {
        // From 0.6 of its size; past whole while the spring overshoots.
        p.setOpacity(opacity * a);
        paintSymbol(p, center, u"checkmark.circle.fill", size * (0.6 + 0.4 * std::max(v, 0.0)),
                    SymbolWeight::regular, fill);
    }
    p.setOpacity(opacity);
}

} // namespace orvane::app
