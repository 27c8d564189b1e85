/*
 * Lays steps out as a row of tiles and paints them, and turns clicks and drops into requests to an
 * owner that holds the steps. CanvasInput goes through makeCanvasLaneModel into a CanvasLaneModel,
 * which the lane keeps at rest and blends with running animations when it paints. Hit tests use
 * the resting model, so a tile in flight does not change the slot under the pointer. Drags write
 * the target slot back to the canvas, whose refresh() rebuilds the model and hands it to the same
 * lane. With no steps, the dashed area takes the lane's place as the drop target.
 */
#include "library/timelinecanvas.h"

#include "content/steptext.h"
#include "library/dragpayload.h"
#include "library/dragsource.h"
#include "library/symbollabel.h"
#include "library/timelineedits.h"
#include "theme/angles.h"
#include "theme/librarymotion.h"
#include "theme/motion.h"
#include "theme/outsidename.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/pointerfeedback.h"

#include <QApplication>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPointer>
#include <QScrollArea>
#include <QScrollBar>
#include <QToolTip>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// Shared by the fill, the outline, the focus ring and the hit test in tileAt(), so the shape that
// reacts is the shape that shows.
constexpr double tileRadius = 14;
constexpr double lanePadding = 4;
constexpr double rowSpacing = 6;
constexpr double tickHeight = 6;
constexpr double maxPreviewWidth = 160;
// The comparison is strict: a tile exactly 100 wide shows no title.
constexpr double titleMinimumWidth = 100;

QFont caption2(FontWeight weight, bool digits) {
    return textFont(TextStyle::caption2, weight, digits);
}

QFont lengthFont() {
    return Theme::font(
        FontSpec{textStyleSize(TextStyle::callout), FontWeight::bold, FontDesign::rounded, true});
}

// Rounds up so that a fractional size is not cut at its edge: 117.2 becomes 118. Negative values
// become 0.
int ceilInt(double v) {
    return static_cast<int>(std::ceil(std::max(0.0, v)));
}

} // namespace

// Pure layout: the same input and width give the same model. It also runs with no steps, and then
// holds just the end cap and the total.
CanvasLaneModel makeCanvasLaneModel(const CanvasInput &in, double laneWidth) {
    CanvasLaneModel m;
    std::vector<std::int64_t> minutes;
    minutes.reserve(in.steps.size());
    for (const RoutineStep &s : in.steps)
        minutes.push_back(s.minutes);
    // Beside the tiles the lane holds 6 of leading space, one gap before the end cap and the cap's
    // 60, which is 72 with the default gap of 6.
    const std::vector<double> widths =
        canvasTileWidths(minutes, laneWidth - 72, in.gap, in.minWidth);
    const std::vector<std::int64_t> starts = stepStartMinutes(in.steps);
    const double top = lanePadding;
    // With the default block height this is 4 + 84 + 6 = 94, which leaves 24 of the 118 high lane
    // for the ruler.
    m.rulerTop = top + in.blockHeight + rowSpacing;
    double x = laneLeading;
    m.tiles.reserve(in.steps.size());
    for (std::size_t k = 0; k < in.steps.size(); ++k) {
        const RoutineStep &step = in.steps[k];
        const OVPalette::Swatch swatch = StepText::swatch(step, in.profiles);
        CanvasTile t;
        t.id = step.id;
        t.rect = QRectF(x, top, widths[k], in.blockHeight);
        t.fill = Theme::color(swatch.fill);
        t.onFill = Theme::color(swatch.onFill);
        t.symbol = stepSymbol(step);
        const QString title = StepText::title(step, in.profiles);
        // A narrow tile drops its title from the drawing, while the tooltip and the accessible
        // name below still carry it.
        t.title = widths[k] > titleMinimumWidth ? title : QString();
        t.length = stepLengthText(step);
        t.number = QString::number(k + 1);
        t.tooltip = QCoreApplication::translate("TimelineCanvas", "%1. %2 · %3")
                        .arg(t.number, nameInSentence(title, toolTipRoom()), t.length);
        t.accessibleName = QCoreApplication::translate("TimelineCanvas", "Block %1: %2, %3")
                               .arg(t.number, nameInSentence(title), t.length);
        // The sign is tested before the cast, so -1 or an index past the end selects no tile.
        t.selected = in.selected >= 0 && static_cast<std::size_t>(in.selected) == k;
        m.tiles.push_back(t);
        m.marks.push_back({x, clockMinutes(starts[k]), true});
        // The gap is added after the last tile too, so the end cap starts one gap behind it.
        x += widths[k] + in.gap;
    }
    m.endCap = QRectF(x, top, laneEndCapWidth, in.blockHeight);
    m.endSymbol = in.loops ? QStringLiteral("arrow.uturn.backward.circle.fill")
                           : QStringLiteral("flag.checkered");
    m.endText = in.loops ? QCoreApplication::translate("TimelineCanvas", "Back to 1")
                         : QCoreApplication::translate("TimelineCanvas", "End");
    // The last entry is the total. It is read even when there are no steps, so stepStartMinutes
    // must return at least one entry.
    m.marks.push_back({x, clockMinutes(starts.back()), false});
    // The lane fills the given width, or grows past it when the tiles need more; that surplus is
    // what makes the scroll area scroll.
    m.size = QSizeF(std::max(laneWidth, x + laneEndCapWidth), in.blockHeight + laneHeightExtra);
    // A target equal to the number of steps is valid: it is the slot before the end cap.
    if (in.target && *in.target >= 0 && static_cast<std::size_t>(*in.target) <= in.steps.size()) {
        const std::size_t slot = static_cast<std::size_t>(*in.target);
        const double left = slot < m.tiles.size() ? m.tiles[slot].rect.left() : m.endCap.left();
        // Centres a 4 wide bar in the gap before the slot. For slot 0 the tile starts at 6, so
        // with a gap of 6 the bar runs from 1 to 5.
        m.marker = QRectF(left - in.gap / 2 - 2, top, 4, in.blockHeight);
    }
    return m;
}

