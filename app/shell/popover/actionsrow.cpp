/*
 * Turns an ActionRowModel into buttons and reports each press through triggered(). setModel()
 * compares the new model with the shown one and either updates the existing controls or calls
 * rebuild(), which replaces the whole content widget and leaves the stop part to makeStopControl()
 * where strictness matters. The buttons and the actions for the two shortcuts are set together
 * while building, so Space and Ctrl+. send what a click on the same button would. A language
 * change also rebuilds, then asks for a model with fresh texts.
 */
#include "shell/popover/actionsrow.h"

#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "theme/typography.h"
#include "widgets/ovbutton.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QShortcut>
#include <QTextEdit>
#include <QVBoxLayout>

#include <algorithm>

namespace orvane::app {

namespace {

// "A block in this timeline was deleted. Edit the timeline." with its warning symbol, in
// the caption font and the warning colour.
class DeletedBlockWarning : public QWidget {
public:
    explicit DeletedBlockWarning(QWidget *parent = nullptr) : QWidget(parent) {
        setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
        retranslate();
    }

    // The width of the text on a single line; heightForWidth() answers for narrower rows, where it
    // wraps.
    QSize sizeHint() const override {
        const QFontMetricsF fm(textFont(TextStyle::caption));
        const double w = fm.horizontalAdvance(text_) + symbolSide + gap;
        return QSize(qCeil(w), qCeil(std::max(fm.height(), symbolSide)));
    }
    bool hasHeightForWidth() const override { return true; }
    // The text gets the width less 19 pixels for symbol and gap, so 200 leaves 181. The lower
    // limit of 1 keeps a very narrow row from giving a negative width, and the height of 1e6 lets
    // the text wrap without being cut. The wrapping must match paintEvent(), or the last line
    // would not fit.
    int heightForWidth(int width) const override {
        const QFontMetricsF fm(textFont(TextStyle::caption));
        const QRectF r = fm.boundingRect(QRectF(0, 0, std::max(1.0, width - symbolSide - gap), 1e6),
                                         Qt::TextWordWrap, text_);
        return qCeil(std::max(r.height(), symbolSide));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QColor color = Theme::fromPalette(palette()).color(OVColor::warning);
        const QFontMetricsF fm(textFont(TextStyle::caption));
        // Centred on the first line of text rather than on the widget, so it stays at the top when
        // the text wraps.
        paintSymbol(p, QPointF(symbolSide / 2, fm.height() / 2), u"exclamationmark.triangle",
                    textStyleSize(TextStyle::caption), SymbolWeight::regular, color);
        p.setPen(color);
        p.setFont(textFont(TextStyle::caption));
        p.drawText(QRectF(symbolSide + gap, 0, width() - symbolSide - gap, height()),
                   Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text_);
    }
    void changeEvent(QEvent *event) override {
        if (event->type() == QEvent::LanguageChange)
            retranslate();
        QWidget::changeEvent(event);
    }

private:
    static constexpr double symbolSide = 14;
    static constexpr double gap = 5;

    void retranslate() {
        text_ = QCoreApplication::translate(
            "MenuBarView", "A block in this timeline was deleted. Edit the timeline.");
        setAccessibleName(text_);
        // The size hint depends on the text, so the layout has to ask again as well as the widget
        // repaint.
        updateGeometry();
        update();
    }

    QString text_;
};

} // namespace

bool textInputHasFocus() {
    QWidget *w = QApplication::focusWidget();
    if (!w)
        return false;
    if (qobject_cast<QLineEdit *>(w) || qobject_cast<QTextEdit *>(w) ||
        qobject_cast<QPlainTextEdit *>(w) || qobject_cast<QAbstractSpinBox *>(w))
        return true;
    // A combo box is decided here and never reaches the attribute test below: one that only offers
    // a list does not block the shortcuts.
    if (auto *combo = qobject_cast<QComboBox *>(w))
        return combo->isEditable();
    // Catches other widgets that take typed text without deriving from the classes above.
    return w->testAttribute(Qt::WA_InputMethodEnabled);
}

ActionsRow::ActionsRow(QWidget *parent) : QWidget(parent) {
    layout_ = new QVBoxLayout(this);
    layout_->setContentsMargins(0, 0, 0, 0);
    layout_->setSpacing(0);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);

    // Both shortcuts work wherever the focus is in the window, so the handlers check for
    // themselves whether a press may count.
    auto *space = new QShortcut(QKeySequence(Qt::Key_Space), this);
    space->setContext(Qt::WindowShortcut);
    connect(space, &QShortcut::activated, this, &ActionsRow::spacePressed);
    auto *stop = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_Period), this);
    stop->setContext(Qt::WindowShortcut);
    connect(stop, &QShortcut::activated, this, &ActionsRow::stopPressed);

    rebuild();
}

// Asked at each press, because focus, visibility and blocking can change between presses.
bool ActionsRow::shortcutAllowed() const {
    return !shortcutsBlocked_ && isVisible() && isEnabled() && !textInputHasFocus();
}

