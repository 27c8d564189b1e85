/*
 * Shows one week at a time and rebuilds as little of the screen as it can. Data signals mark the
 * week as changed and queue a single refresh, while clock ticks, week steps and showing the pane
 * refresh directly. A refresh turns the offset into week bounds, returns early if neither they nor
 * the data moved, and otherwise has a model made from the collected facts and applies it. Applying
 * updates widgets in place or swaps the whole body. The widget pointers kept here do not own; Qt's
 * parent tree does, so they are reset when a body is replaced.
 */
#include "report/statspane.h"

#include "controller/sessioncontroller.h"
#include "report/reportentry.h"
#include "report/weekchart.h"
#include "theme/style.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/mascotviews.h"
#include "widgets/ovbutton.h"
#include "widgets/overlayscrollbar.h"
#include "widgets/pointerfeedback.h"
#include "widgets/statcard.h"
#include "widgets/surfaces.h"

#include "orvane/stats/stats.h"

#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QScrollArea>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

constexpr int maxWidth = 980;
constexpr int padding = 24;
constexpr int stackSpacing = 24;
constexpr int cardSpacing = 8;
constexpr int panelSpacing = 12;
constexpr int startWidth = 240;
constexpr int emptyMinimumHeight = 300;

// The tint is resolved through the theme instance, so it can differ with the appearance; the two
// disc colours come from a static conversion that takes no theme.
StatCardContent cardContent(const ReportCard &c, const Theme &theme) {
    return StatCardContent{c.value,
                           c.caption,
                           c.symbol,
                           theme.color(c.tint),
                           Theme::color(c.disc),
                           Theme::color(c.onDisc),
                           c.progress,
                           c.help};
}

QLabel *plainLabel(QWidget *parent) {
    auto *l = new QLabel(parent);
    // Names of the user's blocks are shown as typed, never read as markup.
    l->setTextFormat(Qt::PlainText);
    return l;
}

// The order counts: {a, b} against {b, a} is false, which makes applyFilled() rebuild the list.
// Two empty lists are the same.
bool sameIds(const std::vector<ReportEntry> &a, const std::vector<ReportEntry> &b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (a[i].id != b[i].id)
            return false;
    return true;
}

} // namespace

StatsPane::StatsPane(SessionController &controller, QWidget *parent)
    : QWidget(parent), controller_(controller) {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    outer->addWidget(scroll_);

    auto *content = new QWidget;
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(0, 0, 0, 0);
    auto *columnWidget = new QWidget(content);
    columnWidget->setMaximumWidth(maxWidth);
    // The column takes the width first because only it has a stretch factor; once it reaches its
    // maximum, the two spacers share the rest. Content 1200 wide leaves 110 on each side of the
    // 980 column.
    centre->addStretch(0);
    centre->addWidget(columnWidget, 1);
    centre->addStretch(0);
    column_ = new QVBoxLayout(columnWidget);
    column_->setContentsMargins(padding, padding, padding, padding);
    column_->setSpacing(stackSpacing);

    // Header: the title and the sentence, then the three week buttons.
    auto *header = new QHBoxLayout;
    header->setSpacing(panelSpacing);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(4);
    title_ = plainLabel(columnWidget);
    title_->setFont(Theme::font(FontSpec{26, FontWeight::bold, FontDesign::standard, false}));
    sentence_ = plainLabel(columnWidget);
    sentence_->setFont(textFont(TextStyle::title3));
    sentence_->setWordWrap(true);
    texts->addWidget(title_);
    texts->addWidget(sentence_);
    header->addLayout(texts, 1);

    auto *buttons = new QHBoxLayout;
    buttons->setSpacing(4);
    previous_ = new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt},
                             columnWidget);
    previous_->setSymbol(QStringLiteral("chevron.left"));
    thisWeek_ = new OVButton(tr("This week"),
                             OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, columnWidget);
    next_ = new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt},
                         columnWidget);
    next_->setSymbol(QStringLiteral("chevron.right"));
    for (OVButton *b : {previous_, thisWeek_, next_})
        buttons->addWidget(b, 0, Qt::AlignVCenter);
    header->addLayout(buttons);
    header->setAlignment(buttons, Qt::AlignVCenter);
    column_->addLayout(header);
    // The header is item 0 and this stretch holds the content at the top of a tall window.
    // replaceBody() relies on that order when it inserts the body at index 1, between the two.
    column_->addStretch(1);

    scroll_->setWidget(content);
    // This has to follow setWidget(), which turns the content's background filling on.
    content->setAutoFillBackground(false);
    scroll_->viewport()->setAutoFillBackground(false);
    new OverlayScrollBar(scroll_);

    connect(previous_, &QAbstractButton::clicked, this, [this] { stepTo(offset_ - 1); });
    connect(thisWeek_, &QAbstractButton::clicked, this, [this] { stepTo(0); });
    connect(next_, &QAbstractButton::clicked, this, [this] { stepTo(offset_ + 1); });

    // The clock only moves the week's bounds; everything else marks the week as changed.
    connect(&controller_, &SessionController::nowChanged, this, &StatsPane::refresh);
    // Whatever refresh() reads needs its signal in this list: while the bounds stay the same,
    // refresh() leaves early unless changed_ is set.
    for (auto signal :
         {&SessionController::logChanged, &SessionController::profilesChanged,
          &SessionController::attemptsChanged, &SessionController::stateChanged,
          &SessionController::routinesChanged, &SessionController::selectedRoutineIDChanged})
        connect(&controller_, signal, this, &StatsPane::markChanged);

    applySecondaryColour();
    setAccessibleName(tr("Weekly report"));
    // Comes last because it writes to the labels and buttons made above. With hasModel_ still
    // false it runs although the pane is not visible yet, so a body exists once the constructor
    // returns.
    refresh();
}

