/*
 * Builds the page of timeline cards, with two more cards for making a timeline another way. A
 * click on a timeline card writes the choice to the flow; the flow's changed signal leads to
 * updateCards, which moves the selection on the cards or rebuilds them when the names on offer
 * differ. Inside a card one animated value, selection_, drives the check mark, the playhead, the
 * rows and the background, mostly through applySelection. The list of installed apps can be
 * replaced later through setApps, and the AI card follows its SetupAI object's status.
 */
#include "setup/pickstep.h"

#include "content/blocktext.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "setup/playhead.h"
#include "setup/revealbox.h"
#include "setup/selectablecard.h"
#include "setup/setupai.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/staggerin.h"
#include "setup/stepscroll.h"
#include "setup/steptitle.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"
#include "widgets/icondisc.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QScrollArea>
#include <QTextLayout>
#include <QVBoxLayout>

#include <algorithm>
#include <numeric>

namespace orvane::app {

// The card's check mark: the empty ring crossing over to the filled check as it is chosen.
class CheckMark final : public QWidget {
public:
    explicit CheckMark(QColor fill) : fill_(fill) {
        setFixedSize(22, 22);
        hideFromAccessibility(this);
    }
    void setChosen(double chosen) {
        // applySelection calls this at each step of the animation with a clamped value, so a
        // spring swinging past its end brings no needless repaints here.
        if (chosen == chosen_)
            return;
        chosen_ = chosen;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const double size = textStyleSize(TextStyle::title3) + 3;
        const QPointF c = QRectF(rect()).center();
        // Between the ends both marks are drawn: at 0.25 the ring has an opacity of 0.75 and the
        // check 0.25. At 0 or 1 only one of them is painted.
        if (chosen_ < 1) {
            p.setOpacity(1 - chosen_);
            paintSymbol(p, c, QStringLiteral("circle"), size, SymbolWeight::regular,
                        withOpacity(secondaryStyle(Theme::current()), 0.4));
        }
        if (chosen_ > 0) {
            p.setOpacity(chosen_);
            paintSymbol(p, c, QStringLiteral("checkmark.circle.fill"), size, SymbolWeight::regular,
                        fill_);
        }
    }

private:
    QColor fill_;
    double chosen_ = 0;
};

namespace {

QLabel *appIcon(const InstalledApp &app, int side) {
    auto *l = new QLabel;
    l->setPixmap(app.icon.pixmap(QSize(side, side)));
    l->setFixedSize(side, side);
    // QIcon may return a pixmap smaller than asked for, so the label scales it to fill the square.
    l->setScaledContents(true);
    l->setToolTip(plainToolTip(app.name));
    l->setAccessibleName(app.name);
    return l;
}

// Builds the row of one block: disc, name with length, rule, then the app line and the video hint
// where they apply. The row keeps nothing of `block` or `apps` by reference, so both may change
// once it is built.
QWidget *blockRow(const Profile &block, const std::vector<InstalledApp> &apps) {
    auto *row = new QWidget;
    auto *h = new QHBoxLayout(row);
    h->setContentsMargins(0, 0, 0, 0);
    h->setSpacing(8);
    const OVPalette::Swatch sw = swatch(block);
    h->addWidget(new IconDisc(QString::fromStdString(block.symbol), Theme::color(sw.fill),
                              Theme::color(sw.onFill), 22),
                 0, Qt::AlignTop);
    auto *v = new QVBoxLayout;
    v->setSpacing(2);
    const QString name = QString::fromStdString(block.name);
    v->addWidget(new SetupLabel(QCoreApplication::translate("PickStep", "%1 · %2")
                                    .arg(name, durationText(block.focusMinutes)),
                                textFont(TextStyle::caption, FontWeight::semibold)));
    v->addWidget((new SetupLabel(rule(block.blockMode()), textFont(TextStyle::caption),
                                 SetupLabel::Tone::secondary))
                     ->wrapping());
    // The line holds pointers into `apps`, used only while the row is built; appIcon takes the
    // pixmap and name out of each.
    const BlockAppsLine line = blockAppsLine(block, apps);
    if (line.shown) {
        auto *a = new QHBoxLayout;
        a->setSpacing(3);
        a->addWidget(new SetupLabel(line.open ? QCoreApplication::translate("PickStep", "Open:")
                                              : QCoreApplication::translate("PickStep", "Hidden:"),
                                    textFont(TextStyle::caption2), SetupLabel::Tone::secondary));
        // The block's mode works with an app list, but no installed app matched it. The line then
        // says so instead of ending after its label.
        if (line.apps.empty())
            a->addWidget(new SetupLabel(
                QCoreApplication::translate(
                    "PickStep", "none of the usual apps are installed. Add yours in Blocks."),
                textFont(TextStyle::caption2), OVColor::warning));
        for (const InstalledApp *app : line.apps)
            a->addWidget(appIcon(*app, 16));
        a->addStretch(1);
        v->addLayout(a);
    }
    if (block.mode == BlockMode::mediaOnly)
        v->addWidget(
            new SetupLabel(QCoreApplication::translate(
                               "PickStep", "Add your own video to this block later in Blocks."),
                           textFont(TextStyle::caption2), OVColor::warning));
    h->addLayout(v, 1);
    row->setAccessibleName(name);
    return row;
}

} // namespace

// Shares the width among the blocks by their minutes, after taking off gaps of 3 between them. For
// 25, 5 and 30 minutes in a width of 300, 294 is left for 60 minutes, which gives 122.5, 24.5 and
// 147. The result has one width for each entry, in the same order, and is empty for no entries.
std::vector<double> stripWidths(const std::vector<std::int64_t> &minutes, double width) {
    const std::int64_t total = std::accumulate(minutes.begin(), minutes.end(), std::int64_t{0});
    const double n = static_cast<double>(minutes.size());
    const double usable = std::max(width - 3 * (n - 1), 0.0);
    std::vector<double> out;
    // Negative minutes count as 0 here, and a total below 1 is taken as 1, so there is no division
    // by zero. The floor of 10 is applied to each block by itself, without narrowing the others.
    for (std::int64_t m : minutes)
        out.push_back(std::max(usable * static_cast<double>(std::max<std::int64_t>(m, 0)) /
                                   static_cast<double>(std::max<std::int64_t>(total, 1)),
                               10.0));
    return out;
}

// Finds the installed apps that a block's list names, in the order of `installed` and not of the
// block, stopping at eight. The result points into `installed`, so that vector must stay alive and
// unchanged for as long as the line is used.
BlockAppsLine blockAppsLine(const Profile &block, const std::vector<InstalledApp> &installed) {
    BlockAppsLine line;
    const BlockMode mode = block.blockMode();
    if (!usesAppList(mode))
        return line;
    line.shown = true;
    // The same list means opposite things by mode: for onlyApps it names what stays open, for the
    // other modes that use a list what is hidden.
    line.open = mode == BlockMode::onlyApps;
    for (const InstalledApp &app : installed) {
        if (line.apps.size() == 8)
            break;
        if (block.macBundleIDs.contains(app.appId.toStdString()))
            line.apps.push_back(&app);
    }
    return line;
}

BlockStrip::BlockStrip(std::vector<Profile> blocks, QWidget *parent)
    : QWidget(parent), blocks_(std::move(blocks)) {
    setFixedHeight(18);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // The strip is only a picture; clicks on it have to reach the card underneath.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hideFromAccessibility(this);
}

QSize BlockStrip::sizeHint() const {
    return QSize(300, 18);
}

void BlockStrip::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    std::vector<std::int64_t> minutes;
    for (const Profile &b : blocks_)
        minutes.push_back(b.focusMinutes);
    // Index i means the same block in minutes, widths and blocks_, which the loop below relies on.
    const std::vector<double> widths = stripWidths(minutes, width());
    const QFont font = textFont(TextStyle::caption2, FontWeight::bold, true);
    p.setFont(font);
    double x = 0;
    for (std::size_t i = 0; i < blocks_.size(); ++i) {
        const OVPalette::Swatch sw = swatch(blocks_[i]);
        const QRectF r(x, 0, widths[i], 18);
        p.setPen(Qt::NoPen);
        p.setBrush(Theme::color(sw.fill));
        p.drawRoundedRect(r, 5, 5);
        // Shorter blocks show a bar without a number: 5 minutes stays blank, 10 is labelled.
        if (minutes[i] >= 10) {
            p.setPen(Theme::color(sw.onFill));
            p.drawText(r, Qt::AlignCenter, QString::number(minutes[i]));
        }
        // The 3 is the gap that stripWidths has already taken off the width; change both together.
        x += widths[i] + 3;
    }
}

