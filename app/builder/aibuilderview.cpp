/*
 * Lays out the AI builder window and keeps it in step with its AIBuilderModel. Typed text or a
 * clicked example goes through send() to the model, whose signals come back to
 * refreshConversation() and refreshControls(); these read the model's state afresh and show, hide
 * or enable the widgets to match. The server status picks between the talk page and the
 * unavailable page and also gates the input. The window ends through onDone_, with the added
 * routine or with nothing on cancel. The model has to exist before the widgets are built, and the
 * widgets before the first refresh.
 */
#include "builder/aibuilderview.h"

#include "builder/aireply.h"
#include "builder/buildermotion.h"
#include "builder/dealt.h"
#include "builder/drafteditor.h"
#include "builder/presence.h"
#include "builder/rockingmascot.h"
#include "builder/sendbutton.h"
#include "builder/speechbubble.h"
#include "builder/thinkingcard.h"
#include "builder/timelineai.h"
#include "content/palette.h"
#include "content/plannames.h"
#include "controller/sessioncontroller.h"
#include "orvane/design/tokens.h"
#include "theme/motion.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbolicon.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/cardbutton.h"
#include "widgets/editorparts.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QShortcut>
#include <QStackedWidget>
#include <QTextBlock>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>
#include <QVariantAnimation>

#include <algorithm>