StatsPane::~StatsPane() = default;

// If the clock or a show event refreshes first, changed_ is already cleared and the queued call
// finds nothing to do.
void StatsPane::markChanged() {
    changed_ = true;
    // One save can raise several signals (a block and the timelines that use it): the week is
    // computed once, after them.
    if (refreshQueued_)
        return;
    refreshQueued_ = true;
    // Passing this as the context ties the call to the pane: Qt drops it if the pane is destroyed
    // before the event loop gets there.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refresh, so a signal raised during it can queue another one.
            refreshQueued_ = false;
            refresh();
        },
        Qt::QueuedConnection);
}

// Offset 0 is the current week and -1 the one before. Later weeks are refused here as well as by
// the disabled button: at 0, a step to 1 changes nothing. On a hidden pane the new offset is kept
// and computed when the pane is shown.
void StatsPane::stepTo(std::int64_t offset) {
    if (offset > 0 || offset == offset_)
        return;
    offset_ = offset;
    changed_ = true;
    refresh();
}

// Until a first model exists the visibility test is skipped, which serves the constructor and a
// language change. On a hidden pane changed_ stays set, so the refresh from showEvent() does the
// work that was put off.
void StatsPane::refresh() {
    // A pane that is not on screen reads nothing; it catches up when shown.
    if (hasModel_ && !isVisible())
        return;
    const Calendar &calendar = controller_.calendar();
    const WeekBounds bounds = weekBounds(controller_.now(), offset_, calendar);
    // An ordinary clock tick ends here. When the clock passes into a new week, the same offset
    // gives other bounds and the week is computed again.
    if (hasModel_ && !changed_ && bounds == model_.bounds)
        return;
    // The rows and the attempts below are asked for with the same bounds, so both describe the
    // same span.
    const std::vector<BlockReportRow> rows = controller_.blockReport(bounds.start, bounds.end);
    WeekFacts facts;
    facts.offset = offset_;
    facts.bounds = bounds;
    facts.rows = rows;
    facts.blockedTries = static_cast<std::int64_t>(
        Stats::attempts(controller_.attempts(), bounds.start, bounds.end).size());
    facts.sessionIdle = std::holds_alternative<phase::Idle>(controller_.state().phase);
    facts.hasSelectedRoutine = controller_.selectedRoutine().has_value();
    WeekModel model = makeWeekModel(facts, calendar, locale());
    ++counts_.computed;
    changed_ = false;
    apply(model);
}

