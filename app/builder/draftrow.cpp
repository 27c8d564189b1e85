/*
 * Shows one block of a draft as an editable row, and the whole draft as a strip of coloured
 * segments. A row keeps its own copy of the block and its index; its controls send edits by index
 * to the model, and setBlock later brings the changed block back into the same widgets. A drag
 * carries the row's index as text, runs between the editor's beginRowDrag and endRowDrag, and ends
 * in the dropEvent of the row it is dropped on, which leaves the move to the editor. The strip
 * holds two layouts and a progress between them, and both its painting and the start of its next
 * change read that blend.
 */
#include "builder/draftrow.h"

#include "builder/aibuildermodel.h"
#include "builder/drafteditor.h"
#include "builder/draftrows.h"
#include "builder/draftwords.h"
#include "builder/rollingtext.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "orvane/design/tokens.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbolicon.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/editorparts.h"
#include "widgets/elidinglineedit.h"
#include "widgets/icondisc.h"

#include <QApplication>
#include <QDrag>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace orvane::app {

namespace {

// An empty colour is passed on as no colour, not as an empty string, which leaves the choice to
// the palette.
OVPalette::Swatch swatchOf(const DraftTimeline::Block &block) {
    return OVPalette::swatch(block.color.empty() ? std::nullopt
                                                 : std::optional<std::string>(block.color));
}

// A small round button showing one symbol, its whole circle taking clicks.
QToolButton *stepButton(const QString &symbol, const QString &help, QWidget *parent) {
    auto *b = new QToolButton(parent);
    b->setAutoRaise(true);
    b->setFixedSize(22, 22);
    b->setIcon(symbolIcon(symbol, primaryStyle(Theme::current()), 10));
    b->setIconSize(QSize(10, 10));
    b->setToolTip(plainToolTip(help));
    b->setAccessibleName(help);
    // With TabFocus a click leaves the keyboard where it was, for instance in the name field; only
    // Tab brings it here.
    b->setFocusPolicy(Qt::TabFocus);
    return b;
}

// The stepper's capsule, a faint fill of the primary colour behind its buttons and value.
class StepperCapsule : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.fillPath(capsulePath(QRectF(rect())), withOpacity(primaryStyle(Theme::current()), 0.06));
    }
};

} // namespace

// The parent owns the menu. Each action holds its own copies of `chosen` and the mode, so neither
// the caller's function nor the item list has to outlive this call.
QMenu *draftModeMenu(QWidget *parent, const std::function<void(BlockMode)> &chosen) {
    auto *menu = new QMenu(parent);
    for (const DraftModeItem &item : draftModeItems()) {
        // A copy, because replace works in place. A single "&" in an action's text would mark a
        // shortcut letter, so "A & B" is passed as "A && B" to show as typed.
        QString title = item.title;
        QAction *a = menu->addAction(symbolIcon(item.symbol, primaryStyle(Theme::current()), 16),
                                     title.replace(QLatin1Char('&'), QStringLiteral("&&")));
        const BlockMode mode = item.mode;
        QObject::connect(a, &QAction::triggered, menu, [chosen, mode] { chosen(mode); });
    }
    return menu;
}

