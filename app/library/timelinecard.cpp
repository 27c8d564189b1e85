/*
 * Builds, paints and runs one card in the list of timelines. timelineCardModel turns a stored
 * routine and its profiles into plain display values, and the paint functions draw from those
 * values and a theme, so the same code serves the live widget through paintCard and the drag image
 * through preview. The widget keeps its id, the last model and two pieces of drag state: pressAt_
 * for a drag that may start on this card, and targeted_ for one that hovers over it. Drag events
 * report to the owner through onTarget and onDrop, either of which may be left empty.
 */
#include "library/timelinecard.h"

#include "content/countnumber.h"
#include "content/palette.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "library/dragpayload.h"
#include "library/dragsource.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/icondisc.h"
#include "widgets/surfaces.h"

#include "orvane/util/numeric.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDragEnterEvent>
#include <QFontMetricsF>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>

#include <algorithm>

namespace orvane::app {
namespace {

constexpr double pad = 12;
constexpr double discSize = 28;
constexpr double rowGap = 8;
constexpr double stripHeight = 6;

QFont badgeFont() {
    return textFont(TextStyle::caption2, FontWeight::bold);
}

} // namespace

// The width less the gaps is shared out in proportion to the minutes. Steps of 30 and 10 minutes
// in a width of 82 leave 80 points after one gap, split into 60 and 20.
std::vector<double> miniTimelineWidths(const std::vector<std::int64_t> &minutes, double width) {
    std::vector<double> out;
    // An empty list has to leave here: size() is unsigned, so size() - 1 below would wrap round to
    // a huge number of gaps.
    if (minutes.empty())
        return out;
    std::int64_t total = 0;
    for (std::int64_t m : minutes)
        total = saturatingAdd(total, std::max<std::int64_t>(m, 0));
    // Steps that sum to 0 would divide by zero. With 1 as the divisor their shares come out as 0
    // and the minimum of 4 takes over.
    const double t = total < 2 ? 1.0 : static_cast<double>(total);
    // With many steps in a narrow strip the gaps alone can exceed the width and this turns
    // negative; the max below still gives each capsule 4 points.
    const double room = width - 2.0 * static_cast<double>(minutes.size() - 1);
    out.reserve(minutes.size());
    for (std::int64_t m : minutes)
        out.push_back(std::max(4.0, room * static_cast<double>(std::max<std::int64_t>(m, 0)) / t));
    return out;
}

TimelineCardModel timelineCardModel(const Routine &routine, const std::vector<Profile> &profiles,
                                    bool selected, bool running) {
    TimelineCardModel m;
    m.name = QString::fromStdString(routine.name);
    m.symbol = QString::fromStdString(routine.symbol);
    const OVPalette::Swatch sw = swatch(routine);
    m.fill = Theme::color(sw.fill);
    m.onFill = Theme::color(sw.onFill);
    m.selected = selected;
    m.running = running;
    m.loops = routine.loops;
    if (routine.steps.empty()) {
        m.info = QCoreApplication::translate("TimelinesPane", "No blocks yet");
    } else {
        const int count = shownCount(static_cast<std::int64_t>(routine.steps.size()));
        // translate replaces %n with the count and picks the plural form by it. %1 is left in the
        // text for arg, which puts in the total duration.
        m.info = QCoreApplication::translate("TimelinesPane", "%n blocks · %1", nullptr, count)
                     .arg(durationText(routine.totalMinutes()));
    }
    m.minutes.reserve(routine.steps.size());
    m.colors.reserve(routine.steps.size());
    // Both lists grow in the same loop, so index i means the same step in minutes and in colors.
    // paintMiniTimeline relies on this when it indexes colors by the widths it got from minutes.
    for (const RoutineStep &step : routine.steps) {
        m.minutes.push_back(step.minutes);
        m.colors.push_back(Theme::color(StepText::swatch(step, profiles).fill));
    }
    return m;
}

void paintMiniTimeline(QPainter &p, const QRectF &rect, const TimelineCardModel &model,
                       const Theme &theme) {
    // The clip, pen and brush set here must not leak to the caller: paintTimelineCard goes on to
    // draw the info row, which lies outside this clip.
    p.save();
    p.setClipRect(rect);
    p.setPen(Qt::NoPen);
    const double r = rect.height() / 2;
    if (model.minutes.empty()) {
        p.setBrush(withOpacity(secondaryStyle(theme), 0.2));
        p.drawRoundedRect(rect, r, r);
    } else {
        const std::vector<double> widths = miniTimelineWidths(model.minutes, rect.width());
        double x = rect.left();
        // The 4-point minimum can push capsules past the strip. Five equal steps in 20 points
        // start at 0, 6, 12, 18 and 24: the clip cuts the fourth at 20, and the loop ends before
        // the fifth.
        for (std::size_t i = 0; i < widths.size() && x < rect.right(); ++i) {
            p.setBrush(model.colors[i]);
            p.drawRoundedRect(QRectF(x, rect.top(), widths[i], rect.height()), r, r);
            x += widths[i] + 2;
        }
    }
    p.restore();
}

void paintTimelineCard(QPainter &p, const QRectF &rect, const TimelineCardModel &model,
                       const Theme &theme) {
    paintOvTinted(p, rect, model.selected ? model.fill : withOpacity(primaryStyle(theme), 0.35),
                  timelineCardCorner, model.selected);
    // Rows stack downwards from here: a 28-point header, a gap of 8, the 6-point strip, another
    // gap of 8 and the info text. In a card 88 high, with 12 of padding at both ends, 14 points
    // remain for the text.
    const QRectF in = rect.adjusted(pad, pad, -pad, -pad);

    // Header: disc, name, badge.
    const QRectF disc(in.left(), in.top(), discSize, discSize);
    paintIconDisc(p, disc, model.symbol, model.fill, model.onFill);
    // The edge where the name has to stop. The badge, when shown, is placed against it first and
    // then moves it left, so the badge must be laid out before the name.
    double right = in.right();
    if (model.running) {
        const QFont bf = badgeFont();
        const QString badge = QCoreApplication::translate("TimelinesPane", "Running");
        const QFontMetricsF fm(bf);
        // The pill leaves 6 points on either side of the text and 2 above and below it.
        const QSizeF size(fm.horizontalAdvance(badge) + 12, fm.height() + 4);
        const QRectF b(right - size.width(), disc.center().y() - size.height() / 2, size.width(),
                       size.height());
        p.setPen(Qt::NoPen);
        p.setBrush(withOpacity(theme.color(OVColor::success), 0.2));
        p.drawRoundedRect(b, b.height() / 2, b.height() / 2);
        p.setFont(bf);
        p.setPen(theme.color(OVColor::success));
        p.drawText(b, Qt::AlignCenter, badge);
        right = b.left() - 8;
    }
    const QFont nf = textFont(TextStyle::callout, FontWeight::semibold);
    // On a card 240 wide without a badge the disc ends at 40, so the name starts at 48 and gets
    // 228 - 40 - 8 = 180 points. The lower bound of 0 keeps the width from going negative when a
    // wide badge fills a narrow card.
    const QRectF nameRect(disc.right() + 8, disc.top(), std::max(0.0, right - disc.right() - 8),
                          discSize);
    p.setFont(nf);
    p.setPen(primaryStyle(theme));
    p.drawText(nameRect, Qt::AlignLeft | Qt::AlignVCenter,
               QFontMetricsF(nf).elidedText(model.name, Qt::ElideRight, nameRect.width()));

    // The strip.
    const QRectF strip(in.left(), disc.bottom() + rowGap, in.width(), stripHeight);
    paintMiniTimeline(p, strip, model, theme);

    // Info row.
    const QFont cf = textFont(TextStyle::caption);
    const QFontMetricsF cm(cf);
    const QRectF info(in.left(), strip.bottom() + rowGap, in.width(), cm.height());
    // Space kept free for the repeat mark, a square of one line height plus a gap of 4, so that a
    // long text is elided before it runs under the mark.
    const double markRoom = model.loops ? cm.height() + 4 : 0;
    const QString shown = cm.elidedText(model.info, Qt::ElideRight, info.width() - markRoom);
    p.setFont(cf);
    p.setPen(secondaryStyle(theme));
    p.drawText(info, Qt::AlignLeft | Qt::AlignVCenter, shown);
    if (model.loops) {
        // The mark follows the elided text rather than the card's right edge. x is its centre,
        // hence the half line height after the gap.
        const double x = info.left() + cm.horizontalAdvance(shown) + 4 + cm.height() / 2;
        paintSymbol(p, QPointF(x, info.center().y()), u"repeat", textStyleSize(TextStyle::caption),
                    SymbolWeight::regular, secondaryStyle(theme));
    }
}

TimelineCard::TimelineCard(Uuid id, QWidget *parent) : CardButton(parent), id_(id) {
    // Without this Qt would not deliver the drag and drop events handled below.
    setAcceptDrops(true);
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// The check is set before the models are compared because a click changes it without touching
// model_: an equal model still has to put it back.
void TimelineCard::setModel(TimelineCardModel model) {
    // A click toggles the check: it always goes back to what the list says.
    setChecked(model.selected);
    if (model == model_)
        return;
    model_ = std::move(model);
    setAccessibleName(model_.name);
    setAccessibleDescription(model_.loops
                                 ? model_.info + QStringLiteral(", ") +
                                       QCoreApplication::translate("TimelinesPane", "repeats")
                                 : model_.info);
    update();
}

QPixmap TimelineCard::preview(double width) const {
    const qreal dpr = devicePixelRatioF();
    // The pixmap is sized in device pixels and then told its ratio, so painting stays in logical
    // points. At a ratio of 2, a 240 by 88 card gets 480 by 176 pixels and stays sharp.
    QPixmap pm((QSizeF(width, timelineCardHeight) * dpr).toSize());
    pm.setDevicePixelRatio(dpr);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    // The card's own surface is a faint wash: lay it on the window's colour so it reads alone.
    p.fillPath(continuousRoundedRect(QRectF(0, 0, width, timelineCardHeight), timelineCardCorner),
               theme.color(OVColor::bgRaised));
    paintTimelineCard(p, QRectF(0, 0, width, timelineCardHeight), model_, theme);
    return pm;
}

QSize TimelineCard::sizeHint() const {
    return QSize(static_cast<int>(timelineDragWidth), static_cast<int>(timelineCardHeight));
}

QSize TimelineCard::minimumSizeHint() const {
    return QSize(120, static_cast<int>(timelineCardHeight));
}

void TimelineCard::paintCard(QPainter &p, const QRectF &rect) {
    paintTimelineCard(p, rect, model_, Theme::fromPalette(palette()));
}

QPainterPath TimelineCard::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, timelineCardCorner);
}