// The model passed in must not be model_ itself, because model_ is moved from before the argument
// is copied.
void StatsPane::apply(const WeekModel &model) {
    const bool first = !hasModel_;
    const WeekModel old = std::move(model_);
    model_ = model;
    hasModel_ = true;
    applyHeader(model);
    // Whether the start button shows matters only between two empty weeks, as the filled body has
    // none. Going from one filled week to another keeps the body and its widgets.
    if (first || old.empty != model.empty || (model.empty && old.showsStart != model.showsStart)) {
        // A new filled body holds blank cards and no entries until applyFilled() fills it.
        replaceBody(model.empty ? makeEmptyBody(model) : makeFilledBody());
        if (!model.empty)
            applyFilled(model);
        return;
    }
    if (!model.empty)
        applyFilled(model);
}

void StatsPane::applyHeader(const WeekModel &model) {
    if (title_->text() != model.title)
        title_->setText(model.title);
    if (sentence_->text() != model.sentence)
        sentence_->setText(model.sentence);
    thisWeek_->setEnabled(model.thisWeekEnabled);
    next_->setEnabled(model.nextEnabled);
    // The fixed texts are set on each pass, not just in the constructor, because a language change
    // reaches them through this method.
    const QString previousText = tr("Previous week");
    const QString nextText = tr("Next week");
    previous_->setToolTip(plainToolTip(previousText));
    previous_->setAccessibleName(previousText);
    next_->setToolTip(plainToolTip(nextText));
    next_->setAccessibleName(nextText);
    thisWeek_->setText(tr("This week"));
}

// Takes a body without a parent; inserting it into the column gives it one.
void StatsPane::replaceBody(QWidget *body) {
    // The old body may hold the button whose click brought us here ("Start timeline"): it is
    // hidden now and deleted once that click has been handled.
    if (body_) {
        column_->removeWidget(body_);
        // Done while the old body is still visible: hiding a widget that holds the focus makes Qt
        // move the focus on by itself.
        passFocusBeforeHiding(body_, this);
        body_->hide();
        body_->deleteLater();
    }
    body_ = body;
    column_->insertWidget(1, body_);
    ++counts_.bodies;
}

QWidget *StatsPane::makeEmptyBody(const WeekModel &model) {
    // These point into the body that replaceBody() is about to delete, so they are dropped first
    // and the accessors report an empty week.
    cards_.clear();
    entries_.clear();
    entriesLayout_ = nullptr;
    chart_ = nullptr;
    start_ = nullptr;

    auto *panel = new SurfaceFrame(surface::Panel{});
    panel->setMinimumHeight(emptyMinimumHeight);
    auto *layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    // With the matching stretch at the end, this centres the contents vertically when the panel is
    // taller than they are.
    layout->addStretch(1);
    layout->addWidget(new MascotEmpty(tr("Nothing this week yet"),
                                      tr("Start a timeline from the panel. Every block you "
                                         "run shows up here."),
                                      96, panel),
                      0, Qt::AlignHCenter);
    if (model.showsStart) {
        start_ = new PrimaryButton(tr("Start timeline"), QStringLiteral("play.fill"), panel);
        start_->setFixedWidth(startWidth);
        connect(start_, &QAbstractButton::clicked, &controller_, &SessionController::start);
        layout->addWidget(start_, 0, Qt::AlignHCenter);
        layout->addSpacing(padding);
    }
    layout->addStretch(1);
    return panel;
}

