/*
 * Shows an icon on a coloured disc and lets the user change both in a popup. AppearancePicker
 * holds the chosen symbol and colour, creates its AppearancePopover on the first open, and passes
 * the current choice to it through setCurrent. A click on a swatch or symbol travels back as a
 * popover signal; the picker stores the value, refreshes itself and the popover, and then emits
 * its own signal. The popover stays open after a choice, so colour and symbol can be picked in one
 * visit.
 */
#include "widgets/appearancepicker.h"

#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/icondisc.h"
#include "widgets/overlayscrollbar.h"
#include "widgets/pointerfeedback.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QGridLayout>
#include <QLabel>
#include <QPainter>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

// The cell is wider than the circle drawn in it: 30 against 26 leaves 2 points on each side.
constexpr double swatchColumn = 30;
constexpr double swatchCircle = 26;
constexpr double swatchSpacing = OVSpace::xs;
constexpr double symbolCell = 34;
constexpr double symbolSpacing = 6;
constexpr double popoverPadding = OVSpace::m;
constexpr double popoverWidth = 300;
constexpr double symbolAreaHeight = 260;
constexpr double popoverRadius = OVRadius::card;

// One colour of the grid.
class SwatchButton : public QAbstractButton {
public:
    SwatchButton(const OVPalette::Swatch &swatch, QWidget *parent)
        : QAbstractButton(parent), swatch_(swatch), feedback_(this) {
        setCheckable(true);
        setFixedSize(static_cast<int>(swatchColumn), static_cast<int>(swatchCircle));
        setToolTip(swatch.name);
        setAccessibleName(swatch.name);
        setCursor(Qt::PointingHandCursor);
        // The Tab key reaches the button, while a mouse click leaves the focus where it was.
        setFocusPolicy(Qt::TabFocus);
    }
    const OVPalette::Swatch &swatch() const { return swatch_; }

protected:
    QRectF circle() const {
        return {(width() - swatchCircle) / 2, (height() - swatchCircle) / 2, swatchCircle,
                swatchCircle};
    }
    // Only the circle takes clicks; the corners of the cell around it don't.
    bool hitButton(const QPoint &pos) const override {
        QPainterPath p;
        p.addEllipse(circle());
        return p.contains(QPointF(pos));
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::color(swatch_.fill));
        p.drawEllipse(circle());
        if (isChecked())
            paintSymbol(p, circle().center(), u"checkmark", textStyleSize(TextStyle::caption),
                        SymbolWeight::bold, Theme::color(swatch_.onFill));
        // Inside the circle, in the colour of the check mark, so that it shows on every fill.
        if (feedback_.showsFocus())
            paintFocusRing(p, circle(), swatchCircle / 2,
                           withOpacity(Theme::color(swatch_.onFill), 0.9), 2);
    }

private:
    OVPalette::Swatch swatch_;
    PointerFeedback feedback_;
};