namespace orvane::app {

namespace {

// A line with a symbol before it, as plain text.
QWidget *symbolLine(const QString &symbol, const QColor &color, const QString &text,
                    TextStyle style, QWidget *parent, QLabel **label = nullptr) {
    auto *w = new QWidget(parent);
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(6);
    auto *icon = new QLabel(w);
    // The icon is two pixels larger than the text size, so it scales with the style.
    const int side = static_cast<int>(textStyleSize(style) + 2);
    icon->setPixmap(symbolIcon(symbol, color, side).pixmap(side, side));
    row->addWidget(icon, 0, Qt::AlignTop);
    auto *l = new QLabel(text, w);
    l->setTextFormat(Qt::PlainText);
    l->setWordWrap(true);
    l->setFont(textFont(style));
    QPalette pal = l->palette();
    pal.setColor(QPalette::WindowText, color);
    l->setPalette(pal);
    row->addWidget(l, 1);
    // Handed out for callers that start with an empty text and fill it in later, such as the error
    // line and the unavailable panel.
    if (label)
        *label = l;
    return w;
}

// One example prompt as a card: the speech symbol, the text and the send arrow.
class ExampleCard : public CardButton {
public:
    ExampleCard(const QString &text, QWidget *parent) : CardButton(parent), text_(text) {
        // The text is painted by hand, so screen readers get it from here, and the tooltip gives
        // it in full when the painted line is cut short.
        setAccessibleName(text);
        setToolTip(plainToolTip(text));
        setMinimumHeight(44);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        setCursor(Qt::PointingHandCursor);
    }
    QSize sizeHint() const override {
        return {400, std::max(44, QFontMetrics(textFont(TextStyle::callout)).height() + 24)};
    }

protected:
    void paintCard(QPainter &p, const QRectF &rect) override {
        const Theme theme = Theme::current();
        paintOvTinted(p, rect, withOpacity(primaryStyle(theme), 0.25), 10, false);
        const QColor violet = Theme::color(OVPalette::swatch(std::string("violet")).fill);
        // The symbol's centre lies 20 from the edge: a margin of 12 and half of the 16 wide symbol
        // column. The arrow on the right mirrors this.
        paintSymbol(p, QPointF(rect.left() + 12 + 8, rect.center().y()),
                    QStringLiteral("text.bubble.fill"), 14, SymbolWeight::regular, violet);
        paintSymbol(p, QPointF(rect.right() - 12 - 8, rect.center().y()),
                    QStringLiteral("arrow.up.circle"), 14, SymbolWeight::regular,
                    secondaryStyle(theme));
        const QFont font = textFont(TextStyle::callout);
        p.setFont(font);
        p.setPen(primaryStyle(theme));
        // Each side gives up 36: the margin of 12, the symbol's 16 and a gap of 8. A card 400 wide
        // leaves 328 for the text, and a longer one is elided.
        const QRectF text = rect.adjusted(12 + 16 + 8, 0, -(12 + 16 + 8), 0);
        p.drawText(text, Qt::AlignVCenter | Qt::AlignLeft | Qt::TextSingleLine,
                   QFontMetricsF(font).elidedText(text_, Qt::ElideRight, text.width()));
    }
    QPainterPath cardShape(const QRectF &rect) const override {
        return continuousRoundedRect(rect, 10);
    }

private:
    QString text_;
};

QColor userFill() {
    return Theme::current().color(OVColor::focus);
}
QColor userText() {
    return Qt::white;
}

// The user's request, right-aligned in the focus colour. It comes in rising from 10 points
// below its place.
QWidget *userBubble(const QString &request, QWidget *parent) {
    auto *w = new QWidget(parent);
    // Hidden from the start, so it does not flash in place before setPresent() brings it in. The
    // Presence is a direct child of this widget, and that is how refreshConversation() and
    // bubblePresence() find it again.
    w->hide();
    new Presence(w, TransitionShape{1, QPointF(0.5, 0.5), 0, 10});
    auto *row = new QHBoxLayout(w);
    row->setContentsMargins(0, 0, 0, 0);
    row->addStretch(1);
    // Keeps at least 140 free on the left, so even a long request reads as coming from the right.
    row->addSpacing(140);
    auto *bubble = new SpeechBubble({&userFill, &userText}, w);
    bubble->setText(request);
    bubble->setAccessibleName(request);
    row->addWidget(bubble, 0, Qt::AlignTop);
    return w;
}

// The same test as in AIBuilderModel::ask(), so the send button is off for just the texts that
// ask() would turn down as blank.
bool isBlank(const QString &text) {
    return text.trimmed().isEmpty();
}

// A column that fills `w` to its edges, its items `spacing` apart.
QVBoxLayout *edgeToEdgeColumn(QWidget *w, int spacing) {
    auto *column = new QVBoxLayout(w);
    column->setContentsMargins(0, 0, 0, 0);
    column->setSpacing(spacing);
    return column;
}

} // namespace

// Fills in the names the user left blank: the timeline gets the default name, a block the name
// that look() gives for its mode. A name of spaces counts as blank. The draft comes in by value,
// so the one in the model and on screen keeps its empty fields.
DraftTimeline draftForAdding(DraftTimeline draft, const PlanNames &names) {
    if (isBlank(QString::fromStdString(draft.name)))
        draft.name = names.myTimeline;
    for (DraftTimeline::Block &b : draft.blocks)
        if (isBlank(QString::fromStdString(b.name)))
            b.name = look(b.mode, names).name;
    return draft;
}

QString AIBuilderView::statusMessage(AIStatus status) {
    // There is no default case, so a compiler that warns about unhandled enum values can point
    // here when a status is added. Ready gives an empty text, as its page is not shown then.
    switch (status) {
    case AIStatus::ready:
        return {};
    case AIStatus::intelligenceOff:
        return tr("Set the address of a model server on this computer in Settings → Model "
                  "server, then open this again.");
    case AIStatus::deviceNotEligible:
        return tr("The AI builder only talks to a model server on this computer. Change the "
                  "address in Settings → Model server.");
    case AIStatus::modelNotReady:
        return tr("The model server's model is not ready yet. Try again in a few minutes.");
    case AIStatus::needsNewerSystem:
    case AIStatus::unavailable:
        return tr("The model server on this computer is not answering.");
    }
    return {};
}

AIBuilderView::AIBuilderView(SessionController &session, ModelServerStatus &status,
                             QSettings &settings, Timers &timers, AppLog &log, OnDone onDone,
                             Propose propose, QWidget *parent)
    : QWidget(parent), session_(session), status_(status), timers_(timers),
      onDone_(std::move(onDone)) {
    setFixedSize(fixedSize);
    setWindowTitle(tr("Build with AI"));
    const PlanNames names = localisedPlanNames();
    if (!propose)
        propose = proposeThroughOwnAI(settings, names);
    // Comes before the widgets because makeConversation() hands *model_ to the DraftEditor.
    model_ = std::make_unique<AIBuilderModel>(std::move(propose), names, timers, log);

    // The order matters below: addShortcuts() uses cancel_ and undo_ from the footer, and the two
    // refreshes touch widgets from both parts.
    auto *body = edgeToEdgeColumn(this, 0);
    body->addWidget(makeMain(), 1);
    body->addWidget(makeFooter());
    connectModel();
    addShortcuts();
    // Installed on the application rather than on single fields, because the editor's text fields
    // come and go and their undo keys have to be seen too.
    qApp->installEventFilter(this);

    refreshStatus();
    refreshConversation();
}

// Used when the caller passed no function of its own. The returned function holds a bare pointer
// to ai_, so ai_ must outlive the model that calls it; the destructor keeps that order. A result
// is passed on as the draft, an error as its description, which the model writes to the log.
Propose AIBuilderView::proposeThroughOwnAI(QSettings &settings, const PlanNames &names) {
    ai_ = std::make_unique<TimelineAI>(settings, names);
    return [ai = ai_.get()](const QString &request, std::function<void(ProposeOutcome)> done) {
        ai->propose(request, [done = std::move(done)](auto result) {
            if (result)
                done(std::move(*result));
            else
                done(describe(result.error()));
        });
    };
}

QWidget *AIBuilderView::makeMain() {
    auto *main = new QWidget(this);
    auto *column = new QVBoxLayout(main);
    column->setContentsMargins(32, 32, 32, 32);
    column->setSpacing(16);
    column->addWidget(makeHeader());
    // Page 0 is the conversation and page 1 the unavailable panel; refreshStatus() and
    // showsConversation() rely on these numbers.
    pages_ = new QStackedWidget(main);
    pages_->addWidget(makeTalk());
    pages_->addWidget(makeUnavailable());
    column->addWidget(pages_, 1);
    return main;
}

QWidget *AIBuilderView::makeTalk() {
    auto *talk = new QWidget(pages_);
    auto *talkColumn = edgeToEdgeColumn(talk, 16);
    talkColumn->addWidget(makeConversation(talk), 1);
    talkColumn->addLayout(makeRequestRow(talk));
    return talk;
}

QScrollArea *AIBuilderView::makeConversation(QWidget *talk) {
    scroll_ = new QScrollArea(talk);
    scroll_->setFrameShape(QFrame::NoFrame);
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The bar is only hidden: its value still moves with the wheel and through scrollTo().
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->viewport()->setAutoFillBackground(false);
    auto *content = new QWidget(scroll_);
    content->setAutoFillBackground(false);
    // The column runs examples, thinking card, error line, editor, bottom marker. Request bubbles
    // and replies are inserted later, ahead of the thinking card. The error line and the marker
    // stay in the layout even while hidden, so they serve as fixed points to insert before.
    conversation_ = edgeToEdgeColumn(content, 16);
    examples_ = makeExamples();
    conversation_->addWidget(examples_);
    thinking_ = new ThinkingCard(content);
    thinking_->hide();
    conversation_->addWidget(thinking_);
    errorLine_ = symbolLine(QStringLiteral("exclamationmark.triangle.fill"),
                            Theme::current().color(OVColor::warning), QString(), TextStyle::callout,
                            content, &error_);
    errorLine_->hide();
    conversation_->addWidget(errorLine_);
    editor_ = new DraftEditor(*model_, content);
    editor_->hide();
    conversation_->addWidget(editor_);
    // A one pixel row that marks the end of the content: scrollTo() aims at it while a request
    // runs, and the editor is put back in front of it.
    bottom_ = new QWidget(content);
    bottom_->setFixedHeight(1);
    conversation_->addWidget(bottom_);
    // The thinking card fades and grows from 0.96 about its centre; the editor from 0.97
    // about its top edge. Each goes back before the line that follows it.
    thinkingPresence_ = new Presence(
        thinking_, TransitionShape{0.96, QPointF(0.5, 0.5), 0, 0}, conversation_,
        [this] { return conversation_->indexOf(errorLine_); }, scroll_->viewport());
    editorPresence_ = new Presence(
        editor_, TransitionShape{0.97, QPointF(0.5, 0), 0, 0}, conversation_,
        [this] { return conversation_->indexOf(bottom_); }, scroll_->viewport());
    // Takes up the spare height, so that a short conversation sits at the top instead of spreading
    // out.
    conversation_->addStretch(1);
    scroll_->setWidget(content);
    return scroll_;
}

QHBoxLayout *AIBuilderView::makeRequestRow(QWidget *talk) {
    auto *inputRow = new QHBoxLayout;
    inputRow->setSpacing(12);
    input_ = new QPlainTextEdit(talk);
    // Tab moves on to the next control instead of typing a tab character.
    input_->setTabChangesFocus(true);
    useSecondaryPlaceholder(input_);
    input_->setAccessibleName(tr("Describe your day…"));
    input_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    input_->installEventFilter(this);
    // The field grows with its text from one line to four; with six lines it stays four high and
    // scrolls. The document margin and the frame count twice, for top and bottom, and 2 more
    // pixels give some room.
    const auto fitLines = [this] {
        const int lines = std::clamp(input_->document()->lineCount(), 1, 4);
        const QFontMetrics fm(input_->font());
        input_->setFixedHeight(lines * fm.lineSpacing() +
                               static_cast<int>(input_->document()->documentMargin() * 2) +
                               input_->frameWidth() * 2 + 2);
    };
    connect(input_, &QPlainTextEdit::textChanged, this, [this, fitLines] {
        fitLines();
        refreshControls();
    });
    fitLines();
    inputRow->addWidget(input_, 1);
    send_ = new SendButton(talk);
    send_->setToolTip(plainToolTip(tr("Send")));
    send_->setAccessibleName(tr("Send"));
    connect(send_, &QToolButton::clicked, this, &AIBuilderView::send);
    inputRow->addWidget(send_, 0, Qt::AlignVCenter);
    return inputRow;
}

// The constructor makes the first refresh itself, as these connections report changes only. A
// changed draft needs just the buttons here: whether the editor shows depends on working() too,
// and the model sends conversationChanged when that flips.
void AIBuilderView::connectModel() {
    connect(model_.get(), &AIBuilderModel::conversationChanged, this,
            &AIBuilderView::refreshConversation);
    connect(model_.get(), &AIBuilderModel::draftChanged, this, &AIBuilderView::refreshControls);
    // The field is disabled while a request runs, and a disabled widget cannot take the focus. The
    // model emits this after conversationChanged, so refreshConversation() has enabled the field
    // again by then.
    connect(model_.get(), &AIBuilderModel::focusRequest, this,
            [this] { input_->setFocus(Qt::OtherFocusReason); });
    connect(&status_, &ModelServerStatus::statusChanged, this, &AIBuilderView::refreshStatus);
}

void AIBuilderView::addShortcuts() {
    // Undo: the focused field's own while it has something to undo, else the draft's.
    auto *undo = new QShortcut(QKeySequence::Undo, this);
    connect(undo, &QShortcut::activated, this, [this] {
        // The shortcut does not go through the button, so it checks the button's state to stay off
        // during a request or with an empty history.
        if (undo_->isEnabled())
            model_->undo();
    });
    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // Escape clicks the button, so both ways of cancelling run the same code.
    connect(escape, &QShortcut::activated, cancel_, &OVButton::click);
}

AIBuilderView::~AIBuilderView() {
    // The filter goes first, since eventFilter() reads model_ through undo_, and the application
    // keeps sending events while the view is torn down.
    qApp->removeEventFilter(this);
    // The request on its way dies with the view: nothing it brings back reaches anything.
    model_.reset();
    // After the model, whose propose function may hold a bare pointer to this object.
    ai_.reset();
}

QWidget *AIBuilderView::makeHeader() {
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    // Kept as a member because refreshConversation() rocks it while a request runs.
    mascot_ = new RockingMascot(header);
    row->addWidget(mascot_, 0, Qt::AlignTop);
    auto *lines = new QVBoxLayout;
    lines->setSpacing(2);
    auto *title = new QLabel(tr("Build a timeline with AI"), header);
    title->setTextFormat(Qt::PlainText);
    title->setFont(Theme::font(FontSpec{24, FontWeight::semibold, FontDesign::rounded}));
    lines->addWidget(title);
    auto *text = new QLabel(tr("Describe your day in your own words. AI lays out the blocks, "
                               "then you change anything right here."),
                            header);
    text->setTextFormat(Qt::PlainText);
    text->setWordWrap(true);
    QPalette pal = text->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(Theme::current()));
    text->setPalette(pal);
    lines->addWidget(text);
    lines->addSpacing(2);
    lines->addWidget(
        symbolLine(QStringLiteral("lock.shield.fill"), secondaryStyle(Theme::current()),
                   tr("Runs on this computer. Nothing leaves it."), TextStyle::caption, header));
    row->addLayout(lines, 1);
    return header;
}

