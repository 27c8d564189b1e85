/*
 * Shows the timelines as a column of cards beside an editor for the selected one, and keeps both
 * in step with the session. A change of the list runs syncCards and then syncDetail; changes of
 * blocks or of the running state only refresh the cards' looks. Clicks, new timelines and requests
 * from the session all end in setSelection, which swaps the editor or the placeholder when needed.
 * A drop on a card asks the session to move the timeline, and the cards follow when the session
 * reports its new list.
 */
#include "library/timelinespane.h"

#include "content/palette.h"
#include "controller/sessioncontroller.h"
#include "library/dragpayload.h"
#include "library/dragsource.h"
#include "library/packgallery.h"
#include "library/timelinecard.h"
#include "library/timelineeditor.h"
#include "theme/animatedvalue.h"
#include "theme/librarymotion.h"
#include "theme/motion.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/editorparts.h"
#include "widgets/mascotviews.h"
#include "widgets/surfaces.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {
namespace {

constexpr double actionCorner = 10;
// Also sets the buttons' preferred width: 260 less the 16 margin on both sides is 228.
constexpr int sidebarWidth = 260;

// The capsule that marks where a dropped timeline lands: in the gap above the target card. It
// fades in and out with the target (ease-out, 0.12 s).
class DropLine : public QWidget {
public:
    explicit DropLine(QWidget *parent) : QWidget(parent), shown_(0.0, this) {
        // The line lies over the cards and must not take the pointer from them.
        setAttribute(Qt::WA_TransparentForMouseEvents);
        hide();
        QObject::connect(&shown_, &AnimatedValue::changed, this, [this] {
            // The value is 0 at the start of a fade-in too, so the target has to be 0 as well
            // before the line may hide.
            if (shown_.value() <= 0 && shown_.target() <= 0)
                hide();
            update();
        });
    }
    // The place changes at once and only the opacity is animated. raise keeps the line above cards
    // that were made after it.
    void showAt(const QRect &geometry) {
        setGeometry(geometry);
        raise();
        show();
        shown_.animateTo(1, 0.12, Motion::easeOut(), Motion::Change::decorative);
        update();
    }
    void fadeOut() {
        if (isHidden())
            return;
        shown_.animateTo(0, 0.12, Motion::easeOut(), Motion::Change::decorative);
        // If the value is already 0 after the call, no later change may come to hide the line, so
        // it is hidden here.
        if (shown_.value() <= 0)
            hide();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setOpacity(shown_.value());
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::fromPalette(palette()).color(OVColor::focus));
        const QRectF r(rect());
        // A radius of half the height gives round ends: 2 for the line's height of 4.
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
    }

private:
    AnimatedValue shown_;
};

// A missing id matches nothing, so with no selection no card counts as selected.
bool sameId(const std::optional<Uuid> &a, const Uuid &b) {
    return a && *a == b;
}

} // namespace

// ---- SidebarAction ----------------------------------------------------------------------

SidebarAction::SidebarAction(const QString &title, const QString &symbol, Look look, QColor tint,
                             QWidget *parent)
    : CardButton(parent), symbol_(symbol), look_(look), tint_(tint) {
    setText(title);
    setAccessibleName(title);
    // The height is fixed to the size hint, while the width takes what the sidebar gives.
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QSize SidebarAction::sizeHint() const {
    return QSize(sidebarWidth - 32, look_ == Look::primary ? 38 : 34);
}

QSize SidebarAction::minimumSizeHint() const {
    // The button may shrink well below its preferred width, as paintCard elides the title.
    return QSize(80, sizeHint().height());
}

QPainterPath SidebarAction::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, actionCorner);
}

