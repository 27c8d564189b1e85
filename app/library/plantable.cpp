/*
 * Turns a list of routine steps into a column of rows that can be selected by click and dragged to
 * a new place. The table's setInput derives one display model per step and matches the models to
 * existing row widgets by step id. Rows report back through the table: a click becomes
 * selectRequested, a drop goes to the drop callback, and the steps change only when new input
 * arrives. Drags over the rows also set the table's target, whose fades drive two animated values
 * that a layer above the rows reads when it paints the drop markers.
 */
#include "library/plantable.h"

#include "content/blocktext.h"
#include "content/steptext.h"
#include "library/dragpayload.h"
#include "library/dragsource.h"
#include "library/symbollabel.h"
#include "library/timelinecanvas.h"
#include "library/timelineedits.h"
#include "theme/librarymotion.h"
#include "theme/outsidename.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/dropmarker.h"
#include "widgets/icondisc.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

constexpr double rowPadding = 12;
constexpr double rowSpacing = 12;
constexpr double timeWidth = 44;
constexpr double discSize = 24;
constexpr double titleWidth = 170;
constexpr double rowMinHeight = 40;

struct RowColumns {
    QRectF grip, time, disc, title, rule, length;
};

// Places the columns from the left, then the length from the right edge, and leaves the rest to
// the rule. For a row 600 wide at x 0, a font height of 20 and a length 50 wide: grip 12 to 32,
// time 44 to 88, disc 100 to 124, title 136 to 306, rule 318 to 526, length 538 to 588.
RowColumns columnsFor(const QRectF &r, const QString &length) {
    RowColumns c;
    const QFont font = textFont(TextStyle::callout);
    const double side = QFontMetricsF(font).height();
    double x = r.left() + rowPadding;
    const double cy = r.center().y();
    c.grip = QRectF(x, cy - side / 2, side, side);
    x = c.grip.right() + rowSpacing;
    c.time = QRectF(x, r.top(), timeWidth, r.height());
    x = c.time.right() + rowSpacing;
    c.disc = QRectF(x, cy - discSize / 2, discSize, discSize);
    x = c.disc.right() + rowSpacing;
    c.title = QRectF(x, r.top(), titleWidth, r.height());
    x = c.title.right() + rowSpacing;
    // Measured with the font that paintEvent uses for the length; if one changes, the other must
    // too, or the text no longer fits its column.
    const double lengthWidth =
        QFontMetricsF(textFont(TextStyle::callout, FontWeight::semibold, true))
            .horizontalAdvance(length);
    c.length = QRectF(r.right() - rowPadding - lengthWidth, r.top(), lengthWidth, r.height());
    // In a narrow row the space between title and length goes negative, so the width is held at 0.
    c.rule = QRectF(x, r.top(), std::max(0.0, c.length.left() - rowSpacing - x), r.height());
    return c;
}

} // namespace

std::vector<PlanRowModel> makePlanRows(const PlanInput &in) {
    std::vector<PlanRowModel> rows;
    rows.reserve(in.steps.size());
    // Read below with the step's own index, so it has to hold an entry for every step, in the same
    // order.
    const std::vector<std::int64_t> starts = stepStartMinutes(in.steps);
    for (std::size_t i = 0; i < in.steps.size(); ++i) {
        const RoutineStep &step = in.steps[i];
        const OVPalette::Swatch swatch = StepText::swatch(step, in.profiles);
        PlanRowModel r;
        r.id = step.id;
        r.index = static_cast<int>(i);
        r.start = clockMinutes(starts[i]);
        r.symbol = stepSymbol(step);
        r.title = StepText::title(step, in.profiles);
        const Profile *block = stepBlock(step, in.profiles);
        r.rule = block ? BlockText::summary(*block) : QString();
        r.length = stepLengthText(step);
        r.fill = Theme::color(swatch.fill);
        r.onFill = Theme::color(swatch.onFill);
        // A negative selection marks no row, and neither does one past the last step.
        r.selected = in.selected >= 0 && static_cast<std::size_t>(in.selected) == i;
        r.accessibleName = QCoreApplication::translate("PlanTable", "%1, starts at %2, %3")
                               .arg(nameInSentence(r.title), r.start, r.length);
        rows.push_back(r);
    }
    return rows;
}

