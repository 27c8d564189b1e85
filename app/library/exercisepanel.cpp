/*
 * Builds the controls that choose between an exercise followed by free time and a block closed
 * throughout, with a bar that shows the split. Data runs in a circle: a card, the combo box or the
 * stepper edits the Profile through the editor, and the editor's blockChanged signal runs sync,
 * which fills the controls again from the stored block. The controls therefore hold copies for
 * display, and the block decides what they show. Changes of the cards and the bar spring only when
 * the editor is springing and the panel has finished building.
 */
#include "library/exercisepanel.h"

#include "library/fadein.h"
#include "theme/librarymotion.h"

#include "content/timeformat.h"
#include "library/blockeditor.h"
#include "library/modepanel.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/chips.h"
#include "widgets/icondisc.h"
#include "widgets/mediapicker.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {

namespace {

// These measures are used both by heightForWidth and by paintCard, so a change here moves the text
// and the height reserved for it together.
constexpr double choicePadding = 12;
constexpr double choiceDisc = 30;
constexpr int choiceMinHeight = 96;
constexpr double barHeight = 30;
constexpr double barGap = 3;

QFont choiceTitleFont() {
    return textFont(TextStyle::callout, FontWeight::semibold);
}

QFont choiceTextFont() {
    return textFont(TextStyle::caption);
}

QFont barFont() {
    return textFont(TextStyle::caption, FontWeight::semibold);
}

QFont legendFont() {
    return textFont(TextStyle::caption2);
}

} // namespace

