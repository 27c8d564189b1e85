/*
 * Turns blocks into card models, paints them, and keeps a grid of cards in step with the block
 * list. The same column and text measurements decide a card's height and where its parts are
 * drawn, and one paint function serves both the widget and its drag picture. A left press ends
 * either as a click, which the palette passes on as addRequested with the block's id, or as a drag
 * carrying that id. setBlocks can be called again after a change: it reuses cards by id and
 * touches the grid's order only when it differs.
 */
#include "library/blockpalette.h"

#include "content/blocktext.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "library/dragpayload.h"
#include "library/dragsource.h"
#include "theme/outsidename.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/adaptivegrid.h"
#include "widgets/chips.h"
#include "widgets/icondisc.h"
#include "widgets/ovbutton.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double cardPadding = 10;
constexpr double cardSpacing = 12;
constexpr double discSize = 34;
constexpr double cardRadius = 14;
constexpr double previewWidth = 220;

struct CardColumns {
    QRectF disc, text, plus;
};

CardColumns cardColumns(const QRectF &r) {
    const QFont plusFont = textFont(TextStyle::body);
    const double plusSide = QFontMetricsF(plusFont).height();
    const QRectF inner = r.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    CardColumns c;
    c.disc = QRectF(inner.left(), inner.center().y() - discSize / 2, discSize, discSize);
    c.plus =
        QRectF(inner.right() - plusSide, inner.center().y() - plusSide / 2, plusSide, plusSide);
    // Clamped because a card narrower than disc, plus and gaps would otherwise get a negative text
    // width.
    c.text = QRectF(c.disc.right() + cardSpacing, inner.top(),
                    std::max(0.0, c.plus.left() - cardSpacing - c.disc.right() - cardSpacing),
                    inner.height());
    return c;
}

QFont nameFont() {
    return textFont(TextStyle::callout, FontWeight::semibold);
}
QFont captionFont() {
    return textFont(TextStyle::caption);
}

// Must stay in step with paintPaletteCard: one name line, a gap of 1, then the caption wrapped at
// the same width with the same limit of 2. If they differ, the text no longer fits the height the
// card asked for.
double textHeight(const PaletteCardModel &m, double width) {
    QTextLayout layout;
    const WrappedText caption = wrapText(layout, m.caption, captionFont(), width, 2);
    return QFontMetricsF(nameFont()).height() + 1 + caption.height;
}

} // namespace

PaletteCardModel makePaletteCard(const Profile &block) {
    PaletteCardModel m;
    m.id = block.id;
    m.name = QString::fromStdString(block.name);
    const QString length = durationText(block.focusMinutes);
    const QString summary = BlockText::summary(block);
    m.caption = QCoreApplication::translate("BlockPalette", "%1 · %2").arg(length, summary);
    m.symbol = QString::fromStdString(block.symbol);
    const OVPalette::Swatch s = swatch(block);
    m.fill = Theme::color(s.fill);
    m.onFill = Theme::color(s.onFill);
    m.tooltip = QCoreApplication::translate("BlockPalette", "Add %1 at the end of the timeline")
                    .arg(nameInSentence(m.name, toolTipRoom()));
    // The three texts go in through one arg call. Chained calls would take a "%2" typed in a
    // block's name for a placeholder and fill it.
    m.accessibleName = QCoreApplication::translate("BlockPalette", "Add %1, %2. %3")
                           .arg(nameInSentence(m.name), length, summary);
    return m;
}

void paintPaletteCard(QPainter &p, const QRectF &r, const PaletteCardModel &m, const Theme &theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    paintOvTinted(p, r, m.fill, cardRadius, false);
    const CardColumns c = cardColumns(r);
    paintIconDisc(p, c.disc, m.symbol, m.fill, m.onFill);
    const QFont name = nameFont();
    const QFontMetricsF nfm(name);
    // Name and caption are centred together as one group, so a short caption leaves equal space
    // above and below.
    const double block = textHeight(m, c.text.width());
    const double top = c.text.center().y() - block / 2;
    p.setFont(name);
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(c.text.left(), top, c.text.width(), nfm.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               nfm.elidedText(m.name, Qt::ElideRight, c.text.width()));
    QTextLayout layout;
    wrapText(layout, m.caption, captionFont(), c.text.width(), 2);
    p.setPen(secondaryStyle(theme));
    layout.draw(&p, QPointF(c.text.left(), top + nfm.height() + 1));
    paintSymbol(p, c.plus.center(), u"plus.circle.fill", textStyleSize(TextStyle::body),
                SymbolWeight::regular, m.fill);
    p.restore();
}

// ---- A card --------------------------------------------------------------------------------

PaletteCard::PaletteCard(PaletteCardModel model, QWidget *parent) : CardButton(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setModel(std::move(model));
}

void PaletteCard::setModel(PaletteCardModel model) {
    // An equal model costs no layout pass or repaint, which matters because setBlocks hands every
    // reused card a fresh model.
    if (model == model_)
        return;
    model_ = std::move(model);
    setToolTip(plainToolTip(model_.tooltip));
    setAccessibleName(model_.accessibleName);
    // A new caption can wrap to a different number of lines, so the layout has to ask for the
    // height again.
    updateGeometry();
    update();
}

QSize PaletteCard::sizeHint() const {
    return QSize(250, heightForWidth(250));
}