void SidebarAction::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::fromPalette(palette());
    QColor ink;
    // The primary look has a gradient with white ink; the other takes its tint from the caller and
    // its ink from the theme.
    if (look_ == Look::primary) {
        p.fillPath(cardShape(rect), Theme::gradient(OVColor::primaryGradient, rect));
        ink = Qt::white;
    } else {
        paintOvTinted(p, rect, tint_, actionCorner, false);
        ink = primaryStyle(theme);
    }
    const QFont f = textFont(TextStyle::callout,
                             look_ == Look::primary ? FontWeight::semibold : FontWeight::medium);
    const QFontMetricsF fm(f);
    const double symbolSide = textStyleSize(TextStyle::callout) * 1.2;
    // What is left for the title after 12 on each side, the symbol and the gap of 6. At a width of
    // 228 that is 198 less the symbol's side. It can go below zero on a narrow button, hence the
    // max on the next line.
    const double room = rect.width() - 24 - symbolSide - 6;
    const QString shown = fm.elidedText(text(), Qt::ElideRight, std::max(0.0, room));
    const double w = symbolSide + 6 + fm.horizontalAdvance(shown);
    // Symbol and title are centred together as one group, using the width of the elided text.
    const double x = rect.center().x() - w / 2;
    paintSymbol(p, QPointF(x + symbolSide / 2, rect.center().y()), symbol_,
                textStyleSize(TextStyle::callout), SymbolWeight::semibold, ink);
    p.setFont(f);
    p.setPen(ink);
    p.drawText(QRectF(x + symbolSide + 6, rect.top(), w, rect.height()),
               Qt::AlignLeft | Qt::AlignVCenter, shown);
}

// ---- TimelinesPane ----------------------------------------------------------------------