PickTimelineCard::PickTimelineCard(const PickChoice &choice, bool selected,
                                   const std::vector<InstalledApp> &apps, QWidget *parent)
    : CardButton(parent), name_(QString::fromStdString(choice.spec.name)),
      fill_(Theme::color(OVPalette::swatch(choice.spec.color).fill)),
      blocks_(timelineBlocks(choice.spec, *choice.pack)), selected_(false), selection_(0.0),
      check_(new CheckMark(fill_)), stripHolder_(new QWidget), playhead_(new Playhead(this)),
      rows_(new RevealBox) {
    const OVPalette::Swatch sw = OVPalette::swatch(choice.spec.color);
    std::int64_t total = 0;
    for (const Profile &b : blocks_)
        total += b.focusMinutes;

    // The gaps stand inside what they separate, so a part that is not there takes none.
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(16, 16, 16, 16);
    v->setSpacing(0);
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    header->addWidget(new IconDisc(QString::fromStdString(choice.spec.symbol),
                                   Theme::color(sw.fill), Theme::color(sw.onFill), 34));
    auto *names = new QVBoxLayout;
    names->setSpacing(1);
    names->addWidget(new SetupLabel(name_, headlineFont()));
    const QString detail =
        QCoreApplication::translate("PickStep", "%1 · %2%3")
            .arg(QString::fromStdString(choice.pack->title), durationText(total),
                 choice.spec.loops ? QCoreApplication::translate("PickStep", " · repeats")
                                   : QString());
    names->addWidget(
        new SetupLabel(detail, textFont(TextStyle::caption), SetupLabel::Tone::secondary));
    header->addLayout(names, 1);
    header->addWidget(check_);
    v->addLayout(header);
    v->addSpacing(12);

    // The holder is a direct child of the card, so its geometry is in the card's own coordinates.
    // placePlayhead uses it to lay the playhead, which is in no layout, over the strip.
    stripHolder_->setFixedHeight(18);
    auto *sh = new QHBoxLayout(stripHolder_);
    sh->setContentsMargins(0, 0, 0, 0);
    sh->addWidget(new BlockStrip(blocks_));
    v->addWidget(stripHolder_);
    // Over the strip, reaching 4 points above and below it.
    playhead_->setObjectName(QStringLiteral("playhead"));
    rows_->setFadesOut(true);
    v->addWidget(rows_);
    // The rows have to exist before setSelected below, which brings them in one by one on a card
    // that starts out chosen.
    setApps(apps);

    setAccessibleName(name_ + QStringLiteral(", ") + detail);
    // Has to come before setSelected: setChecked does nothing on a button that is not checkable.
    setCheckable(true);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Minimum);
    connect(&selection_, &AnimatedValue::changed, this, &PickTimelineCard::applySelection);
    // selected_ and selection_ start at false and 0 whatever was passed in. For a card that is not
    // chosen, setSelected therefore finds nothing to change and returns early, and the
    // applySelection call that follows sets the first look.
    setSelected(selected, false);
    applySelection();
}

