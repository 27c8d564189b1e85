/*
 * Builds the editor's side panel once and from then on only fills it in. setInput stores the
 * editor's state in input_, and refresh writes that state to the controls. A click goes the other
 * way: it copies input_, runs the copy through one of the timeline edits and emits the result
 * through request. input_ itself changes only in setInput, so the owner has to pass an accepted
 * edit back for the panel to show it. build must run before refresh and restyle, which use the
 * widgets it makes without checking them.
 */
#include "library/timelineinspector.h"

#include "content/blocktext.h"
#include "content/steptext.h"
#include "content/timeformat.h"
#include "library/symbollabel.h"
#include "theme/outsidename.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/flowrow.h"
#include "widgets/icondisc.h"
#include "widgets/ovbutton.h"
#include "widgets/segmentbar.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QScrollArea>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

// The position in these lists is the segment's index, so the order must match the options given in
// makeLoopRule and makeStrictnessRule. They live at file level because the bars' handlers keep
// references to them.
const SegmentValues<bool> loopValues({true, false});
const SegmentValues<Strictness> strictnessValues({Strictness::gentle, Strictness::firm,
                                                  Strictness::strict});

QLabel *plainLabel(const QString &text, const QFont &font, QWidget *parent) {
    auto *label = new QLabel(text, parent);
    // QLabel guesses the format by default, and a block's name that looks like markup would be
    // shown as rich text.
    label->setTextFormat(Qt::PlainText);
    label->setFont(font);
    return label;
}

QIcon symbolIcon(const QString &symbol, const QColor &color) {
    constexpr int side = 16;
    // Twice the side in pixels with a pixel ratio of 2, so the painter still works in units of 16
    // and the centre is (8, 8). The ratio has to be set before the painter starts.
    QPixmap pixmap(side * 2, side * 2);
    pixmap.setDevicePixelRatio(2);
    // A new pixmap's content is undefined until it is filled.
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    paintSymbol(p, QPointF(side / 2.0, side / 2.0), symbol, 12, SymbolWeight::regular, color);
    return QIcon(pixmap);
}

QString menuText(QString text) {
    // A single ampersand in a menu item marks a shortcut letter and is not drawn; a doubled one
    // shows as one. "R&D" becomes "R&&D".
    return text.replace(QLatin1Char('&'), QStringLiteral("&&"));
}

QWidget *divider(QWidget *parent) {
    return new Divider(Qt::Horizontal, parent);
}

// One of the step's actions: a symbol, its title told as a tip and to assistive tools.
OVButton *iconButton(const char *symbol, const QString &title, QWidget *parent) {
    auto *b = new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, {}}, parent);
    b->setSymbol(QString::fromLatin1(symbol));
    b->setToolTip(plainToolTip(title));
    b->setAccessibleName(title);
    return b;
}

} // namespace

QString strictnessHint(Strictness strictness) {
    switch (strictness) {
    case Strictness::gentle:
        return QCoreApplication::translate(
            "TimelineInspector", "One click opens a closed screen or stops the timeline.");
    case Strictness::firm:
        return QCoreApplication::translate(
            "TimelineInspector", "Opening a closed screen or stopping waits 30 seconds first.");
    case Strictness::strict:
        return QCoreApplication::translate(
            "TimelineInspector", "A closed screen opens only when its time or exercise is "
                                 "done. Stopping needs the emergency exit.");
    }
    // Reached only by a value that no case names; the hint is then empty.
    return {};
}

TimelineInspector::TimelineInspector(QWidget *parent) : QWidget(parent) {
    setAccessibleName(tr("Inspector"));
    build();
    // Puts the default input_ into the new controls, so they have a defined state before the first
    // setInput.
    refresh();
}