// ---- A row ---------------------------------------------------------------------------------

PlanRow::PlanRow(PlanTable *table, PlanRowModel model) : QAbstractButton(nullptr), table_(table) {
    connect(&selected_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    setAcceptDrops(true);
    // The checked state mirrors model_.selected; setModel and the click handler both write it back
    // from the model.
    setCheckable(true);
    // Tab reaches the row, but a click doesn't move the focus to it.
    setFocusPolicy(Qt::TabFocus);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setModel(std::move(model));
    connect(this, &QAbstractButton::clicked, this, [this] {
        // Qt has already toggled the button by the time clicked arrives. Putting the model's state
        // back means that a click on the selected row can't uncheck it, and another row checks
        // only when setInput brings the new selection.
        setChecked(model_.selected);
        emit table_->selectRequested(model_.index);
    });
}

void PlanRow::setModel(PlanRowModel model) {
    if (model == model_)
        return;
    // The first model is how the row comes; later ones are changes, and a new selection
    // springs.
    const bool first = !hasModel_;
    hasModel_ = true;
    // Compares with the old model_, so this has to come before the move below. The first model
    // always sets the value, but by a jump.
    if (model.selected != model_.selected || first)
        springOrJump(selected_, model.selected ? 1.0 : 0.0, !first);
    model_ = std::move(model);
    setAccessibleName(model_.accessibleName);
    setChecked(model_.selected);
    update();
}

QSize PlanRow::sizeHint() const {
    // At least 40, otherwise the text height plus 16: a font height of 18 gives 40, one of 30
    // gives 46.
    const double h =
        std::max(rowMinHeight, QFontMetricsF(textFont(TextStyle::callout)).height() + 16);
    return QSize(600, static_cast<int>(std::ceil(h)));
}

QSize PlanRow::minimumSizeHint() const {
    return QSize(200, sizeHint().height());
}

// Uses the same layout call as paintEvent, so the tooltip area follows the painted grip at any
// font size.
QRectF PlanRow::gripRect() const {
    return columnsFor(QRectF(rect()), model_.length).grip;
}

QPixmap PlanRow::preview() const {
    const QFont font = textFont(TextStyle::callout, FontWeight::semibold);
    const QFontMetricsF fm(font);
    // The title gets at most 400, plus 8 on each side: one that measures 520 gives a card 416 wide
    // with the text elided to 400.
    const QSizeF size(std::min(400.0, fm.horizontalAdvance(model_.title)) + 16, fm.height() + 16);
    // toSize rounds to the nearest integer, so 116.4 would lose its fraction; the extra pixel
    // keeps the card's edge inside the pixmap.
    QPixmap pixmap = previewPixmap(size.toSize() + QSize(1, 1), this);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    p.fillPath(continuousRoundedRect(QRectF(QPointF(), size), 8), theme.color(OVColor::bgBase));
    p.setFont(font);
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(8, 8, size.width() - 16, fm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               fm.elidedText(model_.title, Qt::ElideRight, size.width() - 16));
    return pixmap;
}

bool PlanRow::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The hit area is 4 wider on each side and 8 taller above and below than the grip, which
        // makes the small symbol easier to meet.
        if (gripRect().adjusted(-4, -8, 4, 8).contains(help->pos()))
            QToolTip::showText(
                help->globalPos(),
                plainToolTip(QCoreApplication::translate("PlanTable", "Drag to move")), this);
        else
            QToolTip::hideText();
        // Reported as handled on both paths, so the base class doesn't process the tooltip event
        // as well.
        return true;
    }
    return QAbstractButton::event(event);
}