// Builds all the rows anew for the given apps and swaps them in; the strip does not depend on the
// apps and stays.
void PickTimelineCard::setApps(const std::vector<InstalledApp> &apps) {
    auto *content = new QWidget;
    auto *rows = new QVBoxLayout(content);
    rows->setContentsMargins(0, 12, 0, 0);
    rows->setSpacing(6);
    // A block that comes up again in the timeline gets one row, by its name: Work, Break, Work,
    // Break gives two rows, while the strip still shows four bars.
    std::set<std::string> seen;
    for (const Profile &b : blocks_)
        if (seen.insert(b.name).second)
            rows->addWidget(blockRow(b, apps));
    // The apps arrive just after the step first shows: rows that are still coming in come in
    // again with their apps.
    bool coming = false;
    // There is no content on the first call, from the constructor. The old rows have to be asked
    // before setContent replaces them, and only direct children are rows; the labels and discs lie
    // deeper.
    if (QWidget *before = rows_->content())
        for (QWidget *row : before->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
            coming = coming || !hasStaggeredIn(row);
    rows_->setContent(content);
    if (coming)
        staggerRows();
}

// Starts the rows' entry, each with its position as the index for its delay. There must be
// content: setSelected tests for it, and setApps has just set it.
void PickTimelineCard::staggerRows() {
    int i = 0;
    for (QWidget *row :
         rows_->content()->findChildren<QWidget *>(QString(), Qt::FindDirectChildrenOnly))
        staggerIn(row, i++);
}

// Moves the card to chosen or not chosen, by animation or at once. selected_ and the target of
// selection_ change here, while the visible parts follow in applySelection.
void PickTimelineCard::setSelected(bool selected, bool animated) {
    // Stands before the early return because a checkable button can toggle itself on a click, and
    // its checked state may then differ from selected_.
    setChecked(selected);
    const double target = selected ? 1.0 : 0.0;
    // Compares with the animation's target, not its present value, so a repeated call for the same
    // choice halfway through does not start it again.
    if (selected == selected_ && selection_.target() == target)
        return;
    selected_ = selected;
    // Marks the rows as going for the time of the way out; applySelection takes the mark off once
    // the animation has stopped.
    rows_->setGoing(!selected);
    // The rows come in one after another each time the card is chosen.
    if (selected && rows_->content())
        staggerRows();
    if (animated)
        selection_.animateTo(target, Motion::springSeconds<timelineChoiceSpring>(),
                             Motion::springCurve<timelineChoiceSpring>(),
                             Motion::Change::decorative);
    else
        selection_.jumpTo(target);
    applySelection();
}

// Copies the present value of selection_ to the card's parts; it runs at each change of the value
// and once directly from setSelected. The value may pass 1 on a spring: at 1.04 the check mark and
// the playhead get 1, but the rows get 1.04.
void PickTimelineCard::applySelection() {
    const double s = selection_.value();
    const double chosen = std::clamp(s, 0.0, 1.0);
    check_->setChosen(chosen);
    playhead_->setOpacity(chosen);
    // At 0 the playhead is hidden, not merely transparent.
    playhead_->setVisible(chosen > 0);
    rows_->setAmount(s);
    if (!selection_.isAnimating())
        rows_->setGoing(false);
    update();
}

void PickTimelineCard::placePlayhead() {
    // Reaches 4 beyond the strip above and below, so a strip of 18 gives a playhead of 26.
    const QRect want = stripHolder_->geometry().adjusted(0, -4, 0, 4);
    // This also runs from paintCard, so the playhead is moved only when the strip's place has
    // really changed.
    if (playhead_->geometry() != want)
        playhead_->setGeometry(want);
    playhead_->raise();
}

void PickTimelineCard::resizeEvent(QResizeEvent *event) {
    CardButton::resizeEvent(event);
    placePlayhead();
}

void PickTimelineCard::paintCard(QPainter &p, const QRectF &rect) {
    // Clamped because the value serves as an opacity below, both as it is and as 1 minus it.
    const double chosen = std::clamp(selection_.value(), 0.0, 1.0);
    const Theme theme = Theme::current();
    // The wash crosses from the plain one to the chosen one.
    surface_.paint(p, rect.toRect(), Surface{rect.size().toSize(), chosen, theme.isDark()},
                   [&](QPainter &q) {
                       // At 0.25 the plain card is painted at 0.75 and the chosen one over it at
                       // 0.25; at either end only one is painted.
                       if (chosen < 1) {
                           q.setOpacity(1 - chosen);
                           paintTintedCard(q, rect, withOpacity(primaryStyle(theme), 0.25), false);
                       }
                       if (chosen > 0) {
                           q.setOpacity(chosen);
                           paintTintedCard(q, rect, fill_, true);
                       }
                   });
    // The playhead follows the strip wherever the layout put it.
    placePlayhead();
}

OwnCard::OwnCard(QString symbol, std::string color, QString title, QString text, QWidget *parent)
    : CardButton(parent), symbol_(std::move(symbol)), color_(std::move(color)),
      title_(std::move(title)), text_(std::move(text)) {
    // The title and text are painted by hand in paintCard, with no labels, so a screen reader gets
    // them from here.
    setAccessibleName(title_);
    setAccessibleDescription(text_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    setMinimumHeight(84);
    connect(&feedback(), &PointerFeedback::changed, this, qOverload<>(&QWidget::update));
}

// A new text can wrap to another number of lines, so the layout is told to ask for the size again
// as well as the card to repaint.
void OwnCard::setText(const QString &text) {
    text_ = text;
    setAccessibleDescription(text_);
    updateGeometry();
    update();
}

QSize OwnCard::sizeHint() const {
    return QSize(300, heightForWidth(300));
}

int OwnCard::heightForWidth(int width) const {
    // Margin, disc, gap, gap, chevron and margin, 104 in all, so a width of 300 leaves 196 for the
    // text. paintCard arrives at the same 196 from its own numbers; if they differ, the text wraps
    // otherwise than measured here.
    const double textWidth = width - 16 - 34 - 12 - 12 - 14 - 16;
    QTextLayout layout;
    const WrappedText t =
        wrapText(layout, text_, textFont(TextStyle::caption), std::max(textWidth, 40.0));
    // Margin, title, a gap of 2, the wrapped text and margin, in the order paintCard draws them.
    // Short texts still give 84, the minimum height set in the constructor.
    const double h = 16 + QFontMetricsF(headlineFont()).height() + 2 + t.height + 16;
    return std::max(84, qCeil(h));
}

void OwnCard::paintCard(QPainter &p, const QRectF &rect) {
    const Theme theme = Theme::current();
    const OVPalette::Swatch sw = OVPalette::swatch(color_);
    p.save();
    // Dims the whole card while it is disabled. The factor multiplies the opacity the painter came
    // with, and restore at the end gives the caller its painter back as it was.
    if (!isEnabled())
        p.setOpacity(p.opacity() * 0.55);
    paintTintedCard(p, rect, Theme::color(sw.fill), false);
    const QRectF inner = rect.adjusted(16, 16, -16, -16);
    paintIconDisc(p, QRectF(inner.left(), inner.top(), 34, 34), symbol_, Theme::color(sw.fill),
                  Theme::color(sw.onFill));
    const double left = inner.left() + 34 + 12;
    const double textWidth = inner.right() - 14 - 12 - left;
    const QFont head = headlineFont();
    p.setFont(head);
    p.setPen(primaryStyle(theme));
    const double th = QFontMetricsF(head).height();
    p.drawText(QRectF(left, inner.top(), textWidth, th), Qt::AlignLeft | Qt::AlignTop, title_);
    p.setFont(textFont(TextStyle::caption));
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(left, inner.top() + th + 2, textWidth, inner.height() - th - 2),
               Qt::AlignLeft | Qt::AlignTop | Qt::TextWordWrap, text_);
    // Centred 17 below the top, half of the disc's 34, so the arrow is level with the disc; the 7
    // is half of its own size of 14.
    paintSymbol(p, QPointF(inner.right() - 7, inner.top() + 17), QStringLiteral("chevron.right"),
                14, SymbolWeight::regular, secondaryStyle(theme));
    p.restore();
}

// Sets up the page around `flow`, which it goes on using and which must outlive it. `ai` may be
// null: the AI card then stays disabled and nothing is probed.
PickStep::PickStep(SetupFlow &flow, const std::vector<InstalledApp> &apps, SetupAI *ai,
                   QWidget *parent)
    : QWidget(parent), flow_(flow), apps_(apps), ai_(ai) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    v->addWidget(new StepTitle(
        QCoreApplication::translate("PickStep", "Pick your first timeline"),
        QCoreApplication::translate(
            "PickStep", "This is how it runs. The others are added too, to try later.")));
    auto *content = new QWidget;
    auto *c = new QVBoxLayout(content);
    c->setContentsMargins(2, 2, 2, 2);
    c->setSpacing(12);
    cardsLayout_ = new QVBoxLayout;
    cardsLayout_->setSpacing(12);
    c->addLayout(cardsLayout_);
    auto *own = new SetupLabel(QCoreApplication::translate("PickStep", "Or make your own"),
                               textFont(TextStyle::caption, FontWeight::semibold),
                               SetupLabel::Tone::secondary);
    own->setContentsMargins(0, 8, 0, 0);
    c->addWidget(own);
    auto *row = new QHBoxLayout;
    row->setSpacing(12);
    // The text is empty for now; updateAI fills it at the end of this constructor.
    aiCard_ =
        new OwnCard(QStringLiteral("sparkles"), "violet",
                    QCoreApplication::translate("PickStep", "Make a timeline with AI"), QString());
    aiCard_->setObjectName(QStringLiteral("aiCard"));
    ownCard_ = new OwnCard(QStringLiteral("slider.horizontal.3"), "slate",
                           QCoreApplication::translate("PickStep", "Build my own"),
                           QCoreApplication::translate(
                               "PickStep", "Pick the length, the apps and the breaks yourself."));
    ownCard_->setObjectName(QStringLiteral("ownCard"));
    row->addWidget(aiCard_, 1, Qt::AlignTop);
    row->addWidget(ownCard_, 1, Qt::AlignTop);
    c->addLayout(row);
    c->addStretch(1);
    v->addWidget(stepScrollArea(content), 1);

    // Readiness is asked again at the click, so the signal does not depend on the card's enabled
    // state alone.
    connect(aiCard_, &QAbstractButton::clicked, this, [this] {
        if (ai_ && ai_->ready())
            emit aiRequested();
    });
    connect(ownCard_, &QAbstractButton::clicked, this, [this] { flow_.buildOwn(); });
    if (ai_)
        connect(ai_, &SetupAI::statusChanged, this, &PickStep::updateAI);
    connect(&flow_, &SetupFlow::changed, this, &PickStep::updateCards);
    // Both calls come last because they need what was made above: rebuildCards fills cardsLayout_,
    // and updateAI writes to aiCard_.
    rebuildCards();
    updateAI();
}

