/*
 * Edits one block, from its name and look to its length, rule, media, start sound and apps, and
 * saves a change as soon as it is made. The panels and the widgets built here hand their changes
 * to edit(), which saves through the session, calls refresh() and then emits blockChanged.
 * refresh() carries block_ back into the widgets and lets syncDetails() put in the panel that fits
 * the block's rule. block_ is the editor's own copy: signals from the session cause a refresh but
 * do not reload it. retire() ends an editor's work.
 */
#include "library/blockeditor.h"

#include "content/blocktext.h"
#include "content/timeformat.h"
#include "controller/sessioncontroller.h"
#include "library/appspanel.h"
#include "library/exercisepanel.h"
#include "library/fadein.h"
#include "library/filechoosers.h"
#include "library/modepanel.h"
#include "library/soundpanel.h"
#include "theme/digitcells.h"
#include "theme/digitroll.h"
#include "theme/motion.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/theme.h"
#include "widgets/appearancepicker.h"
#include "widgets/chips.h"
#include "widgets/editorparts.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLayout>
#include <QLineEdit>
#include <QPainter>
#include <QScrollArea>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

QFont lengthFont() {
    return Theme::font(FontSpec{28, FontWeight::bold, FontDesign::rounded, true});
}

// The block's length in large digits that roll when it changes.
class LengthValue : public QWidget {
public:
    LengthValue(const QString &text, QWidget *parent) : QWidget(parent), roll_(text, this) {
        connect(&roll_, &DigitRoll::changed, this, qOverload<>(&QWidget::update));
        setAccessibleName(text);
    }
    void setText(const QString &text) {
        // refresh() sets the text after every edit, so an unchanged length must not start the roll
        // again.
        if (text == roll_.text())
            return;
        roll_.setText(text, true);
        setAccessibleName(text);
        updateGeometry();
    }
    QString text() const { return roll_.text(); }
    // As wide as the widest length the buttons reach in this language, digits in their cells as
    // they are drawn: the row never squeezes the value, nor shifts as it changes.
    QSize sizeHint() const override {
        const QFontMetricsF fm(lengthFont());
        // The text on show counts too, as a stored length above lengthPlusLimit is not among those
        // measured. With 8 to spare and at least 130, a text of 100 gives 130 and one of 140.3
        // gives 149.
        const double shown = std::max(widestLength(fm), digitCellsWidth(roll_.text(), fm));
        return {std::max(130, static_cast<int>(std::ceil(shown + 8))),
                static_cast<int>(std::ceil(fm.height()))};
    }
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void changeEvent(QEvent *event) override {
        QWidget::changeEvent(event);
        // Both events can change the width of the texts, so the cached maximum is dropped and
        // measured again when next asked for.
        if (event->type() == QEvent::LanguageChange || event->type() == QEvent::FontChange) {
            widest_.reset();
            updateGeometry();
        }
    }
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        p.setFont(lengthFont());
        p.setPen(primaryStyle(Theme::fromPalette(palette())));
        roll_.paint(p, QRectF(rect()), Qt::AlignCenter);
    }

private:
    // Measures the text of every minute count from 1 to the limit, because the widest text need
    // not belong to the largest number. That is done once and kept; widest_ is mutable since the
    // const sizeHint() asks for it.
    double widestLength(const QFontMetricsF &fm) const {
        if (!widest_) {
            double w = 0;
            for (std::int64_t minutes = 1; minutes <= lengthPlusLimit; ++minutes)
                w = std::max(w, digitCellsWidth(durationText(minutes), fm));
            widest_ = w;
        }
        return *widest_;
    }

    DigitRoll roll_;
    mutable std::optional<double> widest_;
};

// The length row: the stepper at the start and the presets at the end of one line; where the
// panel is too narrow for both, the presets move to a line of their own below, so the value
// keeps its width and the editor does not scroll sideways.
class LengthRowLayout final : public QLayout {
public:
    // The order is fixed: heights and positions below take the first item for the stepper and the
    // second for the presets. addWidget() wraps each in an item and hands it to addItem().
    LengthRowLayout(QWidget *stepper, QWidget *presets, int spacing) {
        setContentsMargins(0, 0, 0, 0);
        setSpacing(spacing);
        addWidget(stepper);
        addWidget(presets);
    }
    ~LengthRowLayout() override { qDeleteAll(items_); }