QWidget *AIBuilderView::makeExamples() {
    auto *w = new QWidget(this);
    auto *column = edgeToEdgeColumn(w, 8);
    auto *title = new QLabel(tr("Try one of these"), w);
    title->setTextFormat(Qt::PlainText);
    title->setFont(textFont(TextStyle::caption, FontWeight::semibold));
    QPalette pal = title->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(Theme::current()));
    title->setPalette(pal);
    column->addWidget(title);
    const QString examples[] = {
        tr("Workday from 9 to 1: email first, then reports, a short walk every hour"),
        tr("Study for an exam for 3 hours with short quizzes"),
        tr("Short focus rounds, I get distracted easily"),
        tr("A home workout video, then 2 hours of writing"),
    };
    int index = 0;
    for (const QString &example : examples) {
        auto *card = new ExampleCard(example, w);
        // The example goes in the app's language: the model server reads any.
        connect(card, &CardButton::clicked, this, [this, example] {
            // The example passes through the field, so it takes the same path as typed text:
            // send() clears the field once the model accepts it, and leaves the text there if not.
            input_->setPlainText(example);
            send();
        });
        exampleCards_.push_back(card);
        // The running index gives each frame its place in the order in which the cards are dealt.
        column->addWidget(new DealtFrame(card, index++, true, w));
    }
    return w;
}

