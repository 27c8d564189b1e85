/*
 * Lays out a routine's steps as a strip of capsules, paints them and makes them selectable. The
 * input becomes texts, then a model with exact geometry, then a drawn model with rounded progress;
 * the painting functions read only the model and the amounts passed to them. The widget lays an
 * invisible HitArea over each segment for clicks, focus and accessibility, and feeds the buttons'
 * hover, press and focus back into the painting. The current segment's glow goes on a sibling
 * underlay when there is a parent. setInput() and relayout() skip work when nothing visible has
 * changed, as progress may be updated often.
 */
#include "widgets/routinetimeline.h"

#include "content/countnumber.h"
#include "content/steptext.h"
#include "theme/digitcells.h"
#include "theme/outsidename.h"
#include "theme/pixelsteps.h"
#include "theme/shadow.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/pointerfeedback.h"
#include "widgets/siblingunderlay.h"
#include "widgets/timelinelayout.h"

#include <orvane/util/numeric.h>

#include <QCoreApplication>
#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>

#include <cmath>

namespace orvane::app {

namespace {

constexpr double contentSpacing = 3;
constexpr double symbolSize = 10;

struct DefaultSymbol {
    QString operator()(const stepkind::Focus &) const { return QStringLiteral("laptopcomputer"); }
    QString operator()(const stepkind::MoveBreak &) const { return QStringLiteral("figure.walk"); }
    QString operator()(const stepkind::FreeBreak &) const {
        return QStringLiteral("cup.and.saucer.fill");
    }
};

QString stepSymbol(const RoutineStep &step) {
    // A missing symbol and an empty one both fall back to the default for the step's kind.
    if (step.symbol && !step.symbol->empty())
        return QString::fromStdString(*step.symbol);
    return std::visit(DefaultSymbol{}, step.kind);
}

QFont minutesFont() {
    return textFont(TextStyle::caption, FontWeight::semibold, true);
}

// Turns NaN, infinite and negative lengths into the fallback, so they cannot spread through the
// geometry.
double finiteOr(double v, double fallback) {
    return std::isfinite(v) && v >= 0 ? v : fallback;
}

} // namespace

std::vector<TimelineSegmentTexts> routineTimelineTexts(const RoutineTimelineInput &in) {
    // A running routine is read-only whatever the caller asks; the model, the text cache and the
    // click handler apply the same rule.
    const bool selectable = in.selectable && !in.isRunning;
    std::vector<TimelineSegmentTexts> texts;
    texts.reserve(in.steps.size());
    for (std::size_t i = 0; i < in.steps.size(); ++i) {
        const RoutineStep &step = in.steps[i];
        const int index = static_cast<int>(i);
        // Lengths below 0 from a damaged file read 0, like their weight in the layout.
        const std::int64_t shownMinutes = std::max<std::int64_t>(step.minutes, 0);
        const QString stepTitle = StepText::title(step, in.profiles);
        const QString title = nameInSentence(stepTitle);
        TimelineSegmentTexts t;
        t.tooltip =
            QCoreApplication::translate("RoutineTimeline", "%1 · %2 min")
                .arg(nameInSentence(stepTitle, toolTipRoom()), QString::number(shownMinutes));
        const QString position = QString::number(index + 1);
        if (selectable) {
            // Passing both values to one arg() call replaces the places in a single pass, so a
            // title that itself contains "%1" is left as typed. The other branch relies on this
            // too.
            t.accessibleName =
                QCoreApplication::translate("RoutineTimeline", "Block %1: %2, %n minutes", nullptr,
                                            shownCount(shownMinutes))
                    .arg(position, title);
        } else {
            // ", now" marks the current block; it is inserted as it stands.
            t.accessibleName =
                QCoreApplication::translate("RoutineTimeline", "Block %1: %2, %n minutes%3",
                                            nullptr, shownCount(shownMinutes))
                    .arg(position, title,
                         index == in.current ? QStringLiteral(", now") : QString());
        }
        texts.push_back(std::move(t));
    }
    return texts;
}

// Makes the texts afresh on each call; the widget uses the overload below with its cached ones.
RoutineTimelineModel makeRoutineTimelineModel(const RoutineTimelineInput &in, double width) {
    return makeRoutineTimelineModel(in, width, routineTimelineTexts(in));
}

RoutineTimelineModel makeRoutineTimelineModel(const RoutineTimelineInput &in, double width,
                                              const std::vector<TimelineSegmentTexts> &texts) {
    RoutineTimelineModel m;
    m.height = finiteOr(in.height, 0);
    m.markerSpace = finiteOr(in.markerSpace, 0);
    const double gap = finiteOr(in.gap, 0);
    m.selectable = in.selectable && !in.isRunning;

    std::vector<std::int64_t> minutes;
    minutes.reserve(in.steps.size());
    for (const RoutineStep &s : in.steps)
        minutes.push_back(s.minutes);
    const std::vector<double> widths = timelineSegmentWidths(minutes, width, gap);
    // Progress is brought into the unit range before both the elapsed width and the marker use it,
    // so neither can run outside its segment through a bad fraction.
    const double progress = clampUnit(in.progress);
    const bool currentValid =
        in.current >= 0 && static_cast<std::size_t>(in.current) < in.steps.size();

    double x = 0;
    for (std::size_t i = 0; i < in.steps.size(); ++i) {
        const RoutineStep &step = in.steps[i];
        const int index = static_cast<int>(i);
        TimelineSegment seg;
        seg.rect = QRectF(x, m.markerSpace, widths[i], m.height);
        // With widths of 100 and 50 and a gap of 4, the segments start at 0 and 104.
        x += widths[i] + gap;
        const OVPalette::Swatch swatch = StepText::swatch(step, in.profiles);
        seg.fill = Theme::color(swatch.fill);
        seg.onFill = Theme::color(swatch.onFill);
        seg.current = index == in.current;
        seg.done = in.isRunning && index < in.current;
        seg.symbol = stepSymbol(step);
        // Lengths below 0 from a damaged file read 0, like their weight in the layout.
        const std::int64_t shownMinutes = std::max<std::int64_t>(step.minutes, 0);
        // A narrow segment keeps minutes empty, and the painter then centres the symbol alone.
        if (widths[i] >= timelineMinutesMinimumWidth)
            seg.minutes = QString::number(shownMinutes);
        // A quarter of the way through a segment 120 wide, this is 30; it stays 0 for a routine
        // that is not running.
        seg.elapsedWidth = seg.current && in.isRunning ? progress * widths[i] : 0.0;
        // Fewer texts than steps is allowed: the segments beyond them keep an empty tooltip and
        // name.
        if (i < texts.size()) {
            seg.tooltip = texts[i].tooltip;
            seg.accessibleName = texts[i].accessibleName;
        }
        m.segments.push_back(std::move(seg));
    }
    // An index outside the steps shows no marker, which also keeps it from being used to look up a
    // width.
    m.showsMarker = in.isRunning && currentValid;
    if (m.showsMarker)
        m.markerX = timelineMarkerX(widths, gap, in.current, progress);
    return m;
}

// Rounds only what moves with the progress. Two updates that fall on the same step then give equal
// models, and relayout() can report that nothing needs repainting. The limit to the segment's
// width matters when rounding up near the end.
RoutineTimelineModel routineTimelineDrawnModel(RoutineTimelineModel m, double pixelRatio) {
    for (TimelineSegment &seg : m.segments)
        if (seg.elapsedWidth > 0)
            seg.elapsedWidth =
                std::min(quarterPixel(seg.elapsedWidth, pixelRatio), seg.rect.width());
    m.markerX = quarterPixel(m.markerX, pixelRatio);
    return m;
}

namespace {
// The pressed segment shrinks about its centre.
void applyPress(QPainter &p, const RoutineTimelineModel &m, const TimelineSegment &seg,
                double press) {
    if (m.selectable && press > 0) {
        const QPointF c = seg.rect.center();
        // A full press scales to 0.96 and a half press to 0.98. Moving the centre to the origin
        // first and back afterwards keeps the segment in place while it shrinks.
        const double s = 1.0 - 0.04 * press;
        p.translate(c);
        p.scale(s, s);
        p.translate(-c);
    }
}

constexpr double glowRadius = 6;
constexpr QPointF glowOffset{0, 2};
} // namespace

void paintRoutineTimelineGlow(QPainter &p, const RoutineTimelineModel &m,
                              const std::vector<double> &press) {
    for (std::size_t i = 0; i < m.segments.size(); ++i) {
        const TimelineSegment &seg = m.segments[i];
        // Written as !(x > 0) so that a NaN size is skipped along with an empty or negative one.
        if (!seg.current || !(seg.rect.width() > 0) || !(seg.rect.height() > 0))
            continue;
        p.save();
        // The same press transform as in paintRoutineTimeline(), so the glow shrinks together with
        // its capsule. The amounts are matched by index, and a missing one counts as not pressed.
        applyPress(p, m, seg, i < press.size() ? clampUnit(press[i]) : 0.0);
        ShadowCache::shared().paint(p, capsulePath(seg.rect), QStringLiteral("capsule"),
                                    withOpacity(seg.fill, 0.35), glowRadius, glowOffset);
        p.restore();
    }
}

void paintRoutineTimeline(QPainter &p, const RoutineTimelineModel &m, const Theme &theme,
                          const std::vector<double> &hover, const std::vector<double> &press,
                          const std::vector<bool> &focus, bool glow) {
    // Painted first, so the segments cover the part of the glow that lies under them.
    if (glow)
        paintRoutineTimelineGlow(p, m, press);
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    const QColor ink = primaryStyle(theme);
    for (std::size_t i = 0; i < m.segments.size(); ++i) {
        const TimelineSegment &seg = m.segments[i];
        if (!(seg.rect.width() > 0) || !(seg.rect.height() > 0))
            continue;
        const double h = i < hover.size() ? clampUnit(hover[i]) : 0.0;
        const double pr = i < press.size() ? clampUnit(press[i]) : 0.0;
        p.save();
        applyPress(p, m, seg, pr);
        const QPainterPath capsule = capsulePath(seg.rect);
        if (seg.current) {
            p.fillPath(capsule, seg.fill);
            if (seg.elapsedWidth > 0) {
                // The elapsed part starts at the segment's left edge and is a capsule of its own,
                // darkening the fill rather than replacing it.
                QRectF elapsed = seg.rect;
                elapsed.setWidth(seg.elapsedWidth);
                p.fillPath(capsulePath(elapsed), withOpacity(Qt::black, 0.22));
            }
        } else {
            p.fillPath(capsule, withOpacity(seg.fill, seg.done ? 0.08 : 0.16));
            p.setPen(QPen(withOpacity(seg.fill, seg.done ? 0.15 : 0.35), 1));
            p.setBrush(Qt::NoBrush);
            // The pen is 1 wide and centred on its path, so half a point of inset keeps the
            // outline inside the segment.
            p.drawPath(capsulePath(seg.rect.adjusted(0.5, 0.5, -0.5, -0.5)));
        }
        if (m.selectable && h > 0)
            p.fillPath(capsule, withOpacity(Qt::white, 0.06 * h));
        if (m.selectable && i < focus.size() && focus[i])
            paintFocusRing(p, seg.rect, seg.rect.height() / 2,
                           seg.current ? withOpacity(seg.onFill, 0.9)
                                       : withOpacity(theme.color(OVColor::focus), 0.85),
                           seg.current ? 2 : 0);

        // Content: the symbol and, where there is room, the minutes.
        QColor color = seg.current ? seg.onFill : ink;
        if (seg.done)
            color = withOpacity(color, 0.5);
        const QFont f = minutesFont();
        const QFontMetricsF fm(f);
        // Symbol and minutes are centred as one group. The symbol takes 11.5, so with text 12 wide
        // the total is 11.5 + 3 + 12 = 26.5; around a centre of 60 it starts at 46.75 and the text
        // at 61.25.
        const double symbolWidth = symbolSize * 1.15;
        const double textWidth = seg.minutes.isEmpty() ? 0.0 : digitCellsWidth(seg.minutes, fm);
        const double total =
            symbolWidth + (seg.minutes.isEmpty() ? 0.0 : contentSpacing + textWidth);
        // Cuts content wider than its segment at the edges instead of letting it run into the
        // neighbours. The restore() that ends this segment lifts the clip again.
        p.setClipRect(seg.rect, Qt::IntersectClip);
        double x = seg.rect.center().x() - total / 2;
        paintSymbol(p, {x + symbolWidth / 2, seg.rect.center().y()}, seg.symbol, symbolSize,
                    SymbolWeight::bold, color);
        if (!seg.minutes.isEmpty()) {
            x += symbolWidth + contentSpacing;
            p.setFont(f);
            p.setPen(color);
            paintDigitCells(p, QRectF(x, seg.rect.top(), textWidth + 1, seg.rect.height()),
                            Qt::AlignLeft, seg.minutes);
        }
        p.restore();
    }
    if (m.showsMarker) {
        // A downward triangle in the band above the segments, and a bar over the row.
        const double left = m.markerX;
        // The tip lies 5 to the right of markerX: for a markerX of 40 the 2-wide bar runs from 44
        // to 46. It comes after the loop so that no segment covers it.
        const QPointF tip(left + 5, m.markerSpace);
        p.save();
        // The origin moves to the middle of the triangle before the half turn, so the symbol flips
        // in place.
        p.translate(left + 5, m.markerSpace / 2);
        p.rotate(180);
        paintSymbol(p, {0, 0}, u"triangle.fill", 7, SymbolWeight::regular, ink);
        p.restore();
        p.fillRect(QRectF(tip.x() - 1, m.markerSpace, 2, m.height), ink);
    }
    p.restore();
}

RoutineTimeline::RoutineTimeline(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setAccessibleName(QCoreApplication::translate("RoutineTimeline", "Timeline"));
    // While the base class is being constructed, this class's event() is not reached yet, so a
    // parent passed in here is dealt with by this call.
    updateUnderlay();
}

RoutineTimeline::~RoutineTimeline() {
    // The underlay is a sibling and not a child, so deleting the strip would not take it along.
    delete underlay_;
}

// One amount for each button in step order, so that an index here means the same segment as in the
// model.
std::vector<double> RoutineTimeline::pressAmounts() const {
    std::vector<double> press;
    for (HitArea *h : hits_)
        press.push_back(h->feedback().press());
    return press;
}

void RoutineTimeline::updateUnderlay() {
    if (!parentWidget()) {
        delete underlay_;
        return;
    }
    if (!underlay_) {
        // The current segment's glow reaches past the strip's edges, where the strip cannot
        // draw.
        underlay_ = new SiblingUnderlay(this, glowReach, [this](QPainter &p) {
            // The model and press amounts are read at each paint, not captured, so the glow
            // matches the strip's current state.
            paintRoutineTimelineGlow(p, drawnModel(), pressAmounts());
        });
    }
    underlay_->follow();
}

bool RoutineTimeline::event(QEvent *event) {
    if (event->type() == QEvent::ParentChange)
        updateUnderlay();
    return QWidget::event(event);
}

void RoutineTimeline::setInput(RoutineTimelineInput input) {
    if (input == input_)
        return;
    // Both comparisons need the old input, so they come before it is overwritten.
    const bool countChanged = input.steps.size() != input_.steps.size();
    const bool heightChanged =
        input.height != input_.height || input.markerSpace != input_.markerSpace;
    input_ = std::move(input);
    // New buttons have neither geometry nor texts, so they must exist before relayout() places
    // them.
    if (countChanged)
        rebuildButtons();
    const bool changed = relayout();
    // The size hint is built from these two heights, so the surrounding layout has to ask for it
    // again.
    if (heightChanged)
        updateGeometry();
    if (!changed)
        return;
    update();
    if (underlay_)
        underlay_->update();
}

// Brings the buttons and the remembered drawn model up to date and tells whether the drawing
// differs from before. The buttons are placed from the exact model, before it is moved into the
// rounding.
bool RoutineTimeline::relayout() {
    RoutineTimelineModel now = model();
    placeButtons(now);
    RoutineTimelineModel drawn = routineTimelineDrawnModel(std::move(now), devicePixelRatioF());
    if (drawn == drawn_)
        return false;
    drawn_ = std::move(drawn);
    return true;
}

// Worked out anew for each paint, so the rounding follows the pixel ratio of the screen the strip
// is on at that moment.
RoutineTimelineModel RoutineTimeline::drawnModel() const {
    return routineTimelineDrawnModel(model(), devicePixelRatioF());
}

RoutineTimelineModel RoutineTimeline::model() const {
    return makeRoutineTimelineModel(input_, width(), texts());
}

const std::vector<TimelineSegmentTexts> &RoutineTimeline::texts() const {
    // The names are elided in the tooltip's font, which costs far more than laying the strip
    // out: the texts are made again only when what they say changes, not with each second's
    // progress or each paint.
    TextsFor key{input_.steps, input_.profiles, input_.current,
                 input_.selectable && !input_.isRunning};
    if (!texts_ || !(texts_->key == key))
        texts_ = Texts{std::move(key), routineTimelineTexts(input_)};
    // The reference points into the cache and holds only until the texts are made again or
    // changeEvent() drops them.
    return texts_->texts;
}

QSize RoutineTimeline::sizeHint() const {
    const double h = finiteOr(input_.height, 0) + finiteOr(input_.markerSpace, 0);
    // Asks for 40 a step, so 5 steps prefer 200; the minimum width of 0 below still lets a layout
    // squeeze the strip.
    const double w = static_cast<double>(input_.steps.size()) * 40.0;
    return {saturatingCast<int>(std::ceil(w)), saturatingCast<int>(std::ceil(h))};
}

QSize RoutineTimeline::minimumSizeHint() const {
    return {0, sizeHint().height()};
}

void RoutineTimeline::rebuildButtons() {
    for (HitArea *h : hits_)
        delete h;
    hits_.clear();
    // Forgetting the placed segments makes placeButtons() see a difference and set up the new
    // buttons.
    placed_.clear();
    for (std::size_t i = 0; i < input_.steps.size(); ++i) {
        auto *hit = new HitArea(this);
        hit->setCheckable(true);
        const int index = static_cast<int>(i);
        // The feedback repaints the strip, its parent, by itself; the underlay is a separate
        // widget and has to be told, since the glow shrinks with a press.
        connect(&hit->feedback(), &PointerFeedback::changed, this, [this] {
            if (underlay_)
                underlay_->update();
        });
        connect(hit, &QAbstractButton::clicked, this, [this, index] {
            // Checked against the input at the time of the click, because the buttons outlive
            // changes that keep the number of steps.
            if (input_.selectable && !input_.isRunning)
                emit stepSelected(index);
        });
        // Children added to a parent that is already visible stay hidden until shown.
        hit->show();
        hits_.push_back(hit);
    }
}

// Passes the model on to the buttons, touching them only when something they carry has changed.
// The elapsed width is set to 0 in the copy so that progress alone does not count as a change.
void RoutineTimeline::placeButtons(const RoutineTimelineModel &m) {
    std::vector<TimelineSegment> placing = m.segments;
    for (TimelineSegment &seg : placing)
        seg.elapsedWidth = 0;
    // A progress that creeps moves nothing the buttons carry: their geometry, texts and state
    // stay as they are, and re-setting them would send their change events to no end.
    const bool same =
        placing == placed_ && m.selectable == placedSelectable_ && placed_.size() == hits_.size();
    for (std::size_t i = 0; i < hits_.size() && i < m.segments.size(); ++i) {
        HitArea *hit = hits_[i];
        const TimelineSegment &seg = m.segments[i];
        // A click toggles a checkable button: its checked state is restored whatever moved.
        hit->setChecked(m.selectable && seg.current);
        if (same)
            continue;
        // The button needs whole pixels, so it takes the enclosing rect: a segment from 10.4 to
        // 30.6 gets a button from 10 to 31.
        hit->setGeometry(seg.rect.toAlignedRect());
        // Must follow setGeometry(), as it reads the new position. The exact capsule is shifted
        // into the button's coordinates, where the segment above starts at 0.4, so clicks follow
        // the painted shape and not the rounded rect.
        hit->setHitShape(capsulePath(seg.rect.translated(-QPointF(hit->pos()))));
        hit->setToolTip(plainToolTip(seg.tooltip));
        hit->setAccessibleName(seg.accessibleName);
        // Read-only segments are shown, not pressed: they take no clicks or focus.
        hit->setEnabled(m.selectable);
        hit->setFocusPolicy(m.selectable ? Qt::TabFocus : Qt::NoFocus);
        hit->setCursor(m.selectable ? Qt::PointingHandCursor : Qt::ArrowCursor);
    }
    placed_ = std::move(placing);
    placedSelectable_ = m.selectable;
}

void RoutineTimeline::resizeEvent(QResizeEvent *event) {
    // The result is not needed here: Qt repaints a resized widget, and only the underlay has to be
    // asked.
    relayout();
    if (underlay_)
        underlay_->update();
    QWidget::resizeEvent(event);
}

void RoutineTimeline::changeEvent(QEvent *event) {
    // The texts and the layout do not depend on the palette, so new colours need a repaint only.
    if (event->type() == QEvent::PaletteChange)
        update();
    else if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
        // The cache key covers neither language nor font, so the texts must be dropped by hand
        // before relayout() reads them again.
        texts_.reset();
        relayout();
    }
    QWidget::changeEvent(event);
}

void RoutineTimeline::paintEvent(QPaintEvent *) {
    QPainter p(this);
    std::vector<double> hover;
    std::vector<bool> focus;
    // Collected in the order of hits_, like pressAmounts(), so the three lists line up with the
    // segments.
    for (HitArea *h : hits_) {
        hover.push_back(h->feedback().hover());
        focus.push_back(h->feedback().showsFocus());
    }
    // Without a parent there is no underlay, and the glow is drawn inside the strip.
    paintRoutineTimeline(p, drawnModel(), Theme::fromPalette(palette()), hover, pressAmounts(),
                         focus, underlay_ == nullptr);
}

} // namespace orvane::app
