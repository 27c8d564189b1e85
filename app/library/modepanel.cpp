/*
 * The parts of the block editor that choose a block's mode and its picture or video. The mode
 * panel offers a grid of painted cards, and the media panel wraps a picker in one of two roles.
 * Neither keeps a copy of the block: user actions become edits on the editor, and its blockChanged
 * signal brings them back through sync(), which updates the widgets. Each constructor ends with a
 * sync() so that the first state is taken the same way. The picker's two helper functions are free
 * functions that work from an editor or a block alone.
 */
#include "library/modepanel.h"

#include "content/blocktext.h"
#include "library/blockeditor.h"
#include "library/blockeditormodel.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/adaptivegrid.h"
#include "widgets/chips.h"
#include "widgets/icondisc.h"
#include "widgets/mediapicker.h"
#include "widgets/surfaces.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPainter>
#include <QVBoxLayout>

#include <cmath>

namespace orvane::app {

namespace {

constexpr double cardPadding = 12;
constexpr double cardDisc = 30;
constexpr double cardGap = 6;
// A floor for short texts, so such cards share one height.
constexpr int cardMinHeight = 132;

QFont titleFont() {
    return textFont(TextStyle::callout, FontWeight::semibold);
}

QFont ruleFont() {
    return textFont(TextStyle::caption);
}

// The card shows the default colour of its own mode, not the colour of the block being edited, so
// the cards keep their colours whatever the block uses.
OVPalette::Swatch cardSwatch(BlockMode mode) {
    return OVPalette::swatch(defaultColorKey(mode));
}

} // namespace

ModeCard::ModeCard(BlockMode mode, QWidget *parent) : ChoiceCard(14, parent), mode_(mode) {
    setText(title(mode));
    // One text: the title, a full stop, a blank and the rule line.
    setAccessibleName(
        QCoreApplication::translate("BlockEditor", "%1. %2").arg(title(mode), rule(mode)));
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // Without this flag, layouts would not ask for heightForWidth, and a narrow card could cut its
    // wrapped text.
    policy.setHeightForWidth(true);
    setSizePolicy(policy);
}

int ModeCard::heightForWidth(int width) const {
    const double inner = width - 2 * cardPadding;
    // This sum mirrors the steps of paintCard and must change with it, including the final
    // arguments 2 and 3. The fixed parts come to 24 + 30 + 6 + 6 = 66; a title of 18 and a rule of
    // 45 make 129, which the floor raises to 132.
    const double h = 2 * cardPadding + cardDisc + cardGap +
                     wrappedHeight(title(mode_), titleFont(), inner, 2) + cardGap +
                     wrappedHeight(rule(mode_), ruleFont(), inner, 3);
    return std::max(cardMinHeight, static_cast<int>(std::ceil(h)));
}

QSize ModeCard::sizeHint() const {
    // 150 is also the width given to the AdaptiveGrid in ModePanel; keep the two alike.
    return {150, heightForWidth(150)};
}

void ModeCard::paintCard(QPainter &p, const QRectF &rect) {
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const OVPalette::Swatch s = cardSwatch(mode_);
    const QColor fill = Theme::color(s.fill);
    paintChoiceSurface(p, rect, fill, primaryStyle(theme));
    // At a width of 150 this leaves 126 for the text, the same inner width that heightForWidth
    // measures with.
    const QRectF inner = rect.adjusted(cardPadding, cardPadding, -cardPadding, -cardPadding);
    paintIconDisc(p, QRectF(inner.topLeft(), QSizeF(cardDisc, cardDisc)), modeSymbol(mode_), fill,
                  Theme::color(s.onFill));
    const double mark = textStyleSize(TextStyle::body) + 3;
    // The point is the centre of the mark: half its size in from the right edge makes it end flush
    // with the padding, and half a disc down lines it up with the icon. A body size of 13 gives a
    // mark of 16, centred 8 from the edge.
    paintChoiceCheck(p, QPointF(inner.right() - mark / 2, inner.top() + cardDisc / 2), mark, fill,
                     secondaryStyle(theme));
    double y = inner.top() + cardDisc + cardGap;
    // paintWrapped returns the height it used, so the rule moves down when the title wraps. With
    // the card's top at 0 the title starts at 12 + 30 + 6 = 48; if it takes 18, the rule starts at
    // 72.
    y += paintWrapped(p, QRectF(inner.left(), y, inner.width(), inner.bottom() - y), title(mode_),
                      titleFont(), primaryStyle(theme), 2);
    y += cardGap;
    paintWrapped(p, QRectF(inner.left(), y, inner.width(), inner.bottom() - y), rule(mode_),
                 ruleFont(), secondaryStyle(theme), 3);
    if (feedback().showsFocus())
        paintFocusRing(p, rect, 14, theme.color(OVColor::focus));
}

ModePanel::ModePanel(BlockEditor &editor, QWidget *parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("modePanel"));
    QVBoxLayout *column = nullptr;
    auto *panel = fillWithPanel(this, column, 12);
    column->addWidget(new GroupLabel(
        QCoreApplication::translate("BlockEditor", "What happens on your computer"), panel));
    auto *gridHost = new QWidget(panel);
    auto *grid = new AdaptiveGrid(150, gridHost, 8, 8);
    grid->setContentsMargins(0, 0, 0, 0);
    // The order here is the order in the grid.
    for (BlockMode mode : {BlockMode::onlyApps, BlockMode::blockApps, BlockMode::allApps,
                           BlockMode::blockAll, BlockMode::mediaOnly}) {
        auto *card = new ModeCard(mode, gridHost);
        grid->addWidget(card);
        cards_.push_back(card);
        // The press changes only the block; the check marks move when blockChanged reaches sync().
        // The mode is captured by value, as the loop variable is gone by then.
        connect(card, &QAbstractButton::clicked, this, [this, mode] {
            editor_.editWithSpring([mode](Profile &b) { chooseMode(b, mode); });
        });
    }
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    // The host must pass the height-for-width question on to its grid, or the column would not
    // give it more height when fewer cards fit in a row.
    policy.setHeightForWidth(true);
    gridHost->setSizePolicy(policy);
    column->addWidget(gridHost);
    note_ =
        symbolLine(QStringLiteral("info.circle"),
                   QCoreApplication::translate(
                       "BlockEditor", "This block is running. A new mode applies the next time it "
                                      "starts."),
                   TextStyle::caption, FontWeight::regular, Tone::secondary, panel);
    column->addWidget(note_);
    connect(&editor_, &BlockEditor::blockChanged, this, &ModePanel::sync);
    connect(&editor_, &BlockEditor::runningChanged, this, &ModePanel::sync);
    // Comes after the cards and the note exist, since sync() uses both.
    sync();
}