CloseChoiceCard::CloseChoiceCard(bool whole, QString symbol, QString title, QWidget *parent)
    : ChoiceCard(14, parent), whole_(whole), symbol_(std::move(symbol)), title_(std::move(title)) {
    setText(title_);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag a layout would not ask heightForWidth, and a narrow card would not grow
    // when its text wraps onto more lines.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

// Called on each sync, so equal content returns before any work. Only the text can change the
// height; a new swatch needs just a repaint.
void CloseChoiceCard::setContent(const QString &text, const OVPalette::Swatch &swatch) {
    if (text == text_ && swatch == swatch_)
        return;
    // Compared before text_ is overwritten; afterwards the two would be equal.
    const bool resized = text != text_;
    text_ = text;
    swatch_ = swatch;
    setAccessibleName(QCoreApplication::translate("BlockEditor", "%1. %2").arg(title_, text_));
    if (resized)
        updateGeometry();
    update();
}

// Works out the width of the text column and wraps the text in it. At a width of 260 the column is
// 260 - 24 - 30 - 12 - 12 = 182 points, less the check mark. paintCard arrives at the same column
// from the left and right edges, so the two sums must be changed together or the text no longer
// fits its height.
int CloseChoiceCard::heightForWidth(int width) const {
    const double mark = textStyleSize(TextStyle::body) + 3;
    const double inner = width - 2 * choicePadding - choiceDisc - 12 - 12 - mark;
    const double h = 2 * choicePadding + QFontMetricsF(choiceTitleFont()).lineSpacing() + 3 +
                     wrappedHeight(text_, choiceTextFont(), inner, 20);
    // Rounded up so that a fraction of a point does not cut the last line; short texts still get
    // 96.
    return std::max(choiceMinHeight, static_cast<int>(std::ceil(h)));
}

QSize CloseChoiceCard::sizeHint() const {
    return {260, heightForWidth(260)};
}

void CloseChoiceCard::paintCard(QPainter &p, const QRectF &rect) {
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QColor fill = Theme::color(swatch_.fill);
    paintChoiceSurface(p, rect, fill, primaryStyle(theme));
    const QRectF inner =
        rect.adjusted(choicePadding, choicePadding, -choicePadding, -choicePadding);
    paintIconDisc(p, QRectF(inner.topLeft(), QSizeF(choiceDisc, choiceDisc)), symbol_, fill,
                  Theme::color(swatch_.onFill));
    const double mark = textStyleSize(TextStyle::body) + 3;
    paintChoiceCheck(p, QPointF(inner.right() - mark / 2, inner.top() + mark / 2), mark, fill,
                     secondaryStyle(theme));
    const double x = inner.left() + choiceDisc + 12;
    const double width = inner.right() - mark - 12 - x;
    const QFontMetricsF titleFm(choiceTitleFont());
    p.setFont(choiceTitleFont());
    p.setPen(primaryStyle(theme));
    // The title stays on one line and elides, which is why heightForWidth counts a single line for
    // it however narrow the card is.
    p.drawText(QRectF(x, inner.top(), width, titleFm.lineSpacing()),
               Qt::AlignLeft | Qt::AlignVCenter, titleFm.elidedText(title_, Qt::ElideRight, width));
    const double y = inner.top() + titleFm.lineSpacing() + 3;
    paintWrapped(p, QRectF(x, y, width, inner.bottom() - y), text_, choiceTextFont(),
                 secondaryStyle(theme), 20);
    if (feedback().showsFocus())
        paintFocusRing(p, rect, 14, theme.color(OVColor::focus));
}

SplitBar::SplitBar(QWidget *parent) : QWidget(parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Each step of the animation only asks for a repaint; the rectangles are worked out anew from
    // change_ while painting.
    connect(&change_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
}

// Switches to a new split, at once or from what is on screen now. The order matters: the shown
// width and the open label are read from the old model before model_ is replaced, and before
// change_ goes back to 0. A switch made in the middle of an animation therefore goes on from the
// width then visible.
void SplitBar::setModel(const SplitBarModel &model, const OVPalette::Swatch &swatch, bool animate) {
    if (model == model_ && swatch == swatch_)
        return;
    if (animate && width() > 0) {
        // Kept as a share and not in points, so a resize during the animation scales the start
        // too: 300 of 400 is 0.75, which in a bar 600 wide means 450.
        fromShare_ = shownClosedRect().width() / width();
        // A whole block has no open part, so the last open label is kept when the old model was
        // whole. paintEvent needs it for the open part that shrinks away after a switch to whole.
        fromOpenText_ = model_.whole ? fromOpenText_ : model_.openText;
        change_.jumpTo(0);
        springOrJump(change_, 1);
    } else {
        change_.jumpTo(1);
    }
    model_ = model;
    swatch_ = swatch;
    // One element for assistive tools: the closed part, the open part and the legend.
    QStringList parts{model_.closedText};
    if (!model_.whole)
        parts << model_.openText;
    setAccessibleName(parts.join(QStringLiteral(", ")));
    setAccessibleDescription(QCoreApplication::translate("BlockEditor", "Block starts") +
                             QStringLiteral(" – ") + model_.legendEnd);
    update();
}

// Adds up the same insets that paintEvent uses: 8 before the symbol, 4 after it and 8 at the end.
// With a symbol of 12 and a text of 70.4 the sum is 102.4, rounded up to 103, which leaves the
// text 71 points, so it is not elided.
double SplitBar::openLabelWidth() const {
    const double symbol = textStyleSize(TextStyle::caption);
    return std::ceil(8 + symbol + 4 + QFontMetricsF(barFont()).horizontalAdvance(model_.openText) +
                     8);
}

QRectF SplitBar::closedRect() const {
    const double w = width();
    // The open part's label keeps its room, and the closed part gives way down to its 150
    // points; a bar narrower than that plus the gap still shows those 150: then the open
    // part gives way and its label elides.
    const double openLeast = model_.whole ? 0.0 : barGap + openLabelWidth();
    // The cap keeps the closed part inside the bar: a result of 150 in a bar 120 wide becomes 120,
    // and openRect then comes out with width 0.
    return {0, 0, std::min(closedPartWidth(model_, w, openLeast), w), barHeight};
}

QRectF SplitBar::openRect() const {
    if (model_.whole)
        return {};
    const QRectF closed = closedRect();
    const double left = closed.right() + barGap;
    return {left, 0, std::max(0.0, width() - left), barHeight};
}

// Gives the closed part as drawn at this moment, between the old share and the new place. In a bar
// of 400 going from 200 to 300, a value of 0.5 gives 250 and an overshoot of 1.05 gives 305.
QRectF SplitBar::shownClosedRect() const {
    const QRectF to = closedRect();
    const double t = change_.value();
    // Reaching 1 is not enough to be finished, because a spring can pass its target and swing
    // back; it must also have stopped.
    if (t >= 1 && !change_.isAnimating())
        return to;
    const double from = fromShare_ * width();
    // The spring may carry the part a little past its place, never past the bar.
    const double w = std::clamp(from + (to.width() - from) * t, 0.0, double(width()));
    return {0, 0, w, barHeight};
}

// While animating, the open part is whatever the moving closed part leaves over, even for a whole
// block: with 390 of 400 closed it is still 7 wide after the gap. At rest openRect decides, and
// that is empty for a whole block.
QRectF SplitBar::shownOpenRect() const {
    if (!change_.isAnimating())
        return openRect();
    const double left = shownClosedRect().right() + barGap;
    return {left, 0, std::max(0.0, width() - left), barHeight};
}

// The height is the bar, a gap of 4 and one legend line, the same sum from which paintEvent places
// the legend.
QSize SplitBar::sizeHint() const {
    const QFontMetricsF fm(legendFont());
    return {400, static_cast<int>(std::ceil(barHeight + 4 + fm.height()))};
}

QSize SplitBar::minimumSizeHint() const {
    return {150, sizeHint().height()};
}

void SplitBar::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const QFont font = barFont();
    const QFontMetricsF fm(font);
    const double symbol = textStyleSize(TextStyle::caption);
    const auto part = [&](const QRectF &r, const QColor &fill, const QColor &ink,
                          const QString &symbolName, const QString &text) {
        // An empty open part ends here, so the label passed for it does not matter.
        if (r.width() <= 0)
            return;
        p.fillPath(continuousRoundedRect(r, 8), fill);
        p.save();
        // In a part narrower than its insets the symbol would otherwise spill over its edge; save
        // and restore keep the clip from reaching the next part and the legend.
        p.setClipRect(r);
        const double x = r.left() + 8;
        paintSymbol(p, QPointF(x + symbol / 2, r.center().y()), symbolName, symbol,
                    SymbolWeight::semibold, ink);
        const double textX = x + symbol + 4;
        const double room = r.right() - 8 - textX;
        if (room > 0) {
            p.setFont(font);
            p.setPen(ink);
            p.drawText(QRectF(textX, r.top(), room, r.height()), Qt::AlignLeft | Qt::AlignVCenter,
                       fm.elidedText(text, Qt::ElideRight, room));
        }
        p.restore();
    };
    part(shownClosedRect(), Theme::color(swatch_.fill), Theme::color(swatch_.onFill),
         QStringLiteral("lock.fill"), model_.closedText);
    // For a whole block the remembered label is passed, which shows only while the part is still
    // shrinking.
    part(shownOpenRect(), withOpacity(theme.color(OVColor::success), 0.22), primaryStyle(theme),
         QStringLiteral("lock.open"), model_.whole ? fromOpenText_ : model_.openText);

    const QFont legend = legendFont();
    const QFontMetricsF lfm(legend);
    p.setFont(legend);
    p.setPen(secondaryStyle(theme));
    const QRectF legendRect(0, barHeight + 4, width(), lfm.height());
    p.drawText(legendRect, Qt::AlignLeft | Qt::AlignVCenter,
               QCoreApplication::translate("BlockEditor", "Block starts"));
    p.drawText(legendRect, Qt::AlignRight | Qt::AlignVCenter, model_.legendEnd);
}

AmountStepperView::AmountStepperView(QWidget *parent) : QWidget(parent) {
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    value_ = new ToneLabel(QString(), TextStyle::callout, FontWeight::regular, Tone::primary, this);
    value_->setFont(textFont(TextStyle::callout, FontWeight::regular, true));
    // With this width and the right alignment, the buttons stay in place as the number changes, as
    // long as the text fits in 60 points.
    value_->setMinimumWidth(60);
    value_->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    minus_ = new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt}, this);
    minus_->setSymbol(QStringLiteral("minus"));
    minus_->setAccessibleName(QCoreApplication::translate("BlockEditor", "Less"));
    plus_ = new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt}, this);
    plus_->setSymbol(QStringLiteral("plus"));
    plus_->setAccessibleName(
        QCoreApplication::translate("BlockEditor", "More", "a stepper's button: one more"));
    row->addWidget(value_);
    row->addWidget(minus_);
    row->addWidget(plus_);
    // A press changes nothing in the view itself. It emits the amount wanted, worked out from the
    // values last given to setValue, and the display follows when the owner calls setValue again.
    connect(minus_, &QAbstractButton::clicked, this,
            [this] { emit stepped(steppedAmount(choice_, amount_, -1)); });
    connect(plus_, &QAbstractButton::clicked, this,
            [this] { emit stepped(steppedAmount(choice_, amount_, +1)); });
}