QWidget *AIBuilderView::makeUnavailable() {
    auto *panel = new SurfaceFrame(
        surface::Tinted{Theme::current().color(OVColor::warning), 14, false}, pages_);
    auto *page = new QWidget(pages_);
    auto *pageColumn = new QVBoxLayout(page);
    pageColumn->setContentsMargins(0, 0, 0, 0);
    auto *column = new QVBoxLayout(panel);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(12);
    // Starts empty; refreshStatus() writes the message for the current status into the label
    // handed out here.
    column->addWidget(symbolLine(QStringLiteral("exclamationmark.circle.fill"),
                                 primaryStyle(Theme::current()), QString(), TextStyle::callout,
                                 panel, &unavailable_));
    auto *sets = new QLabel(tr("Ready-made sets have timelines for students, office work, "
                               "developers, athletes and more."),
                            panel);
    sets->setTextFormat(Qt::PlainText);
    sets->setWordWrap(true);
    sets->setFont(textFont(TextStyle::callout));
    QPalette pal = sets->palette();
    pal.setColor(QPalette::WindowText, secondaryStyle(Theme::current()));
    sets->setPalette(pal);
    column->addWidget(sets);
    auto *open = new SecondaryButton(tr("Open Settings"), QString(), std::nullopt, panel);
    connect(open, &OVButton::clicked, this, [this] {
        // openSettings may be unset, and calling an empty std::function would throw.
        if (session_.openSettings)
            session_.openSettings(SettingsSection::modelServer);
    });
    openSettings_ = open;
    auto *openRow = new QHBoxLayout;
    openRow->addWidget(open);
    openRow->addStretch(1);
    column->addLayout(openRow);
    pageColumn->addWidget(panel);
    pageColumn->addStretch(1);
    return page;
}

