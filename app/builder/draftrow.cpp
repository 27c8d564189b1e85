#include "builder/draftrow.h"

#include "builder/aibuildermodel.h"
#include "builder/drafteditor.h"
#include "builder/draftrows.h"
#include "builder/draftwords.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "library/editorparts.h"
#include "orvane/design/tokens.h"
#include "theme/outsidename.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbolicon.h"
#include "theme/symbols.h"
#include "theme/typography.h"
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

namespace orvane::app {

namespace {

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

QMenu *draftModeMenu(QWidget *parent, const std::function<void(BlockMode)> &chosen) {
    auto *menu = new QMenu(parent);
    for (const DraftModeItem &item : draftModeItems()) {
        QString title = item.title;
        QAction *a = menu->addAction(symbolIcon(item.symbol, primaryStyle(Theme::current()), 16),
                                     title.replace(QLatin1Char('&'), QStringLiteral("&&")));
        const BlockMode mode = item.mode;
        QObject::connect(a, &QAction::triggered, menu, [chosen, mode] { chosen(mode); });
    }
    return menu;
}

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
    disc->setAttribute(Qt::WA_TransparentForMouseEvents);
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
    row->addLayout(column, 1);

    auto *stepper = new StepperCapsule(this);
    auto *steps = new QHBoxLayout(stepper);
    steps->setContentsMargins(2, 2, 2, 2);
    steps->setSpacing(2);
    less_ = stepButton(QStringLiteral("minus"), tr("Five minutes less"), stepper);
    more_ = stepButton(QStringLiteral("plus"), tr("Five minutes more"), stepper);
    length_ = new QLabel(durationText(block.minutes), stepper);
    length_->setTextFormat(Qt::PlainText);
    length_->setAlignment(Qt::AlignCenter);
    length_->setFixedWidth(64);
    length_->setFont(textFont(TextStyle::callout, FontWeight::semibold, true));
    steps->addWidget(less_);
    steps->addWidget(length_);
    steps->addWidget(more_);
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

void DraftRow::setBlock(int index, const DraftTimeline::Block &block) {
    index_ = index;
    if (block == block_)
        return;
    block_ = block;
    const OVPalette::Swatch swatch = swatchOf(block);
    disc_->setLook(QString::fromStdString(block.symbol), Theme::color(swatch.fill),
                   Theme::color(swatch.onFill));
    const QString name = QString::fromStdString(block.name);
    // The field keeps what is being typed in it: only a name changed elsewhere is shown.
    if (name_->text() != name)
        name_->setText(name);
    plain_->setText(DraftWords::plain(block.mode));
    length_->setText(durationText(block.minutes));
    remove_->setAccessibleName(tr("Remove %1").arg(nameInSentence(name)));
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
    if (editor_.dropTarget() == index_) {
        // The drop line lies in the gap above the row; the row paints the part inside it.
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::current().color(OVColor::focus));
        p.drawPath(capsulePath(QRectF(0, 0, width(), 3)));
    }
}

void DraftRow::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) {
        pressed_ = true;
        pressAt_ = event->position().toPoint();
    }
    QWidget::mousePressEvent(event);
}

void DraftRow::mouseMoveEvent(QMouseEvent *event) {
    if (pressed_ && (event->buttons() & Qt::LeftButton) &&
        (event->position().toPoint() - pressAt_).manhattanLength() >=
            QApplication::startDragDistance()) {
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
    const QSize size(8 + 16 + 6 + std::min(fm.horizontalAdvance(name), 240) + 8,
                     std::max(16, fm.height()) + 16);
    const qreal dpr = devicePixelRatioF();
    QPixmap preview(size * dpr);
    preview.setDevicePixelRatio(dpr);
    preview.fill(Qt::transparent);
    {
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
    auto *drag = new QDrag(this);
    auto *mime = new QMimeData;
    mime->setText(draftRowDragText(index_));
    drag->setMimeData(mime);
    drag->setPixmap(preview);
    QPointer<DraftEditor> editor(&editor_);
    editor_.beginRowDrag();
    // Drops inside the nested loop edit the draft; the editor rebuilds its rows when it ends.
    drag->exec(Qt::MoveAction);
    if (editor)
        editor->endRowDrag();
}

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

void DraftRow::dragLeaveEvent(QDragLeaveEvent *event) {
    editor_.clearDropTarget(index_);
    QWidget::dragLeaveEvent(event);
}

void DraftRow::dropEvent(QDropEvent *event) {
    editor_.clearDropTarget(index_);
    if (editor_.takeRowDrop(index_, event->mimeData()->text(), event->source()))
        event->acceptProposedAction();
    else
        event->ignore();
}

DraftStrip::DraftStrip(QWidget *parent) : QWidget(parent) {
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QString());
}

void DraftStrip::setBlocks(const std::vector<DraftTimeline::Block> &blocks, int revealed) {
    blocks_ = blocks;
    revealed_ = revealed;
    update();
}

std::vector<double> DraftStrip::widths() const {
    std::vector<std::int64_t> minutes;
    minutes.reserve(blocks_.size());
    for (const DraftTimeline::Block &b : blocks_)
        minutes.push_back(b.minutes);
    return draftStripWidths(minutes, revealed_, width());
}

void DraftStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const std::vector<double> w = widths();
    double x = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        if (w[i] <= 0)
            continue;
        p.fillPath(continuousRoundedRect(QRectF(x, 0, w[i], height()), 5),
                   Theme::color(swatchOf(blocks_[i]).fill));
        x += w[i] + draftStripGap;
    }
}

} // namespace orvane::app