// The handlers connected here capture `this` and read index_ when they run, not when they are
// connected, so after setBlock moves the row they edit the block at its new place. The model and
// the editor are held by reference and must be alive whenever a handler runs.
DraftRow::DraftRow(AIBuilderModel &model, DraftEditor &editor, int index,
                   const DraftTimeline::Block &block, QWidget *parent)
    : QWidget(parent), model_(model), editor_(editor), index_(index), block_(block) {
    setAcceptDrops(true);
    setMinimumHeight(44);
    const Theme theme = Theme::current();
    const OVPalette::Swatch swatch = swatchOf(block);
    const QString name = QString::fromStdString(block.name);

    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(12, 4, 12, 4);
    row->setSpacing(12);

    // A label showing a pixmap ignores mouse presses, so they pass on to the row, whose own mouse
    // handlers start the drag.
    auto *handle = new QLabel(this);
    handle->setPixmap(
        symbolIcon(QStringLiteral("line.3.horizontal"), withOpacity(primaryStyle(theme), 0.5), 14)
            .pixmap(14, 14));
    handle->setToolTip(plainToolTip(tr("Drag to move")));
    row->addWidget(handle);

    mode_ = new QToolButton(this);
    mode_->setAutoRaise(true);
    mode_->setPopupMode(QToolButton::InstantPopup);
    mode_->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    mode_->setToolTip(plainToolTip(tr("Change what this block does")));
    mode_->setAccessibleName(tr("Change what this block does"));
    auto *disc = new IconDisc(QString::fromStdString(block.symbol), Theme::color(swatch.fill),
                              Theme::color(swatch.onFill), 26, mode_);
    disc_ = disc;
    // The disc covers most of the button; without this it would take the clicks meant to open the
    // menu.
    disc->setAttribute(Qt::WA_TransparentForMouseEvents);
    // The 26-point disc sits at 2, 2, which leaves an even margin: 2 + 26 + 2 = 30.
    mode_->setFixedSize(30, 30);
    disc->move(2, 2);
    mode_->setMenu(draftModeMenu(mode_, [this](BlockMode mode) {
        model_.change(edit::SetMode{mode, index_});
    }));
    row->addWidget(mode_);

    auto *column = new QVBoxLayout;
    column->setSpacing(0);
    // A long name shows its start, cut with an ellipsis, until it is edited.
    name_ = new ElidingLineEdit(name, this);
    name_->setFrame(false);
    name_->setPlaceholderText(tr("Block name"));
    useSecondaryPlaceholder(name_);
    name_->setFont(textFont(TextStyle::callout, FontWeight::semibold));
    name_->setAccessibleName(tr("Block name"));
    name_->setAttribute(Qt::WA_TranslucentBackground);
    // A row dragged onto this one lands on the row, never as text in its name.
    name_->setAcceptDrops(false);
    name_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // textEdited fires for typing only, not for setText, so a name that setBlock writes into the
    // field is not sent back to the model as an edit.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString &text) { model_.setBlockName(index_, text); });
    column->addWidget(name_);
    auto *plain = new QLabel(DraftWords::plain(block.mode), this);
    plain_ = plain;
    plain->setTextFormat(Qt::PlainText);
    plain->setFont(textFont(TextStyle::caption));
    QPalette pal = plain->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(theme));
    plain->setPalette(pal);
    column->addWidget(plain);
    // The name column alone stretches, so it takes the spare width while the stepper and the
    // buttons keep theirs.
    row->addLayout(column, 1);

    auto *stepper = new StepperCapsule(this);
    auto *steps = new QHBoxLayout(stepper);
    steps->setContentsMargins(2, 2, 2, 2);
    steps->setSpacing(2);
    less_ = stepButton(QStringLiteral("minus"), tr("Five minutes less"), stepper);
    more_ = stepButton(QStringLiteral("plus"), tr("Five minutes more"), stepper);
    length_ = new RollingText(textFont(TextStyle::callout, FontWeight::semibold, true),
                              RollingText::Tone::primary, Qt::AlignCenter, stepper);
    length_->setText(durationText(block.minutes), false);
    // A fixed width keeps the plus and minus buttons in place under the pointer as the text gets
    // longer or shorter.
    length_->setFixedWidth(64);
    steps->addWidget(less_);
    steps->addWidget(length_);
    steps->addWidget(more_);
    // The handler only asks the model for the change. The label is not touched here; it follows
    // when setBlock is given the new length.
    connect(less_, &QToolButton::clicked, this, [this] {
        model_.change(edit::Adjust{index_, -5});
    });
    connect(more_, &QToolButton::clicked, this, [this] { model_.change(edit::Adjust{index_, 5}); });
    row->addWidget(stepper);

    remove_ = new QToolButton(this);
    remove_->setAutoRaise(true);
    remove_->setIcon(
        symbolIcon(QStringLiteral("xmark.circle.fill"), withOpacity(primaryStyle(theme), 0.5), 16));
    remove_->setToolTip(plainToolTip(tr("Remove")));
    // One pass: a name holding "%1" stays as typed.
    remove_->setAccessibleName(tr("Remove %1").arg(nameInSentence(name)));
    connect(remove_, &QToolButton::clicked, this, [this] { model_.change(edit::Remove{index_}); });
    row->addWidget(remove_);
}