TimelinesPane::TimelinesPane(SessionController &session, QWidget *parent)
    : QWidget(parent), session_(session) {
    setObjectName(QStringLiteral("timelinesPane"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    sidebar_ = new QWidget(this);
    sidebar_->setObjectName(QStringLiteral("timelinesSidebar"));
    sidebar_->setFixedWidth(sidebarWidth);
    auto *side = new QVBoxLayout(sidebar_);
    side->setContentsMargins(16, 16, 16, 0);
    side->setSpacing(12);
    new_ = new SidebarAction(tr("New timeline"), QStringLiteral("plus"),
                             SidebarAction::Look::primary, {}, sidebar_);
    new_->setToolTip(tr("An empty timeline: name it and add blocks"));
    ai_ = new SidebarAction(tr("Build with AI"), QStringLiteral("sparkles"),
                            SidebarAction::Look::tinted,
                            Theme::color(OVPalette::swatch(std::string("violet")).fill), sidebar_);
    ai_->setToolTip(tr("Describe your day and AI lays out the blocks"));
    sets_ = new SidebarAction(tr("Ready-made sets"), QStringLiteral("square.stack.3d.up.fill"),
                              SidebarAction::Look::tinted, Theme::current().color(OVColor::focus),
                              sidebar_);
    sets_->setToolTip(
        tr("Blocks and timelines for students, office work, developers, athletes and more"));
    side->addWidget(new_);
    side->addWidget(ai_);
    side->addWidget(sets_);

    scroll_ = new QScrollArea(sidebar_);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    list_ = new QWidget(scroll_);
    list_->setObjectName(QStringLiteral("timelineCards"));
    list_->setAutoFillBackground(false);
    listLayout_ = new QVBoxLayout(list_);
    listLayout_->setContentsMargins(0, 6, 0, 16); // room above the first card for its drop line
    listLayout_->setSpacing(8);
    // The stretch stays last and pushes the cards to the top; syncCards inserts them in front of
    // it.
    listLayout_->addStretch(1);
    scroll_->setWidget(list_);
    list_->setAutoFillBackground(false); // setWidget turned it on
    side->addWidget(scroll_, 1);
    // A child of the list but not in its layout, so it can lie in the gaps, use the cards'
    // coordinates and scroll with them.
    dropLine_ = new DropLine(list_);
    dropLine_->setObjectName(QStringLiteral("timelineDropLine"));

    row->addWidget(sidebar_);
    row->addWidget(new Divider(Qt::Vertical, this));
    auto *detail = new QWidget(this);
    detail->setObjectName(QStringLiteral("timelineDetail"));
    detailLayout_ = new QVBoxLayout(detail);
    detailLayout_->setContentsMargins(0, 0, 0, 0);
    detailLayout_->setSpacing(0);
    row->addWidget(detail, 1);

    connect(new_, &QAbstractButton::clicked, this, [this] {
        const Routine made = session_.newRoutine();
        setSelection(made.id);
        revealCard(made.id);
    });
    connect(ai_, &QAbstractButton::clicked, this, [this] {
        // An optional callback; when none is set the button does nothing.
        if (session_.showAIBuilder)
            session_.showAIBuilder();
    });
    connect(sets_, &QAbstractButton::clicked, this, &TimelinesPane::showSets);

    // Both signals are needed. The last change can arrive while the animation still counts as
    // running, and the cards are only put in their final places once it does not.
    connect(&reorder_, &AnimatedValue::changed, this, &TimelinesPane::placeMovingCards);
    connect(&reorder_, &AnimatedValue::settled, this, &TimelinesPane::placeMovingCards);
    connect(&session_, &SessionController::routinesChanged, this, [this] {
        syncCards();
        syncDetail();
    });
    connect(&session_, &SessionController::profilesChanged, this, &TimelinesPane::syncCardLooks);
    connect(&session_, &SessionController::stateChanged, this, &TimelinesPane::syncCardLooks);
    connect(&session_, &SessionController::routineToShowChanged, this,
            [this] { pick(session_.routineToShow()); });

    // The cards come first, so that the selection made by pick finds a card to mark.
    syncCards();
    pick(session_.routineToShow());
}

TimelinesPane::~TimelinesPane() = default;

bool TimelinesPane::showingSets() const {
    return !gallery_.isNull();
}
TimelineEditor *TimelinesPane::editor() const {
    return editor_;
}
MascotEmpty *TimelinesPane::placeholder() const {
    return placeholder_;
}
PackGallery *TimelinesPane::gallery() const {
    return gallery_;
}

// Decides what to show: the id asked for, else the current selection, else the session's selected
// timeline, else the first in the list. With no timelines at all the selection stays empty.
void TimelinesPane::pick(std::optional<Uuid> id) {
    std::optional<Uuid> next = selection_;
    if (id) {
        next = id;
    } else if (!next) {
        if (auto r = session_.selectedRoutine())
            next = r->id;
        else if (!session_.routines().empty())
            next = session_.routines().front().id;
    }
    setSelection(next);
    // The request is used up only after the selection is set. Should clearing it lead back here,
    // the empty id keeps that selection.
    session_.setRoutineToShow(std::nullopt);
}

void TimelinesPane::setSelection(std::optional<Uuid> id) {
    const bool changed = id != selection_;
    selection_ = id;
    // Also when unchanged: a click on the shown card toggled its check.
    syncCardLooks();
    // The second test is for the first call with no timeline: nothing changed, yet the placeholder
    // still has to be made.
    if (changed || (!editor_ && !placeholder_))
        syncDetail();
}

std::vector<TimelineCard *> TimelinesPane::cards() const {
    return order_;
}

TimelineCard *TimelinesPane::card(const Uuid &id) const {
    auto it = cards_.find(id);
    return it == cards_.end() ? nullptr : it->second;
}

// The place in the session's list as it stands now. Cards keep only their id and ask for the index
// when it is needed, since any move can change it.
int TimelinesPane::indexOf(const Uuid &id) const {
    const auto &list = session_.routines();
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].id == id)
            return static_cast<int>(i);
    return -1;
}

