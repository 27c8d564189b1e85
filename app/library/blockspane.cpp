/*
 * Builds the blocks tab: a list of rows on the left and, on the right, the editor of the selected
 * block or a placeholder. selection_ ties the two sides together and changes only in select, which
 * row clicks, the new-block button, the editor's callback and pick all go through. When the
 * session's profiles change, both sides are synced again without changing the selection. A block
 * the session asks to show is picked up at once while the pane is visible, otherwise when it is
 * next shown, and the request is then cleared.
 */
#include "library/blockspane.h"

#include "controller/sessioncontroller.h"
#include "library/blockeditor.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/icondisc.h"
#include "widgets/mascotviews.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QFrame>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

constexpr int sidebarWidth = 260;
constexpr double rowPadding = 10;
constexpr double rowDisc = 32;

QFont rowNameFont() {
    return textFont(TextStyle::callout, FontWeight::semibold);
}

QFont rowDetailFont() {
    return textFont(TextStyle::caption);
}

// "New block": the primary gradient in a rounded rectangle, the label in white.
class NewBlockButton : public RoundedCard {
public:
    explicit NewBlockButton(QWidget *parent) : RoundedCard(10, parent) {
        setText(QCoreApplication::translate("BlocksPane", "New block"));
        setAccessibleName(text());
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    }
    // The sidebar's 260 less its two side margins of 16 leaves 228.
    QSize sizeHint() const override { return {sidebarWidth - 32, 38}; }

protected:
    void paintCard(QPainter &p, const QRectF &rect) override {
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(continuousRoundedRect(rect, 10),
                   Theme::gradient(OVColor::primaryGradient, rect));
        const QFont font = textFont(TextStyle::callout, FontWeight::semibold);
        const QFontMetricsF fm(font);
        const double symbol = textStyleSize(TextStyle::callout);
        // Symbol, gap and label are centred as one group. With a symbol of 16 and a label of 70
        // the group is 92 wide and starts at 68 in a button of 228, the label at 90.
        const double width = symbol + 6 + fm.horizontalAdvance(text());
        const double x = rect.center().x() - width / 2;
        paintSymbol(p, QPointF(x + symbol / 2, rect.center().y()), u"plus", symbol,
                    SymbolWeight::semibold, Qt::white);
        p.setFont(font);
        p.setPen(Qt::white);
        p.drawText(QRectF(x + symbol + 6, rect.top(), width, rect.height()),
                   Qt::AlignLeft | Qt::AlignVCenter, text());
        if (feedback().showsFocus())
            paintFocusRing(p, rect, 10, Theme::fromPalette(palette()).color(OVColor::focus));
    }
};

} // namespace

BlockRow::BlockRow(const BlockRowModel &model, QWidget *parent) : RoundedCard(14, parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Checked stands for selected; only the pane changes it.
    setCheckable(true);
    // Comes after setCheckable, since setChecked has no effect on a button that is not checkable.
    setModel(model);
}

// A click on a checkable button normally toggles it. Doing nothing here keeps a click on the
// selected row from unchecking it, while clicked is still emitted for the pane.
void BlockRow::nextCheckState() {}

void BlockRow::setModel(const BlockRowModel &model) {
    // The test for a name lets the constructor's first call through even if the model equals a
    // default one; otherwise the accessible texts would never be set.
    if (model == model_ && !accessibleName().isEmpty())
        return;
    model_ = model;
    setAccessibleName(model_.name);
    setAccessibleDescription(model_.detail);
    setChecked(model_.selected);
    update();
}

// Both texts stay on one line and are elided, so the height does not depend on the width. Lines of
// 20 and 16 give 37, more than the disc's 32, and a row 57 high.
QSize BlockRow::sizeHint() const {
    const double text =
        QFontMetricsF(rowNameFont()).height() + 1 + QFontMetricsF(rowDetailFont()).height();
    return {sidebarWidth - 32,
            static_cast<int>(std::ceil(2 * rowPadding + std::max(rowDisc, text)))};
}