void TimelineInspector::build() {
    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport and the content stay unfilled so that the tint from paintEvent shows through
    // them.
    scroll->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget;
    content->setAutoFillBackground(false);
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);
    column->addWidget(makeStepSection(content));
    stepDivider_ = divider(content);
    column->addWidget(stepDivider_);
    column->addLayout(makeRulesSection(content));
    column->addStretch(1);
    scroll->setWidget(content);
    // Needed a second time: QScrollArea::setWidget turns the fill of its widget on.
    content->setAutoFillBackground(false);
    outer->addWidget(scroll, 1);
    // Outside the scroll area: always in view.
    outer->addLayout(makeStartBar());

    // Gathered only now, as the labels are null until their sections are made. The rule titles are
    // in primaryLabels_ already, added by makeRule. restyle comes last because it also uses
    // delete_ and swap_.
    secondaryLabels_ = {stepCaption_, rule_, hint_, startCaption_};
    primaryLabels_.push_back(stepTitle_);
    restyle();
}

QWidget *TimelineInspector::makeStepSection(QWidget *content) {
    // One widget around the whole step part, so refresh can hide it with a single call when no
    // step is selected.
    stepSection_ = new QWidget(content);
    auto *section = new QVBoxLayout(stepSection_);
    section->setContentsMargins(0, 0, 0, 0);
    section->setSpacing(16);
    section->addLayout(makeStepHeader());
    section->addWidget(makeStepCard());
    return stepSection_;
}

QHBoxLayout *TimelineInspector::makeStepHeader() {
    auto *header = new QHBoxLayout;
    header->setSpacing(0);
    // The "Block n of m" caption goes in here once a step is shown.
    stepHeaderBox_ = new QVBoxLayout;
    header->addLayout(stepHeaderBox_);
    header->addStretch(1);
    // The panel is only their first parent. Once this layout joins the section's, Qt moves them
    // under stepSection_, and they hide along with it.
    moveEarlier_ = iconButton("arrow.left", tr("Move earlier"), this);
    moveLater_ = iconButton("arrow.right", tr("Move later"), this);
    duplicate_ = iconButton("plus.square.on.square", tr("Add again"), this);
    remove_ = iconButton("trash", tr("Take off the timeline"), this);
    for (OVButton *b : {moveEarlier_, moveLater_, duplicate_, remove_})
        header->addWidget(b);
    // The handlers read input_ at the time of the click, so they work on the latest state. An edit
    // that changed nothing is still emitted; refresh disables the two arrows at the ends of the
    // timeline.
    connect(moveEarlier_, &QAbstractButton::clicked, this, [this] {
        request(moveStep({input_.routine, input_.selected}, -1));
    });
    connect(moveLater_, &QAbstractButton::clicked, this, [this] {
        request(moveStep({input_.routine, input_.selected}, 1));
    });
    connect(duplicate_, &QAbstractButton::clicked, this, [this] {
        request(duplicateStep({input_.routine, input_.selected}));
    });
    connect(remove_, &QAbstractButton::clicked, this, [this] {
        request(removeStep({input_.routine, input_.selected}));
    });
    return header;
}

SurfaceFrame *TimelineInspector::makeStepCard() {
    // The colours here are placeholders. refresh sets the step's own through setSurface and
    // setLook.
    stepCard_ = new SurfaceFrame(surface::Tinted{QColor(), 14, true}, stepSection_);
    auto *card = new QVBoxLayout(stepCard_);
    card->setContentsMargins(12, 12, 12, 12);
    card->setSpacing(12);
    auto *top = new QHBoxLayout;
    top->setSpacing(12);
    stepDisc_ = new IconDisc(QString(), QColor(), QColor(), 42, stepCard_);
    top->addWidget(stepDisc_, 0, Qt::AlignVCenter);
    auto *texts = new QVBoxLayout;
    texts->setSpacing(2);
    stepTitle_ = plainLabel(QString(), textFont(TextStyle::title3, FontWeight::bold), stepCard_);
    stepTitle_->setWordWrap(true);
    stepCaption_ = plainLabel(QString(), textFont(TextStyle::caption), stepCard_);
    texts->addWidget(stepTitle_);
    texts->addWidget(stepCaption_);
    top->addLayout(texts, 1);
    card->addLayout(top);
    rule_ = plainLabel(QString(), textFont(TextStyle::caption), stepCard_);
    rule_->setWordWrap(true);
    card->addWidget(rule_);
    card->addWidget(makeStepActions(stepCard_));
    return stepCard_;
}