// Brings the row up to date after an edit. The index is stored before the equality test because a
// block can move without changing: when row 1 is removed, row 2 becomes row 1 with the same
// content, and its buttons must from then on edit index 1.
void DraftRow::setBlock(int index, const DraftTimeline::Block &block) {
    index_ = index;
    if (block == block_)
        return;
    // Read before block_ is overwritten, since it decides which way the digits roll: 25 to 30 goes
    // up, 30 to 25 goes down.
    const std::int64_t previousMinutes = block_.minutes;
    block_ = block;
    const OVPalette::Swatch swatch = swatchOf(block);
    disc_->setLook(QString::fromStdString(block.symbol), Theme::color(swatch.fill),
                   Theme::color(swatch.onFill));
    // Compared with the field's text before it is set, because QLineEdit::setText moves the cursor
    // to the end and clears the field's undo history even when the text is equal.
    const QString name = QString::fromStdString(block.name);
    // The field keeps what is being typed in it: only a name changed elsewhere is shown.
    if (name_->text() != name)
        name_->setText(name);
    plain_->setText(DraftWords::plain(block.mode));
    // The digits roll the way the length went, while the row is on screen.
    if (block.minutes != previousMinutes)
        length_->setDirection(block.minutes > previousMinutes ? RollDirection::up
                                                              : RollDirection::down);
    length_->setText(durationText(block.minutes), isVisible());
    remove_->setAccessibleName(tr("Remove %1").arg(nameInSentence(name)));
    // The row's tint is painted from block_, so a new colour needs a repaint that the child
    // widgets do not cause.
    update();
}

QString DraftRow::lengthText() const {
    return length_->text();
}

void DraftRow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(continuousRoundedRect(QRectF(rect()), 10),
               withOpacity(Theme::color(swatchOf(block_).fill), 0.1));
}

// Only notes where the press fell; the drag begins in mouseMoveEvent once the pointer has gone far
// enough. Presses that a child widget accepts, such as those in the name field, do not get here.
void DraftRow::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void DraftRow::mouseMoveEvent(QMouseEvent *event) {
    // The buttons are tested as well because a release does not clear pressed_: after a plain left
    // click, a move with only the right button down must not start a drag. The distance is the sum
    // of both axes, so with a start distance of 10, 6 across and 4 down is enough.
    if (pressed_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressAt_).manhattanLength() >=
            QApplication::startDragDistance()) {
        // Cleared first, because startDrag does not return until the drag is over and the next
        // drag must begin with a new press.
        pressed_ = false;
        startDrag();
        return;
    }
    QWidget::mouseMoveEvent(event);
}