// Only a left press arms a drag. The base class still gets the event, since the press may turn out
// to be a click.
void TimelineCard::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton)
        pressAt_ = event->position().toPoint();
    CardButton::mousePressEvent(event);
}

void TimelineCard::mouseMoveEvent(QMouseEvent *event) {
    // Until the pointer has gone far enough this is an ordinary button move. With a start distance
    // of 10, a press at (10, 10) stays a click at (14, 15), which is 9 away, and becomes a drag at
    // (15, 15).
    if (!pressAt_ || !(event->buttons() & Qt::LeftButton) ||
        (event->position().toPoint() - *pressAt_).manhattanLength() <
            QApplication::startDragDistance()) {
        CardButton::mouseMoveEvent(event);
        return;
    }
    const QPoint hot = *pressAt_;
    // Cleared before the drag runs, so one press starts at most one drag.
    pressAt_.reset();
    // The press becomes a drag, never a click.
    setDown(false);
    const QPixmap pm = preview();
    const QPoint hotSpot(std::min(hot.x(), pm.width() - 1), std::min(hot.y(), pm.height() - 1));
    if (!runDrag(this, timelineDragText(id_), pm, hotSpot))
        return; // the card went away with the drag: touch nothing of it
    setDown(false);
    update();
}

// Disarms the drag, so that later moves are not measured from an old press.
void TimelineCard::mouseReleaseEvent(QMouseEvent *event) {
    pressAt_.reset();
    CardButton::mouseReleaseEvent(event);
}

