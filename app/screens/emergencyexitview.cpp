/*
 * A card that ends the session only after the user has typed a given sentence. Each change of the
 * field passes through textChanged, which either takes it into typed_ or puts the field back to
 * typed_; refresh then recolours the sentence and enables the end button from typed_. Confirming
 * checks the text once more, sends the event to the controller and closes the card through the
 * same callback that cancelling uses. Texts are set again when the language changes, and colours
 * when the palette does.
 */
#include "screens/emergencyexitview.h"

#include "content/exitsentence.h"
#include "controller/sessioncontroller.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"

#include <QEvent>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPointer>
#include <QShortcut>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

// The system's fixed-width font, brought to the size of the app's body text; the sentence and the
// field share it, so their characters have the same width.
QFont monospacedBody() {
    QFont font = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    font.setPointSizeF(textStyleSize(TextStyle::body));
    return font;
}

// The sentence on its quiet rounded background.
class SentenceLabel : public QLabel {
public:
    using QLabel::QLabel;

protected:
    void paintEvent(QPaintEvent *event) override {
        {
            // The inner scope ends this painter before QLabel opens its own: a widget can have
            // only one active painter at a time. The background goes first so that the text lies
            // on top.
            QPainter p(this);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor quaternary = withOpacity(primaryStyle(Theme::fromPalette(palette())), 0.1);
            p.fillPath(continuousRoundedRect(QRectF(rect()), 8), withOpacity(quaternary, 0.5));
        }
        QLabel::paintEvent(event);
    }
};

} // namespace

// Builds the children with empty texts and connects them; retranslate and refresh at the end fill
// in the words, the colours and the end button's state, so both need every child to exist already.
EmergencyExitView::EmergencyExitView(SessionController &controller, std::function<void()> onCancel,
                                     QWidget *parent)
    : QWidget(parent), controller_(controller), onCancel_(std::move(onCancel)),
      title_(new QLabel(this)), explanation_(new QLabel(this)), sentence_(new SentenceLabel(this)),
      field_(new QLineEdit(this)),
      cancel_(new OVButton(QString(), {buttonkind::Secondary{}, false, std::nullopt}, this)),
      end_(new OVButton(QString(), {buttonkind::Primary{}, false, std::nullopt}, this)) {
    auto *column = new QVBoxLayout(this);
    column->setContentsMargins(16, 16, 16, 16);
    column->setSpacing(16);

    title_->setTextFormat(Qt::PlainText);
    title_->setFont(textFont(TextStyle::title2, FontWeight::semibold));
    column->addWidget(title_);

    explanation_->setTextFormat(Qt::PlainText);
    explanation_->setWordWrap(true);
    column->addWidget(explanation_);

    // The sentence is ours, never the user's: rich text only to colour each character.
    sentence_->setTextFormat(Qt::RichText);
    sentence_->setWordWrap(true);
    sentence_->setFont(monospacedBody());
    sentence_->setContentsMargins(12, 12, 12, 12);
    sentence_->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    sentence_->setTextInteractionFlags(Qt::NoTextInteraction);
    // The label's text is markup with a span for each character; assistive tools get the plain
    // sentence instead.
    sentence_->setAccessibleName(exitSentence());
    column->addWidget(sentence_);

    field_->setFont(monospacedBody());
    field_->setFrame(true);
    field_->setClearButtonEnabled(false);
    field_->setTextMargins(6, 3, 6, 3);
    // No correction, completion or capitals of the input method's own: the text must be
    // exactly what the user types.
    field_->setInputMethodHints(Qt::ImhNoPredictiveText | Qt::ImhNoAutoUppercase |
                                Qt::ImhPreferLatin);
    // This signal also fires for changes made by code, such as the setText that undoes a refused
    // change; reverting_ is there for that case.
    connect(field_, &QLineEdit::textChanged, this, &EmergencyExitView::textChanged);
    connect(field_, &QLineEdit::returnPressed, this, &EmergencyExitView::confirm);
    column->addWidget(field_);

    auto *buttons = new QHBoxLayout;
    buttons->setContentsMargins(0, 0, 0, 0);
    buttons->addWidget(cancel_);
    buttons->addStretch(1);
    buttons->addWidget(end_);
    column->addLayout(buttons);
    connect(cancel_, &QAbstractButton::clicked, this, &EmergencyExitView::cancel);
    connect(end_, &QAbstractButton::clicked, this, &EmergencyExitView::confirm);

    auto *escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    // The shortcut works only while the focus is on this view or one of its children, so Escape
    // elsewhere in the window is left alone.
    escape->setContext(Qt::WidgetWithChildrenShortcut);
    connect(escape, &QShortcut::activated, this, &EmergencyExitView::cancel);
    // Return and the keypad's Enter are different keys to Qt, so each needs its own shortcut. They
    // confirm from anywhere in the card, also with the focus on a button.
    for (int key : {int(Qt::Key_Return), int(Qt::Key_Enter)}) {
        auto *enter = new QShortcut(QKeySequence(key), this);
        enter->setContext(Qt::WidgetWithChildrenShortcut);
        connect(enter, &QShortcut::activated, this, &EmergencyExitView::confirm);
    }

    // Giving the view the focus gives it to the field.
    setFocusProxy(field_);
    retranslate();
    refresh();
}