void DraftRow::startDrag() {
    // The preview: the block's name with its symbol on a tint of its colour.
    const QString name = QString::fromStdString(block_.name);
    const QFont font = textFont(TextStyle::callout, FontWeight::semibold);
    const QFontMetrics fm(font);
    // Margin, symbol, gap, name and margin: a name 100 wide gives 8 + 16 + 6 + 100 + 8 = 138, and
    // one of 400 is capped at 240, giving 278. The drawing below uses the same numbers, so they
    // have to change together.
    const QSize size(8 + 16 + 6 + std::min(fm.horizontalAdvance(name), 240) + 8,
                     std::max(16, fm.height()) + 16);
    const qreal dpr = devicePixelRatioF();
    // The pixmap is made in device pixels and painted in logical ones: at a ratio of 2, a 138 by
    // 34 preview has 276 by 68 pixels.
    QPixmap preview(size * dpr);
    preview.setDevicePixelRatio(dpr);
    // A new pixmap's content is undefined, and the area outside the rounded corners is not painted
    // below.
    preview.fill(Qt::transparent);
    {
        // The block ends this painter before the pixmap is handed to the drag.
        QPainter p(&preview);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor fill = Theme::color(swatchOf(block_).fill);
        p.fillPath(continuousRoundedRect(QRectF(QPointF(), QSizeF(size)), 8),
                   withOpacity(fill, 0.3));
        paintSymbol(p, QPointF(8 + 8, size.height() / 2.0), QString::fromStdString(block_.symbol),
                    13, SymbolWeight::semibold, primaryStyle(Theme::current()));
        p.setFont(font);
        p.setPen(primaryStyle(Theme::current()));
        p.drawText(QRectF(8 + 16 + 6, 0, size.width() - 8 - 16 - 6 - 8, size.height()),
                   Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   fm.elidedText(name, Qt::ElideRight, 240));
    }
    // The row is the drag's source, which the receiving row passes to the editor to tell its own
    // rows from others. The drag takes ownership of the mime data, and Qt cleans up the drag
    // itself.
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setText(draftRowDragText(index_));
    drag->setMimeData(mime);
    drag->setPixmap(preview);
    // The nested loop can run anything, even the end of the editor. The reference editor_ could
    // not show that, so after exec only this guarded local pointer is used and no member of the
    // row.
    QPointer<DraftEditor> editor(&editor_);
    editor_.beginRowDrag();
    // Drops inside the nested loop edit the draft; the editor rebuilds its rows when it ends.
    drag->exec(Qt::MoveAction);
    if (editor)
        editor->endRowDrag();
}

// Any drag with text is accepted at this point and marks the row as the target; whether it really
// is a row of this editor is decided on the drop, by takeRowDrop.
void DraftRow::dragEnterEvent(QDragEnterEvent *event) {
    if (!event->mimeData()->hasText())
        return;
    event->acceptProposedAction();
    editor_.setDropTarget(index_);
}

void DraftRow::dragMoveEvent(QDragMoveEvent *event) {
    if (event->mimeData()->hasText()) {
        event->acceptProposedAction();
        editor_.setDropTarget(index_);
    }
}

// Passes the row's own index, so the editor can tell which row is being left when another has
// already become the target.
void DraftRow::dragLeaveEvent(QDragLeaveEvent *event) {
    editor_.clearDropTarget(index_);
    QWidget::dragLeaveEvent(event);
}