// Matches the cards to the session's list by id. Existing cards are reused with their handlers,
// new ones are made, those without a timeline are dropped, and the layout is redone only if the
// order differs.
void TimelinesPane::syncCards() {
    const auto &routines = session_.routines();
    std::unordered_map<Uuid, TimelineCard *> kept;
    std::vector<TimelineCard *> order;
    order.reserve(routines.size());
    for (const Routine &r : routines) {
        if (kept.contains(r.id))
            continue; // a second timeline with one id has no card of its own
        TimelineCard *c = card(r.id);
        if (!c) {
            c = new TimelineCard(r.id, list_);
            // Copied for the handlers, because r refers into the session's list and does not
            // outlast this call.
            const Uuid id = r.id;
            connect(c, &QAbstractButton::clicked, this, [this, id] { setSelection(id); });
            c->onDrop = [this, id](const QStringList &texts) {
                const int at = indexOf(id);
                // A card whose timeline is gone refuses the drop.
                return at >= 0 && dropOnCard(texts, at);
            };
            c->onTarget = [this, id](bool on) {
                const int at = indexOf(id);
                if (at >= 0)
                    setDropTarget(at, on);
            };
        }
        kept.emplace(r.id, c);
        order.push_back(c);
    }
    for (auto &[id, c] : cards_)
        if (!kept.contains(id)) {
            listLayout_->removeWidget(c);
            // Possibly the source of the drag that is running now: it goes once that ends.
            disposeLater(c);
        }
    // Replaced only here: card() in the loop above still needs the old map to find cards for
    // reuse.
    cards_ = std::move(kept);
    if (order != order_) {
        // Where the cards stand before a drop's move, for the spring that takes them to their
        // new places; any other change of the list shows at once.
        std::unordered_map<Uuid, int> before;
        // Old places are noted only during a move from dropOnCard, with motion allowed and the
        // list on screen. Otherwise the map stays empty and the cards jump.
        if (springing_ && !Motion::reduceMotion() && list_->isVisible())
            for (TimelineCard *c : order_)
                if (cards_.contains(c->routineId()))
                    before.emplace(c->routineId(), c->y());
        // All cards are taken out first, so that inserting at 0, 1, 2 and so on gives exactly the
        // new order ahead of the stretch.
        for (TimelineCard *c : order)
            listLayout_->removeWidget(c);
        for (std::size_t i = 0; i < order.size(); ++i) {
            listLayout_->insertWidget(static_cast<int>(i), order[i]);
            // A child added to a parent that is already visible stays hidden until it is shown.
            order[i]->show();
        }
        order_ = std::move(order);
        moving_.clear();
        if (!before.empty()) {
            // Forces the layout now. Without it y() would still give the old places and no card
            // would seem to move.
            listLayout_->activate();
            for (TimelineCard *c : order_)
                if (const auto b = before.find(c->routineId());
                    b != before.end() && b->second != c->y())
                    moving_.emplace(c->routineId(), std::pair{b->second, c->y()});
        }
        if (moving_.empty()) {
            reorder_.jumpTo(1);
        } else {
            // Starts from 0 and places the cards straight away, so they are back at their old
            // positions before the list is next painted.
            reorder_.jumpTo(0);
            springOrJump(reorder_, 1);
            placeMovingCards();
        }
    }
    // Runs even when the order is the same, as a title or a step may have changed.
    syncCardLooks();
}

void TimelinesPane::placeMovingCards() {
    const double t = reorder_.value();
    // A spring can pass 1 and swing back, so reaching 1 is not enough: it must also have come to
    // rest.
    const bool done = t >= 1 && !reorder_.isAnimating();
    for (const auto &[id, ys] : moving_)
        if (TimelineCard *c = card(id)) {
            const auto [from, to] = ys;
            // Only the height is animated. A card going from 74 to 6 stands at 74 - 68 * 0.25 = 57
            // when the value is 0.25; at the end it gets its exact target.
            c->move(c->x(), done ? to : static_cast<int>(std::lround(from + (to - from) * t)));
        }
    if (done)
        moving_.clear();
}

void TimelinesPane::syncCardLooks() {
    const auto &routines = session_.routines();
    const auto &state = session_.state();
    for (const Routine &r : routines) {
        TimelineCard *c = card(r.id);
        if (!c || c->routineId() != r.id)
            continue;
        const bool running = state.config && sameId(state.config->routineID, r.id);
        c->setModel(timelineCardModel(r, session_.profiles(), sameId(selection_, r.id), running));
    }
    // The cards may have moved or gone, so the drop line is placed again.
    placeDropLine();
}

void TimelinesPane::syncDetail() {
    const Routine *shown = nullptr;
    if (selection_)
        for (const Routine &r : session_.routines())
            if (r.id == *selection_) {
                shown = &r;
                break;
            }
    if (shown) {
        // The same timeline keeps its editor, so a change of the list does not rebuild it under
        // the user.
        if (editor_ && editor_->routineId() == shown->id)
            return;
        // The editor may be what asked for this (its own button deleted the timeline or
        // switched the tab): never delete it under its own signal.
        if (editor_)
            disposeLater(editor_);
        if (placeholder_)
            disposeLater(placeholder_);
        editor_ = new TimelineEditor(session_, *shown, detailLayout_->parentWidget());
        editor_->setObjectName(QStringLiteral("timelineEditor"));
        detailLayout_->addWidget(editor_);
        editor_->show();
        return;
    }
    if (editor_) {
        disposeLater(editor_);
        // Cleared at once, as the widget itself may live on for a while after this.
        editor_ = nullptr;
    }
    if (!placeholder_) {
        placeholder_ =
            new MascotEmpty(tr("Choose a timeline"), tr("Or make a new one with any name."), 96,
                            detailLayout_->parentWidget());
        placeholder_->setObjectName(QStringLiteral("chooseTimeline"));
        detailLayout_->addWidget(placeholder_, 1, Qt::AlignCenter);
        placeholder_->show();
    }
}