void BlockRow::paintCard(QPainter &p, const QRectF &rect) {
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QColor fill = Theme::color(model_.swatch.fill);
    if (model_.selected)
        paintOvTinted(p, rect, fill, 14, true);
    else
        paintOvTinted(p, rect, withOpacity(primaryStyle(theme), 0.3), 14, false);
    const QRectF inner = rect.adjusted(rowPadding, rowPadding, -rowPadding, -rowPadding);
    const QRectF disc(inner.left(), inner.center().y() - rowDisc / 2, rowDisc, rowDisc);
    paintIconDisc(p, disc, model_.symbol, fill, Theme::color(model_.swatch.onFill));
    const double x = disc.right() + 12;
    const QFontMetricsF nameFm(rowNameFont());
    const QFontMetricsF detailFm(rowDetailFont());
    const double textHeight = nameFm.height() + 1 + detailFm.height();
    const double top = inner.center().y() - textHeight / 2;
    // The text takes everything right of the disc. In a row of 228 the disc ends at 42, the text
    // starts at 54 and is 164 wide.
    const double width = inner.right() - x;
    p.setFont(rowNameFont());
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(x, top, width, nameFm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               nameFm.elidedText(model_.name, Qt::ElideRight, width));
    p.setFont(rowDetailFont());
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(x, top + nameFm.height() + 1, width, detailFm.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               detailFm.elidedText(model_.detail, Qt::ElideRight, width));
    if (feedback().showsFocus())
        paintFocusRing(p, rect, 14, theme.color(OVColor::focus));
}

// The sidebar's background: the raised colour at 40 %.
class SidebarFrame : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.fillRect(rect(),
                   withOpacity(Theme::fromPalette(palette()).color(OVColor::bgRaised), 0.4));
    }
};

BlocksPane::BlocksPane(SessionController &session, const LibraryContext &context, QWidget *parent)
    : QWidget(parent), session_(session), context_(context) {
    setObjectName(QStringLiteral("blocksPane"));
    auto *top = new QHBoxLayout(this);
    top->setContentsMargins(0, 0, 0, 0);
    top->setSpacing(0);

    auto *sidebar = new SidebarFrame(this);
    sidebar->setFixedWidth(sidebarWidth);
    auto *side = new QVBoxLayout(sidebar);
    side->setContentsMargins(16, 16, 16, 16);
    side->setSpacing(12);
    newBlock_ = new NewBlockButton(sidebar);
    side->addWidget(newBlock_);

    auto *scroll = new QScrollArea(sidebar);
    scroll->setFrameShape(QFrame::NoFrame);
    // The host follows the viewport's width, so rows shrink and elide instead of needing the
    // horizontal bar that is switched off. The wheel still scrolls without a visible bar.
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->viewport()->setAutoFillBackground(false);
    rowsHost_ = new QWidget(scroll);
    rowsHost_->setAutoFillBackground(false);
    rowsLayout_ = new QVBoxLayout(rowsHost_);
    rowsLayout_->setContentsMargins(0, 0, 0, 16);
    rowsLayout_->setSpacing(8);
    // The stretch stays last, because syncRows inserts rows before it. It keeps a short list at
    // the top.
    rowsLayout_->addStretch(1);
    scroll->setWidget(rowsHost_);
    side->addWidget(scroll, 1);
    top->addWidget(sidebar);

    top->addWidget(new Divider(Qt::Vertical, this));

    auto *detail = new QWidget(this);
    detailLayout_ = new QVBoxLayout(detail);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    detailLayout_->setSpacing(0);
    top->addWidget(detail, 1);

    connect(newBlock_, &QAbstractButton::clicked, this, [this] {
        const Profile block = session_.newBlock();
        select(block.id);
    });
    // If the selected block is gone, no row is marked and the placeholder takes the editor's
    // place; selection_ itself keeps the old id.
    connect(&session_, &SessionController::profilesChanged, this, [this] {
        syncRows();
        syncDetail();
    });
    connect(&session_, &SessionController::blockToShowChanged, this, [this] {
        // A hidden pane leaves the request in the session, where showEvent finds it.
        if (isVisible())
            pick(session_.blockToShow());
    });
    // Fills both sides before the first show. showEvent then decides which block is selected.
    syncRows();
    syncDetail();
}

BlocksPane::~BlocksPane() = default;

BlockEditor *BlocksPane::editor() const {
    return editor_;
}

QWidget *BlocksPane::placeholder() const {
    return placeholder_;
}

BlockRow *BlocksPane::row(Uuid id) const {
    const auto it = rows_.find(id);
    return it == rows_.end() ? nullptr : it->second;
}