void EmergencyExitView::retranslate() {
    title_->setText(tr("Emergency exit"));
    explanation_->setText(tr("Type the sentence below to end the session. It will show as an "
                             "emergency exit in your stats."));
    field_->setPlaceholderText(tr("Type here"));
    field_->setAccessibleName(tr("Type here"));
    cancel_->setText(tr("Cancel"));
    end_->setText(tr("End session"));
}

// Wraps each character of the sentence in a span coloured by how it compares with typed_. Escaping
// keeps a character such as & or < from being read as markup. The colours are written in as fixed
// values, so the markup has to be made again when the palette changes.
QString EmergencyExitView::sentenceHtml() const {
    const Theme theme = Theme::fromPalette(palette());
    const QString right = theme.color(OVColor::success).name();
    const QString wrong = theme.color(OVColor::move).name();
    const QString untyped = theme.color(OVColor::textSecondary).name();
    QString html;
    for (const SentenceMark &m : sentenceMarks(typed_)) {
        const QString &color = m.match == SentenceMark::Match::right   ? right
                               : m.match == SentenceMark::Match::wrong ? wrong
                                                                       : untyped;
        html += QStringLiteral("<span style=\"color:%1\">%2</span>")
                    .arg(color, m.character.toHtmlEscaped());
    }
    return html;
}

void EmergencyExitView::refresh() {
    sentence_->setText(sentenceHtml());
    end_->setEnabled(matchesExitSentence(typed_));
    const Theme theme = Theme::fromPalette(palette());
    // Starts from the label's own palette and changes just the text colour. Setting it on the
    // child sends no palette change to this view, so refresh does not call itself through
    // changeEvent.
    QPalette secondary = explanation_->palette();
    secondary.setColor(QPalette::WindowText, secondaryStyle(theme));
    explanation_->setPalette(secondary);
}

// Keeps typed_ as the last accepted text. With "ab" accepted, a paste that makes it "abcde" is
// refused and the field shows "ab" again.
void EmergencyExitView::textChanged(const QString &text) {
    if (reverting_)
        return;
    if (!acceptsTextChange(typed_, text)) {
        // Two or more characters at once: whatever brought them (keys, the selection's
        // middle click, a drop, the context menu, an input method) is undone.
        reverting_ = true;
        // setText emits textChanged before it returns, so the flag must be up around the call. It
        // also moves the cursor to the end and clears the field's undo history.
        field_->setText(typed_);
        reverting_ = false;
        return;
    }
    typed_ = text;
    refresh();
}

// Reached from the end button, the field's return signal and both key shortcuts. The shortcuts are
// active whatever the button's state, so the check here is what holds back an unfinished sentence.
void EmergencyExitView::confirm() {
    // Checked again here: the button's state may lag behind the field.
    if (!matchesExitSentence(field_->text()) || !matchesExitSentence(typed_))
        return;
    // Sending may take the break screen and this view down with it; the cancel action then
    // has nothing left to close.
    QPointer<EmergencyExitView> self(this);
    // A local copy, because the member goes away with the view if sending deletes it, and closing
    // may delete the view while the function is still running.
    const std::function<void()> close = onCancel_;
    controller_.send(ev::EmergencyExitConfirmed{});
    if (self && close)
        close();
}

void EmergencyExitView::cancel() {
    if (onCancel_)
        onCancel_();
}

void EmergencyExitView::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The field takes the keyboard when the card opens, also when the break screen could not
    // grab it: its window is made the active one first.
    if (QWidget *top = window())
        top->activateWindow();
    // Comes after the activation request: in a window that is not active yet, Qt only remembers
    // the field as the one to get the keys once it is.
    field_->setFocus(Qt::OtherFocusReason);
}

void EmergencyExitView::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange)
        retranslate();
    else if (event->type() == QEvent::PaletteChange)
        refresh();
    QWidget::changeEvent(event);
}

} // namespace orvane::app