void PlanRow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QRectF r = QRectF(rect());
    // From the row's own stripe (a faint one on even rows, none on odd) to the swatch's tint.
    const QColor stripe = model_.index % 2 == 0 ? withOpacity(primaryStyle(theme), 0.03)
                                                : withOpacity(model_.fill, 0);
    // The spring can pass 1, so the value is clamped before it serves as a mix factor. On odd rows
    // both ends of the mix are the fill colour, and only the opacity changes, from 0 to 0.16.
    const QColor background =
        mixColor(stripe, withOpacity(model_.fill, 0.16), std::clamp(selected_.value(), 0.0, 1.0));
    if (background.alpha() > 0)
        p.fillPath(continuousRoundedRect(r, 10), background);

    const RowColumns c = columnsFor(r, model_.length);
    const QColor secondary = secondaryStyle(theme);
    const QFont font = textFont(TextStyle::callout);
    paintSymbol(p, c.grip.center(), u"line.3.horizontal", fontSize(font), SymbolWeight::regular,
                withOpacity(secondary, 0.6));
    const QFont digits = textFont(TextStyle::callout, FontWeight::regular, true);
    p.setFont(digits);
    p.setPen(secondary);
    p.drawText(c.time, Qt::AlignLeft | Qt::AlignVCenter, model_.start);
    paintIconDisc(p, c.disc, model_.symbol, model_.fill, model_.onFill);
    const QFont semibold = textFont(TextStyle::callout, FontWeight::semibold);
    p.setFont(semibold);
    p.setPen(primaryStyle(theme));
    p.drawText(c.title, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(semibold).elidedText(model_.title, Qt::ElideRight, c.title.width()));
    p.setFont(font);
    p.setPen(secondary);
    p.drawText(c.rule, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(font).elidedText(model_.rule, Qt::ElideRight, c.rule.width()));
    const QFont lengthFont = textFont(TextStyle::callout, FontWeight::semibold, true);
    p.setFont(lengthFont);
    p.setPen(primaryStyle(theme));
    p.drawText(c.length, Qt::AlignRight | Qt::AlignVCenter, model_.length);
}

void PlanRow::mousePressEvent(QMouseEvent *event) {
    // Noted for each press, so a press with another button can't turn into a drag.
    mayDrag_ = event->button() == Qt::LeftButton;
    pressPos_ = event->position().toPoint();
    QAbstractButton::mousePressEvent(event);
}

void PlanRow::mouseMoveEvent(QMouseEvent *event) {
    // Short moves stay with the button, so a slightly shaky click still counts. With a start
    // distance of 10, a move of 6 across and 3 down (9) is still a click, while 6 and 4 (10)
    // starts the drag.
    if (!mayDrag_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - pressPos_).manhattanLength() <
            QApplication::startDragDistance()) {
        QAbstractButton::mouseMoveEvent(event);
        return;
    }
    // Cleared before the drag runs, so one press starts at most one drag.
    mayDrag_ = false;
    // No click when the button comes up: this press became a drag.
    setDown(false);
    const QPixmap pixmap = preview();
    const QPointer<PlanRow> self(this);
    // The payload names the step by id, not by index, so it still means the same step if the order
    // changes. The row may be gone when the drag ends, hence the check of self before any member
    // is touched.
    runDrag(this, DragPayload::step(model_.id).text(), pixmap, QPoint(12, pixmap.height() / 2),
            Qt::MoveAction);
    if (!self)
        return;
    setDown(false);
}

void PlanRow::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasText() ||
        event->mimeData()->hasFormat(QString::fromLatin1(dragMimeType))) {
        // Only an accepted drag sets the target, so content of another kind shows no marker.
        event->acceptProposedAction();
        table_->setTarget(model_.index, true);
    } else {
        event->ignore();
    }
}

void PlanRow::dragMoveEvent(QDragMoveEvent *event) {
    // Needs no check of its own: Qt sends moves only to a widget that accepted the enter event.
    event->acceptProposedAction();
}

void PlanRow::dragLeaveEvent(QDragLeaveEvent *) {
    table_->setTarget(model_.index, false);
}