    void addItem(QLayoutItem *item) override { items_.append(item); }
    int count() const override { return static_cast<int>(items_.size()); }
    // value() gives null past the end, which is how code walking a layout knows where to stop.
    QLayoutItem *itemAt(int index) const override { return items_.value(index); }
    QLayoutItem *takeAt(int index) override {
        return index >= 0 && index < items_.size() ? items_.takeAt(index) : nullptr;
    }
    Qt::Orientations expandingDirections() const override { return {}; }
    bool hasHeightForWidth() const override { return true; }
    // With a stepper of 250 by 40, presets of 300 by 32 and a spacing of 12, one line needs 562: a
    // width of 600 gives a height of 40, a width of 400 gives 40 + 12 + 32 = 84.
    int heightForWidth(int width) const override {
        if (items_.size() != 2)
            return 0;
        const QSize a = items_[0]->sizeHint();
        const QSize b = items_[1]->sizeHint();
        return oneLine(width) ? std::max(a.height(), b.height())
                              : a.height() + spacing() + b.height();
    }
    // The size on one line. oneLine() measures against this width, so it must stay the sum of both
    // parts and the spacing.
    QSize sizeHint() const override {
        if (items_.size() != 2)
            return {};
        const QSize a = items_[0]->sizeHint();
        const QSize b = items_[1]->sizeHint();
        return {a.width() + spacing() + b.width(), std::max(a.height(), b.height())};
    }
    // The larger of the two parts and not their sum, since the presets may drop below; a sum would
    // keep the panel from ever getting narrow enough for that.
    QSize minimumSize() const override {
        QSize s(0, 0);
        for (QLayoutItem *item : items_)
            s = s.expandedTo(item->minimumSize());
        return s;
    }
    void setGeometry(const QRect &rect) override {
        QLayout::setGeometry(rect);
        if (items_.size() != 2)
            return;
        const QSize a = items_[0]->sizeHint();
        const QSize b = items_[1]->sizeHint();
        if (oneLine(rect.width())) {
            // The lower part is centred in the line's height. QRect::right() is the last column
            // inside, hence the + 1 below: in a rect from 0 with width 600 it is 599, and presets
            // 300 wide start at 300 and end at the edge.
            const int h = std::max(a.height(), b.height());
            items_[0]->setGeometry(
                QRect(QPoint(rect.left(), rect.top() + (h - a.height()) / 2), a));
            items_[1]->setGeometry(
                QRect(QPoint(rect.right() + 1 - b.width(), rect.top() + (h - b.height()) / 2), b));
        } else {
            items_[0]->setGeometry(QRect(rect.topLeft(), a));
            items_[1]->setGeometry(
                QRect(QPoint(rect.left(), rect.top() + a.height() + spacing()), b));
        }
    }

private:
    bool oneLine(int width) const { return width >= sizeHint().width(); }

    QList<QLayoutItem *> items_;
};

// One preset length: the number alone on a small rounded rectangle, filled in the block's
// colour while it is the current length.
class PresetChip : public ChoiceCard {
public:
    // The swatch is still a default one here; refresh(), which ends the editor's constructor, sets
    // the real one along with the chosen mark.
    PresetChip(std::int64_t minutes, QWidget *parent) : ChoiceCard(8, parent), minutes_(minutes) {
        setText(QCoreApplication::translate("BlockEditor", "%1").arg(minutes));
        setAccessibleName(presetChipName(minutes));
        setFixedSize(40, 32);
    }
    void setSwatch(const OVPalette::Swatch &s) {
        if (s == swatch_)
            return;
        swatch_ = s;
        update();
    }
    std::int64_t minutes() const { return minutes_; }

protected:
    void paintCard(QPainter &p, const QRectF &rect) override {
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::fromPalette(palette());
        const bool current = isChosen();
        p.fillPath(continuousRoundedRect(rect, 8),
                   current ? Theme::color(swatch_.fill) : withOpacity(primaryStyle(theme), 0.06));
        p.setFont(
            textFont(TextStyle::callout, current ? FontWeight::bold : FontWeight::regular, true));
        p.setPen(current ? Theme::color(swatch_.onFill) : primaryStyle(theme));
        p.drawText(rect, Qt::AlignCenter, text());
        if (feedback().showsFocus())
            paintFocusRing(p, rect, 8, theme.color(OVColor::focus));
    }

private:
    std::int64_t minutes_;
    OVPalette::Swatch swatch_;
};