QWidget *AIBuilderView::makeFooter() {
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(24, 24, 24, 24);
    cancel_ = new SecondaryButton(tr("Cancel"), QString(), std::nullopt, footer);
    cancel_->setFixedWidth(130);
    connect(cancel_, &OVButton::clicked, this, [this] {
        // An empty result tells the owner that nothing was added. The view does not close itself;
        // that is left to onDone_.
        if (onDone_)
            onDone_(std::nullopt);
    });
    row->addWidget(cancel_);
    undo_ =
        new OVButton(tr("Undo"), OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, footer);
    undo_->setSymbol(QStringLiteral("arrow.uturn.backward"));
    connect(undo_, &OVButton::clicked, this, [this] { model_->undo(); });
    row->addWidget(undo_);
    row->addStretch(1);
    add_ = new PrimaryButton(tr("Add timeline"), QStringLiteral("plus"), footer);
    add_->setFixedWidth(220);
    connect(add_, &OVButton::clicked, this, &AIBuilderView::addTimeline);
    row->addWidget(add_);
    return footer;
}

void AIBuilderView::paintEvent(QPaintEvent *) {
    QPainter p(this);
    const Theme theme = Theme::current();
    p.fillRect(rect(), theme.color(OVColor::bgBase));
    // The footer's bar.
    const int footerTop = add_->parentWidget()->geometry().top();
    p.fillRect(QRect(0, footerTop, width(), height() - footerTop), materialFill(theme));
    p.fillRect(QRect(0, footerTop, width(), 1), withOpacity(primaryStyle(theme), 0.08));
}