void PlanRow::dropEvent(QDropEvent *event) {
    // The callback may lead to setInput, which can give this row another index or remove it. So
    // the index is copied and the table held by a QPointer, and no member of the row is used after
    // the call.
    const int index = model_.index;
    const QStringList items = droppedTexts(event->mimeData());
    const QPointer<PlanTable> table(table_);
    const bool taken = table_->drop && table_->drop(items, index);
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
    // Runs whether or not the drop was taken, so a refused drop leaves no marker behind.
    if (table)
        table->setTarget(index, false);
}

// ---- The table -----------------------------------------------------------------------------

// The drop markers over the rows: a layer of the whole table, above the rows and under nothing,
// so that neither a row's edge nor the rows box cuts a marker or its glow. It takes no pointer
// and no drag: those go to the rows under it.
class PlanTable::MarkerLayer : public QWidget {
public:
    explicit MarkerLayer(PlanTable *table) : QWidget(table), table_(table) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        const Theme theme = Theme::fromPalette(palette());
        // The fading marker is painted first, so the one over the current target lies on top where
        // their glows meet.
        for (const std::optional<int> row : {table_->fadingRow_, table_->target_}) {
            if (!row)
                continue;
            const double opacity = table_->markerOpacity(*row);
            const QRectF r = table_->markerRect(*row);
            if (opacity <= 0 || r.isEmpty())
                continue;
            p.setOpacity(opacity);
            paintDropMarker(p, r, theme);
        }
    }

private:
    PlanTable *table_;
};