QColor destructive() {
    return Theme::current().color(OVColor::move);
}

} // namespace

BlockEditor::BlockEditor(SessionController &session, const Profile &block,
                         const LibraryContext &context, Select select, QWidget *parent)
    : QWidget(parent), session_(session), block_(block), context_(context),
      select_(std::move(select)) {
    setObjectName(QStringLiteral("blockEditor"));
    // The starting value for the stateChanged handler, which emits runningChanged only when the
    // answer flips.
    running_ = isRunning();

    auto *outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto *scroll = new QScrollArea(this);
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    // A window narrower than the editor's least width scrolls sideways rather than cutting it.
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    outer->addWidget(scroll);

    auto *content = new QWidget(scroll);
    // The column grows to 860 at most and the two stretches share what is left: a view 1000 wide
    // leaves 70 on each side.
    auto *centre = new QHBoxLayout(content);
    centre->setContentsMargins(0, 0, 0, 0);
    centre->addStretch(0);
    auto *columnHost = new QWidget(content);
    columnHost->setMaximumWidth(860);
    columnHost->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    column_ = new QVBoxLayout(columnHost);
    column_->setContentsMargins(24, 24, 24, 24);
    column_->setSpacing(24);
    centre->addWidget(columnHost, 1);
    centre->addStretch(0);
    scroll->setWidget(content);

    column_->addWidget(buildHeader());
    column_->addWidget(buildLength());
    modePanel_ = new ModePanel(*this, columnHost);
    column_->addWidget(modePanel_);
    // Comes after modePanel_ is in the column, because the details panel is placed right behind
    // it. The new panel reads this editor while it is still being built, so nothing it asks for
    // may be set up later than this.
    syncDetails();
    soundPanel_ = new SoundPanel(*this, columnHost);
    column_->addWidget(soundPanel_);
    column_->addWidget(buildFooter());
    column_->addStretch(1);

    connect(&session_, &SessionController::stateChanged, this, [this] {
        const bool running = isRunning();
        if (running != running_) {
            running_ = running;
            emit runningChanged();
        }
        refresh();
    });
    connect(&session_, &SessionController::routinesChanged, this, &BlockEditor::refresh);
    connect(&session_, &SessionController::profilesChanged, this, &BlockEditor::refresh);
    refresh();
}

BlockEditor::~BlockEditor() = default;

bool BlockEditor::isRunning() const {
    // A session without a current block has no id, which never equals the wrapped one.
    return session_.state().currentProfileID() == std::optional(block_.id);
}

// Changes from the panels come through here. The change is tried on a copy, and if that ends up
// equal, as when the preset already in use is clicked, nothing is saved or signalled. After
// retire() it does nothing.
void BlockEditor::edit(const std::function<void(Profile &)> &change) {
    if (retired_)
        return;
    Profile next = block_;
    change(next);
    if (next == block_)
        return;
    // block_ is set before save(), so a refresh() set off by the session's signals already reads
    // the new values. blockChanged comes last and finds the right details panel in place.
    block_ = std::move(next);
    session_.save(block_);
    refresh();
    emit blockChanged();
}

// The flag reaches syncDetails() because edit() calls refresh() before it returns. Putting back
// the earlier value, and not false, keeps a surrounding call springing when calls nest.
void BlockEditor::editWithSpring(const std::function<void(Profile &)> &change) {
    const bool before = springing_;
    springing_ = true;
    edit(change);
    springing_ = before;
}

// Hides the editor at once, but it lives on until the event loop runs again, so a handler still at
// work in it can finish. In that time retired_ makes edit() and preview() return without doing
// anything.
void BlockEditor::retire() {
    retired_ = true;
    hide();
    deleteLater();
}

void BlockEditor::setAppFilter(AppFilter filter) {
    appFilter_ = filter;
}

void BlockEditor::setSearch(const QString &search) {
    search_ = search;
}