void ModePanel::sync() {
    const BlockMode current = editor_.block().blockMode();
    // Every card is set, not just the pressed one, so the former choice is cleared too. A block
    // whose mode has no card here leaves them all unchosen.
    for (ModeCard *card : cards_)
        card->setChosen(card->mode() == current, editor_.springing());
    note_->setVisible(editor_.isRunning());
}

// The picker takes the media and tint as they are now; later changes reach it only if the caller
// passes them on with syncMediaPicker. It belongs to `parent`, while the edits go to `editor`,
// which the last handler holds by reference. Having the editor as receiver ends that connection
// when the editor goes.
MediaPicker *makeMediaPicker(BlockEditor &editor, const QString &hint, QWidget *parent) {
    const Profile &block = editor.block();
    auto *picker = new MediaPicker(block.media, editor.mediaFolder(),
                                   Theme::color(swatch(block).fill), hint, parent);
    QObject::connect(picker, &MediaPicker::chooseRequested, &editor, &BlockEditor::chooseMedia);
    QObject::connect(picker, &MediaPicker::fileDropped, &editor, &BlockEditor::importDroppedMedia);
    QObject::connect(picker, &MediaPicker::mediaRemoved, &editor,
                     [&editor] { editor.edit([](Profile &b) { b.media.reset(); }); });
    return picker;
}

void syncMediaPicker(MediaPicker *picker, const Profile &block) {
    // A block changes for many reasons, such as a new name or length, so the media is handed over
    // only when it differs. The tint is set each time, as the block's colour may have changed
    // alone.
    if (picker->media() != block.media)
        picker->setMedia(block.media);
    picker->setTint(Theme::color(swatch(block).fill));
}

MediaPanel::MediaPanel(BlockEditor &editor, Role role, QWidget *parent)
    : QWidget(parent), editor_(editor), role_(role) {
    setObjectName(role == Role::optional ? QStringLiteral("optionalMediaPanel")
                                         : QStringLiteral("mediaPanel"));
    QVBoxLayout *column = nullptr;
    auto *panel = fillWithPanel(this, column, 12);
    // The role decides the heading, the hint and whether there is a warning, and is fixed for the
    // panel's life.
    if (role == Role::optional) {
        column->addWidget(
            new GroupLabel(QCoreApplication::translate("BlockEditor", "Optional"), panel));
        picker_ = makeMediaPicker(
            editor_,
            QCoreApplication::translate(
                "BlockEditor", "Opens in its own window when the block starts. You can close it."),
            panel);
        column->addWidget(picker_);
    } else {
        column->addWidget(new GroupLabel(
            QCoreApplication::translate("BlockEditor", "What the screen shows"), panel));
        picker_ = makeMediaPicker(
            editor_,
            QCoreApplication::translate("BlockEditor",
                                        "A lesson, a workout to follow, a calm picture. It fills "
                                        "the screen for the whole block."),
            panel);
        column->addWidget(picker_);
        warning_ =
            symbolLine(QStringLiteral("exclamationmark.triangle"),
                       QCoreApplication::translate(
                           "BlockEditor", "Without a picture or video the screen shows only the "
                                          "timer."),
                       TextStyle::caption, FontWeight::regular, Tone::warning, panel);
        column->addWidget(warning_);
    }
    connect(&editor_, &BlockEditor::blockChanged, this, &MediaPanel::sync);
    sync();
}

void MediaPanel::sync() {
    syncMediaPicker(picker_, editor_.block());
    // The optional role makes no warning, hence the test. In the other role it shows exactly while
    // the block has no media, so removing the picture brings it back through blockChanged.
    if (warning_)
        warning_->setVisible(!editor_.block().media.has_value());
}

} // namespace orvane::app