PlanTable::PlanTable(QWidget *parent) : SurfaceFrame(surface::Panel{}, parent) {
    setAccessibleName(tr("How it goes"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    column->addWidget(new GroupLabel(tr("How it goes"), this));
    auto *stack = new QVBoxLayout;
    stack->setSpacing(0);
    rowsBox_ = new QWidget(this);
    auto *rowsLayout = new QVBoxLayout(rowsBox_);
    rowsLayout->setContentsMargins(0, 0, 0, 0);
    rowsLayout->setSpacing(0);
    stack->addWidget(rowsBox_);
    footer_ = new SymbolLabel(QStringLiteral("flag.checkered"),
                              tr("Then the timeline ends and every app opens."),
                              textFont(TextStyle::callout), 8, this);
    auto *footerBox = new QVBoxLayout;
    footerBox->setContentsMargins(12, 12, 12, 12);
    footerBox->addWidget(footer_);
    stack->addLayout(footerBox);
    column->addLayout(stack);
    // In no layout, so its geometry is set by hand here and in resizeEvent. It covers the whole
    // table from its origin, which lets it use the rects from markerRect as they are.
    markerLayer_ = new MarkerLayer(this);
    markerLayer_->setGeometry(rect());
    markerLayer_->raise();
    // Each animation repaints just its own marker. The row is read when the value changes, so
    // target_ and fadingRow_ must be set before their animation starts.
    connect(&marker_, &AnimatedValue::changed, this, [this] { repaintMarker(target_); });
    connect(&fading_, &AnimatedValue::changed, this, [this] { repaintMarker(fadingRow_); });
    // Once the fade-out has reached 0, the row is forgotten and the layer skips it.
    connect(&fading_, &AnimatedValue::settled, this, [this] {
        if (fading_.value() <= 0)
            fadingRow_.reset();
    });
}

void PlanTable::resizeEvent(QResizeEvent *event) {
    SurfaceFrame::resizeEvent(event);
    markerLayer_->setGeometry(rect());
    markerLayer_->raise();
}

QRectF PlanTable::markerRect(int row) const {
    if (row < 0 || static_cast<std::size_t>(row) >= rows_.size())
        return {};
    const PlanRow *r = rows_[static_cast<std::size_t>(row)];
    // The rows are children of rowsBox_, so their position has to be mapped into the table's
    // coordinates.
    const QRectF at(QPointF(r->mapTo(this, QPoint(0, 0))), QSizeF(r->size()));
    return dropMarkerAbove(at, 4, 2);
}

double PlanTable::markerOpacity(int row) const {
    // The target is asked first: a row that is both target and fading shows the fade-in value.
    if (target_ == row)
        return std::clamp(marker_.value(), 0.0, 1.0);
    if (fadingRow_ == row)
        return std::clamp(fading_.value(), 0.0, 1.0);
    return 0;
}

void PlanTable::repaintMarker(std::optional<int> row) {
    if (!row)
        return;
    const QRectF r = markerRect(*row);
    // The glow reaches beyond the marker's rect, so the area grows by that reach; without it,
    // traces of the glow would stay on screen. toAlignedRect rounds outwards to cover partly
    // touched pixels.
    if (!r.isEmpty())
        markerLayer_->update(r.adjusted(-dropMarkerGlowReach, -dropMarkerGlowReach,
                                        dropMarkerGlowReach, dropMarkerGlowReach)
                                 .toAlignedRect());
}

void PlanTable::setInput(PlanInput input) {
    input_ = std::move(input);
    // A target past the new end has no row to mark: with 4 steps the slots are 0 to 3, so a target
    // of 4 is dropped.
    if (target_ && static_cast<std::size_t>(*target_) >= input_.steps.size())
        target_.reset();
    std::vector<PlanRowModel> models = makePlanRows(input_);
    auto *layout = static_cast<QVBoxLayout *>(rowsBox_->layout());
    std::vector<PlanRow *> next;
    next.reserve(models.size());
    // A working copy in which each matched row is set to null, so what remains has no step any
    // more. Rows A, B, C with new steps C, A, D keep C and A, create D and leave B to be removed.
    // The null also stops a repeated id from claiming one widget twice.
    std::vector<PlanRow *> old = rows_;
    for (PlanRowModel &m : models) {
        const auto found = std::find_if(old.begin(), old.end(),
                                        [&](PlanRow *r) { return r && r->model().id == m.id; });
        if (found != old.end()) {
            (*found)->setModel(std::move(m));
            next.push_back(*found);
            *found = nullptr;
        } else {
            auto *row = new PlanRow(this, std::move(m));
            row->setParent(rowsBox_);
            next.push_back(row);
        }
    }
    for (PlanRow *r : old)
        if (r) {
            // Disposal is deferred because the row may still be running its own handler, for
            // example when its dropEvent led here.
            layout->removeWidget(r);
            disposeLater(r);
        }
    // Put the kept rows in their new order without recreating any.
    for (PlanRow *r : next)
        layout->removeWidget(r);
    // Adding every row again in step order is what reorders the layout. A new row also needs
    // show(), since setParent leaves a widget hidden.
    for (PlanRow *r : next) {
        layout->addWidget(r);
        r->show();
    }
    // Kept in step order, because markerRect uses the slot as an index into it.
    rows_ = std::move(next);
    footer_->setContent(input_.loops ? QStringLiteral("repeat") : QStringLiteral("flag.checkered"),
                        input_.loops ? tr("Then it starts again from block 1.")
                                     : tr("Then the timeline ends and every app opens."));
}

void PlanTable::setTarget(int slot, bool on) {
    // Switching off counts only for the slot that is the target now. If row 2 is entered before
    // row 1 hears of the leave, the late call for 1 finds target 2 and changes nothing.
    std::optional<int> next = target_;
    if (on)
        next = slot;
    else if (next == slot)
        next.reset();
    if (next == target_)
        return;
    const std::optional<int> before = target_;
    // The marker fades out from the row it leaves and in over the new one (ease-out, 0.12 s).
    if (before) {
        // Only one row can fade at a time. The row that was fading loses its place here, so its
        // area is repainted to remove what is left of its marker.
        repaintMarker(fadingRow_);
        fadingRow_ = before;
        // Starts from the opacity reached so far: a marker left at 0.4 fades from 0.4 to 0 without
        // first flashing to 1.
        fading_.jumpTo(marker_.value());
        easeOrJump(fading_, 0, dropTargetSeconds);
    }
    // Set before marker_ moves, since its change handler and markerOpacity both read target_.
    target_ = next;
    marker_.jumpTo(0);
    if (next)
        easeOrJump(marker_, 1, dropTargetSeconds);
    markerLayer_->raise();
    repaintMarker(before);
    repaintMarker(next);
}

} // namespace orvane::app
