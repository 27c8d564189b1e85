/*
 * Shows the model's draft as a tinted card and passes the user's typing, clicks and drops on to
 * the model. Changes go round in one direction: a control calls the model, its draftChanged signal
 * runs rebuild, and header, strip and rows are filled again from the draft; revealedChanged deals
 * the rows in or out and refreshes the header. frames_ and rows_ are parallel lists in block
 * order, and the drop line's row numbers index into them. A row drag has to sit between
 * beginRowDrag and endRowDrag, because rebuild is put off while one runs.
 */
#include "builder/drafteditor.h"

#include "builder/aibuildermodel.h"
#include "builder/dealt.h"
#include "builder/draftrow.h"
#include "builder/draftrows.h"
#include "builder/rollingtext.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbolicon.h"
#include "theme/typography.h"
#include "widgets/dropmarker.h"
#include "widgets/editorparts.h"
#include "widgets/flowrow.h"
#include "widgets/icondisc.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QToolButton>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

// The first block's colour gives the whole card its tint. No draft, no blocks, an empty key and a
// key the palette does not know all fall back to the palette's first swatch.
OVPalette::Swatch firstSwatch(const std::optional<DraftTimeline> &draft) {
    if (!draft || draft->blocks.empty() || draft->blocks.front().color.empty())
        return OVPalette::swatches().front();
    const std::string &key = draft->blocks.front().color;
    for (const OVPalette::Swatch &s : OVPalette::swatches())
        if (s.key.toStdString() == key)
            return s;
    return OVPalette::swatches().front();
}

} // namespace

DraftEditor::DraftEditor(AIBuilderModel &model, QWidget *parent) : QWidget(parent), model_(model) {
    const Theme theme = Theme::current();
    auto *card = new QVBoxLayout(this);
    card->setContentsMargins(16, 16, 16, 16);
    card->setSpacing(12);

    auto *title = new QHBoxLayout;
    title->setSpacing(12);
    disc_ = new IconDisc(QStringLiteral("sparkles"), Qt::gray, Qt::white, 32, this);
    title->addWidget(disc_);
    name_ = new QLineEdit(this);
    name_->setFrame(false);
    name_->setPlaceholderText(tr("Timeline name"));
    useSecondaryPlaceholder(name_);
    name_->setAccessibleName(tr("Timeline name"));
    name_->setFont(textFont(TextStyle::title3, FontWeight::bold));
    name_->setStyleSheet(QStringLiteral("QLineEdit { background: transparent; }"));
    // textEdited fires for the user's edits but not for setText, so refreshHeader can fill the
    // field without writing the name back to the model.
    connect(name_, &QLineEdit::textEdited, this,
            [this](const QString &text) { model_.setTimelineName(text); });
    title->addWidget(name_, 1);
    // The draft's length counts up as a number does, whichever way it changed.
    length_ =
        new RollingText(textFont(TextStyle::title3, FontWeight::bold, true),
                        RollingText::Tone::secondary, Qt::AlignRight | Qt::AlignVCenter, this);
    length_->setDirection(RollDirection::up);
    title->addWidget(length_);
    card->addLayout(title);

    strip_ = new DraftStrip(this);
    card->addWidget(strip_);

    auto *rows = new QWidget(this);
    rowsLayout_ = new QVBoxLayout(rows);
    rowsLayout_->setContentsMargins(0, 0, 0, 0);
    rowsLayout_->setSpacing(4);
    card->addWidget(rows);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(8);
    auto *add = new QToolButton(this);
    add->setText(tr("Add block"));
    add->setIcon(symbolIcon(QStringLiteral("plus"), primaryStyle(theme), 14));
    add->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    add->setPopupMode(QToolButton::InstantPopup);
    add->setAutoRaise(true);
    add->setFont(textFont(TextStyle::callout));
    add->setStyleSheet(QStringLiteral("QToolButton::menu-indicator { image: none; width: 0; }"));
    add->setMenu(draftModeMenu(add, [this](BlockMode mode) { model_.change(edit::Insert{mode}); }));
    controls->addWidget(add);
    controls->addStretch(1);
    repeat_ = new QCheckBox(tr("Repeat"), this);
    repeat_->setIcon(symbolIcon(QStringLiteral("repeat"), primaryStyle(theme), 14));
    repeat_->setFont(textFont(TextStyle::callout));
    // Only a click of the user's writes: filling the switch from the draft does not.
    connect(repeat_, &QCheckBox::clicked, this,
            [this](bool on) { model_.change(edit::SetLoops{on}); });
    controls->addWidget(repeat_);
    card->addLayout(controls);

    auto *chips = new QWidget(this);
    auto *flow = new FlowRow(chips, 6);
    const auto chip = [&](const QString &label, const QString &symbol, auto action) {
        auto *b =
            new OVButton(label, OVButtonStyle{buttonkind::Chip{false}, false, std::nullopt}, chips);
        b->setSymbol(symbol);
        connect(b, &OVButton::clicked, this, action);
        flow->addWidget(b);
    };
    // The first three chips edit the draft directly through change; the two after them send a
    // request through ask instead.
    chip(tr("Longer breaks"), QStringLiteral("plus.circle"),
         [this] { model_.change(edit::ChangeBreaks{5}); });
    chip(tr("Shorter breaks"), QStringLiteral("minus.circle"),
         [this] { model_.change(edit::ChangeBreaks{-5}); });
    chip(tr("Walk in the breaks"), QStringLiteral("figure.walk"),
         [this] { model_.change(edit::BreaksToWalks{}); });
    // Asked again of the model, in the user's language.
    chip(tr("Shorter work blocks"), QStringLiteral("sparkles"),
         [this] { model_.ask(tr("Make the work blocks shorter")); });
    chip(tr("Add more breaks"), QStringLiteral("sparkles"),
         [this] { model_.ask(tr("Add more breaks")); });
    card->addWidget(chips);

    // Each tick of an animation repaints only the strip around its own drop line, not the whole
    // card.
    connect(&line_, &AnimatedValue::changed, this, [this] { repaintDropLine(lineRow_); });
    connect(&fading_, &AnimatedValue::changed, this, [this] { repaintDropLine(fadingRow_); });
    connect(&model_, &AIBuilderModel::draftChanged, this, &DraftEditor::rebuild);
    connect(&model_, &AIBuilderModel::revealedChanged, this, &DraftEditor::reveal);
    // Comes last because it fills the widgets made above; a draft the model already holds shows
    // without waiting for a signal.
    rebuild();
}