void BlockEditor::chooseMedia() {
    chooseStepMedia(this, context_.mediaFolder, session_.appLog(),
                    [this](std::optional<StepMedia> media) {
                        // Only reached while this editor lives (the chooser is its child, the
                        // import checks).
                        if (media)
                            edit([&](Profile &b) { b.media = *media; });
                    });
}

void BlockEditor::importDroppedMedia(const QString &path) {
    importStepMedia(this, path, context_.mediaFolder, session_.appLog(),
                    [this](std::optional<StepMedia> media) {
                        // Without a result the block keeps the media it has.
                        if (media)
                            edit([&](Profile &b) { b.media = *media; });
                    });
}

void BlockEditor::chooseSoundFile() {
    // chooseStartSound() is given the media folder, so without one no chooser opens and the reason
    // goes to the log alone.
    if (context_.mediaFolder.isEmpty()) {
        session_.appLog().write(LogType::error, LogArea::media,
                                QStringLiteral("No media folder for a sound"));
        return;
    }
    chooseStartSound(
        this, context_.mediaFolder,
        [this](std::optional<QString> key) {
            if (!key)
                return;
            edit([&](Profile &b) { b.startSound = key->toStdString(); });
            preview(*key);
        },
        session_.appLog());
}

void BlockEditor::preview(const QString &key) {
    if (retired_)
        return;
    session_.previewStartSound(key);
}

QString BlockEditor::lengthText() const {
    // The cast holds because buildLength() puts a LengthValue there and nothing replaces it.
    return static_cast<LengthValue *>(lengthValue_)->text();
}

// Null while the block's rule calls for another kind of panel; the same goes for the two below.
// syncDetails() deletes a replaced panel, so a pointer from here should not be kept across an
// edit.
AppsPanel *BlockEditor::appsPanel() const {
    return qobject_cast<AppsPanel *>(details_.data());
}

ExercisePanel *BlockEditor::exercisePanel() const {
    return qobject_cast<ExercisePanel *>(details_.data());
}

MediaPanel *BlockEditor::mediaPanel() const {
    return qobject_cast<MediaPanel *>(details_.data());
}

// Listing the apps waits until the editor is first shown. An empty result is asked for again at
// the next show, and a context without installedApps leaves the list empty.
void BlockEditor::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    if (apps_.empty() && context_.installedApps) {
        apps_ = context_.installedApps();
        emit appsLoaded();
    }
}

QWidget *BlockEditor::buildHeader() {
    auto *header = new QWidget(this);
    auto *row = new QHBoxLayout(header);
    row->setContentsMargins(0, 0, 0, 0);
    row->setSpacing(16);
    picker_ = new AppearancePicker(QString::fromStdString(block_.symbol), block_.color,
                                   defaultColorKey(block_), 60, header);
    row->addWidget(picker_, 0, Qt::AlignVCenter);
    connect(picker_, &AppearancePicker::symbolChosen, this, [this](const QString &symbol) {
        edit([&](Profile &b) { b.symbol = symbol.toStdString(); });
    });
    connect(picker_, &AppearancePicker::colorChosen, this,
            [this](const QString &key) { edit([&](Profile &b) { b.color = key.toStdString(); }); });

    auto *texts = new QVBoxLayout;
    texts->setSpacing(6);
    // Filled once: refresh() leaves this field alone, so the cursor stays put while edits are
    // saved.
    name_ = new QLineEdit(QString::fromStdString(block_.name), header);
    name_->setObjectName(QStringLiteral("blockName"));
    name_->setFrame(false);
    name_->setPlaceholderText(
        QCoreApplication::translate("BlockEditor", "Block name, e.g. Check email"));
    name_->setAccessibleName(QCoreApplication::translate("BlockEditor", "Block name"));
    QFont nameFont = Theme::font(FontSpec{26, FontWeight::bold});
    name_->setFont(nameFont);
    name_->setAttribute(Qt::WA_MacShowFocusRect, false);
    QPalette pal = name_->palette();
    pal.setColor(QPalette::Base, Qt::transparent);
    name_->setPalette(pal);
    useSecondaryPlaceholder(name_);
    // Only the user's typing writes: filling the field from the block raises no save.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString &text) {
        edit([&](Profile &b) { b.name = text.toStdString(); });
    });
    texts->addWidget(name_);

    auto *chips = new QHBoxLayout;
    chips->setSpacing(8);
    const QColor tint = Theme::color(swatch(block_).fill);
    lengthChip_ =
        new InfoChip(durationText(block_.focusMinutes), QStringLiteral("clock"), tint, header);
    ruleChip_ =
        new InfoChip(BlockText::summary(block_), modeSymbol(block_.blockMode()), tint, header);
    timelinesChip_ = new InfoChip(timelinesText(session_.routinesUsing(block_).size()),
                                  QStringLiteral("list.bullet.rectangle"), tint, header);
    chips->addWidget(lengthChip_);
    chips->addWidget(ruleChip_);
    chips->addWidget(timelinesChip_);
    chips->addStretch(1);
    texts->addLayout(chips);
    row->addLayout(texts, 1);
    return header;
}