// Looks at x alone and takes the first tile whose right edge lies beyond it. With tiles at 6 to
// 106 and 112 to 212, x = 108 gives slot 1 and x = 212 gives slot 2, the end.
int canvasSlotAt(const CanvasLaneModel &m, QPointF point) {
    for (std::size_t k = 0; k < m.tiles.size(); ++k)
        if (point.x() < m.tiles[k].rect.right())
            return static_cast<int>(k);
    return static_cast<int>(m.tiles.size());
}

// Tries the full size first, then smaller ones, and cuts the text only when the smallest size is
// still too wide. The returned font and text belong together and must be drawn as a pair.
FittedLength fitTileLength(const QString &length, double width) {
    FittedLength fitted{lengthFont(), length};
    const auto fits = [&](const QFont &f) {
        return QFontMetricsF(f).horizontalAdvance(length) <= width;
    };
    if (fits(fitted.font))
        return fitted;
    // The theme sizes its fonts in whole pixels: step down one pixel at a time, never below
    // 0.7 of the full size.
    const int full = fitted.font.pixelSize();
    // Rounded up to stay at or above 0.7: a full size of 16 gives 11.2, so 12 is the last size
    // tried. The tiny subtraction keeps rounding error in a whole product from adding a pixel.
    const int least = static_cast<int>(std::ceil(0.7 * full - 1e-9));
    for (int size = full - 1; size >= least; --size) {
        fitted.font.setPixelSize(size);
        if (fits(fitted.font))
            return fitted;
    }
    // Here the font has the last size that was tried, so the cut text is measured with the font it
    // is drawn in.
    fitted.text = QFontMetricsF(fitted.font).elidedText(length, Qt::ElideRight, width);
    return fitted;
}