// Puts the dragged timeline in front of the card at `index`. False means the text is not a
// timeline; an id that is not in the list is taken and changes nothing.
bool TimelinesPane::dropOnCard(const QStringList &texts, int index) {
    if (texts.isEmpty())
        return false;
    const std::optional<Uuid> id = readTimelineDrag(texts.front());
    if (!id)
        return false;
    // A timeline dropped just before itself, or on itself, stays where it is: nothing to save.
    const int from = indexOf(*id);
    // In A B C, A dropped on B has from 0 and index 1: it already stands before B, so nothing
    // moves. A dropped on C passes.
    if (from >= 0 && from != index && from + 1 != index) {
        // The move comes with the library's spring: the cards go to their new places.
        springing_ = true;
        session_.moveRoutine(*id, index);
        springing_ = false;
        // The dropped card passes over the others on its way.
        if (TimelineCard *c = card(*id))
            c->raise();
    }
    return true;
}

void TimelinesPane::setDropTarget(int index, bool on) {
    if (on)
        dropTarget_ = index;
    else if (dropTarget_ == index)
        dropTarget_.reset();
    placeDropLine();
}

void TimelinesPane::placeDropLine() {
    const auto &routines = session_.routines();
    auto *line = static_cast<DropLine *>(dropLine_);
    // The target is an index and the list may have shrunk since it was set.
    if (!dropTarget_ || *dropTarget_ < 0 ||
        static_cast<std::size_t>(*dropTarget_) >= routines.size()) {
        line->fadeOut();
        return;
    }
    // The card whose index is the target, as the list stands now.
    TimelineCard *c = card(routines[static_cast<std::size_t>(*dropTarget_)].id);
    if (!c) {
        line->fadeOut();
        return;
    }
    // Starts 5 above the card and is 4 high, so it fits the spacing of 8 between cards. For the
    // first card at 6 it covers 1 to 5, inside the list's top margin.
    line->showAt(QRect(c->x(), c->y() - 5, c->width(), 4));
}

void TimelinesPane::revealCard(const Uuid &id) {
    // Once the list has laid the new card out.
    QTimer::singleShot(0, this, [this, id] {
        if (TimelineCard *c = card(id))
            scroll_->ensureWidgetVisible(c, 0, 8);
    });
}

void TimelinesPane::showSets() {
    // One gallery at a time: a second click while it is open does nothing.
    if (gallery_)
        return;
    // A child of the pane: it goes with the pane when the tab changes.
    gallery_ = new PackGallery(session_, this);
    gallery_->onAdded = [this](const std::vector<Routine> &added) {
        if (!added.empty()) {
            // Of several added timelines the first is selected and scrolled into view.
            setSelection(added.front().id);
            revealCard(added.front().id);
        }
    };
    connect(gallery_, &QDialog::finished, this, [this] {
        if (gallery_)
            gallery_->deleteLater();
        gallery_ = nullptr;
    });
    // Opens it as a modal dialog and returns right away; the end arrives through finished.
    gallery_->open();
}

void TimelinesPane::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::PaletteChange) {
        // The pane's colours are read while painting, so a repaint is enough to pick up the new
        // palette.
        update();
        sidebar_->update();
    }
}

void TimelinesPane::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::fromPalette(palette());
    // The pane paints the sidebar's tint itself, only under the sidebar, and leaves the detail
    // side as it is.
    p.fillRect(sidebar_->geometry(), withOpacity(theme.color(OVColor::bgRaised), 0.4));
}

} // namespace orvane::app