// One symbol of a group's grid.
class SymbolButton : public QAbstractButton {
public:
    SymbolButton(const QString &symbol, QWidget *parent)
        : QAbstractButton(parent), symbol_(symbol), feedback_(this) {
        setCheckable(true);
        setFixedSize(static_cast<int>(symbolCell), static_cast<int>(symbolCell));
        // Read as words: "figure.walk" is "figure walk".
        setAccessibleName(QString(symbol).replace(QLatin1Char('.'), QLatin1Char(' ')));
        setCursor(Qt::PointingHandCursor);
        setFocusPolicy(Qt::TabFocus);
    }
    QString symbol() const { return symbol_; }
    void setSwatch(const OVPalette::Swatch &s) {
        swatch_ = s;
        // setChecked repaints only when the checked state changes, so a new colour on the cell
        // that stays checked needs its own repaint.
        update();
    }

protected:
    // Clicks count inside the same rounded shape that paintEvent fills.
    bool hitButton(const QPoint &pos) const override {
        return continuousRoundedRect(QRectF(rect()), OVRadius::small).contains(QPointF(pos));
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        // Read from the palette at each paint, so a switch between light and dark shows with the
        // next repaint.
        const Theme theme = Theme::fromPalette(palette());
        const QColor ink = primaryStyle(theme);
        const QPainterPath shape = continuousRoundedRect(QRectF(rect()), OVRadius::small);
        if (isChecked()) {
            p.fillPath(shape, Theme::color(swatch_.fill));
            paintSymbol(p, QRectF(rect()).center(), symbol_, 15, SymbolWeight::semibold,
                        Theme::color(swatch_.onFill));
        } else {
            // The primary ink serves as a faint background: opacity 0.06 when hover() is 0, and
            // 0.10 when it is 1.
            p.fillPath(shape, withOpacity(ink, 0.06 + 0.04 * feedback_.hover()));
            paintSymbol(p, QRectF(rect()).center(), symbol_, 15, SymbolWeight::semibold, ink);
        }
        // A checked cell is filled with the swatch colour, so its ring takes the colour meant for
        // use on that fill. Other cells take the theme's focus colour.
        if (feedback_.showsFocus())
            paintFocusRing(p, QRectF(rect()), OVRadius::small,
                           isChecked() ? withOpacity(Theme::color(swatch_.onFill), 0.9)
                                       : withOpacity(theme.color(OVColor::focus), 0.85),
                           isChecked() ? 2 : 0);
    }

private:
    QString symbol_;
    // A placeholder for no chosen colour, until setCurrent supplies the real swatch.
    OVPalette::Swatch swatch_ = OVPalette::swatch(std::nullopt);
    PointerFeedback feedback_;
};

QLabel *groupTitle(const QString &text, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // Keeps QLabel from reading a translated title as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(textFont(TextStyle::caption));
    QPalette pal = label->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(Theme::fromPalette(parent->palette())));
    label->setPalette(pal);
    return label;
}

// The grid is returned without a parent; the caller hands it over with addLayout.
QGridLayout *fixedGrid(double spacing) {
    auto *grid = new QGridLayout;
    grid->setContentsMargins(0, 0, 0, 0);
    grid->setHorizontalSpacing(static_cast<int>(spacing));
    grid->setVerticalSpacing(static_cast<int>(spacing));
    // With an alignment the grid keeps its own size at the top left, instead of spreading its
    // columns over the spare width.
    grid->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return grid;
}

} // namespace

// Titles are translated at each call, so the result is in the language active at that moment. The
// symbol names are identifiers and stay untranslated; the popover emits them as they are.
std::vector<SymbolGroup> appearanceSymbolGroups() {
    auto list = [](std::initializer_list<const char *> names) {
        QStringList out;
        for (const char *n : names)
            out.append(QString::fromLatin1(n));
        return out;
    };
    return {
        {QCoreApplication::translate("AppearancePicker", "Work"),
         list({"laptopcomputer", "chevron.left.forwardslash.chevron.right", "envelope.fill",
               "doc.text.fill", "pencil.and.outline", "paintbrush.fill", "chart.bar.fill",
               "person.2.fill", "phone.fill", "brain.head.profile", "briefcase.fill", "globe"})},
        {QCoreApplication::translate("AppearancePicker", "Study"),
         list({"book.fill", "graduationcap.fill", "play.rectangle.fill", "headphones",
               "character.book.closed.fill", "lightbulb.fill"})},
        {QCoreApplication::translate("AppearancePicker", "Rest"),
         list({"cup.and.saucer.fill", "mug.fill", "fork.knife", "leaf.fill", "sun.max.fill",
               "moon.fill", "music.note", "sofa.fill", "gamecontroller.fill", "bed.double.fill"})},
        {QCoreApplication::translate("AppearancePicker", "Move"),
         list({"figure.walk", "figure.strengthtraining.traditional", "figure.cooldown",
               "figure.run", "figure.yoga", "figure.mind.and.body", "dumbbell.fill", "eye",
               "lungs.fill", "heart.fill"})},
        {QCoreApplication::translate("AppearancePicker", "Other"),
         list({"sparkles", "flame.fill", "bolt.fill", "star.fill", "hand.raised.fill", "lock.fill",
               "list.bullet", "square.fill", "circle.hexagongrid.fill", "flag.fill"})},
    };
}