// Draws from back to front: shadow, fill, outline, then the content. The lane and the drag preview
// both use it, and the painter's state is restored at the end.
void paintCanvasTile(QPainter &p, const CanvasTile &t, const Theme &theme) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF r = t.rect;
    // A value set by a running selection change wins over the plain flag. The clamp keeps an
    // overshooting spring from giving opacities outside their range.
    const double chosen = std::clamp(t.selectionShown.value_or(t.selected ? 1.0 : 0.0), 0.0, 1.0);
    if (chosen > 0)
        ShadowCache::shared().paintRoundedRect(p, r, tileRadius, withOpacity(t.fill, 0.5 * chosen),
                                               10, QPointF(0, 4));
    // The fill grows from 0.82 opaque when not selected to 1 when selected; halfway through a
    // change it is 0.91.
    p.fillPath(continuousRoundedRect(r, tileRadius), withOpacity(t.fill, 0.82 + 0.18 * chosen));
    if (chosen > 0) {
        // The path is inset by 1.25, half the pen's width, so the whole outline stays inside the
        // tile.
        QPen pen(withOpacity(primaryStyle(theme), chosen), 2.5);
        p.strokePath(insetContinuousRoundedRect(r, tileRadius, 1.25), pen);
    }
    const QRectF content = r.adjusted(10, 10, -10, -10);
    // The icon on its faint disc, then the title beside it.
    const QRectF disc(content.left(), content.top(), 24, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(withOpacity(t.onFill, 0.18));
    p.drawEllipse(disc);
    paintSymbol(p, disc.center(), t.symbol, 12, SymbolWeight::bold, t.onFill);
    // The number in the top-trailing corner.
    const QFont numberFont = caption2(FontWeight::bold, true);
    const QFontMetricsF nfm(numberFont);
    const double numberWidth = nfm.horizontalAdvance(t.number);
    p.setFont(numberFont);
    p.setPen(withOpacity(t.onFill, 0.8));
    p.drawText(QRectF(r.right() - 8 - numberWidth, r.top() + 8, numberWidth, nfm.height()),
               Qt::AlignRight | Qt::AlignTop, t.number);
    if (!t.title.isEmpty()) {
        const QFont titleFont = textFont(TextStyle::callout, FontWeight::semibold);
        const QFontMetricsF tfm(titleFont);
        const double left = disc.right() + 6;
        // The title ends 4 before the number. In a tile 120 wide with a number 7 wide it runs from
        // 40 to 101, so 61 is left for it before it is cut.
        const double right = r.right() - 8 - numberWidth - 4;
        p.setFont(titleFont);
        p.setPen(t.onFill);
        p.drawText(QRectF(left, disc.top(), std::max(0.0, right - left), disc.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   tfm.elidedText(t.title, Qt::ElideRight, std::max(0.0, right - left)));
    }
    // The length at the foot.
    const double avail = std::max(0.0, content.width());
    const FittedLength length = fitTileLength(t.length, avail);
    const QFontMetricsF lfm(length.font);
    p.setFont(length.font);
    p.setPen(t.onFill);
    p.drawText(QRectF(content.left(), content.bottom() - lfm.height(), avail, lfm.height()),
               Qt::AlignLeft | Qt::AlignBottom, length.text);
    p.restore();
}

void paintCanvasLane(QPainter &p, const CanvasLaneModel &m, const Theme &theme,
                     const QRectF &clip) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // The selected tile's shadow reaches 14 points past it.
    const QRectF reach = clip.adjusted(-16, -16, 16, 16);
    for (const CanvasTile &t : m.tiles)
        if (t.rect.intersects(reach))
            paintCanvasTile(p, t, theme);
    const QColor secondary = secondaryStyle(theme);
    // The end cap: its symbol over its word.
    const QFont capFont = caption2(FontWeight::semibold, false);
    const QFontMetricsF cfm(capFont);
    const double symbolSize = textStyleSize(TextStyle::title3);
    // The symbol, a space of 4 and the line of text are centred in the cap as one block, so y0 is
    // the top of the symbol.
    const double block = symbolSize + 4 + cfm.height();
    const double y0 = m.endCap.center().y() - block / 2;
    paintSymbol(p, QPointF(m.endCap.center().x(), y0 + symbolSize / 2), m.endSymbol, symbolSize,
                SymbolWeight::regular, secondary);
    p.setFont(capFont);
    p.setPen(secondary);
    p.drawText(QRectF(m.endCap.left(), y0 + symbolSize + 4, m.endCap.width(), cfm.height()),
               Qt::AlignHCenter | Qt::AlignTop,
               cfm.elidedText(m.endText, Qt::ElideRight, m.endCap.width()));
    // The ruler: a tick and a start time under each tile's leading edge, the total last.
    const QFont markFont = caption2(FontWeight::regular, true);
    const QFontMetricsF mfm(markFont);
    p.setFont(markFont);
    for (const RulerMark &mark : m.marks) {
        // A mark's text runs to the right from x, so one that starts left of the view may still
        // reach into it; 80 is the width allowed for that.
        if (mark.x > reach.right() || mark.x + 80 < reach.left())
            continue;
        // A mark without a tick starts its text at the top of the ruler, 8 higher than the marks
        // with one.
        double textTop = m.rulerTop;
        if (mark.tick) {
            p.fillRect(QRectF(mark.x, m.rulerTop, 1, tickHeight), withOpacity(secondary, 0.4));
            textTop += tickHeight + 2;
        }
        p.setPen(secondary);
        // Drawing at a point places the baseline there, so the ascent is added to put the top of
        // the text at textTop.
        p.drawText(QPointF(mark.x, textTop + mfm.ascent()), mark.text);
    }
    // Drawn at the painter's current opacity. A caller that fades the marker passes a model
    // without one and draws it itself, as CanvasLane::paintEvent does.
    if (m.marker)
        paintDropMarker(p, *m.marker, theme);
    p.restore();
}