QWidget *BlockEditor::buildLength() {
    QVBoxLayout *column = nullptr;
    auto *panel = makePanel(column, 12, this);
    panel->setObjectName(QStringLiteral("lengthPanel"));
    column->addWidget(new GroupLabel(QCoreApplication::translate("BlockEditor", "Length"), panel));
    // One spacing for both inner rows and for the gap between them.
    constexpr int spacing = 12;
    auto *stepper = new QWidget(panel);
    auto *stepperRow = new QHBoxLayout(stepper);
    stepperRow->setContentsMargins(0, 0, 0, 0);
    stepperRow->setSpacing(spacing);
    minus_ =
        new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt}, stepper);
    minus_->setSymbol(QStringLiteral("minus"));
    minus_->setAccessibleName(QCoreApplication::translate("BlockEditor", "One minute less"));
    lengthValue_ = new LengthValue(durationText(block_.focusMinutes), stepper);
    plus_ =
        new OVButton(QString(), OVButtonStyle{buttonkind::Icon{}, false, std::nullopt}, stepper);
    plus_->setSymbol(QStringLiteral("plus"));
    plus_->setAccessibleName(QCoreApplication::translate("BlockEditor", "One minute more"));
    stepperRow->addWidget(minus_);
    stepperRow->addWidget(lengthValue_);
    stepperRow->addWidget(plus_);
    auto *presets = new QWidget(panel);
    auto *presetRow = new QHBoxLayout(presets);
    presetRow->setContentsMargins(0, 0, 0, 0);
    presetRow->setSpacing(spacing);
    // No limit is tested here. refresh() switches a button off when lengthControls() says so, and
    // a button that is off sends no click.
    connect(minus_, &QAbstractButton::clicked, this,
            [this] { edit([](Profile &b) { b.setMinutes(b.minutes() - 1); }); });
    connect(plus_, &QAbstractButton::clicked, this,
            [this] { edit([](Profile &b) { b.setMinutes(b.minutes() + 1); }); });
    // The chips follow the order of lengthPresets, and refresh() compares each position with
    // currentPreset: a value of 2 marks the third chip.
    for (std::int64_t minutes : lengthPresets) {
        auto *chip = new PresetChip(minutes, presets);
        presets_.push_back(chip);
        presetRow->addWidget(chip);
        connect(chip, &QAbstractButton::clicked, this,
                [this, minutes] { edit([minutes](Profile &b) { b.setMinutes(minutes); }); });
    }
    column->addLayout(new LengthRowLayout(stepper, presets, spacing));
    column->addWidget(
        new ToneLabel(QCoreApplication::translate(
                          "BlockEditor", "Every timeline with this block uses this length."),
                      TextStyle::caption, FontWeight::regular, Tone::secondary, panel));
    return panel;
}