bool AIBuilderView::showsConversation() const {
    return pages_->currentIndex() == 0;
}

QString AIBuilderView::unavailableText() const {
    return unavailable_->text();
}

std::vector<QWidget *> AIBuilderView::exampleCards() const {
    return exampleCards_;
}

QWidget *AIBuilderView::thinkingCard() const {
    return thinkingPresence_->isPresent() ? thinking_ : nullptr;
}

QString AIBuilderView::errorText() const {
    // isHidden() asks whether the line itself was hidden. isVisible() would also be false while
    // the window is not on screen, and the error would then seem to be gone.
    return errorLine_->isHidden() ? QString() : error_->text();
}

Presence &AIBuilderView::thinkingPresence() const {
    return *thinkingPresence_;
}

Presence &AIBuilderView::editorPresence() const {
    return *editorPresence_;
}

Presence *AIBuilderView::bubblePresence(std::size_t turn) const {
    // A turn gets its views in refreshConversation(), so an index past the end means that no
    // bubble exists for it.
    if (turn >= turns_.size())
        return nullptr;
    return turns_[turn].bubble->findChild<Presence *>(QString(), Qt::FindDirectChildrenOnly);
}

void AIBuilderView::send() {
    // The field is cleared only when the model took the request. A refused text, for instance
    // during a running request, stays for the user to send later.
    if (model_->ask(input_->toPlainText()))
        input_->clear();
}

void AIBuilderView::refreshStatus() {
    const AIStatus s = status_.status();
    pages_->setCurrentIndex(s == AIStatus::ready ? 0 : 1);
    unavailable_->setText(statusMessage(s));
    // The button shows only for the status whose message tells the user to set an address.
    openSettings_->setVisible(s == AIStatus::intelligenceOff);
    // Whether the server is ready also decides if the field and the send button work.
    refreshControls();
}