namespace {

constexpr double highlightSeconds = dropTargetSeconds;
constexpr double emptyHighlightSeconds = 0.15;

// Moves position and size together: an x going from 6 to 118 is at 34 when t is 0.25.
QRectF lerp(const QRectF &a, const QRectF &b, double t) {
    return QRectF(a.x() + (b.x() - a.x()) * t, a.y() + (b.y() - a.y()) * t,
                  a.width() + (b.width() - a.width()) * t,
                  a.height() + (b.height() - a.height()) * t);
}

} // namespace

// ---- The canvas ----------------------------------------------------------------------------

TimelineCanvas::TimelineCanvas(QWidget *parent) : SurfaceFrame(surface::Panel{}, parent) {
    setAccessibleName(QCoreApplication::translate("TimelineCanvas", "Timeline"));
    auto *column = new QVBoxLayout(this);
    column->setSpacing(12);
    auto *caption = new QHBoxLayout;
    caption->setSpacing(8);
    caption->addWidget(
        new GroupLabel(QCoreApplication::translate("TimelineCanvas", "Timeline"), this));
    caption->addStretch(1);
    hint_ = new SymbolLabel(
        QStringLiteral("hand.draw"),
        QCoreApplication::translate("TimelineCanvas",
                                    "Drag blocks to change the order. Click one to edit it."),
        textFont(TextStyle::caption), 4, this);
    caption->addWidget(hint_);
    column->addLayout(caption);

    empty_ = new CanvasEmpty(this);
    column->addWidget(empty_);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The lane sets its own size in setModel(), so it can be wider than the viewport and scroll.
    scroll_->setWidgetResizable(false);
    scroll_->viewport()->setAutoFillBackground(false);
    scroll_->setAutoFillBackground(false);
    lane_ = new CanvasLane(this);
    scroll_->setWidget(lane_);
    // Must follow setWidget(), which turns the background fill on for the widget it is given.
    lane_->setAutoFillBackground(false); // the panel shows through
    // The tile widths depend on the viewport's width, so its resizes have to lay the lane out
    // again.
    scroll_->viewport()->installEventFilter(this);
    column->addWidget(scroll_);
    refresh();
}

// The target belongs to the drag and not to the caller, so the one in the new input is
// overwritten. It is dropped when the slot is gone: target 3 stays with three steps and is cleared
// with two.
void TimelineCanvas::setInput(CanvasInput input) {
    input.target = input_.target;
    if (input.target && static_cast<std::size_t>(*input.target) > input.steps.size())
        input.target.reset();
    input_ = std::move(input);
    refresh();
}

// Takes the room for the tiles alone, while makeCanvasLaneModel first takes 72 off the lane's
// width.
std::vector<double> TimelineCanvas::layout(double width) const {
    std::vector<std::int64_t> minutes;
    for (const RoutineStep &s : input_.steps)
        minutes.push_back(s.minutes);
    return canvasTileWidths(minutes, width, input_.gap, input_.minWidth);
}

void TimelineCanvas::setTarget(int slot, bool on) {
    std::optional<int> next = input_.target;
    if (on)
        next = slot;
    else if (next == slot)
        next.reset();
    // Repeated drag moves over one slot, or a late leave of a slot that is no longer the target,
    // end here without a new layout.
    if (next == input_.target)
        return;
    input_.target = next;
    refresh();
}

QWidget *TimelineCanvas::dropWidget() const {
    if (input_.steps.empty())
        return empty_;
    return lane_;
}

// The point is in the coordinates of dropWidget(). A slot outside the tiles gives the middle of
// the end cap.
QPoint TimelineCanvas::slotPoint(int slot) const {
    if (input_.steps.empty())
        return empty_->rect().center();
    const CanvasLaneModel &m = lane_->model();
    const QRectF r = slot >= 0 && static_cast<std::size_t>(slot) < m.tiles.size()
                         ? m.tiles[static_cast<std::size_t>(slot)].rect
                         : m.endCap;
    return r.center().toPoint();
}

bool TimelineCanvas::eventFilter(QObject *watched, QEvent *event) {
    if (watched == scroll_->viewport() && event->type() == QEvent::Resize)
        refresh();
    return SurfaceFrame::eventFilter(watched, event);
}