// Keeps the amount as given for the next step, while the label shows the amount that amountStepper
// returns. It does not emit stepped, so filling the view from the block writes nothing back.
void AmountStepperView::setValue(MovementChoice choice, std::int64_t amount) {
    choice_ = choice;
    amount_ = amount;
    const AmountStepper s = amountStepper(choice, amount);
    value_->setText(amountText(choice, s.shown));
    minus_->setEnabled(s.minusEnabled);
    plus_->setEnabled(s.plusEnabled);
    // Reads the label back, so it has to come after setText.
    setAccessibleName(amountQuestion(choice) + QStringLiteral(": ") + value_->text());
}

ExercisePanel::ExercisePanel(BlockEditor &editor, QWidget *parent)
    : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("exercisePanel"));
    QVBoxLayout *column = nullptr;
    auto *panel = fillWithPanel(this, column, 16);
    column->addWidget(
        new GroupLabel(QCoreApplication::translate("BlockEditor", "How this block goes"), panel));

    auto *cards = new QHBoxLayout;
    cards->setSpacing(8);
    exerciseCard_ = new CloseChoiceCard(
        false, QStringLiteral("figure.walk"),
        QCoreApplication::translate("BlockEditor", "Exercise, then free time"), panel);
    wholeCard_ = new CloseChoiceCard(
        true, QStringLiteral("lock.fill"),
        QCoreApplication::translate("BlockEditor", "Closed the whole block"), panel);
    // The top alignment lets the card with the shorter text keep its own height instead of
    // stretching to its neighbour's.
    cards->addWidget(exerciseCard_, 1, Qt::AlignTop);
    cards->addWidget(wholeCard_, 1, Qt::AlignTop);
    column->addLayout(cards);
    for (CloseChoiceCard *card : {exerciseCard_, wholeCard_}) {
        // Copied into the handler, so each card writes its own rule whatever is chosen at the
        // time; the chosen look is set later, in sync.
        const bool whole = card->whole();
        connect(card, &QAbstractButton::clicked, this, [this, whole] {
            editor_.editWithSpring([whole](Profile &b) { b.closesWholeBlock = whole; });
        });
    }

    bar_ = new SplitBar(panel);
    column->addWidget(bar_);

    row_ = new QWidget(panel);
    auto *rowColumn = new QVBoxLayout(row_);
    rowColumn->setContentsMargins(0, 0, 0, 0);
    rowColumn->setSpacing(6);
    auto *line = new QHBoxLayout;
    line->setSpacing(12);
    line->addWidget(new ToneLabel(QCoreApplication::translate("BlockEditor", "Exercise"),
                                  TextStyle::callout, FontWeight::semibold, Tone::primary, row_));
    choice_ = new QComboBox(row_);
    choice_->setAccessibleName(QCoreApplication::translate("BlockEditor", "Exercise"));
    // The title is for display, so each item also carries the choice's key, which the activated
    // handler parses back. Items follow the order of movementChoices, and sync relies on that to
    // turn a choice into an index.
    for (MovementChoice c : movementChoices)
        choice_->addItem(choiceTitle(c), QString::fromLatin1(toString(c)));
    choice_->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    line->addWidget(choice_);
    line->addStretch(1);
    question_ =
        new ToneLabel(QString(), TextStyle::callout, FontWeight::semibold, Tone::primary, row_);
    line->addWidget(question_);
    stepper_ = new AmountStepperView(row_);
    line->addWidget(stepper_);
    rowColumn->addLayout(line);
    warning_ = symbolLine(QStringLiteral("exclamationmark.triangle"),
                          QCoreApplication::translate(
                              "BlockEditor",
                              "The exercise is as long as the block, so there is no free time "
                              "after it."),
                          TextStyle::caption, FontWeight::regular, Tone::warning, row_);
    rowColumn->addWidget(warning_);
    column->addWidget(row_);

    picker_ = makeMediaPicker(
        editor_,
        QCoreApplication::translate("BlockEditor",
                                    "Shown on the closed screen, e.g. how to do the exercise."),
        panel);
    column->addWidget(picker_);

    // Only what the user does writes: `activated` and the stepper's presses, never the
    // signals of filling the controls from the stored block.
    connect(choice_, &QComboBox::activated, this, [this](int index) {
        const auto c = movementChoiceFromString(choice_->itemData(index).toString().toStdString());
        // No amount is passed, so the old exercise's amount is not carried over to the new kind.
        if (c)
            editor_.edit([c](Profile &b) { b.movement = requirementFor(*c); });
    });
    connect(stepper_, &AmountStepperView::stepped, this, [this](std::int64_t amount) {
        // The kind comes from the stored block, not from the combo box, so a step changes the
        // amount and keeps the kind.
        const MovementChoice c = choiceFor(editor_.block().movement);
        editor_.edit([c, amount](Profile &b) { b.movement = requirementFor(c, amount); });
    });
    connect(&editor_, &BlockEditor::blockChanged, this, &ExercisePanel::sync);
    sync();
    // Set after the first sync, which must see it unset in order to skip the springs.
    built_ = true;
}