QWidget *StatsPane::makeFilledBody() {
    cards_.clear();
    entries_.clear();
    start_ = nullptr;

    auto *body = new QWidget;
    auto *layout = new QVBoxLayout(body);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(stackSpacing);

    auto *cardsRow = new QHBoxLayout;
    cardsRow->setSpacing(cardSpacing);
    // applyFilled() pairs these with the model's cards by index. The equal stretch factors share
    // the row's width among them.
    for (int i = 0; i < 5; ++i) {
        auto *card = new StatCard(StatCardContent{}, body);
        cards_.push_back(card);
        cardsRow->addWidget(card, 1);
    }
    layout->addLayout(cardsRow);

    auto *list = new SurfaceFrame(surface::Panel{}, body);
    entriesLayout_ = new QVBoxLayout(list);
    entriesLayout_->setContentsMargins(0, 0, 0, 0);
    entriesLayout_->setSpacing(panelSpacing);
    // The heading shares the layout with the entries but is not in entries_, so rebuilding the
    // list leaves it in place.
    entriesLayout_->addWidget(new GroupLabel(tr("By block"), list));
    layout->addWidget(list);

    auto *byDay = new SurfaceFrame(surface::Panel{}, body);
    auto *chartLayout = new QVBoxLayout(byDay);
    chartLayout->setContentsMargins(0, 0, 0, 0);
    chartLayout->setSpacing(panelSpacing);
    chartLayout->addWidget(new GroupLabel(tr("By day"), byDay));
    chart_ = new WeekChart(byDay);
    chartLayout->addWidget(chart_);
    layout->addWidget(byDay);
    return body;
}

// Needs the filled body to be in place, since it uses chart_ and entriesLayout_ without a check. A
// palette change calls it directly, past the visibility test, so a hidden pane is recoloured too.
void StatsPane::applyFilled(const WeekModel &model) {
    const Theme theme = Theme::fromPalette(palette());
    for (std::size_t i = 0; i < cards_.size() && i < model.cards.size(); ++i) {
        StatCardContent content = cardContent(model.cards[i], theme);
        if (cards_[i]->content() != content)
            cards_[i]->setContent(std::move(content));
    }

    std::vector<ReportEntry> shown;
    for (const ReportEntryView *e : entries_)
        shown.push_back(e->entry());
    // The same blocks in the same order keep their views and just take new values. A block added,
    // removed or moved rebuilds the list.
    if (sameIds(shown, model.entries)) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            entries_[i]->setEntry(model.entries[i]);
    } else {
        for (ReportEntryView *e : entries_) {
            entriesLayout_->removeWidget(e);
            // Removing a widget from a layout does not hide it, and deleteLater() waits for the
            // event loop, so without this the old entries would stay on screen beside the new
            // ones.
            e->hide();
            e->deleteLater();
        }
        entries_.clear();
        QWidget *list = entriesLayout_->parentWidget();
        for (const ReportEntry &e : model.entries) {
            auto *view = new ReportEntryView(e, list);
            entries_.push_back(view);
            entriesLayout_->addWidget(view);
        }
        ++counts_.entries;
    }
    if (chart_->model() != model.chart) {
        chart_->setModel(model.chart);
        ++counts_.charts;
    }
}

// The colour is derived from the pane's palette but set on the label, whose own value then
// overrides the inherited one. It therefore has to be set again after each palette change.
void StatsPane::applySecondaryColour() {
    QPalette p = sentence_->palette();
    p.setColor(QPalette::WindowText, secondaryStyle(Theme::fromPalette(palette())));
    sentence_->setPalette(p);
}

void StatsPane::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The pane already counts as visible here, so the test at the top of refresh() lets this
    // through.
    refresh();
}

void StatsPane::changeEvent(QEvent *event) {
    switch (event->type()) {
    case QEvent::PaletteChange:
        applySecondaryColour();
        // The cards' colours follow the appearance: give them their content again.
        if (hasModel_ && !model_.empty)
            applyFilled(model_);
        break;
    case QEvent::LanguageChange:
    case QEvent::LocaleChange:
        // Every text is made again in the new language; the body too, for its fixed texts.
        changed_ = true;
        // Forgetting the model does two things: refresh() runs even while hidden, and apply()
        // takes its first-time path, which builds a new body.
        hasModel_ = false;
        refresh();
        break;
    default:
        break;
    }
    QWidget::changeEvent(event);
}

} // namespace orvane::app