// The one place where input becomes display; each change of steps, target or width goes through
// it. It runs with no steps too, so the lane's old tiles and their buttons go away.
void TimelineCanvas::refresh() {
    const bool empty = input_.steps.empty();
    hint_->setVisible(!empty);
    empty_->setVisible(empty);
    scroll_->setVisible(!empty);
    empty_->sync();
    const double width = std::max(0, scroll_->viewport()->width());
    lane_->setModel(makeCanvasLaneModel(input_, width));
    const int laneHeight = ceilInt(input_.blockHeight + laneHeightExtra);
    // Read after setModel(), which resizes the lane. A lane wider than the viewport gets extra
    // height for the scroll bar, so that the bar does not cover the ruler.
    const int bar = lane_->width() > scroll_->viewport()->width()
                        ? scroll_->horizontalScrollBar()->sizeHint().height()
                        : 0;
    scroll_->setFixedHeight(laneHeight + bar);
}

// ---- The lane ------------------------------------------------------------------------------

CanvasLane::CanvasLane(TimelineCanvas *canvas) : QWidget(nullptr), canvas_(canvas) {
    setAcceptDrops(true);
    setMouseTracking(false);
    setAccessibleName(QCoreApplication::translate("TimelineCanvas", "Timeline"));
    connect(&move_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    connect(&highlight_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    connect(&select_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    endCapHit_ = new HitArea(this);
    // The button is there for accessibility; pointer events pass through it to the lane.
    endCapHit_->setAttribute(Qt::WA_TransparentForMouseEvents);
    endCapHit_->setFocusPolicy(Qt::NoFocus);
}

// Takes over a new layout. The old and new models are compared before model_ is replaced, because
// the animations start from what shows now; the buttons follow once the new model is in place.
void CanvasLane::setModel(CanvasLaneModel model) {
    const bool sameSize = model.size == model_.size;
    // Tiles that stay move from where they show now to their new places with a spring; under
    // reduced motion they go there at once.
    bool moved = false;
    if (!Motion::reduceMotion()) {
        // Taken before anything changes, so a tile still on its way starts again from where it is
        // seen and does not jump.
        const CanvasLaneModel shown = shownModel();
        std::unordered_map<Uuid, QRectF> from;
        for (const CanvasTile &t : shown.tiles)
            from.emplace(t.id, t.rect);
        for (const CanvasTile &t : model.tiles) {
            const auto f = from.find(t.id);
            if (f != from.end() && f->second != t.rect)
                moved = true;
        }
        // Replaced only when a tile moves. A step that is new has no entry here and appears at its
        // final place at once.
        if (moved)
            from_ = std::move(from);
    }
    // The marker fades in over a new slot and out when the drag leaves.
    if (model.marker && (!model_.marker || !highlight_.target())) {
        // A drag going from one slot to the next also comes here: track() clears the old slot
        // first, so the model before this one had no marker.
        highlight_.jumpTo(0);
        highlight_.animateTo(1, highlightSeconds, Motion::easeOut());
    } else if (!model.marker && model_.marker) {
        // The new model no longer knows where the marker was, so its place is kept for
        // shownModel() to draw while it fades.
        lastMarker_ = model_.marker;
        highlight_.animateTo(0, highlightSeconds, Motion::easeOut());
    }
    // The selection moves from tile to tile with the library's spring, as the tiles slide.
    const auto selectedId = [](const CanvasLaneModel &m) -> std::optional<Uuid> {
        for (const CanvasTile &t : m.tiles)
            if (t.selected)
                return t.id;
        return std::nullopt;
    };
    // Compared by step id and not by index, so a selected tile that is only reordered starts no
    // selection change.
    const std::optional<Uuid> selectedBefore = selectedId(model_);
    const std::optional<Uuid> selectedNow = selectedId(model);
    if (selectedBefore != selectedNow && !model_.tiles.empty() && !Motion::reduceMotion()) {
        selectFrom_ = selectedBefore;
        selectTo_ = selectedNow;
        select_.jumpTo(0);
        select_.springTo<librarySpring>(1);
    } else if (selectedBefore != selectedNow) {
        // With reduced motion, or when there were no tiles before, the selection shows at once.
        select_.jumpTo(1);
    }
    model_ = std::move(model);
    if (moved) {
        move_.jumpTo(0);
        move_.springTo<librarySpring>(1);
    }
    // One accessible child per tile, reused by index: the lane and its children outlive every
    // change, also one made by a drop while a drag from here is still running.
    while (hits_.size() > model_.tiles.size()) {
        HitArea *h = hits_.back();
        hits_.pop_back();
        // Hidden right away but deleted later, so the button stays valid if this call came from
        // one of its own signals.
        h->hide();
        h->deleteLater();
    }
    while (hits_.size() < model_.tiles.size()) {
        auto *h = new HitArea(this);
        // Presses and drags must reach the lane, which does its own hit testing; the button's
        // click then comes from the keyboard or an accessibility tool.
        h->setAttribute(Qt::WA_TransparentForMouseEvents);
        h->setCheckable(true);
        // Reached with Tab, chosen with Space: the lane draws its focus ring.
        connect(&h->feedback(), &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
        // Safe to capture because buttons are added and removed at the end only, so button k
        // stands for tile k for as long as it lives.
        const int index = static_cast<int>(hits_.size());
        connect(h, &QAbstractButton::clicked, this,
                [this, index] { emit canvas_->selectRequested(index); });
        hits_.push_back(h);
        // A child created after its parent is visible stays hidden until it is shown.
        h->show();
    }
    for (std::size_t k = 0; k < hits_.size(); ++k) {
        const CanvasTile &t = model_.tiles[k];
        // Buttons go straight to the resting place while the painted tile slides there. The
        // aligned rectangle covers fractional edges in full.
        hits_[k]->setGeometry(t.rect.toAlignedRect());
        hits_[k]->setAccessibleName(t.accessibleName);
        // A checkable button toggles itself when clicked; this brings it back in line with the
        // model's selection.
        hits_[k]->setChecked(t.selected);
    }
    endCapHit_->setGeometry(model_.endCap.toAlignedRect());
    endCapHit_->setAccessibleName(model_.endText);
    if (!sameSize || size() != model_.size.toSize())
        resize(ceilInt(model_.size.width()), ceilInt(model_.size.height()));
    update();
}

QSize CanvasLane::sizeHint() const {
    // Rounded as in setModel(), so a lane 500.3 wide asks for 501.
    return QSize(ceilInt(model_.size.width()), ceilInt(model_.size.height()));
}

QPixmap CanvasLane::tilePreview(int index) const {
    if (index < 0 || static_cast<std::size_t>(index) >= model_.tiles.size())
        return {};
    // A copy is narrowed and marked as selected; the lane's own tile stays as it is. An index out
    // of range has already returned a null pixmap.
    CanvasTile t = model_.tiles[static_cast<std::size_t>(index)];
    // A tile 240 wide is drawn at 160, in a pixmap 188 wide with the 14 of room on both sides.
    const double w = std::min(maxPreviewWidth, t.rect.width());
    const double pad = 14; // room for the selected tile's shadow
    t.rect = QRectF(pad, pad, w, t.rect.height());
    t.selected = true;
    if (w <= titleMinimumWidth)
        t.title.clear();
    QPixmap pixmap =
        previewPixmap(QSize(ceilInt(w + 2 * pad), ceilInt(t.rect.height() + 2 * pad)), this);
    QPainter p(&pixmap);
    paintCanvasTile(p, t, Theme::fromPalette(palette()));
    return pixmap;
}

bool CanvasLane::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const int k = tileAt(help->pos());
        if (k >= 0) {
            // The tile's rectangle goes along so that Qt hides the tip once the pointer leaves
            // that tile.
            QToolTip::showText(help->globalPos(),
                               plainToolTip(model_.tiles[static_cast<std::size_t>(k)].tooltip),
                               this, model_.tiles[static_cast<std::size_t>(k)].rect.toRect());
        } else {
            QToolTip::hideText();
            event->ignore();
        }
        return true;
    }
    return QWidget::event(event);
}

// Starts from the resting model and changes only what is in motion. Both painting and the start of
// the next animation read it, so they agree on what is visible.
CanvasLaneModel CanvasLane::shownModel() const {
    CanvasLaneModel shown = model_;
    const double t = move_.value();
    if (t < 1 && !from_.empty())
        for (CanvasTile &tile : shown.tiles)
            if (const auto f = from_.find(tile.id); f != from_.end())
                tile.rect = lerp(f->second, tile.rect, t);
    // A current marker wins; the remembered one is used only while it fades out.
    if (!shown.marker && lastMarker_ && highlight_.value() > 0)
        shown.marker = lastMarker_;
    // The new tile already has its selected flag set, so both ends need a value of their own
    // during the change: at v = 0.3 the old tile shows 0.7 and the new one 0.3.
    if (select_.isAnimating()) {
        const double v = select_.value();
        for (CanvasTile &tile : shown.tiles) {
            if (selectFrom_ && tile.id == *selectFrom_)
                tile.selectionShown = 1 - v;
            else if (selectTo_ && tile.id == *selectTo_)
                tile.selectionShown = v;
        }
    }
    return shown;
}

void CanvasLane::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    const CanvasLaneModel shown = shownModel();
    const Theme theme = Theme::fromPalette(palette());
    // The marker is taken out of the body and drawn last at its own opacity, above the tiles and
    // the focus rings.
    CanvasLaneModel body = shown;
    body.marker.reset();
    paintCanvasLane(p, body, theme, QRectF(event->rect()));
    for (std::size_t k = 0; k < hits_.size() && k < shown.tiles.size(); ++k)
        if (hits_[k]->feedback().showsFocus())
            paintFocusRing(p, shown.tiles[k].rect, tileRadius, theme.color(OVColor::focus));
    if (shown.marker) {
        p.setOpacity(highlight_.value());
        paintDropMarker(p, *shown.marker, theme);
        p.setOpacity(1);
    }
}

// Tests the rounded shape, so corners and gaps give -1, unlike canvasSlotAt, which finds a slot
// for every point.
int CanvasLane::tileAt(QPointF point) const {
    for (std::size_t k = 0; k < model_.tiles.size(); ++k)
        if (continuousRoundedRect(model_.tiles[k].rect, tileRadius).contains(point))
            return static_cast<int>(k);
    return -1;
}

void CanvasLane::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(event);
        return;
    }
    // A press only remembers the tile: a move far enough makes it a drag, a release on the same
    // tile makes it a selection.
    pressedTile_ = tileAt(event->position());
    pressPos_ = event->position().toPoint();
}

