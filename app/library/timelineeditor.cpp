/*
 * Lets the user edit one timeline: header fields, a canvas, a block palette, a table and an
 * inspector all work on the same copy_ and selected_. Child widgets do not change that state
 * themselves. Their signals and drop callbacks build a TimelineEdit, which goes through apply;
 * apply stores it, saves if the routine differs, and calls refresh to push the result back into
 * the children. Signals from the session refresh the parts that show session data. Requests that
 * can replace this editor are put off until the click has returned.
 */
#include "library/timelineeditor.h"

#include "content/countnumber.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "controller/sessioncontroller.h"
#include "library/blockpalette.h"
#include "library/plantable.h"
#include "library/symbollabel.h"
#include "library/timelinecanvas.h"
#include "library/timelineinspector.h"
#include "theme/style.h"
#include "widgets/appearancepicker.h"
#include "widgets/chips.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPointer>
#include <QScrollArea>
#include <QTimer>
#include <QVBoxLayout>

namespace orvane::app {

QString blockCountText(std::size_t count) {
    // The size is narrowed to a signed 64-bit value first, then to the int that tr needs to pick a
    // plural form.
    const int shown = shownCount(clampedNarrow<std::int64_t>(count));
    return TimelineEditor::tr("%n blocks", nullptr, shown);
}

TimelineEditor::TimelineEditor(SessionController &session, const Routine &routine, QWidget *parent)
    : QWidget(parent), session_(session), copy_(routine) {
    setAccessibleName(tr("Timeline editor"));
    auto *row = new QHBoxLayout(this);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(0);

    scroll_ = new QScrollArea(this);
    scroll_->setFrameShape(QFrame::NoFrame);
    // The content takes the width of the viewport, which is what lets the horizontal scroll bar be
    // switched off.
    scroll_->setWidgetResizable(true);
    scroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll_->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    // It has no parent yet; setWidget below hands it to the scroll area, which then owns it and
    // the widgets created on it.
    auto *content = new QWidget;
    auto *column = new QVBoxLayout(content);
    column->setContentsMargins(24, 24, 24, 24);
    column->setSpacing(24);

    // The header: look, name and facts.
    auto *header = new QHBoxLayout;
    header->setSpacing(12);
    picker_ = new AppearancePicker(QString::fromStdString(copy_.symbol), copy_.color, "indigo", 52,
                                   content);
    header->addWidget(picker_, 0, Qt::AlignVCenter);
    auto *facts = new QVBoxLayout;
    facts->setSpacing(6);
    name_ = new QLineEdit(QString::fromStdString(copy_.name), content);
    name_->setPlaceholderText(tr("Timeline name"));
    name_->setFrame(false);
    QFont nameFont = Theme::font(FontSpec{26, FontWeight::bold, FontDesign::standard, false});
    name_->setFont(nameFont);
    name_->setAccessibleName(tr("Timeline name"));
    {
        // A transparent base lets the page show through, so the field reads as a heading rather
        // than an input box.
        QPalette pal = name_->palette();
        pal.setColor(QPalette::Base, Qt::transparent);
        name_->setPalette(pal);
    }
    facts->addWidget(name_);
    chips_ = new QHBoxLayout;
    chips_->setSpacing(8);
    // This stretch stays the last item for good: refreshChips puts chips in front of it and clears
    // the row down to this one item.
    chips_->addStretch(1);
    facts->addLayout(chips_);
    header->addLayout(facts, 1);
    column->addLayout(header);

    canvas_ = new TimelineCanvas(content);
    // The canvas and the table send drops to the same method, so a slot number has to mean the
    // same position among the steps in both.
    canvas_->drop = [this](const QStringList &items, int slot) { return drop(items, slot); };
    column->addWidget(canvas_);
    palette_ = new BlockPalette(content);
    column->addWidget(palette_);
    table_ = new PlanTable(content);
    table_->drop = [this](const QStringList &items, int slot) { return drop(items, slot); };
    column->addWidget(table_);
    column->addStretch(1);
    scroll_->setWidget(content);
    // Must come after setWidget, which turns the background fill on.
    content->setAutoFillBackground(false);
    row->addWidget(scroll_, 1);

    row->addWidget(new Divider(Qt::Vertical, this));

    inspector_ = new TimelineInspector(this);
    inspector_->setFixedWidth(310);
    row->addWidget(inspector_);

    // The handlers for symbol, colour and name share one pattern: copy the current state, change
    // one field and hand the whole to apply.
    connect(picker_, &AppearancePicker::symbolChosen, this, [this](const QString &symbol) {
        TimelineEdit e{copy_, selected_};
        e.routine.symbol = symbol.toStdString();
        apply(std::move(e));
    });
    connect(picker_, &AppearancePicker::colorChosen, this, [this](const QString &key) {
        TimelineEdit e{copy_, selected_};
        e.routine.color = key.toStdString();
        apply(std::move(e));
    });
    // textEdited fires for typing only, not for setText, so the setText in refresh cannot loop
    // back into another edit.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString &text) {
        TimelineEdit e{copy_, selected_};
        e.routine.name = text.toStdString();
        apply(std::move(e));
    });
    connect(canvas_, &TimelineCanvas::selectRequested, this, &TimelineEditor::select);
    connect(table_, &PlanTable::selectRequested, this, &TimelineEditor::select);
    connect(palette_, &BlockPalette::addRequested, this, [this](const Uuid &id) {
        // The id is looked up at the moment of the click; a block the session no longer knows adds
        // nothing.
        if (const Profile *block = session_.profile(id))
            add(*block);
    });
    // "New block", "Edit block" and "Delete timeline" lead to this editor being replaced (the
    // window switches tabs, the list shows another timeline). They run once the click that
    // asked for them has returned, so no button is deleted inside its own signal.
    SessionController *session_ptr = &session_;
    connect(palette_, &BlockPalette::newBlockRequested, this, [this, session_ptr] {
        QTimer::singleShot(0, this, [session_ptr] {
            const Profile block = session_ptr->newBlock();
            session_ptr->showBlocks(block.id);
        });
    });
    connect(inspector_, &TimelineInspector::editBlockRequested, this,
            [this, session_ptr](const Uuid &id) {
                QTimer::singleShot(0, this, [session_ptr, id] { session_ptr->showBlocks(id); });
            });
    connect(inspector_, &TimelineInspector::deleteRequested, this, [this, session_ptr] {
        // The routine is copied at the time of the click, so the delayed call deletes the timeline
        // as it was then and does not read copy_ later.
        const Routine doomed = copy_;
        QTimer::singleShot(0, this, [session_ptr, doomed] { session_ptr->deleteRoutine(doomed); });
    });
    connect(inspector_, &TimelineInspector::changeRequested, this,
            [this](const TimelineEdit &edit) { apply(edit); });
    connect(inspector_, &TimelineInspector::startRequested, this, &TimelineEditor::start);

    // Each signal redraws only what depends on it. Blocks appear throughout the editor, so a
    // change to them needs a full refresh; the state affects the chips and the inspector; the list
    // of routines affects the inspector, which shows their count. None of them reloads copy_.
    connect(&session_, &SessionController::profilesChanged, this, &TimelineEditor::refresh);
    connect(&session_, &SessionController::stateChanged, this, [this] {
        refreshChips();
        refreshInspector();
    });
    connect(&session_, &SessionController::routinesChanged, this,
            &TimelineEditor::refreshInspector);
    refresh();
}

