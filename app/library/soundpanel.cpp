/*
 * Builds the panel where the start sound of a block is picked, and keeps it in step with the block
 * being edited. A click on a chip writes the chip's key into the block through the editor and then
 * plays the sound. The editor's blockChanged signal runs sync, which works out the suggested and
 * the full list again and passes both to fill. The chips therefore hold no choice of their own:
 * what they show as chosen comes from the block each time.
 */
#include "library/soundpanel.h"

#include "controller/sessioncontroller.h"
#include "library/blockeditor.h"
#include "platform/sound/startsound.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/adaptivegrid.h"
#include "widgets/chips.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

QFont chipTitleFont(bool chosen) {
    return textFont(TextStyle::callout, chosen ? FontWeight::semibold : FontWeight::regular);
}

QFont chipDetailFont() {
    return textFont(TextStyle::caption2);
}

// Hands back two things: the host as the result and its grid through the reference, so the
// caller's member is set by this call.
QWidget *gridHost(AdaptiveGrid *&grid, QWidget *parent) {
    auto *host = new QWidget(parent);
    grid = new AdaptiveGrid(150, host, 8, 8);
    grid->setContentsMargins(0, 0, 0, 0);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Lets the outer layout ask the host for a height that suits its width; a fixed height hint
    // would not follow when the grid breaks its chips into more rows.
    policy.setHeightForWidth(true);
    host->setSizePolicy(policy);
    return host;
}

} // namespace

SoundChip::SoundChip(const SoundChipModel &model, QWidget *parent) : ChoiceCard(12, parent) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    // Without this, a model equal to a default one would make setModel return early and leave the
    // text and accessible name unset.
    model_.title = QStringLiteral("\n"); // differs from every real title
    // The swatch is still empty here; fill calls setModel again with the block's colours right
    // after creating a chip.
    setModel(model, {});
}

void SoundChip::setModel(const SoundChipModel &model, const OVPalette::Swatch &swatch) {
    if (model == model_ && swatch == swatch_)
        return;
    model_ = model;
    swatch_ = swatch;
    setText(model_.title);
    // Text and detail are read as one name, with a comma between them; without a detail the title
    // stands alone.
    setAccessibleName(model_.detail ? model_.title + QStringLiteral(", ") + *model_.detail
                                    : model_.title);
    setChosen(model_.chosen);
    update();
}

QSize SoundChip::sizeHint() const {
    return {150, 46};
}

void SoundChip::paintCard(QPainter &p, const QRectF &rect) {
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const bool chosen = model_.chosen;
    const QColor fill = Theme::color(swatch_.fill);
    paintOvTinted(p, rect, chosen ? fill : withOpacity(primaryStyle(theme), 0.2), 12, chosen);
    // For a card 46 high the inset leaves 30, so the circle of 28 fits with 1 to spare above and
    // below.
    const QRectF inner = rect.adjusted(8, 8, -8, -8);
    const QRectF circle(inner.left(), inner.center().y() - 14, 28, 28);
    p.setPen(Qt::NoPen);
    p.setBrush(chosen ? fill : withOpacity(primaryStyle(theme), 0.08));
    p.drawEllipse(circle);
    paintSymbol(p, circle.center(), model_.symbol, 13, SymbolWeight::semibold,
                chosen ? Theme::color(swatch_.onFill) : primaryStyle(theme));
    const double x = circle.right() + 8;
    const double width = inner.right() - x;
    const QFont titleFont = chipTitleFont(chosen);
    const QFontMetricsF tfm(titleFont);
    const QFontMetricsF dfm(chipDetailFont());
    // Title and detail are centred as one block. Around a centre of 23, a title of 18 and a detail
    // of 14 start at 7 and 25; a title alone starts at 14.
    const double height = tfm.height() + (model_.detail ? dfm.height() : 0);
    const double top = inner.center().y() - height / 2;
    p.setFont(titleFont);
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(x, top, width, tfm.height()), Qt::AlignLeft | Qt::AlignVCenter,
               tfm.elidedText(model_.title, Qt::ElideRight, width));
    if (model_.detail) {
        p.setFont(chipDetailFont());
        p.setPen(secondaryStyle(theme));
        p.drawText(QRectF(x, top + tfm.height(), width, dfm.height()),
                   Qt::AlignLeft | Qt::AlignVCenter,
                   dfm.elidedText(*model_.detail, Qt::ElideRight, width));
    }
    // Painted last, so that nothing on the card covers the ring.
    if (feedback().showsFocus())
        paintFocusRing(p, rect, 12, theme.color(OVColor::focus));
}