void CanvasLane::mouseMoveEvent(QMouseEvent *event) {
    if (pressedTile_ < 0 || !(event->buttons() & Qt::LeftButton))
        return;
    if ((event->position().toPoint() - pressPos_).manhattanLength() <
        QApplication::startDragDistance())
        return;
    const int index = pressedTile_;
    // Cleared before the drag starts, so this press starts no second drag and its release selects
    // nothing.
    pressedTile_ = -1;
    const auto &steps = canvas_->input().steps;
    if (static_cast<std::size_t>(index) >= steps.size())
        return;
    const QString text = DragPayload::step(steps[static_cast<std::size_t>(index)].id).text();
    const QPixmap preview = tilePreview(index);
    const QRectF tile = model_.tiles[static_cast<std::size_t>(index)].rect;
    // The preview has 14 of padding, so the tile's corner lies at (14, 14) in it. A press at (50,
    // 30) on a tile at (6, 4) gives (58, 40). The clamp below matters for wide tiles, whose
    // preview is narrower than the tile.
    const QPoint hot = (pressPos_ - tile.topLeft().toPoint() + QPoint(14, 14));
    // The lane may be gone when the drag returns, so no member is touched after it until this
    // pointer has been checked.
    const QPointer<CanvasLane> self(this);
    runDrag(this, text, preview,
            QPoint(std::clamp(hot.x(), 0, preview.width()), std::clamp(hot.y(), 0, 200)),
            Qt::MoveAction);
    if (!self)
        return;
    pressedTile_ = -1;
}