void ActionsRow::spacePressed() {
    if (!shortcutAllowed())
        return;
    // A button the keyboard focus is on takes its own Space, as everywhere else.
    if (auto *focused = qobject_cast<QAbstractButton *>(QApplication::focusWidget());
        focused && focused != primary_ && focused->isVisible() && focused->isEnabled() &&
        focused->window() == window()) {
        // The click goes through the button's own connections, so a secondary button of this row
        // reports its own action. The primary button is excluded above and handled below, so one
        // press sends one signal.
        focused->click();
        return;
    }
    // Layouts without a primary button leave primary_ null while primaryAction_ keeps its earlier
    // value, so the pointer must be tested before the action is sent.
    if (primary_ && primary_->isEnabled())
        emit triggered(primaryAction_);
}

void ActionsRow::stopPressed() {
    if (!shortcutAllowed())
        return;
    // makeStopControl() sets stop_ only for a plain or first stop. With a wait or an emergency
    // exit it is null and the shortcut does nothing.
    if (stop_ && stop_->isEnabled())
        emit triggered(stopAction_);
}

// The action is captured by value, so a button keeps reporting what it was built for even after
// primaryAction_ or stopAction_ changes.
OVButton *ActionsRow::button(OVButton *b, PopoverAction action) {
    connect(b, &QAbstractButton::clicked, this, [this, action] { emit triggered(action); });
    return b;
}

// Builds the control for model_.stop and records its buttons in the members. The result has no
// parent yet: the caller must add it to a layout, which takes it over. A width of 0 leaves the
// size to the layout; with 120, a control whose hint is 150 gets 150.
QWidget *ActionsRow::makeStopControl(double width) {
    const StopControlModel &s = model_.stop;
    QWidget *control = nullptr;
    switch (s.kind) {
    case StopControlModel::Kind::plain:
    case StopControlModel::Kind::firstStop:
        // Both kinds look the same, but a first stop only sends a request. The choice is stored so
        // that the shortcut sends the same action as the click.
        stopAction_ = s.kind == StopControlModel::Kind::plain ? PopoverAction::stop
                                                              : PopoverAction::requestStop;
        stop_ = button(new SecondaryButton(QCoreApplication::translate("MenuBarView", "Stop"),
                                           QStringLiteral("stop.fill")),
                       stopAction_);
        control = stop_;
        break;
    case StopControlModel::Kind::emergency:
        emergency_ =
            button(new DangerLink(QCoreApplication::translate("MenuBarView", "Emergency exit")),
                   PopoverAction::emergencyExit);
        control = emergency_;
        break;
    case StopControlModel::Kind::wait: {
        auto *column = new QWidget;
        auto *l = new QVBoxLayout(column);
        l->setContentsMargins(0, 0, 0, 0);
        l->setSpacing(8);
        wait_ = new WaitButton(s.waitTitle);
        wait_->setCountingWidest(s.waitWidest);
        wait_->setProgress(s.progress);
        wait_->setWaitEnabled(s.waitEnabled);
        // Only the connection is wanted here; wait_ already holds the button under its own type,
        // which updateInPlace() needs.
        button(wait_, PopoverAction::stop);
        keepGoing_ = button(new OVButton(QCoreApplication::translate("MenuBarView", "Keep going"),
                                         OVButtonStyle{buttonkind::Text{}, false, std::nullopt}),
                            PopoverAction::keepGoing);
        l->addWidget(wait_);
        l->addWidget(keepGoing_, 0, Qt::AlignHCenter);
        control = column;
        break;
    }
    }
    // The row's width for the control, or more where its title needs it: "Emergency exit"
    // is never cut to "Emergen…".
    if (width > 0)
        control->setFixedWidth(std::max(static_cast<int>(width), control->sizeHint().width()));
    return control;
}