bool TimelineEditor::isRunning() const {
    const auto &config = session_.state().config;
    // False when the session has no config, and also when its config carries no timeline id.
    return config && config->routineID && *config->routineID == copy_.id;
}

void TimelineEditor::add(const Profile &block) {
    apply(addBlock({copy_, selected_}, block));
}

bool TimelineEditor::drop(const QStringList &items, int index) {
    // The drop is tried on a local copy, so a refused one leaves copy_ and the selection as they
    // were.
    TimelineEdit e{copy_, selected_};
    const bool taken =
        dropOnTimeline(e, items, index, [this](const Uuid &id) { return session_.profile(id); });
    if (taken)
        apply(std::move(e));
    return taken;
}

void TimelineEditor::select(int index) {
    // The routine is passed on unchanged, so apply saves nothing and only shows the new selection.
    apply({copy_, index});
}

void TimelineEditor::apply(TimelineEdit edit) {
    // Compared before the move below overwrites copy_. Both members are then set before save, so
    // that a refresh set off by a session signal during the save already reads the new state.
    const bool changed = edit.routine != copy_;
    copy_ = std::move(edit.routine);
    selected_ = edit.selected;
    if (changed)
        session_.save(copy_);
    refresh();
}

void TimelineEditor::start() {
    // The timeline is handed over first because selected_ is an index into its steps and means
    // nothing without it.
    session_.select(copy_);
    session_.chooseStartStep(selected_);
    session_.start();
}