DraftEditor::~DraftEditor() = default;

DraftRow *DraftEditor::row(int index) const {
    // An index out of range gives null, and so does a row that has been deleted, since rows_ holds
    // guarded pointers.
    return index >= 0 && index < rowCount() ? rows_[static_cast<std::size_t>(index)].data()
                                            : nullptr;
}

void DraftEditor::beginRowDrag() {
    ++dragging_;
}

void DraftEditor::endRowDrag() {
    // Drags are counted, and one end too many stays at 0. The last end runs the rebuild that was
    // put off, once, however many draft changes came in between.
    dragging_ = std::max(0, dragging_ - 1);
    if (dragging_ == 0 && rebuildPending_)
        rebuild();
}

void DraftEditor::setDropTarget(int index) {
    if (dropTarget_ == index)
        return;
    dropTarget_ = index;
    // Ease-out over 0.12 s both ways; still under reduce motion.
    const double seconds = Motion::reduceMotion() ? 0 : 0.12;
    // A line still fading on a third row is dropped at once when the fading slot is taken over, so
    // its place must be repainted before fadingRow_ changes.
    repaintDropLine(fadingRow_);
    // Back over a row it just left, that row's line comes back from where it was.
    double from = 0;
    if (index >= 0 && index == fadingRow_) {
        from = fading_.value();
        fadingRow_ = -1;
        fading_.jumpTo(0);
    }
    if (lineRow_ >= 0) {
        fadingRow_ = lineRow_;
        // The outgoing line takes over the opacity it had reached, so one that was only half in
        // does not flash to full before it fades.
        fading_.jumpTo(line_.value());
        fading_.animateTo(0, seconds, Motion::easeOut());
    }
    lineRow_ = index;
    line_.jumpTo(from);
    if (index >= 0)
        line_.animateTo(1, seconds, Motion::easeOut());
    repaintDropLine(lineRow_);
    repaintDropLine(fadingRow_);
}