// Fills the cells row by row from the top left. With 7 columns of 34 by 34 and spacing 6, index 7
// starts the second row at (0, 40).
std::vector<QRectF> pickerGridCells(std::size_t count, int columns, double cellWidth,
                                    double cellHeight, double spacing) {
    std::vector<QRectF> cells;
    // Zero columns would divide by zero below, and a negative count would turn into a huge
    // unsigned one, so both give an empty list.
    if (columns <= 0)
        return cells;
    cells.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        const auto col = static_cast<double>(i % static_cast<std::size_t>(columns));
        const auto row = static_cast<double>(i / static_cast<std::size_t>(columns));
        cells.emplace_back(col * (cellWidth + spacing), row * (cellHeight + spacing), cellWidth,
                           cellHeight);
    }
    return cells;
}

// The default stands in only when no colour is set; a set one is looked up as it is.
OVPalette::Swatch appearanceSwatch(const std::optional<std::string> &color,
                                   const std::string &defaultColor) {
    return OVPalette::swatch(color ? *color : defaultColor);
}

AppearancePopover::AppearancePopover(QWidget *parent) : QFrame(parent, Qt::Popup) {
    // A click outside only closes it; the picker's own click must not reopen it at once.
    setAttribute(Qt::WA_NoMouseReplay);
    // Transparent corners need a compositor. Without one, resizeEvent cuts the window to its
    // rounded shape instead.
    if (compositorActive())
        setAttribute(Qt::WA_TranslucentBackground);
    setAccessibleName(QCoreApplication::translate("AppearancePicker", "Change icon and color"));

    auto *column = new QVBoxLayout(this);
    const int pad = static_cast<int>(popoverPadding);
    column->setContentsMargins(pad, pad, pad, pad);
    column->setSpacing(static_cast<int>(popoverPadding));

    column->addWidget(
        new GroupLabel(QCoreApplication::translate("AppearancePicker", "Color"), this));
    auto *colors = fixedGrid(swatchSpacing);
    const auto swatches = OVPalette::swatches();
    for (std::size_t i = 0; i < swatches.size(); ++i) {
        auto *b = new SwatchButton(swatches[i], this);
        // Copied into the lambda, which runs long after this loop's variables are gone.
        const QString key = swatches[i].key;
        connect(b, &QAbstractButton::clicked, this, [this, key] { emit swatchClicked(key); });
        // Rows of six: index 7 lands in row 1, column 1.
        colors->addWidget(b, static_cast<int>(i / 6), static_cast<int>(i % 6));
        swatches_.append(b);
    }
    column->addLayout(colors);

    column->addWidget(
        new GroupLabel(QCoreApplication::translate("AppearancePicker", "Icon"), this));
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    // The list follows the viewport's width, and its height can exceed the fixed area, which then
    // scrolls vertically.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setFixedHeight(static_cast<int>(symbolAreaHeight));
    scroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget;
    list->setAutoFillBackground(false);
    auto *groups = new QVBoxLayout(list);
    groups->setContentsMargins(0, 0, 0, 0);
    groups->setSpacing(static_cast<int>(OVSpace::s));
    for (const SymbolGroup &g : appearanceSymbolGroups()) {
        groups->addWidget(groupTitle(g.title, list));
        auto *grid = fixedGrid(symbolSpacing);
        for (qsizetype i = 0; i < g.symbols.size(); ++i) {
            auto *b = new SymbolButton(g.symbols[i], list);
            const QString symbol = g.symbols[i];
            connect(b, &QAbstractButton::clicked, this,
                    [this, symbol] { emit symbolClicked(symbol); });
            // The 7 columns here must match the 7 and the 6 gaps in gridWidth below, or the
            // popover's width won't fit the grid.
            grid->addWidget(b, static_cast<int>(i / 7), static_cast<int>(i % 7));
            symbols_.append(b);
        }
        groups->addLayout(grid);
    }
    // Takes up spare height, so the groups stay together at the top.
    groups->addStretch(1);
    scroll->setWidget(list);
    list->setAutoFillBackground(false); // setWidget turns it on; the popover's panel shows through
    scroll_ = scroll;
    column->addWidget(scroll);
    // A thin bar over the grid's right margin, not the desktop's stock one with its arrows.
    scrollBar_ = new OverlayScrollBar(scroll);

    // The symbol grid (7 columns of 34, 6 apart) is wider than 300 points less the padding;
    // the popover grows to show it whole, with room beside it for the thin bar.
    const double gridWidth = 7 * symbolCell + 6 * symbolSpacing;
    // The grid alone takes 7 * 34 + 6 * 6 = 274 points. Padding and the bar are added to that, and
    // popoverWidth serves only as a lower bound.
    const int needed =
        static_cast<int>(std::ceil(gridWidth + 2 * popoverPadding)) + OverlayScrollBar::barWidth;
    setFixedWidth(std::max(static_cast<int>(popoverWidth), needed));
}