void TimelineEditor::refresh() {
    const std::vector<Profile> &profiles = session_.profiles();
    if (picker_->symbol() != QString::fromStdString(copy_.symbol))
        picker_->setSymbol(QString::fromStdString(copy_.symbol));
    if (picker_->color() != copy_.color)
        picker_->setColor(copy_.color);
    const QString name = QString::fromStdString(copy_.name);
    // setText moves the cursor to the end. While the user types, the field already equals
    // copy_.name, so skipping the call keeps the cursor in place in the middle of a word.
    if (name_->text() != name)
        name_->setText(name);

    CanvasInput canvas;
    canvas.steps = copy_.steps;
    canvas.profiles = profiles;
    canvas.loops = copy_.loops;
    canvas.selected = selected_;
    canvas_->setInput(std::move(canvas));
    palette_->setBlocks(profiles);
    // With no steps the table is hidden, while the canvas stays and can take the first drop.
    table_->setVisible(!copy_.steps.empty());
    table_->setInput(PlanInput{copy_.steps, profiles, copy_.loops, selected_});
    refreshChips();
    refreshInspector();
}

void TimelineEditor::refreshChips() {
    const QColor tint = Theme::color(swatch(copy_).fill);
    QStringList texts{
        blockCountText(copy_.steps.size()),
        tr("One round: %1").arg(durationText(copy_.totalMinutes())),
        copy_.loops ? tr("Repeats") : tr("Stops at the end"),
    };
    // Read once and used twice: the fourth text exists only when this is true, and texts[3] below
    // depends on that.
    const bool running = isRunning();
    if (running)
        texts << tr("Running: changes apply next start");
    if (texts == chipTexts_)
        return;
    chipTexts_ = texts;
    // The chips are passive: nothing of theirs is on the stack, so they go at once.
    while (chips_->count() > 1) {
        QLayoutItem *item = chips_->takeAt(0);
        delete item->widget();
        delete item;
    }
    // Matched by index with the first three texts; a change in their order has to be made in both
    // lists.
    const QString symbols[] = {QStringLiteral("square.stack.fill"), QStringLiteral("clock"),
                               copy_.loops ? QStringLiteral("repeat")
                                           : QStringLiteral("flag.checkered")};
    int at = 0;
    for (int i = 0; i < 3; ++i)
        chips_->insertWidget(at++, new InfoChip(texts[i], symbols[i], tint, this));
    if (running)
        chips_->insertWidget(at++, new InfoChip(texts[3], QStringLiteral("info.circle"),
                                                Theme::current().color(OVColor::success), this));
}

void TimelineEditor::refreshInspector() {
    // The inspector gets a complete snapshot each time, so it needs no link to the session or the
    // editor to draw itself.
    InspectorInput in;
    in.routine = copy_;
    in.selected = selected_;
    in.isRunning = isRunning();
    // Not the opposite of isRunning: while the session runs another timeline, both are false.
    in.idle = std::holds_alternative<phase::Idle>(session_.state().phase);
    in.profiles = session_.profiles();
    in.timelineCount = session_.routines().size();
    in.missingProfiles = session_.missingProfiles(copy_);
    inspector_->setInput(std::move(in));
}

} // namespace orvane::app