QWidget *TimelineInspector::makeStepActions(QWidget *card) {
    auto *actions = new QWidget(card);
    auto *flow = new FlowRow(actions, 8);
    flow->setContentsMargins(0, 0, 0, 0);
    swap_ = new QToolButton(actions);
    swap_->setText(tr("Swap block"));
    swap_->setAutoRaise(true);
    swap_->setFont(textFont(TextStyle::body));
    swap_->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    // A plain click opens the menu, as the button has no action of its own.
    swap_->setPopupMode(QToolButton::InstantPopup);
    swap_->setAccessibleName(tr("Swap block"));
    swapMenu_ = new QMenu(swap_);
    swap_->setMenu(swapMenu_);
    // The menu stays empty until it is about to open, so it lists the blocks as they are then.
    connect(swapMenu_, &QMenu::aboutToShow, this, &TimelineInspector::prepareSwapMenu);
    flow->addWidget(swap_);
    editBlock_ =
        new OVButton(tr("Edit block"), OVButtonStyle{buttonkind::Text{}, false, {}}, actions);
    editBlock_->setSymbol(QStringLiteral("pencil"));
    editBlock_->setToolTip(plainToolTip(
        tr("Change its name, length, apps or media. Every timeline with it updates.")));
    // The step and its block are looked up again on the click. With no valid selection, or when
    // the block is gone, nothing is emitted.
    connect(editBlock_, &QAbstractButton::clicked, this, [this] {
        if (!isStepIndex(input_.selected, input_.routine.steps.size()))
            return;
        const RoutineStep &step = input_.routine.steps[static_cast<std::size_t>(input_.selected)];
        if (const Profile *block = stepBlock(step, input_.profiles))
            emit editBlockRequested(block->id);
    });
    flow->addWidget(editBlock_);
    return actions;
}

QVBoxLayout *TimelineInspector::makeRulesSection(QWidget *content) {
    auto *rules = new QVBoxLayout;
    rules->setSpacing(16);
    rules->addWidget(new GroupLabel(tr("Rules"), content));
    rules->addLayout(makeLoopRule(content));
    rules->addLayout(makeStrictnessRule(content));
    // Made without a tint; restyle gives it the warning colour, which depends on the theme.
    delete_ =
        new OVButton(tr("Delete timeline"), OVButtonStyle{buttonkind::Text{}, false, {}}, content);
    delete_->setSymbol(QStringLiteral("trash"));
    connect(delete_, &QAbstractButton::clicked, this, &TimelineInspector::deleteRequested);
    rules->addWidget(delete_, 0, Qt::AlignLeft);
    return rules;
}

// Builds one rule for a field of any type: `values` turns a segment's index into a value and
// `field` says which member of Routine receives it. `values` is captured by reference and must
// outlive the bar. `bar` is an output, set here for refresh to use later.
template <class T>
QVBoxLayout *TimelineInspector::makeRule(const QString &title, std::vector<SegmentOption> options,
                                         const SegmentValues<T> &values, T Routine::*field,
                                         SegmentBar *&bar, QWidget *content) {
    auto *rule = new QVBoxLayout;
    rule->setSpacing(6);
    QLabel *titleLabel =
        plainLabel(title, textFont(TextStyle::callout, FontWeight::semibold), content);
    primaryLabels_.push_back(titleLabel);
    rule->addWidget(titleLabel);
    // -1 leaves every segment unselected until refresh sets the real one.
    bar = new SegmentBar(std::move(options), -1, content);
    bar->setAccessibleName(title);
    connect(bar, &SegmentBar::chosen, this, [this, &values, field](int index) {
        const std::optional<T> value = values.valueAt(index);
        // Tests whether the index has a value, not what the value is: "Stop" stands for false and
        // must get through.
        if (!value)
            return;
        // A full copy with one field changed. Picking the second loop segment sets loops to false
        // and leaves the steps and the selection alone.
        TimelineEdit edit{input_.routine, input_.selected};
        edit.routine.*field = *value;
        request(edit);
    });
    rule->addWidget(bar);
    return rule;
}