std::vector<BlockRow *> BlocksPane::rows() const {
    std::vector<BlockRow *> out;
    // Read from the layout because rows_ is sorted by id, not by display order. The stretch has no
    // widget, so the cast gives null and it is skipped.
    for (int i = 0; i < rowsLayout_->count(); ++i)
        if (auto *r = qobject_cast<BlockRow *>(rowsLayout_->itemAt(i)->widget()))
            out.push_back(r);
    return out;
}

void BlocksPane::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    pick(session_.blockToShow());
}

// A request counts once. Were it not cleared, choosing another block and then leaving and
// reopening the tab would jump back to the requested one. With no request, pickBlock falls back to
// the current selection.
void BlocksPane::pick(std::optional<Uuid> requested) {
    select(pickBlock(requested, selection_, session_.profiles()));
    session_.setBlockToShow(std::nullopt);
}

// The rows depend on the selection only through their selected flag, so an unchanged id skips
// them. The detail side is checked regardless and returns early if it already fits.
void BlocksPane::select(std::optional<Uuid> id) {
    const bool changed = id != selection_;
    selection_ = id;
    if (changed)
        syncRows();
    syncDetail();
}

void BlocksPane::syncRows() {
    // Rows are kept by id and updated in place: saving while the user types must not rebuild
    // the list, nor take the focus from the editor.
    const auto &blocks = session_.profiles();
    // Rows still in use move from rows_ to kept, so whatever remains in rows_ after the loop
    // belongs to no block.
    std::map<Uuid, BlockRow *> kept;
    int index = 0;
    for (const Profile &block : blocks) {
        if (kept.contains(block.id))
            continue; // a repeated id shows once
        const BlockRowModel model = blockRow(block, block.id == selection_);
        BlockRow *r = nullptr;
        if (auto it = rows_.find(block.id); it != rows_.end()) {
            r = it->second;
            rows_.erase(it);
            r->setModel(model);
        } else {
            r = new BlockRow(model, rowsHost_);
            // Captured by value: block refers into the session's list, which may change before the
            // click.
            const Uuid id = block.id;
            connect(r, &QAbstractButton::clicked, this, [this, id] { select(id); });
        }
        // index counts rows shown, not blocks, so repeated ids leave no gap. A new row has index
        // -1 and is always inserted. Going from A, B, C to C, A, B moves only C; A and B then
        // already sit at 1 and 2.
        if (rowsLayout_->indexOf(r) != index) {
            rowsLayout_->removeWidget(r);
            rowsLayout_->insertWidget(index, r);
        }
        kept.emplace(block.id, r);
        ++index;
    }
    for (auto &[id, r] : rows_) {
        rowsLayout_->removeWidget(r);
        // deleteLater keeps the row alive until control is back in the event loop, so it is hidden
        // now. The delay matters when the row's own click led here.
        r->hide();
        r->deleteLater();
    }
    rows_ = std::move(kept);
}

// Leaves exactly one of editor_ and placeholder_ set. Both early returns rely on that: finding the
// right view in place means the other is absent.
void BlocksPane::syncDetail() {
    const Profile *block = session_.profile(selection_);
    // Compared by id, not content, so a profile change caused by saving does not replace the
    // editor under the user's hands.
    if (block && editor_ && editor_->blockId() == block->id)
        return; // the same block keeps its editor and its working copy
    if (!block && placeholder_ && !editor_)
        return;
    // The view being replaced may hold the button whose click got us here: it goes once
    // that click is done.
    if (editor_) {
        detailLayout_->removeWidget(editor_);
        editor_->retire();
        editor_ = nullptr;
    }
    if (placeholder_) {
        detailLayout_->removeWidget(placeholder_);
        placeholder_->hide();
        placeholder_->deleteLater();
        placeholder_ = nullptr;
    }
    if (block) {
        // The callback lets the editor move the selection. That comes back through select to this
        // method, which can retire the very editor that called, so it must survive until its call
        // returns.
        editor_ = new BlockEditor(
            session_, *block, context_, [this](std::optional<Uuid> id) { select(id); }, this);
        detailLayout_->addWidget(editor_);
    } else {
        placeholder_ = new MascotEmpty(
            QCoreApplication::translate("BlocksPane", "Choose a block"),
            QCoreApplication::translate(
                "BlocksPane",
                "Or make a new one: a name, a length and what happens on your computer."),
            96, this);
        detailLayout_->addWidget(placeholder_);
    }
}

} // namespace orvane::app