void ActionsRow::rebuild() {
    // The old controls may be inside their own click when the model changes: they go once
    // the click is over.
    if (content_) {
        // Hidden and taken out of the layout at once, since the deferred deletion would otherwise
        // leave old and new controls showing together.
        content_->hide();
        layout_->removeWidget(content_);
        content_->deleteLater();
    }
    // The old buttons live on until the deferred deletion, so the guarded pointers would not clear
    // by themselves yet. Clearing them here keeps shortcuts off the old buttons and leaves null
    // whatever the new layout does not create.
    primary_ = stop_ = keepGoing_ = emergency_ = endRest_ = nullptr;
    wait_ = nullptr;
    warning_ = nullptr;

    content_ = new QWidget(this);
    layout_->addWidget(content_);
    const auto row = [&] {
        auto *h = new QHBoxLayout(content_);
        h->setContentsMargins(0, 0, 0, 0);
        h->setSpacing(8);
        h->setAlignment(Qt::AlignTop);
        return h;
    };
    switch (model_.layout) {
    case ActionRowModel::Layout::stopOnly: {
        auto *v = new QVBoxLayout(content_);
        v->setContentsMargins(0, 0, 0, 0);
        v->addWidget(makeStopControl(0));
        break;
    }
    case ActionRowModel::Layout::freeBreak: {
        auto *h = row();
        endRest_ =
            button(new SecondaryButton(QCoreApplication::translate("MenuBarView", "End rest now"),
                                       QStringLiteral("forward.fill")),
                   PopoverAction::endRestNow);
        // Built directly rather than by makeStopControl(), so it sends a plain stop whatever
        // model_.stop holds.
        auto *stop = button(new SecondaryButton(QCoreApplication::translate("MenuBarView", "Stop"),
                                                QStringLiteral("stop.fill")),
                            PopoverAction::stop);
        stop->setFixedWidth(110);
        h->addWidget(endRest_);
        h->addWidget(stop);
        break;
    }
    case ActionRowModel::Layout::readyForNext: {
        auto *h = row();
        primaryAction_ = PopoverAction::nextBlock;
        primary_ =
            button(new PrimaryButton(QCoreApplication::translate("MenuBarView", "Next block"),
                                     QStringLiteral("play.fill")),
                   primaryAction_);
        auto *end = button(new SecondaryButton(QCoreApplication::translate("MenuBarView", "End")),
                           PopoverAction::stop);
        end->setFixedWidth(90);
        h->addWidget(primary_);
        h->addWidget(end);
        break;
    }
    case ActionRowModel::Layout::paused: {
        auto *h = row();
        primaryAction_ = PopoverAction::resume;
        primary_ = button(new PrimaryButton(QCoreApplication::translate("MenuBarView", "Resume"),
                                            QStringLiteral("play.fill")),
                          primaryAction_);
        h->addWidget(primary_, 0, Qt::AlignTop);
        // A wait is a column of two buttons and taller than Resume; top alignment keeps the first
        // buttons of both sides level.
        h->addWidget(makeStopControl(120), 0, Qt::AlignTop);
        break;
    }
    case ActionRowModel::Layout::idle: {
        auto *v = new QVBoxLayout(content_);
        v->setContentsMargins(0, 0, 0, 0);
        v->setSpacing(8);
        primaryAction_ = PopoverAction::start;
        primary_ = button(new PrimaryButton(model_.startTitle, QStringLiteral("play.fill")),
                          primaryAction_);
        primary_->setEnabled(model_.startEnabled);
        v->addWidget(primary_);
        warning_ = new DeletedBlockWarning;
        warning_->setVisible(model_.showDeletedWarning);
        v->addWidget(warning_);
        break;
    }
    }
    // Shown now rather than by the layout's queued show, so a key pressed before the event
    // loop runs again finds the new controls, not the old ones' absence.
    content_->show();
    built_ = true;
    updateGeometry();
}

void ActionsRow::updateInPlace(const ActionRowModel &m) {
    // Stored even though nothing is rebuilt, so a later rebuild, such as after a language change,
    // starts from the latest values.
    model_ = m;
    // wait_ is set only while the wait control is shown, so other kinds skip this.
    if (wait_) {
        wait_->setTitle(m.stop.waitTitle);
        wait_->setCountingWidest(m.stop.waitWidest);
        wait_->setProgress(m.stop.progress);
        wait_->setWaitEnabled(m.stop.waitEnabled);
    }
    // Only the idle layout takes its primary title from the model; "Next block" and "Resume" are
    // fixed texts.
    if (m.layout == ActionRowModel::Layout::idle && primary_) {
        primary_->setText(m.startTitle);
        primary_->setAccessibleName(m.startTitle);
        primary_->setEnabled(m.startEnabled);
        // A new title can need a different width, so the layout is told as well.
        primary_->updateGeometry();
        primary_->update();
        // The idle layout creates the warning even when it is hidden, so it can come and go here
        // without a rebuild.
        if (warning_)
            warning_->setVisible(m.showDeletedWarning);
    }
}

void ActionsRow::setModel(const ActionRowModel &m) {
    if (built_ && m == model_)
        return;
    // Only a change of what is offered rebuilds the controls; a counting wait or a new start
    // title updates them in place, so focus and hover stay where they are.
    const bool sameControls = m.layout == model_.layout && m.stop.kind == model_.stop.kind;
    // A wait whose progress moves from 0.2 to 0.3 stays on this path; a stop that turns from plain
    // to wait does not.
    if (sameControls) {
        updateInPlace(m);
        return;
    }
    // rebuild() reads model_, so the new model must be in place first.
    model_ = m;
    rebuild();
}

void ActionsRow::changeEvent(QEvent *event) {
    if (event->type() == QEvent::LanguageChange) {
        // Translates the fixed labels again. Titles inside the model arrive as finished text, so
        // the signal follows for whoever makes them, and a setModel() in answer finds the new
        // controls already built.
        rebuild();
        emit languageChanged();
    }
    QWidget::changeEvent(event);
}

} // namespace orvane::app