void CanvasLane::mouseReleaseEvent(QMouseEvent *event) {
    const int pressed = pressedTile_;
    pressedTile_ = -1;
    if (event->button() != Qt::LeftButton || pressed < 0)
        return;
    if (tileAt(event->position()) == pressed)
        emit canvas_->selectRequested(pressed);
}

// The old slot is cleared before the new one is set, each with its own refresh. The early return
// spares both while the drag stays within one slot.
void CanvasLane::track(int slot) {
    const std::optional<int> current = canvas_->target();
    if (current == slot)
        return;
    if (current)
        canvas_->setTarget(*current, false);
    canvas_->setTarget(slot, true);
}

void CanvasLane::dragEnterEvent(QDragEnterEvent *event) {
    // Any text is welcome while it hovers, so the slot lights up; the drop decides.
    if (event->mimeData()->hasText() ||
        event->mimeData()->hasFormat(QString::fromLatin1(dragMimeType))) {
        event->acceptProposedAction();
        track(canvasSlotAt(model_, event->position()));
    } else {
        event->ignore();
    }
}

// No check of the data is needed: Qt sends moves only after the enter event was accepted.
void CanvasLane::dragMoveEvent(QDragMoveEvent *event) {
    event->acceptProposedAction();
    track(canvasSlotAt(model_, event->position()));
}

void CanvasLane::dragLeaveEvent(QDragLeaveEvent *) {
    if (const std::optional<int> current = canvas_->target())
        canvas_->setTarget(*current, false);
}

void CanvasLane::dropEvent(QDropEvent *event) {
    // Found before the drop runs, because a taken drop can change the steps and with them the
    // model.
    const int slot = canvasSlotAt(model_, event->position());
    const QStringList items = droppedTexts(event->mimeData());
    // The drop callback is the owner's code and could destroy the canvas, so the highlight is
    // cleared through this guarded pointer and not through a member.
    const QPointer<TimelineCanvas> canvas(canvas_);
    // With no callback set, the drop is refused.
    const bool taken = canvas_->drop && canvas_->drop(items, slot);
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
    // Qt sends no leave after a drop.
    if (canvas)
        canvas->setTarget(slot, false);
}