SoundPanel::SoundPanel(BlockEditor &editor, QWidget *parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("soundPanel"));
    // Null until fillWithPanel sets it through the reference; everything below is added to it.
    QVBoxLayout *column = nullptr;
    auto *panel = fillWithPanel(this, column, 12);

    auto *head = new QHBoxLayout;
    head->addWidget(new GroupLabel(
        QCoreApplication::translate("BlockEditor", "Sound when the block starts"), panel));
    head->addStretch(1);
    head->addWidget(
        new ToneLabel(QCoreApplication::translate("BlockEditor", "Click to choose and hear it"),
                      TextStyle::caption, FontWeight::regular, Tone::secondary, panel));
    column->addLayout(head);

    // Also holds the "All sounds" label, so hiding this one widget removes both headings when
    // there are no suggestions, and the full grid stands alone.
    suggestionBlock_ = new QWidget(panel);
    auto *suggestionColumn = new QVBoxLayout(suggestionBlock_);
    suggestionColumn->setContentsMargins(0, 0, 0, 0);
    suggestionColumn->setSpacing(12);
    suggestionColumn->addWidget(symbolLine(
        QStringLiteral("sparkles"), QCoreApplication::translate("BlockEditor", "Fits this block"),
        TextStyle::caption, FontWeight::semibold, Tone::secondary, suggestionBlock_));
    suggestionHost_ = gridHost(suggestionGrid_, suggestionBlock_);
    suggestionColumn->addWidget(suggestionHost_);
    auto *all =
        new ToneLabel(QCoreApplication::translate("BlockEditor", "All sounds"), TextStyle::caption,
                      FontWeight::semibold, Tone::secondary, suggestionBlock_);
    all->setContentsMargins(0, 4, 0, 0);
    suggestionColumn->addWidget(all);
    column->addWidget(suggestionBlock_);

    chipHost_ = gridHost(chipGrid_, panel);
    column->addWidget(chipHost_);

    auto *buttons = new QHBoxLayout;
    ownFile_ = new OVButton(QCoreApplication::translate("BlockEditor", "Use my own sound file…"),
                            OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, panel);
    ownFile_->setSymbol(QStringLiteral("folder"));
    playAgain_ = new OVButton(QCoreApplication::translate("BlockEditor", "Play again"),
                              OVButtonStyle{buttonkind::Text{}, false, std::nullopt}, panel);
    playAgain_->setSymbol(QStringLiteral("play.fill"));
    buttons->addWidget(ownFile_);
    buttons->addStretch(1);
    buttons->addWidget(playAgain_);
    column->addLayout(buttons);

    soundsOff_ =
        symbolLine(QStringLiteral("speaker.slash"),
                   QCoreApplication::translate("BlockEditor", "Sounds are off in Settings."),
                   TextStyle::caption, FontWeight::regular, Tone::warning, panel);
    column->addWidget(soundsOff_);

    connect(ownFile_, &QAbstractButton::clicked, &editor_, &BlockEditor::chooseSoundFile);
    // The key is looked up at the click, so the replay follows the latest choice.
    connect(playAgain_, &QAbstractButton::clicked, this,
            [this] { editor_.preview(currentSoundKey(editor_.block())); });
    connect(&editor_, &BlockEditor::blockChanged, this, &SoundPanel::sync);
    // The signal covers later changes only; this call fills the panel for the block as it is now.
    sync();
}

void SoundPanel::showEvent(QShowEvent *event) {
    QWidget::showEvent(event);
    // The settings may have changed while the editor was away.
    soundsOff_->setVisible(!editor_.session().soundsEnabled());
}

// No key clears the block's own start sound. The key comes by value because the edit can refill
// the chips, and with them the model it was read from.
void SoundPanel::tap(std::optional<QString> key) {
    editor_.edit([&](Profile &b) {
        if (key)
            b.startSound = key->toStdString();
        else
            b.startSound.reset();
    });
    // Comes after the edit, so that soundToPlay works with the block as just changed.
    editor_.preview(soundToPlay(editor_.block(), key));
}

void SoundPanel::fill(std::vector<SoundChip *> &chips, AdaptiveGrid *grid, QWidget *host,
                      const std::vector<SoundChipModel> &models) {
    // Chips are reused in place; a chip that is no longer needed may be the one being
    // clicked, so it goes only once the click is done.
    const OVPalette::Swatch s = swatch(editor_.block());
    // Surplus chips go from the end: with 5 chips and 3 models the last two go and the first three
    // are updated. With 3 chips and 5 models, three are updated and two added.
    while (chips.size() > models.size()) {
        SoundChip *chip = chips.back();
        chips.pop_back();
        grid->removeWidget(chip);
        // deleteLater leaves the widget alive until control is back in the event loop, so it is
        // hidden at once.
        chip->hide();
        chip->deleteLater();
    }
    for (std::size_t i = 0; i < models.size(); ++i) {
        if (i < chips.size()) {
            chips[i]->setModel(models[i], s);
            continue;
        }
        auto *chip = new SoundChip(models[i], host);
        chip->setModel(models[i], s);
        // The key is copied first: the tap itself refills the chips.
        connect(chip, &QAbstractButton::clicked, this, [this, chip] {
            // Read at the click, not when connecting, because a reused chip may stand for another
            // sound by then.
            const std::optional<QString> key = chip->model().key;
            tap(key);
        });
        grid->addWidget(chip);
        // Grid and vector both grow at the end and shrink from the end, which keeps chips[i] the
        // widget for models[i].
        chips.push_back(chip);
    }
}

void SoundPanel::sync() {
    const Profile &block = editor_.block();
    const auto suggested = suggestedSoundChips(block);
    fill(suggestions_, suggestionGrid_, suggestionHost_, suggested);
    suggestionBlock_->setVisible(!suggested.empty());
    fill(chips_, chipGrid_, chipHost_, soundChips(block));
    // With the none key chosen there is nothing to replay, so the button goes.
    playAgain_->setVisible(currentSoundKey(block) != StartSound::noneKey);
    soundsOff_->setVisible(!editor_.session().soundsEnabled());
}

} // namespace orvane::app