double DraftEditor::dropLineOpacity(int row) const {
    if (row < 0)
        return 0;
    return row == lineRow_ ? line_.value() : row == fadingRow_ ? fading_.value() : 0;
}

QRectF DraftEditor::dropLineRect(int row) const {
    // A row number can outlast its row when the draft shrinks; the empty rectangle makes both
    // repainting and painting skip it.
    if (row < 0 || row >= static_cast<int>(frames_.size()) ||
        !frames_[static_cast<std::size_t>(row)])
        return {};
    const QWidget *frame = frames_[static_cast<std::size_t>(row)];
    // The frames sit inside a nested widget while the editor paints the line, so the position is
    // mapped into the editor's own coordinates.
    const QRectF at(QPointF(frame->mapTo(this, QPoint(0, 0))), QSizeF(frame->size()));
    return dropMarkerAbove(at, 3, 3);
}

void DraftEditor::repaintDropLine(int row) {
    const QRectF r = dropLineRect(row);
    if (!r.isEmpty())
        update(r.adjusted(-2, -2, 2, 2).toAlignedRect());
}

void DraftEditor::clearDropTarget(int index) {
    // Clears the line only if it still belongs to this row: when the pointer has already entered
    // the next row, a late leave from the old one must not remove the new line.
    if (dropTarget_ == index)
        setDropTarget(-1);
}

// Accepts a drop only if its text reads as a row drag and its source is this editor or lies inside
// it. Rows of another editor, foreign text and a null source are refused with false, and the draft
// stays as it was.
bool DraftEditor::takeRowDrop(int at, const QString &text, const QObject *source) {
    bool ours = false;
    for (const QObject *o = source; o && !ours; o = o->parent())
        ours = o == this;
    const std::optional<std::int64_t> from = readDraftRowDrag(text);
    if (!ours || !from)
        return false;
    // If the drag still counts as running, the rebuild this move sets off waits for endRowDrag.
    model_.change(edit::Move{*from, at});
    return true;
}

void DraftEditor::refreshHeader() {
    const std::optional<DraftTimeline> &draft = model_.draft();
    const OVPalette::Swatch swatch = firstSwatch(draft);
    const QString symbol = draft && !draft->blocks.empty()
                               ? QString::fromStdString(draft->blocks.front().symbol)
                               : QStringLiteral("sparkles");
    disc_->setLook(symbol, Theme::color(swatch.fill), Theme::color(swatch.onFill));
    const QString name = draft ? QString::fromStdString(draft->name) : QString();
    // setText would put the cursor at the end, so a name that already matches is left alone;
    // otherwise typing in the middle of the name would lose its place.
    if (name_->text() != name)
        name_->setText(name);
    length_->setText(durationText(draft ? draft->blockMinutes() : 0), isVisible());
    repeat_->setChecked(draft && draft->loops);
    strip_->setBlocks(draft ? draft->blocks : std::vector<DraftTimeline::Block>{},
                      model_.revealed());
}