void TimelineCard::dragEnterEvent(QDragEnterEvent *event) {
    // Any text lights the card up; the drop decides.
    if (droppedTexts(event->mimeData()).isEmpty()) {
        event->ignore();
        return;
    }
    event->setDropAction(Qt::MoveAction);
    event->accept();
    // targeted_ makes the calls to onTarget come in pairs: one true on entry, then one false from
    // either dragLeaveEvent or dropEvent.
    if (!targeted_) {
        targeted_ = true;
        if (onTarget)
            onTarget(true);
    }
}

// No text check is needed here, because Qt sends moves only to a widget that accepted the enter
// event.
void TimelineCard::dragMoveEvent(QDragMoveEvent *event) {
    event->setDropAction(Qt::MoveAction);
    event->accept();
}

void TimelineCard::dragLeaveEvent(QDragLeaveEvent *event) {
    if (targeted_) {
        targeted_ = false;
        if (onTarget)
            onTarget(false);
    }
    event->accept();
}

void TimelineCard::dropEvent(QDropEvent *event) {
    const QStringList texts = droppedTexts(event->mimeData());
    // A drop is not followed by a leave event, so the highlight is taken off here, and before
    // onDrop gets to act on the list.
    if (targeted_) {
        targeted_ = false;
        if (onTarget)
            onTarget(false);
    }
    // The source learns of a move only if the owner took the texts. With no onDrop set, or when it
    // returns false, the drop is refused.
    if (onDrop && onDrop(texts)) {
        event->setDropAction(Qt::MoveAction);
        event->accept();
    } else {
        event->ignore();
    }
}

} // namespace orvane::app