// Sets every button's checked state, not just the new one's. A checkable button flips itself when
// clicked, so clicking the current choice would clear its mark; the picker's refresh, run from
// that click, puts it back. A symbol found in none of the groups leaves all symbol cells
// unchecked.
void AppearancePopover::setCurrent(const QString &symbol, const OVPalette::Swatch &swatch) {
    for (QAbstractButton *b : swatches_)
        b->setChecked(static_cast<SwatchButton *>(b)->swatch().key == swatch.key);
    for (QAbstractButton *b : symbols_) {
        // The cast holds because the constructor appends only SymbolButton objects to symbols_,
        // and likewise only SwatchButton objects to swatches_.
        auto *s = static_cast<SymbolButton *>(b);
        s->setChecked(s->symbol() == symbol);
        s->setSwatch(swatch);
    }
}

void AppearancePopover::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QRectF r(rect());
    const QPainterPath shape = continuousRoundedRect(r, popoverRadius);
    p.fillPath(shape, theme.color(OVColor::bgRaised));
    p.setPen(QPen(withOpacity(primaryStyle(theme), 0.1), 1));
    // Inset by half the pen's width, so the 1-point outline lies wholly inside the window and
    // isn't clipped at its edge.
    p.drawPath(insetContinuousRoundedRect(r, popoverRadius, 0.5));
}

void AppearancePopover::resizeEvent(QResizeEvent *event) {
    // The mask follows the window's size, so it is made anew at each resize. A region has hard
    // edges, which is why it is used only without a compositor.
    if (!compositorActive())
        setMask(QRegion(
            continuousRoundedRect(QRectF(rect()), popoverRadius).toFillPolygon().toPolygon()));
    QFrame::resizeEvent(event);
}

AppearancePicker::AppearancePicker(QString symbol, std::optional<std::string> color,
                                   std::string defaultColor, double size, QWidget *parent)
    : CardButton(parent), symbol_(std::move(symbol)), color_(std::move(color)),
      defaultColor_(std::move(defaultColor)), size_(std::isfinite(size) && size > 0 ? size : 44) {
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setToolTip(QCoreApplication::translate("AppearancePicker", "Change icon and color"));
    setAccessibleName(QCoreApplication::translate("AppearancePicker", "Change icon and color"));
    connect(this, &QAbstractButton::clicked, this, [this] { isOpen() ? close() : open(); });
}

// The popover is created with the picker as its parent, so Qt deletes it along with the picker.
AppearancePicker::~AppearancePicker() = default;

// Each change of symbol or colour ends here, so the disc and an existing popover show the same
// choice. Before the first open there is no popover to update.
void AppearancePicker::refresh() {
    if (popover_)
        popover_->setCurrent(symbol_, currentSwatch());
    update();
}

// Emits no symbolChosen, and the two colour setters emit no colorChosen, so a caller can load
// stored values without getting them back as user choices.
void AppearancePicker::setSymbol(const QString &symbol) {
    symbol_ = symbol;
    refresh();
}

void AppearancePicker::setColor(const std::optional<std::string> &color) {
    color_ = color;
    refresh();
}

// Changes the disc only while no colour of its own is set.
void AppearancePicker::setDefaultColor(const std::string &defaultColor) {
    defaultColor_ = defaultColor;
    refresh();
}

bool AppearancePicker::isOpen() const {
    return popover_ && popover_->isVisible();
}