void DraftEditor::rebuild() {
    if (dragging_ > 0) {
        // The row that started the drag is on the stack: keep it until the drag is over.
        rebuildPending_ = true;
        // Header and strip hold no dragged row, so they follow the draft even while the rows wait.
        refreshHeader();
        return;
    }
    rebuildPending_ = false;
    // The drop target is a row number in the old list and would point at another block once the
    // rows change.
    setDropTarget(-1);
    refreshHeader();
    const std::optional<DraftTimeline> &draft = model_.draft();
    // Rows are kept by their block's id and only updated, moved, added or taken away: an edit
    // of one block of forty touches one row.
    std::vector<QPointer<DealtFrame>> frames;
    std::vector<QPointer<DraftRow>> rows;
    std::vector<bool> kept(rows_.size(), false);
    const auto blocks = draft ? draft->blocks : std::vector<DraftTimeline::Block>{};
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        const int index = static_cast<int>(i);
        std::size_t found = rows_.size();
        // Each old row can be taken once, so two blocks with the same id still get a row each. A
        // row whose widget or frame is gone is passed over and made anew.
        for (std::size_t k = 0; k < rows_.size(); ++k)
            if (!kept[k] && rows_[k] && frames_[k] && rows_[k]->blockId() == blocks[i].id) {
                found = k;
                break;
            }
        if (found < rows_.size()) {
            kept[found] = true;
            // The block may have a new place as well as new content, so the row is told its index
            // too.
            rows_[found]->setBlock(index, blocks[i]);
            frames.push_back(frames_[found]);
            rows.push_back(rows_[found]);
        } else {
            auto *row = new DraftRow(model_, *this, index, blocks[i]);
            // A new row below the revealed count is dealt as soon as it shows; one beyond it keeps
            // its room, unseen, until reveal reaches it.
            auto *frame =
                new DealtFrame(row, index, index < model_.revealed(), rowsLayout_->parentWidget());
            frames.emplace_back(frame);
            rows.emplace_back(row);
        }
    }
    for (std::size_t k = 0; k < frames_.size(); ++k)
        if (!kept[k] && frames_[k]) {
            rowsLayout_->removeWidget(frames_[k]);
            frames_[k]->hide();
            // Deleted later rather than here, because the edit may have come from a handler of
            // this very row that has not returned yet; hiding it takes it off the screen in the
            // meantime.
            frames_[k]->deleteLater();
        }
    for (std::size_t i = 0; i < frames.size(); ++i) {
        // Only frames out of place are moved. If A, B, C becomes C, A, B, C is put in at 0, after
        // which A and B already stand at 1 and 2. A new frame has index -1 and is simply inserted.
        if (rowsLayout_->indexOf(frames[i]) != static_cast<int>(i)) {
            rowsLayout_->removeWidget(frames[i]);
            rowsLayout_->insertWidget(static_cast<int>(i), frames[i]);
        }
        frames[i]->show();
    }
    frames_ = std::move(frames);
    rows_ = std::move(rows);
}

void DraftEditor::reveal(int revealed) {
    // Also works backwards: when the count falls, rows at or beyond it are dealt out again.
    for (std::size_t i = 0; i < frames_.size(); ++i)
        if (frames_[i])
            frames_[i]->setDealt(static_cast<int>(i) < revealed);
    refreshHeader();
}

void DraftEditor::paintEvent(QPaintEvent *event) {
    QPainter p(this);
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::current();
    // The card's tint in bands of 64 rows, where the repaint needs it: Qt's raster painter
    // hands a fill of more rows to its thread pool in pieces, and a tall card repainted every
    // frame of a transition would pay those thread wake-ups each time.
    const QColor tint = theme.color(firstSwatch(model_.draft()).fill);
    const QRect needed = event->rect();
    // A repaint from row 10 to row 159 takes three bands, starting at 10, 74 and 138.
    for (int top = needed.top(); top <= needed.bottom(); top += 64) {
        p.save();
        p.setClipRect(QRect(needed.left(), top, needed.width(), 64));
        // Every band paints the full card and only the clip differs, so the rounded corners stay
        // where they belong and the bands join without a seam.
        paintOvTinted(p, QRectF(rect()), tint, 16, false);
        // Without this the last band's clip would stay set and cut off the drop lines painted
        // below.
        p.restore();
    }
    // The drop lines lie in the gaps between rows, drawn here under the rows so that no row
    // cuts them off.
    for (const int row : {fadingRow_, lineRow_}) {
        const double opacity = dropLineOpacity(row);
        const QRectF r = dropLineRect(row);
        if (opacity <= 0 || r.isEmpty())
            continue;
        // Set anew for each line, so the fading line's opacity does not carry over to the one
        // coming in.
        p.setOpacity(opacity);
        paintDropMarker(p, r, theme, false);
    }
}

} // namespace orvane::app