int PaletteCard::heightForWidth(int width) const {
    // The height of 100 is arbitrary: only the text width is read from the columns, and that
    // depends on the width alone. A text 37 high gives max(34, 37) + 20 = 57.
    const CardColumns c = cardColumns(QRectF(0, 0, width, 100));
    const double h = std::max(discSize, textHeight(model_, c.text.width())) + 2 * cardPadding;
    return static_cast<int>(std::ceil(h));
}

void PaletteCard::paintCard(QPainter &painter, const QRectF &rect) {
    paintPaletteCard(painter, rect, model_, Theme::fromPalette(palette()));
}

QPixmap PaletteCard::preview() const {
    // The height is worked out anew for 220 points, since the caption may wrap differently than in
    // the card on screen.
    const QSizeF size(previewWidth, heightForWidth(static_cast<int>(previewWidth)));
    QPixmap pixmap = previewPixmap(size.toSize(), this);
    QPainter p(&pixmap);
    paintPaletteCard(p, QRectF(QPointF(), size), model_, Theme::fromPalette(palette()));
    return pixmap;
}

void PaletteCard::mousePressEvent(QMouseEvent *event) {
    mayDrag_ = event->button() == Qt::LeftButton;
    pressPos_ = event->position().toPoint();
    CardButton::mousePressEvent(event);
}

void PaletteCard::mouseMoveEvent(QMouseEvent *event) {
    // A drag needs a left press on this card and enough travel. With a start distance of 10,
    // moving 6 across and 4 down is enough, 5 and 4 is not. Clearing mayDrag_ below limits a press
    // to one drag.
    if (!mayDrag_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressPos_).manhattanLength() <
            QApplication::startDragDistance()) {
        CardButton::mouseMoveEvent(event);
        return;
    }
    mayDrag_ = false;
    setDown(false); // the press became a drag: no click when the button comes up
    const QPixmap pixmap = preview();
    // The card can be wider than its preview: a press at x 240 holds the picture at 220, its right
    // edge.
    const QPoint hot(std::clamp(pressPos_.x(), 0, static_cast<int>(previewWidth)),
                     std::clamp(pressPos_.y(), 0, pixmap.height()));
    // The card may be destroyed before runDrag returns. The guard is then null and no member may
    // be touched.
    const QPointer<PaletteCard> self(this);
    runDrag(this, DragPayload::block(model_.id).text(), pixmap, hot, Qt::CopyAction);
    if (!self)
        return;
    setDown(false);
}

// ---- The palette ---------------------------------------------------------------------------

BlockPalette::BlockPalette(QWidget *parent) : SurfaceFrame(surface::Panel{}, parent) {
    setAccessibleName(tr("Your blocks"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto *header = new QHBoxLayout;
    header->addWidget(
        new GroupLabel(tr("Your blocks: click one, or drag it onto the timeline"), this));
    header->addStretch(1);
    newBlock_ = new OVButton(tr("New block"), OVButtonStyle{buttonkind::Text{}, false, {}}, this);
    newBlock_->setSymbol(QStringLiteral("plus"));
    connect(newBlock_, &QAbstractButton::clicked, this, &BlockPalette::newBlockRequested);
    header->addWidget(newBlock_);
    column->addLayout(header);
    gridBox_ = new QWidget(this);
    grid_ = new AdaptiveGrid(250, gridBox_, 8, 8);
    grid_->setContentsMargins(0, 0, 0, 0);
    column->addWidget(gridBox_);
}

void BlockPalette::setBlocks(const std::vector<Profile> &blocks) {
    std::vector<PaletteCard *> old = cards_;
    std::vector<PaletteCard *> next;
    next.reserve(blocks.size());
    for (const Profile &b : blocks) {
        PaletteCardModel m = makePaletteCard(b);
        // A claimed card is nulled in old, so a second block with the same id cannot take it again
        // and gets a card of its own.
        const auto found = std::find_if(old.begin(), old.end(),
                                        [&](PaletteCard *c) { return c && c->model().id == b.id; });
        if (found != old.end()) {
            (*found)->setModel(std::move(m));
            next.push_back(*found);
            *found = nullptr;
        } else {
            auto *card = new PaletteCard(std::move(m), gridBox_);
            // Captured by value, because b refers into the caller's list. A card is reused only
            // for the same id, so the connection stays right.
            const Uuid id = b.id;
            connect(card, &QAbstractButton::clicked, this, [this, id] { emit addRequested(id); });
            next.push_back(card);
        }
    }
    // What is left in old matched no block. These cards leave the grid first, so that the count
    // below covers just the kept ones.
    for (PaletteCard *c : old)
        if (c) {
            grid_->removeWidget(c);
            disposeLater(c);
        }
    // New cards are not in the grid yet, so adding a fourth block compares 4 with 3 and forces a
    // refill. Removing one from the middle leaves the rest in order and moves nothing.
    bool sameOrder = next.size() == static_cast<std::size_t>(grid_->count());
    for (std::size_t i = 0; sameOrder && i < next.size(); ++i)
        sameOrder = grid_->itemAt(static_cast<int>(i))->widget() == next[i];
    if (!sameOrder) {
        for (PaletteCard *c : next)
            grid_->removeWidget(c);
        // Refilled from empty to get the exact order. A child created after its parent was shown
        // starts hidden, hence the show.
        for (PaletteCard *c : next) {
            grid_->addWidget(c);
            c->show();
        }
    }
    cards_ = std::move(next);
}

} // namespace orvane::app