void AIBuilderView::refreshConversation() {
    const auto &turns = model_->turns();
    // Compared with wasWorking_, the value at the last refresh: false to true is a request going
    // out, true to false is an answer or a failure. With no difference the cards change without
    // animation.
    const bool working = model_->working();
    const bool hasDraft = model_->draft().has_value();
    // What this change of the conversation comes with: a request going out, an answer coming
    // in, a failure; anything else shows at once.
    const TransitionTiming timing = working == wasWorking_ ? TransitionTiming::none()
                                    : working              ? askTiming()
                                    : model_->error()      ? failureTiming()
                                                           : answerTiming();
    // Cards that go leave first, from where they stand now: what comes in moves the column.
    const bool showsEditor = hasDraft && !working;
    if (!working)
        thinkingPresence_->setPresent(false, timing);
    if (!showsEditor)
        editorPresence_->setPresent(false, timing);
    // Turns are never removed, so the examples are gone for good after the first request.
    examples_->setVisible(!hasDraft && turns.empty() && !working);
    // Turns keep their views: a reply that is typing out is never made anew.
    for (std::size_t i = 0; i < turns.size(); ++i) {
        // Views match turns by index, which works because the model only appends. With two views
        // and three turns, index 2 makes the new bubble and the first two are left alone.
        if (i == turns_.size()) {
            QWidget *bubble = userBubble(turns[i].request, conversation_->parentWidget());
            // After the last turn: before the thinking card, or where it goes back when it is
            // still on its way out.
            const int at = conversation_->indexOf(thinking_);
            // The index is -1 when the thinking card is out of the layout. The error line takes
            // its place as the marker then, which is where the card is put back.
            conversation_->insertWidget(at >= 0 ? at : conversation_->indexOf(errorLine_), bubble);
            turns_.push_back({turns[i].id, bubble, nullptr});
            if (auto *presence =
                    bubble->findChild<Presence *>(QString(), Qt::FindDirectChildrenOnly))
                presence->setPresent(true, timing);
        }
        // Taken after the push_back above, which may move the vector's elements and leave an
        // earlier reference dangling.
        TurnViews &views = turns_[i];
        // Made once per turn and placed right under its own bubble. A failed turn has no reply, so
        // its bubble stands alone.
        if (turns[i].reply && !views.reply) {
            auto *reply = new AIReply(*turns[i].reply, timers_, conversation_->parentWidget());
            conversation_->insertWidget(conversation_->indexOf(views.bubble) + 1, reply);
            views.reply = reply;
        }
    }
    // After the loop, so that the card goes in below the bubble of the request it belongs to.
    if (working)
        thinkingPresence_->setPresent(true, timing);
    const std::optional<QString> &error = model_->error();
    error_->setText(error.value_or(QString()));
    errorLine_->setVisible(error.has_value());
    if (showsEditor)
        editorPresence_->setPresent(true, timing);
    mascot_->setRocking(working);
    input_->setPlaceholderText(hasDraft ? tr("Ask AI for a change…") : tr("Describe your day…"));
    refreshControls();
    if (working != wasWorking_) {
        // Scrolling happens only when a request starts or ends. A failure with no draft leaves the
        // editor hidden, and scrollTo() then does nothing.
        wasWorking_ = working;
        // After the layout has taken the new rows in.
        QTimer::singleShot(0, this, [this, working] { scrollTo(working ? bottom_ : editor_); });
    }
}

void AIBuilderView::refreshControls() {
    const bool working = model_->working();
    const bool ready = status_.status() == AIStatus::ready;
    input_->setEnabled(!working && ready);
    send_->setEnabled(!working && ready && !isBlank(input_->toPlainText()));
    send_->setWorking(working);
    undo_->setEnabled(!model_->history().empty() && !working);
    const auto &draft = model_->draft();
    // added_ is never set back, so the button stays off once the timeline was added.
    add_->setEnabled(!added_ && draft && !draft->blocks.empty() && !working);
}