void AppearancePicker::open() {
    // Built on the first open and reused later, so the signals are connected once.
    if (!popover_) {
        popover_ = new AppearancePopover(this);
        connect(popover_, &AppearancePopover::swatchClicked, this, [this](const QString &key) {
            // Stored and shown before the signal goes out, so a slot that reads the picker finds
            // the new colour, and one that sets another colour has the last word. The symbol
            // handler keeps the same order.
            color_ = key.toStdString();
            refresh();
            emit colorChosen(key);
        });
        connect(popover_, &AppearancePopover::symbolClicked, this, [this](const QString &s) {
            symbol_ = s;
            refresh();
            emit symbolChosen(s);
        });
    }
    // A popover just created has had no refresh yet, so it gets the current choice here.
    popover_->setCurrent(symbol_, currentSwatch());
    // Placement needs the final size before the window is shown.
    popover_->adjustSize();
    // Below the picker, centred on it, kept on its screen.
    const QSize s = popover_->size();
    // Half the popover's width is taken from the picker's centre: a picker 51 wide and a popover
    // 320 wide give x = 25 - 160 = -135, relative to the picker. The gap below is 6 points.
    QPoint at = mapToGlobal(QPoint(width() / 2 - s.width() / 2, height() + 6));
    if (QScreen *screen = this->screen()) {
        const QRect area = screen->availableGeometry();
        // The inner max keeps the upper bound from falling below the lower one, which std::clamp
        // doesn't allow. A popover wider than the screen thus starts at the left edge.
        at.setX(std::clamp(at.x(), area.left(), std::max(area.left(), area.right() - s.width())));
        // Without enough room below, it moves above the picker with the same gap of 6.
        if (at.y() + s.height() > area.bottom())
            at.setY(mapToGlobal(QPoint(0, 0)).y() - s.height() - 6);
        // If it fits neither below nor above, its top edge stays on the screen and the bottom may
        // run off.
        at.setY(std::max(at.y(), area.top()));
    }
    popover_->move(at);
    popover_->show();
}

// Hides the popover and leaves the picker itself visible; the popover is kept for the next open.
void AppearancePicker::close() {
    if (popover_)
        popover_->hide();
}

QSize AppearancePicker::sizeHint() const {
    // The badge overhangs the disc by 3 points right and down.
    const int side = saturatingCast<int>(std::ceil(size_ + 3 + 4));
    // A disc of 44 gives a square of 51.
    return {side, side};
}

// A circle one point larger than the disc on every side: for size 44 it runs from -1 to 45. The
// badge's overhang is not wholly inside it.
QPainterPath AppearancePicker::cardShape(const QRectF &rect) const {
    QPainterPath p;
    p.addEllipse(QRectF(rect.topLeft(), QSizeF(size_, size_)).adjusted(-1, -1, 1, 1));
    (void)rect;
    return p;
}

// The disc sits at the rectangle's top left, which leaves the spare room right and below for the
// badge. For size 44 at the origin the badge spans 27 to 47 both ways, and it is painted last to
// lie on top.
void AppearancePicker::paintCard(QPainter &painter, const QRectF &rect) {
    const OVPalette::Swatch s = currentSwatch();
    const QRectF disc(rect.topLeft(), QSizeF(size_, size_));
    paintIconDisc(painter, disc, symbol_, Theme::color(s.fill), Theme::color(s.onFill));
    // The palette badge on the bottom-trailing corner, overhanging the disc.
    const QRectF badge(disc.right() - 20 + 3, disc.bottom() - 20 + 3, 20, 20);
    painter.setPen(Qt::NoPen);
    painter.setBrush(withOpacity(Qt::black, 0.65));
    painter.drawEllipse(badge);
    paintSymbol(painter, badge.center(), u"paintpalette.fill", 10, SymbolWeight::bold, Qt::white);
}

void AppearancePicker::changeEvent(QEvent *event) {
    // The tooltip and the accessible name are stored as finished strings, so they have to be
    // translated again when the language changes.
    if (event->type() == QEvent::LanguageChange) {
        setToolTip(QCoreApplication::translate("AppearancePicker", "Change icon and color"));
        setAccessibleName(QCoreApplication::translate("AppearancePicker", "Change icon and color"));
    }
    // The base class gets each event too, language changes included.
    CardButton::changeEvent(event);
}

} // namespace orvane::app