// "Start over" comes first because index 0 of loopValues is true.
QVBoxLayout *TimelineInspector::makeLoopRule(QWidget *content) {
    return makeRule(tr("After the last block"),
                    {{tr("Start over"), QStringLiteral("repeat")},
                     {tr("Stop"), QStringLiteral("flag.checkered")}},
                    loopValues, &Routine::loops, loopBar_, content);
}

QVBoxLayout *TimelineInspector::makeStrictnessRule(QWidget *content) {
    QVBoxLayout *rule =
        makeRule(tr("Strictness"), {{tr("Gentle"), {}}, {tr("Firm"), {}}, {tr("Strict"), {}}},
                 strictnessValues, &Routine::strictness, strictnessBar_, content);
    // Stays empty here; refresh fills it with the hint for the current strictness.
    hint_ = plainLabel(QString(), textFont(TextStyle::caption), content);
    hint_->setWordWrap(true);
    rule->addWidget(hint_);
    return rule;
}

QVBoxLayout *TimelineInspector::makeStartBar() {
    auto *bar = new QVBoxLayout;
    bar->setSpacing(6);
    bar->setContentsMargins(0, 0, 0, 12);
    bar->addWidget(divider(this));
    auto *buttonRow = new QHBoxLayout;
    // The side margins equal those of the scrolled column, so the button lines up with the content
    // above it.
    buttonRow->setContentsMargins(24, 0, 24, 0);
    start_ = new PrimaryButton(tr("Start timeline"), QStringLiteral("play.fill"), this);
    connect(start_, &QAbstractButton::clicked, this, &TimelineInspector::startRequested);
    buttonRow->addWidget(start_);
    bar->addLayout(buttonRow);
    startCaption_ = plainLabel(QString(), textFont(TextStyle::caption), this);
    startCaption_->setAlignment(Qt::AlignHCenter);
    bar->addWidget(startCaption_);
    return bar;
}

void TimelineInspector::setInput(InspectorInput input) {
    input_ = std::move(input);
    refresh();
}

QString TimelineInspector::stepHeaderText() const {
    return stepHeaderText_;
}

// Copies input_ into the controls. Without a valid selection the step's controls keep their old
// content, which is hidden with the section; the rules and the start bar are updated either way.
void TimelineInspector::refresh() {
    const auto &steps = input_.routine.steps;
    const bool hasStep = isStepIndex(input_.selected, steps.size());
    stepSection_->setVisible(hasStep);
    stepDivider_->setVisible(hasStep);
    if (hasStep) {
        const std::size_t i = static_cast<std::size_t>(input_.selected);
        const RoutineStep &step = steps[i];
        // The index is 0-based and the caption 1-based: index 0 of three steps reads "Block 1 of
        // 3".
        const QString header =
            tr("Block %1 of %2").arg(QString::number(i + 1), QString::number(steps.size()));
        // The caption is replaced only when its text changed or none exists yet, so a refresh for
        // some other reason leaves the widget alone.
        if (header != stepHeaderText_ || !stepHeader_) {
            // A passive caption: nothing of it is on the stack here.
            delete stepHeader_;
            stepHeader_ = new GroupLabel(header, stepSection_);
            stepHeaderBox_->addWidget(stepHeader_);
            stepHeaderText_ = header;
        }
        moveEarlier_->setEnabled(i > 0);
        // Adding to i instead of subtracting from the size keeps the unsigned arithmetic from
        // wrapping.
        moveLater_->setEnabled(i + 1 < steps.size());
        const OVPalette::Swatch swatch = StepText::swatch(step, input_.profiles);
        const QColor fill = Theme::color(swatch.fill);
        stepCard_->setSurface(surface::Tinted{fill, 14, true});
        stepDisc_->setLook(stepSymbol(step), fill, Theme::color(swatch.onFill));
        stepTitle_->setText(StepText::title(step, input_.profiles));
        const Profile *block = stepBlock(step, input_.profiles);
        // Both parts go in with one arg call, so a percent sign with a digit in the summary is not
        // taken for a placeholder.
        stepCaption_->setText(tr("%1 · %2").arg(stepLengthText(step),
                                                block ? BlockText::summary(*block) : QString()));
        // Without a block there is no rule to state and nothing to edit, so both are hidden while
        // the title and the actions stay.
        rule_->setVisible(block != nullptr);
        rule_->setText(block ? rule(block->blockMode()) : QString());
        editBlock_->setVisible(block != nullptr);
    }
    loopBar_->setSelectedIndex(loopValues.indexOf(input_.routine.loops));
    strictnessBar_->setSelectedIndex(strictnessValues.indexOf(input_.routine.strictness));
    hint_->setText(strictnessHint(input_.routine.strictness));
    // The last remaining timeline cannot be deleted from here, nor can the one that is running.
    delete_->setEnabled(input_.timelineCount >= 2 && !input_.isRunning);
    start_->setText(startButtonTitle(input_.routine, input_.selected, input_.profiles));
    start_->setEnabled(startButtonEnabled(input_.idle, input_.routine, input_.missingProfiles));
    // The title's length follows the selected step, so the layout is told that the size hint may
    // have changed.
    start_->updateGeometry();
    startCaption_->setText(input_.idle ? tr("Starts at the selected block.")
                                       : tr("A timeline is already running."));
}