void AIBuilderView::scrollTo(QWidget *anchor) {
    if (!anchor || anchor->isHidden())
        return;
    QScrollBar *bar = scroll_->verticalScrollBar();
    // The anchor's height within the content, limited to what the bar can reach: an anchor at 900
    // with a maximum of 600 scrolls to 600, the end.
    const int target =
        std::clamp(anchor->mapTo(scroll_->widget(), QPoint()).y(), bar->minimum(), bar->maximum());
    // One animation is made on first use and kept. It is stopped before each new run, so an older
    // scroll does not pull the bar elsewhere.
    if (!scrolling_) {
        scrolling_ = new QVariantAnimation(this);
        connect(scrolling_, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { scroll_->verticalScrollBar()->setValue(v.toInt()); });
    }
    scrolling_->stop();
    // Not a decoration: it keeps the new part in view, also under reduce motion.
    const int ms = Motion::testFactor() <= 0 ? 0 : static_cast<int>(300 * Motion::testFactor());
    if (ms <= 0) {
        bar->setValue(target);
        return;
    }
    scrolling_->setStartValue(bar->value());
    scrolling_->setEndValue(target);
    scrolling_->setDuration(ms);
    scrolling_->setEasingCurve(Motion::easeOut());
    scrolling_->start();
}

void AIBuilderView::addTimeline() {
    const auto &draft = model_->draft();
    // The same conditions that enable the button, tested again because a click handler can run
    // before the button's state has caught up.
    if (added_ || !draft || draft->blocks.empty() || model_->working())
        return;
    // Once: a second click while the first is handled adds nothing.
    added_ = true;
    refreshControls();
    // The draft is copied here, so filling in blank names does not change the model.
    const Routine routine = session_.add(draftForAdding(*draft, model_->names()));
    // The last step, as the owner may close the window in response and nothing of the view is used
    // afterwards.
    if (onDone_)
        onDone_(routine);
}

void AIBuilderView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // Held from show to hide, so the status is watched only while the window can be seen. The test
    // keeps a repeated show event from starting a second watch.
    if (!watch_)
        watch_ = status_.watch();
    status_.requestProbe();
    input_->setFocus(Qt::OtherFocusReason);
}

void AIBuilderView::hideEvent(QHideEvent *event) {
    watch_.reset();
    QWidget::hideEvent(event);
}

// Sees the events of the whole application, so each branch first narrows down to this view's own
// widgets. It turns Return in the request field into a send and routes the undo key between a text
// field and the draft.
bool AIBuilderView::eventFilter(QObject *watched, QEvent *event) {
    if (watched == input_ && event->type() == QEvent::KeyPress) {
        auto *key = static_cast<QKeyEvent *>(event);
        // Shift+Return passes through and starts a new line. Plain Return is swallowed even when
        // send() turns the text down, so a blank field does not gain an empty line.
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) &&
            !(key->modifiers() & Qt::ShiftModifier)) {
            send();
            return true;
        }
    }
    if (event->type() == QEvent::ShortcutOverride) {
        // A text field of this view with nothing of its own to undo leaves Ctrl+Z to the draft.
        auto *key = static_cast<QKeyEvent *>(event);
        auto *widget = qobject_cast<QWidget *>(watched);
        if (key->matches(QKeySequence::Undo) && widget && isAncestorOf(widget)) {
            // Stays true for widgets other than the two kinds of text field below, so their event
            // travels on and the view's undo shortcut can pick it up.
            bool ownUndo = true;
            if (auto *line = qobject_cast<QLineEdit *>(widget))
                ownUndo = line->isUndoAvailable();
            else if (auto *text = qobject_cast<QPlainTextEdit *>(widget))
                ownUndo = text->document()->isUndoAvailable();
            if (!ownUndo) {
                if (undo_->isEnabled())
                    model_->undo();
                // Swallowed even when the draft has nothing to undo, since the field has no use
                // for the key either.
                return true;
            }
        }
    }
    return QWidget::eventFilter(watched, event);
}

} // namespace orvane::app