QWidget *BlockEditor::buildFooter() {
    auto *footer = new QWidget(this);
    auto *row = new QHBoxLayout(footer);
    row->setContentsMargins(0, 0, 0, 0);
    duplicate_ = new OVButton(QCoreApplication::translate("BlockEditor", "Duplicate block"),
                              OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, footer);
    duplicate_->setSymbol(QStringLiteral("plus.square.on.square"));
    delete_ = new OVButton(QCoreApplication::translate("BlockEditor", "Delete block"),
                           OVButtonStyle{buttonkind::Text{}, false, destructive()}, footer);
    delete_->setSymbol(QStringLiteral("trash"));
    row->addWidget(duplicate_);
    row->addStretch(1);
    row->addWidget(delete_);

    // The copy has a fresh id and is saved before select_ is called, so it can be found by then;
    // the open block stays as it is.
    connect(duplicate_, &QAbstractButton::clicked, this, [this] {
        const Profile copy = duplicateOf(block_, Uuid::random());
        session_.save(copy);
        select_(copy.id);
    });
    // Reads the list after the deletion. From A, B and C, deleting A selects B, deleting C selects
    // A, and deleting the last block left selects nothing.
    connect(delete_, &QAbstractButton::clicked, this, [this] {
        session_.deleteBlock(block_);
        const auto &left = session_.profiles();
        select_(left.empty() ? std::nullopt : std::optional(left.front().id));
    });
    return footer;
}

// Writes block_ into the widgets and reads from the session just the timeline count and whether
// deletion is allowed. If a widget should signal a value back, edit() finds no difference and
// stops.
void BlockEditor::refresh() {
    const OVPalette::Swatch s = swatch(block_);
    const QColor tint = Theme::color(s.fill);
    picker_->setSymbol(QString::fromStdString(block_.symbol));
    picker_->setColor(block_.color);
    picker_->setDefaultColor(defaultColorKey(block_));
    lengthChip_->setContent(durationText(block_.focusMinutes), QStringLiteral("clock"), tint);
    ruleChip_->setContent(BlockText::summary(block_), modeSymbol(block_.blockMode()), tint);
    timelinesChip_->setContent(timelinesText(session_.routinesUsing(block_).size()),
                               QStringLiteral("list.bullet.rectangle"), tint);

    const LengthControls length = lengthControls(block_.focusMinutes);
    minus_->setEnabled(length.minusEnabled);
    plus_->setEnabled(length.plusEnabled);
    static_cast<LengthValue *>(lengthValue_)->setText(durationText(block_.focusMinutes));
    for (std::size_t i = 0; i < presets_.size(); ++i) {
        auto *chip = static_cast<PresetChip *>(presets_[i]);
        chip->setSwatch(s);
        chip->setChosen(length.currentPreset == i);
    }

    const bool deletable = session_.canDelete(block_);
    delete_->setEnabled(deletable);
    delete_->setToolTip(plainToolTip(
        deletable ? QCoreApplication::translate("BlockEditor", "Delete this block")
                  : QCoreApplication::translate(
                        "BlockEditor",
                        "Take it off every timeline first, and stop it if it is running.")));
    syncDetails();
}

// Keeps the panel while its kind stays the same, so an ordinary edit does not rebuild it.
void BlockEditor::syncDetails() {
    const DetailsPanel kind = detailsPanel(block_);
    if (details_ && kind == detailsKind_)
        return;
    // The old panel's place is read before it leaves the column. With the header at 0, the length
    // at 1 and the rule at 2, the first panel goes to 3, and later ones take the same place, ahead
    // of the sound panel.
    int index = -1;
    if (details_) {
        index = column_->indexOf(details_);
        column_->removeWidget(details_);
        details_->hide();
        // Deleted later, since the signal that led here may come from a widget inside this panel.
        details_->deleteLater();
    } else if (modePanel_) {
        index = column_->indexOf(modePanel_) + 1;
    }
    detailsKind_ = kind;
    QWidget *host = modePanel_ ? modePanel_->parentWidget() : this;
    switch (kind) {
    case DetailsPanel::apps:
        details_ = new AppsPanel(*this, host);
        break;
    case DetailsPanel::optionalMedia:
        details_ = new MediaPanel(*this, MediaPanel::Role::optional, host);
        break;
    case DetailsPanel::media:
        details_ = new MediaPanel(*this, MediaPanel::Role::wholeScreen, host);
        break;
    case DetailsPanel::exercise:
        details_ = new ExercisePanel(*this, host);
        break;
    }
    column_->insertWidget(index < 0 ? column_->count() : index, details_);
    // A rule the user chose brings its panel in; the one before goes at once, as the column
    // closes up around the new one.
    if (springing_)
        fadeIn(details_);
}

} // namespace orvane::app