// ---- The empty state -----------------------------------------------------------------------

CanvasEmpty::CanvasEmpty(TimelineCanvas *canvas) : QWidget(canvas), canvas_(canvas) {
    setAcceptDrops(true);
    setAccessibleName(QCoreApplication::translate(
        "TimelineCanvas", "Empty. Drag your blocks here, or click them below."));
    // The height stays at the size hint, 84 + 20 = 104 by default, while the width follows the
    // canvas.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    connect(&highlight_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

QSize CanvasEmpty::sizeHint() const {
    return QSize(300, ceilInt(canvas_->input().blockHeight + 20));
}

QSize CanvasEmpty::minimumSizeHint() const {
    return QSize(100, ceilInt(canvas_->input().blockHeight + 20));
}

CanvasEmptyLook canvasEmptyLook(double on, const Theme &theme) {
    const double a = std::clamp(on, 0.0, 1.0);
    const QColor focus = theme.color(OVColor::focus);
    const QColor secondary = secondaryStyle(theme);
    return {withOpacity(focus, 0.08 * a), mixColor(withOpacity(secondary, 0.4), focus, a),
            1.2 + (2 - 1.2) * a, mixColor(secondary, focus, a)};
}

// Called by the canvas's refresh(), also while steps exist and this widget is hidden. Slot 0 is
// the only one this area stands for.
void CanvasEmpty::sync() {
    easeOrJump(highlight_, canvas_->target() == 0 ? 1.0 : 0.0, emptyHighlightSeconds, isVisible());
    update();
}

void CanvasEmpty::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const CanvasEmptyLook look = canvasEmptyLook(highlight_.value(), theme);
    const QRectF r = QRectF(rect());
    if (look.fill.alpha() > 0)
        p.fillPath(continuousRoundedRect(r, tileRadius), look.fill);
    const double lineWidth = look.lineWidth;
    QPen pen(look.stroke, lineWidth);
    // Qt measures dashes in pen widths, so the pattern is made anew for the current width as the
    // line eases from 1.2 to 2.
    pen.setDashPattern(dashPattern({5, 4}, lineWidth));
    pen.setCapStyle(Qt::FlatCap);
    pen.setJoinStyle(Qt::MiterJoin);
    pen.setMiterLimit(10);
    // Inset by half the current width, so the line stays inside the widget at each stage of the
    // highlight.
    p.strokePath(insetContinuousRoundedRect(r, tileRadius, lineWidth / 2), pen);

    const QColor color = look.ink;
    const double symbolSize = textStyleSize(TextStyle::title2);
    const QFont font = textFont(TextStyle::callout);
    const QFontMetricsF fm(font);
    const double block = symbolSize + 6 + fm.height();
    const double y0 = r.center().y() - block / 2;
    paintSymbol(p, QPointF(r.center().x(), y0 + symbolSize / 2), u"arrow.down.circle", symbolSize,
                SymbolWeight::regular, color);
    p.setFont(font);
    p.setPen(color);
    const QString text = QCoreApplication::translate(
        "TimelineCanvas", "Empty. Drag your blocks here, or click them below.");
    p.drawText(QRectF(r.left() + 8, y0 + symbolSize + 6, r.width() - 16, fm.height()),
               Qt::AlignHCenter | Qt::AlignTop,
               fm.elidedText(text, Qt::ElideRight, r.width() - 16));
}

void CanvasEmpty::dragEnterEvent(QDragEnterEvent *event) {
    if (event->mimeData()->hasText() ||
        event->mimeData()->hasFormat(QString::fromLatin1(dragMimeType))) {
        event->acceptProposedAction();
        canvas_->setTarget(0, true);
    } else {
        event->ignore();
    }
}

void CanvasEmpty::dragLeaveEvent(QDragLeaveEvent *) {
    canvas_->setTarget(0, false);
}

// Passes slot 0 whatever the position. As in the lane, the canvas is guarded across the callback,
// and the target is cleared here because no leave event follows.
void CanvasEmpty::dropEvent(QDropEvent *event) {
    const QStringList items = droppedTexts(event->mimeData());
    const QPointer<TimelineCanvas> canvas(canvas_);
    const bool taken = canvas_->drop && canvas_->drop(items, 0);
    if (taken)
        event->acceptProposedAction();
    else
        event->ignore();
    if (canvas)
        canvas->setTarget(0, false);
}

} // namespace orvane::app