void TimelineInspector::prepareSwapMenu() {
    // Made afresh only as the menu opens: an item is never deleted while its own trigger runs.
    swapMenu_->clear();
    // Read on each opening, so the icons follow the current palette.
    const QColor color = primaryStyle(Theme::fromPalette(palette()));
    for (const Profile &block : input_.profiles) {
        const QString title = tr("%1 · %2").arg(
            nameInSentence(QString::fromStdString(block.name), menuRoom(swapMenu_->font())),
            durationText(block.focusMinutes));
        // The ampersands are doubled once the title is complete, which covers the name and the
        // translated pattern alike.
        QAction *action = swapMenu_->addAction(
            symbolIcon(QString::fromStdString(block.symbol), color), menuText(title));
        // The handler keeps the id and not the block, because setInput may replace the profiles
        // while the menu is open. If the id is no longer found, the pick does nothing.
        const Uuid id = block.id;
        connect(action, &QAction::triggered, this, [this, id] {
            for (const Profile &p : input_.profiles)
                if (p.id == id) {
                    // The return must follow at once: a receiver may answer with setInput, which
                    // replaces the vector this loop walks.
                    request(swapStep({input_.routine, input_.selected}, p));
                    return;
                }
        });
    }
}

void TimelineInspector::request(const TimelineEdit &edit) {
    emit changeRequested(edit);
}

void TimelineInspector::restyle() {
    const Theme theme = Theme::fromPalette(palette());
    // Only the text colour of each label's own palette is changed. The panel's palette is left
    // alone, so this does not set off another PaletteChange for the panel.
    for (QLabel *l : secondaryLabels_) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, secondaryStyle(theme));
        l->setPalette(pal);
    }
    for (QLabel *l : primaryLabels_) {
        QPalette pal = l->palette();
        pal.setColor(QPalette::WindowText, primaryStyle(theme));
        l->setPalette(pal);
    }
    delete_->setButtonStyle(OVButtonStyle{buttonkind::Text{}, false, theme.color(OVColor::move)});
    swap_->setIcon(symbolIcon(QStringLiteral("arrow.triangle.swap"), primaryStyle(theme)));
}

void TimelineInspector::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::fromPalette(palette());
    // A part-transparent fill over the whole panel, painted before the child widgets and so behind
    // them.
    p.fillRect(rect(), withOpacity(theme.color(OVColor::bgRaised), 0.4));
}

void TimelineInspector::changeEvent(QEvent *event) {
    // The colours were copied into labels and icons, so a new palette reaches them only through
    // restyle.
    if (event->type() == QEvent::PaletteChange)
        restyle();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