void PickStep::setApps(const std::vector<InstalledApp> &apps) {
    // Kept as well as passed on, so cards that rebuildCards makes later start with the newest
    // list.
    apps_ = apps;
    for (PickTimelineCard *card : cards_)
        card->setApps(apps_);
}

void PickStep::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The probe waits until the page is first shown and is asked for once; showing the page again
    // does not repeat it.
    if (!built_ && ai_) {
        built_ = true;
        ai_->requestProbe();
    }
}

void PickStep::updateAI() {
    // A missing SetupAI counts as not ready, so the card gets the text about the model server.
    const bool ready = ai_ && ai_->ready();
    aiCard_->setEnabled(ready);
    aiCard_->setText(
        ready
            ? QCoreApplication::translate(
                  "PickStep", "Tell it about your day in your own words; it lays out the blocks.")
            : QCoreApplication::translate(
                  "PickStep", "Needs a model server on this computer (Settings → Model server)."));
}

// Compares the names on offer, in order, with those the cards were built from. Rebuilding on each
// change of the flow would throw away the cards, and with them the animation of the choice.
void PickStep::updateCards() {
    std::vector<std::string> names;
    for (const PickChoice &choice : pickChoices(flow_.chosenPacks()))
        names.push_back(choice.spec.name);
    if (names != shownChoices_) {
        rebuildCards();
        return;
    }
    // The same cards: only the choice moves, and the cards follow it in place.
    for (PickTimelineCard *card : cards_)
        card->setSelected(flow_.state().timeline == card->name());
}

void PickStep::rebuildCards() {
    // Other packs offer other timelines; the cards of the ones before go once control returns
    // to the event loop.
    for (PickTimelineCard *card : cards_) {
        // Deletion comes later, so the old cards are hidden now; a layout gives hidden widgets no
        // room, and they do not stand beside the new ones. Deleting at once could destroy a card
        // whose own click led here through setTimeline.
        card->hide();
        card->deleteLater();
    }
    cards_.clear();
    shownChoices_.clear();
    for (const PickChoice &choice : pickChoices(flow_.chosenPacks())) {
        const QString name = QString::fromStdString(choice.spec.name);
        shownChoices_.push_back(choice.spec.name);
        auto *card = new PickTimelineCard(choice, flow_.state().timeline == name, apps_);
        // The name is captured by value because the local one is gone by the time of a click. The
        // card does not select itself here; the choice comes back through the flow.
        connect(card, &QAbstractButton::clicked, this, [this, name] { flow_.setTimeline(name); });
        cardsLayout_->addWidget(card);
        // cards_ and shownChoices_ are filled together in the same order, so the names updateCards
        // compares are those of the cards on the page.
        cards_.push_back(card);
    }
}

} // namespace orvane::app