void ExercisePanel::sync() {
    const Profile &block = editor_.block();
    const OVPalette::Swatch s = swatch(block);
    // A block without this value counts as exercise, then free time.
    const bool whole = block.closesWholeBlock.value_or(false);
    exerciseCard_->setContent(QCoreApplication::translate(
                                  "BlockEditor",
                                  "The screen closes until you do the exercise. Then it opens and "
                                  "the rest of the block is a free break."),
                              s);
    wholeCard_->setContent(QCoreApplication::translate(
                               "BlockEditor",
                               "The screen stays closed for all %1. No exercise needed. Good for a "
                               "walk or a real rest.")
                               .arg(durationText(block.focusMinutes)),
                           s);
    // Only the switch of the cards animates: the cards, the bar and the row it shows or hides.
    // A panel that has just come with a new rule shows its state at once: it comes in whole.
    const bool spring = editor_.springing() && built_;
    exerciseCard_->setChosen(!whole, spring);
    wholeCard_->setChosen(whole, spring);
    bar_->setModel(orvane::app::splitBar(block), s, spring);
    // Has to be read before setVisible below. isHidden tells whether the row itself was hidden,
    // while isVisible would also be false whenever the panel is off screen. The fade runs only
    // when the row comes back; when it goes, it is hidden at once.
    const bool rowComes = !whole && row_->isHidden();
    row_->setVisible(!whole);
    if (rowComes && spring)
        fadeIn(row_);
    const MovementChoice c = choiceFor(block.movement);
    // The position in movementChoices is also the combo box's index, because the constructor added
    // the items in that order.
    const int index =
        static_cast<int>(std::ranges::find(movementChoices, c) - movementChoices.begin());
    if (choice_->currentIndex() != index)
        choice_->setCurrentIndex(index);
    question_->setText(amountQuestion(c));
    stepper_->setValue(c, amountOf(block.movement));
    // The warning lies inside row_, so for a block closed throughout it stays out of sight
    // whatever is set here.
    warning_->setVisible(exerciseFillsBlock(block));
    syncMediaPicker(picker_, block);
}

} // namespace orvane::app