// Qt sends no leave event after a drop, so the target is cleared here first. index_ is where the
// row lands; the text names the row that moves.
void DraftRow::dropEvent(QDropEvent *event) {
    editor_.clearDropTarget(index_);
    if (editor_.takeRowDrop(index_, event->mimeData()->text(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

namespace {

// Used as template arguments, so they must be compile-time constants. An animation's duration and
// curve have to come from the same spring, or the motion would be cut short or stretched.
constexpr Spring dealtSpring{0.45, 0.8};
constexpr Spring editSpring{0.35, 0.85};

} // namespace

DraftStrip::DraftStrip(QWidget *parent) : QWidget(parent) {
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QString());
    // The animation drives nothing but progress_ from 0 to 1; the segments are worked out from it
    // in shown() whenever they are needed.
    animation_ = new QVariantAnimation(this);
    connect(animation_, &QVariantAnimation::valueChanged, this, [this](const QVariant &v) {
        progress_ = v.toDouble();
        update();
    });
}

DraftStrip::~DraftStrip() = default;

// Reads blocks_, revealed_ and the current width, so callers must store new values in these before
// asking for the layout.
std::vector<StripSegment> DraftStrip::target() const {
    return draftStripLayout(blocks_, revealed_, width());
}

// Tells three cases apart. The same blocks with the same `revealed` refresh the colours only; the
// same blocks with another `revealed` count as dealing; a change of ids, order, minutes or number
// of blocks counts as an edit and gets the other spring.
void DraftStrip::setBlocks(const std::vector<DraftTimeline::Block> &blocks, int revealed) {
    std::vector<StripBlock> next;
    next.reserve(blocks.size());
    for (const DraftTimeline::Block &b : blocks)
        next.push_back({b.id, b.color, b.minutes});
    // Compared place by place, so two blocks that swapped places differ. Colours are left out: a
    // new colour alone moves nothing.
    const auto sameBlocks = [&] {
        if (next.size() != blocks_.size())
            return false;
        for (std::size_t i = 0; i < next.size(); ++i)
            if (next[i].id != blocks_[i].id || next[i].minutes != blocks_[i].minutes)
                return false;
        return true;
    };
    const bool onlyDealt = sameBlocks();
    if (onlyDealt && revealed == revealed_) {
        blocks_ = std::move(next); // a colour may have changed
        // A running animation goes on undisturbed and shows the new colours at once, because the
        // blend takes its colours from to_.
        to_ = target();
        update();
        return;
    }
    // From what shows now to the new layout.
    const std::vector<StripSegment> now = shown();
    blocks_ = std::move(next);
    revealed_ = revealed;
    // `now` was read before to_ and progress_ change, so an edit that comes halfway through a run
    // continues from the segments as they stand instead of jumping to the old goal.
    from_ = now;
    to_ = target();
    animation_->stop();
    const int ms = Motion::reduceMotion() ? 0
                   : onlyDealt            ? Motion::durationMs(Motion::springSeconds<dealtSpring>())
                                          : Motion::durationMs(Motion::springSeconds<editSpring>());
    // With no duration, no visible strip or nothing painted since it was shown, there is no
    // movement to see, so the new layout is taken as already reached.
    if (ms <= 0 || !isVisible() || fresh_) {
        progress_ = 1;
        from_ = to_;
        update();
        return;
    }
    // Until the first tick shown() must give the old layout; a progress still at 1 would flash the
    // new one for a frame.
    progress_ = 0;
    animation_->setStartValue(0.0);
    animation_->setEndValue(1.0);
    animation_->setDuration(ms);
    animation_->setEasingCurve(onlyDealt ? Motion::springCurve<dealtSpring>()
                                         : Motion::springCurve<editSpring>());
    animation_->start();
    update();
}

std::vector<double> DraftStrip::widths() const {
    std::vector<std::int64_t> minutes;
    minutes.reserve(blocks_.size());
    for (const StripBlock &b : blocks_)
        minutes.push_back(b.minutes);
    return draftStripWidths(minutes, revealed_, width());
}

// A spring can pass 1 before it settles, so progress alone does not mean rest: at 1.1 a width
// going from 100 to 150 shows as 155. Once stopped, to_ is returned as it is, without the segments
// that were leaving.
std::vector<StripSegment> DraftStrip::shown() const {
    if (progress_ >= 1 && !isAnimating())
        return to_;
    return draftStripBlend(from_, to_, progress_);
}

bool DraftStrip::isAnimating() const {
    return animation_->state() == QAbstractAnimation::Running;
}

void DraftStrip::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    // A new width is no change of the draft: the strip takes it at once.
    animation_->stop();
    // Stopping leaves the progress wherever it was, so it is set to the end by hand before both
    // layouts are replaced by the one for the new width.
    progress_ = 1;
    to_ = target();
    from_ = to_;
}

void DraftStrip::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Stays set until the first paint, so blocks set between showing and painting appear in place
    // without animation.
    fresh_ = true;
}

void DraftStrip::paintEvent(QPaintEvent *) {
    fresh_ = false;
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    for (const StripSegment &s : shown()) {
        if (s.width <= 0.05 || s.opacity <= 0)
            continue;
        const QColor fill = Theme::color(
            OVPalette::swatch(s.color.empty() ? std::nullopt : std::optional<std::string>(s.color))
                .fill);
        p.setOpacity(s.opacity);
        // The corner radius is at most half the width, so a segment 8 wide gets 4 and one 20 wide
        // gets 5.
        p.fillPath(
            continuousRoundedRect(QRectF(s.x, 0, s.width, height()), std::min(5.0, s.width / 2)),
            fill);
    }
}

} // namespace orvane::app
