/*
 * Builds the ready-made sets dialog: a list of packs on the left, the focused pack in full on the
 * right and a footer that adds it. The dialog's state is the focused index and a count per pack of
 * what its last add created; the library is read from the session at each sync. A click goes
 * through focus() and the add button through addFocused(), and both then call the sync methods,
 * which also run when the session reports changed routines or profiles. Free functions above the
 * classes look up blocks, sum minutes and build the parts of the detail column, copying what they
 * need into widgets.
 */
#include "library/packgallery.h"

#include "content/blocktext.h"
#include "content/countnumber.h"
#include "content/palette.h"
#include "content/timeformat.h"
#include "controller/sessioncontroller.h"
#include "theme/shapes.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/typography.h"
#include "widgets/chips.h"
#include "widgets/editorparts.h"
#include "widgets/flowrow.h"
#include "widgets/icondisc.h"
#include "widgets/ovbutton.h"
#include "widgets/surfaces.h"

#include "orvane/util/numeric.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QHBoxLayout>
#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QScrollArea>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace orvane::app {
namespace {

// Shared by the row's outline and its tinted fill, so the two keep the same corner.
constexpr double rowCorner = 14;

// fromStdString reads the bytes as UTF-8, so the model's strings must be UTF-8.
QString fromStd(const std::string &s) {
    return QString::fromStdString(s);
}

QColor fillOf(const OVPalette::Swatch &s) {
    return Theme::color(s.fill);
}
QColor onFillOf(const OVPalette::Swatch &s) {
    return Theme::color(s.onFill);
}

// One step of a pack timeline: the block's symbol, name and minutes on its colour.
class BlockChip : public QWidget {
public:
    // Text and colours are copied out of the block here, so the chip keeps no reference to it and
    // need not be told when the library changes; syncDetail builds new chips instead.
    BlockChip(const Profile &block, QWidget *parent)
        : QWidget(parent), symbol_(fromStd(block.symbol)),
          text_(PackGallery::tr("%1 %2").arg(fromStd(block.name),
                                             QString::number(block.focusMinutes))),
          fill_(fillOf(swatch(block))), ink_(onFillOf(swatch(block))),
          font_(textFont(TextStyle::caption, FontWeight::medium)) {
        setAccessibleName(text_);
        setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    }
    QString text() const { return text_; }
    // The width is 8 + icon + 4 + text + 8, with the icon at 1.2 times the caption size: a caption
    // size of 10 gives an icon of 12, so 32 plus the text. paintEvent lays out with the same
    // numbers, so change both together. Rounding up keeps the text from being elided at the hinted
    // size.
    QSize sizeHint() const override {
        const QFontMetricsF fm(font_);
        const double icon = textStyleSize(TextStyle::caption) * 1.2;
        return QSize(static_cast<int>(std::ceil(8 + icon + 4 + fm.horizontalAdvance(text_) + 8)),
                     static_cast<int>(std::ceil(fm.height() + 8)));
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF r(rect());
        p.setPen(Qt::NoPen);
        p.setBrush(fill_);
        // A radius of half the height makes the ends full half circles, whatever the font's
        // height.
        p.drawRoundedRect(r, r.height() / 2, r.height() / 2);
        const double icon = textStyleSize(TextStyle::caption) * 1.2;
        paintSymbol(p, QPointF(8 + icon / 2, r.center().y()), symbol_,
                    textStyleSize(TextStyle::caption), SymbolWeight::medium, ink_);
        p.setFont(font_);
        p.setPen(ink_);
        // The text has the chip's width less the icon and 20, which is the paddings of 8, 4 and 8.
        // It is cut with an ellipsis only when the chip is narrower than its hint.
        p.drawText(r.adjusted(8 + icon + 4, 0, -8, 0), Qt::AlignLeft | Qt::AlignVCenter,
                   QFontMetricsF(font_).elidedText(text_, Qt::ElideRight, r.width() - icon - 20));
    }

private:
    QString symbol_;
    QString text_;
    QColor fill_;
    QColor ink_;
    QFont font_;
};

// The layout has no parent yet, so the caller must hand it to another layout, which then owns it.
QHBoxLayout *hbox(int spacing) {
    auto *l = new QHBoxLayout;
    l->setContentsMargins(0, 0, 0, 0);
    l->setSpacing(spacing);
    return l;
}

// Unlike hbox, this installs the layout on the owner at once, so the owner must not have a layout
// already.
QVBoxLayout *vbox(QWidget *owner, int spacing, int margin = 0) {
    auto *l = new QVBoxLayout(owner);
    l->setContentsMargins(margin, margin, margin, margin);
    l->setSpacing(spacing);
    return l;
}

// A titled list of the shown pack.
QVBoxLayout *makeGroup(const QString &title, QWidget *detail) {
    // The group is returned without a parent; the caller fills it and passes it to addLayout. The
    // label belongs to the detail widget from the start and goes away with it.
    auto *group = new QVBoxLayout;
    group->setSpacing(12);
    group->addWidget(new GroupLabel(title, detail));
    return group;
}

// The shown pack's disc, title and subtitle.
QHBoxLayout *makePackHeading(const PersonaPack &pack, QWidget *detail) {
    const OVPalette::Swatch packSwatch = OVPalette::swatch(pack.color);
    auto *heading = hbox(16);
    heading->addWidget(
        new IconDisc(fromStd(pack.symbol), fillOf(packSwatch), onFillOf(packSwatch), 52, detail));
    auto *headingText = new QVBoxLayout;
    headingText->setSpacing(2);
    headingText->addWidget(new ToneLabel(fromStd(pack.title), TextStyle::title2, FontWeight::bold,
                                         Tone::primary, detail));
    headingText->addWidget(new ToneLabel(fromStd(pack.subtitle), TextStyle::body,
                                         FontWeight::regular, Tone::secondary, detail));
    // The stretch gives the titles the width left beside the disc.
    heading->addLayout(headingText, 1);
    return heading;
}

// Why the pack suits its kind of day, on the pack's colour.
SurfaceFrame *makePackReason(const PersonaPack &pack, QWidget *detail) {
    const OVPalette::Swatch packSwatch = OVPalette::swatch(pack.color);
    auto *reason = new SurfaceFrame(surface::Tinted{fillOf(packSwatch), 12, false}, detail);
    auto *reasonRow = new QHBoxLayout(reason);
    reasonRow->setContentsMargins(12, 12, 12, 12);
    reasonRow->setSpacing(8);
    // Top alignment keeps the symbol beside the first line when the text wraps to several.
    reasonRow->addWidget(new SymbolMark(QStringLiteral("lightbulb.fill"),
                                        textStyleSize(TextStyle::callout), fillOf(packSwatch),
                                        reason),
                         0, Qt::AlignTop);
    auto *why = new ToneLabel(fromStd(pack.why), TextStyle::callout, FontWeight::regular,
                              Tone::primary, reason);
    why->setObjectName(QStringLiteral("packWhy"));
    why->setWordWrap(true);
    reasonRow->addWidget(why, 1);
    return reason;
}

// One timeline of the pack: its disc, name, whether it repeats and its length over a chip
// per step whose block is found.
SurfaceFrame *makeTimelineCard(const PersonaPack::Timeline &t, const PersonaPack &pack,
                               const std::vector<Profile> &library, QWidget *detail) {
    // The card takes the timeline's own colour, which may differ from the pack's.
    const OVPalette::Swatch ts = OVPalette::swatch(t.color);
    auto *card = new SurfaceFrame(surface::Panel{18, 12}, detail);
    card->setObjectName(QStringLiteral("packTimeline"));
    card->setAccessibleName(fromStd(t.name));
    auto *cardCol = new QVBoxLayout(card); // the panel pads it
    cardCol->setContentsMargins(0, 0, 0, 0);
    cardCol->setSpacing(6);
    auto *top = hbox(8);
    top->addWidget(new IconDisc(fromStd(t.symbol), fillOf(ts), onFillOf(ts), 24, card));
    top->addWidget(new ToneLabel(fromStd(t.name), TextStyle::callout, FontWeight::semibold,
                                 Tone::primary, card));
    if (t.loops) {
        auto *mark = new SymbolMark(QStringLiteral("repeat"), textStyleSize(TextStyle::callout),
                                    secondaryStyle(Theme::current()), card);
        mark->setObjectName(QStringLiteral("repeats"));
        // The symbol is the only sign that the timeline loops, so it needs a name for screen
        // readers.
        mark->setAccessibleName(PackGallery::tr("repeats"));
        top->addWidget(mark);
    }
    top->addStretch(1);
    // packMinutes finds blocks through the same blockNamed lookup as the chips below, so a step
    // with no block adds neither minutes nor a chip.
    auto *length = new QLabel(durationText(packMinutes(t.steps, pack, library)), card);
    length->setObjectName(QStringLiteral("packTimelineLength"));
    // Plain text keeps QLabel from detecting and rendering markup in the string.
    length->setTextFormat(Qt::PlainText);
    length->setFont(textFont(TextStyle::caption, FontWeight::regular, true));
    {
        // palette() gives a const reference, so the colour is changed on a copy and set back.
        QPalette pal = length->palette();
        pal.setColor(QPalette::WindowText, secondaryStyle(Theme::current()));
        length->setPalette(pal);
    }
    top->addWidget(length);
    cardCol->addLayout(top);
    auto *chips = new QWidget(card);
    chips->setObjectName(QStringLiteral("packChips"));
    auto *flow = new FlowRow(chips, 4);
    // Chips keep the order of the steps, and a repeated step gets a chip each time: A, B, A gives
    // three chips. A step whose name finds no block is passed over.
    for (const std::string &step : t.steps)
        if (const Profile *b = blockNamed(step, pack, library))
            flow->addWidget(new BlockChip(*b, chips));
    cardCol->addWidget(chips);
    return card;
}

void addTimelines(QVBoxLayout *col, const PersonaPack &pack, const std::vector<Profile> &library,
                  QWidget *detail) {
    QVBoxLayout *timelines = makeGroup(PackGallery::tr("Timelines"), detail);
    for (const PersonaPack::Timeline &t : pack.timelines)
        timelines->addWidget(makeTimelineCard(t, pack, library, detail));
    // The column takes ownership of the group, which had no parent until now.
    col->addLayout(timelines);
}

// One block of the pack: disc, name, length and mode, and "You have it" when the library
// holds a block of that name.
QHBoxLayout *makeBlockRow(const Profile &b, const std::vector<Profile> &library, QWidget *detail) {
    auto *row = hbox(12);
    const OVPalette::Swatch bs = swatch(b);
    row->addWidget(new IconDisc(fromStd(b.symbol), fillOf(bs), onFillOf(bs), 26, detail));
    row->addWidget(new ToneLabel(fromStd(b.name), TextStyle::callout, FontWeight::semibold,
                                 Tone::primary, detail));
    row->addWidget(new ToneLabel(
        PackGallery::tr("%1 · %2").arg(durationText(b.focusMinutes), title(b.blockMode())),
        TextStyle::caption, FontWeight::regular, Tone::secondary, detail));
    row->addStretch(1);
    // The match is by exact name in the library alone. A library block with this name but other
    // minutes or another mode still counts as having it.
    const bool have = std::any_of(library.begin(), library.end(),
                                  [&](const Profile &p) { return p.name == b.name; });
    if (have) {
        auto *mark = new ToneLabel(PackGallery::tr("You have it"), TextStyle::caption2,
                                   FontWeight::regular, Tone::secondary, detail);
        mark->setObjectName(QStringLiteral("youHaveIt"));
        row->addWidget(mark);
    }
    return row;
}

void addBlocks(QVBoxLayout *col, const PersonaPack &pack, const std::vector<Profile> &library,
               QWidget *detail) {
    QVBoxLayout *blocks = makeGroup(PackGallery::tr("Blocks"), detail);
    for (const Profile &b : pack.blocks)
        blocks->addLayout(makeBlockRow(b, library, detail));
    col->addLayout(blocks);
}

} // namespace

// A routine is matched by name alone, so one renamed in the library no longer counts: its pack
// loses the check mark and can be added again. For timelines A and B and a library holding only A,
// the inner search fails on B and the result is false.
bool isAdded(const PersonaPack &pack, const std::vector<Routine> &library) {
    return std::all_of(pack.timelines.begin(), pack.timelines.end(), [&](const auto &t) {
        return std::any_of(library.begin(), library.end(),
                           [&](const Routine &r) { return r.name == t.name; });
    });
}

// tr puts the number in place of %n and picks the plural form from it. It takes an int, so the
// 64-bit count goes through shownCount first.
QString addedMessage(std::int64_t count) {
    return count != 0 ? PackGallery::tr("Added %n timelines", nullptr, shownCount(count))
                      : PackGallery::tr("Already in your library");
}

// The pack comes first, so a gallery card shows the pack's own minutes even when the library has a
// block of the same name with others. The pointer leads into one of the two vectors and holds only
// until that vector changes, so use it at once and don't store it.
const Profile *blockNamed(const std::string &name, const PersonaPack &pack,
                          const std::vector<Profile> &library) {
    for (const Profile &b : pack.blocks)
        if (b.name == name)
            return &b;
    for (const Profile &b : library)
        if (b.name == name)
            return &b;
    return nullptr;
}

// Steps of 50, 10, an unknown name and 50 again give 110: a repeated step counts each time and the
// unknown one adds nothing. A block of -5 minutes counts as 0, so it can't shorten the rest, and
// saturatingAdd keeps a huge sum from overflowing.
std::int64_t packMinutes(const std::vector<std::string> &steps, const PersonaPack &pack,
                         const std::vector<Profile> &library) {
    std::int64_t total = 0;
    for (const std::string &name : steps)
        if (const Profile *b = blockNamed(name, pack, library))
            total = saturatingAdd(total, std::max<std::int64_t>(b->focusMinutes, 0));
    return total;
}

// ---- PackRow ----------------------------------------------------------------------------

PackRow::PackRow(const PersonaPack &pack, QWidget *parent)
    : CardButton(parent), id_(pack.id), title_(fromStd(pack.title)),
      subtitle_(fromStd(pack.subtitle)), symbol_(fromStd(pack.symbol)),
      fill_(fillOf(OVPalette::swatch(pack.color))),
      onFill_(onFillOf(OVPalette::swatch(pack.color))) {
    // The checked state tells assistive tools which row is focused. A checkable button also flips
    // itself on a click, which setState has to put right.
    setCheckable(true);
    setAccessibleName(title_);
    setAccessibleDescription(subtitle_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void PackRow::setState(bool focused, bool added) {
    // This comes before the early return on purpose. A click on the row already focused has just
    // unchecked it while focused_ is still true, so returning first would leave it unchecked.
    setChecked(focused);
    if (focused == focused_ && added == added_)
        return;
    focused_ = focused;
    added_ = added;
    // The check mark is only painted, so the added state is also put into the description, as the
    // subtitle followed by ", " and the word for added.
    setAccessibleDescription(added ? subtitle_ + QStringLiteral(", ") + PackGallery::tr("added")
                                   : subtitle_);
    update();
}

// The height of 54 is the 34 disc plus the padding of 10 above and below that paintCard uses. The
// width of 248 is the list's 280 less its margins of 16 on both sides.
QSize PackRow::sizeHint() const {
    return QSize(248, 54);
}

// The row may shrink in width, where paintCard elides the text, but not in height, where the disc
// needs the full 54.
QSize PackRow::minimumSizeHint() const {
    return QSize(120, 54);
}

QPainterPath PackRow::cardShape(const QRectF &rect) const {
    return continuousRoundedRect(rect, rowCorner);
}

// Lays the row out from both ends and gives the text what is left. For a rect 248 wide from x = 0,
// the disc spans 10 to 44 and the text starts at 56; it is 182 wide without the check mark and 152
// with it, because the mark takes 18 plus a gap of 12.
void PackRow::paintCard(QPainter &p, const QRectF &rect) {
    // The theme is read from the palette at each paint, so text and check mark follow a palette
    // change, while fill_ and onFill_ stay as the constructor set them.
    const Theme theme = Theme::fromPalette(palette());
    paintOvTinted(p, rect, focused_ ? fill_ : withOpacity(primaryStyle(theme), 0.3), rowCorner,
                  focused_);
    const QRectF in = rect.adjusted(10, 10, -10, -10);
    const QRectF disc(in.left(), in.center().y() - 17, 34, 34);
    paintIconDisc(p, disc, symbol_, fill_, onFill_);
    double right = in.right();
    if (added_) {
        const double side = 18;
        paintSymbol(p, QPointF(right - side / 2, in.center().y()), u"checkmark.circle.fill", side,
                    SymbolWeight::regular, theme.color(OVColor::success));
        right -= side + 12;
    }
    // On a very narrow row the right edge can fall left of the text's start; the lower bound of 0
    // keeps the width from going negative.
    const QRectF text(disc.right() + 12, in.top(), std::max(0.0, right - disc.right() - 12),
                      in.height());
    const QFont tf = textFont(TextStyle::callout, FontWeight::semibold);
    const QFont sf = textFont(TextStyle::caption);
    const QFontMetricsF tm(tf), sm(sf);
    // Title and subtitle are centred as one block with a gap of 1 between them, so their middle
    // lines up with the disc's.
    const double h = tm.height() + 1 + sm.height();
    const double top = text.center().y() - h / 2;
    p.setFont(tf);
    p.setPen(primaryStyle(theme));
    p.drawText(QRectF(text.left(), top, text.width(), tm.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               tm.elidedText(title_, Qt::ElideRight, text.width()));
    p.setFont(sf);
    p.setPen(secondaryStyle(theme));
    p.drawText(QRectF(text.left(), top + tm.height() + 1, text.width(), sm.height()),
               Qt::AlignLeft | Qt::AlignVCenter,
               sm.elidedText(subtitle_, Qt::ElideRight, text.width()));
}

// ---- PackGallery ------------------------------------------------------------------------

PackGallery::PackGallery(SessionController &session, QWidget *parent)
    : QDialog(parent), session_(session) {
    // All widgets are created before the first sync calls at the end, since those write to the
    // rows, the footer and the detail scroll area without null checks.
    setObjectName(QStringLiteral("packGallery"));
    setWindowTitle(tr("Ready-made sets"));
    setWindowModality(Qt::WindowModal);
    setFixedSize(860, 600);

    auto *column = vbox(this, 0);

    // Header.
    auto *header = new QWidget(this);
    auto *headerRow = new QHBoxLayout(header);
    headerRow->setContentsMargins(24, 24, 24, 24);
    auto *titles = new QVBoxLayout;
    titles->setSpacing(2);
    title_ = new ToneLabel(tr("Ready-made sets"), TextStyle::title2, FontWeight::bold,
                           Tone::primary, header);
    subtitle_ = new ToneLabel(
        tr("Each set adds blocks and timelines for one kind of day. Change anything after."),
        TextStyle::callout, FontWeight::regular, Tone::secondary, header);
    titles->addWidget(title_);
    titles->addWidget(subtitle_);
    headerRow->addLayout(titles);
    headerRow->addStretch(1);
    done_ = new QPushButton(tr("Done"), header);
    done_->setObjectName(QStringLiteral("galleryDone"));
    // Push buttons in a dialog are auto-default unless told otherwise, and Enter could then press
    // this one and close the gallery.
    done_->setAutoDefault(false);
    connect(done_, &QPushButton::clicked, this, &QDialog::accept);
    headerRow->addWidget(done_);
    column->addWidget(header);
    column->addWidget(new Divider(Qt::Horizontal, this));

    auto *body = hbox(0);
    column->addLayout(body, 1);

    // The list of packs.
    auto *listScroll = new QScrollArea(this);
    listScroll->setObjectName(QStringLiteral("packList"));
    listScroll->setFrameShape(QFrame::NoFrame);
    listScroll->setFixedWidth(280);
    // The list follows the viewport's width, which goes with the horizontal scroll bar being off.
    listScroll->setWidgetResizable(true);
    listScroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // The viewport stays unfilled so that the background painted by the dialog shows through.
    listScroll->viewport()->setAutoFillBackground(false);
    auto *list = new QWidget(listScroll);
    list->setAutoFillBackground(false);
    auto *listColumn = vbox(list, 8, 16);
    // Row i stands for pack i. focus(), focusedPack() and syncRows() all rely on this shared
    // index, so rows must be created in the list's order with none left out.
    const auto &packs = PersonaPack::all();
    for (std::size_t i = 0; i < packs.size(); ++i) {
        auto *row = new PackRow(packs[i], list);
        // The index is captured by value, as the loop variable is gone by the time of a click.
        connect(row, &QAbstractButton::clicked, this, [this, i] { focus(i); });
        rows_.push_back(row);
        listColumn->addWidget(row);
    }
    listColumn->addStretch(1);
    listScroll->setWidget(list);
    list->setAutoFillBackground(false); // setWidget turned it on
    body->addWidget(listScroll);
    body->addWidget(new Divider(Qt::Vertical, this));

    // The shown pack.
    auto *detailColumn = new QVBoxLayout;
    detailColumn->setSpacing(0);
    // The area starts empty; syncDetail puts the content in and replaces it on each change.
    detailScroll_ = new QScrollArea(this);
    detailScroll_->setObjectName(QStringLiteral("packDetail"));
    detailScroll_->setFrameShape(QFrame::NoFrame);
    detailScroll_->setWidgetResizable(true);
    detailScroll_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    detailScroll_->viewport()->setAutoFillBackground(false);
    detailColumn->addWidget(detailScroll_, 1);
    detailColumn->addWidget(new Divider(Qt::Horizontal, this));
    auto *footer = new QWidget(this);
    auto *footerRow = new QHBoxLayout(footer);
    footerRow->setContentsMargins(16, 16, 16, 16);
    footerRow->setSpacing(6);
    // Shown and hidden together with the message by syncFooter.
    messageMark_ =
        new SymbolMark(QStringLiteral("checkmark.circle.fill"), textStyleSize(TextStyle::callout),
                       Theme::current().color(OVColor::success), footer);
    message_ = new QLabel(footer);
    message_->setObjectName(QStringLiteral("galleryMessage"));
    message_->setTextFormat(Qt::PlainText);
    message_->setFont(textFont(TextStyle::callout));
    {
        QPalette pal = message_->palette();
        pal.setColor(QPalette::WindowText, Theme::current().color(OVColor::success));
        message_->setPalette(pal);
    }
    footerRow->addWidget(messageMark_);
    footerRow->addWidget(message_);
    footerRow->addStretch(1);
    add_ = new OVButton(tr("Add this set"), OVButtonStyle{buttonkind::Primary{}, true, {}}, footer);
    add_->setObjectName(QStringLiteral("addSet"));
    add_->setSymbol(QStringLiteral("plus"));
    add_->setFixedWidth(200);
    connect(add_, &QAbstractButton::clicked, this, &PackGallery::addFocused);
    footerRow->addWidget(add_);
    detailColumn->addWidget(footer);
    body->addLayout(detailColumn, 1);

    // Check marks and the add button depend on the library's routines, the detail column only on
    // its profiles, so a change of routines doesn't rebuild the detail. Passing this as context
    // ends the connection when the gallery is destroyed.
    connect(&session_, &SessionController::routinesChanged, this, [this] {
        syncRows();
        syncFooter();
    });
    // A changed profile can alter a timeline's length, its chips and the "You have it" marks, so
    // the whole column is built again.
    connect(&session_, &SessionController::profilesChanged, this, &PackGallery::syncDetail);

    syncRows();
    syncDetail();
    syncFooter();
}

// The index isn't checked here: it starts at 0 and only focus() changes it, after a range check.
// There must be at least one pack, and the list must stay alive, since a reference into it is
// returned.
const PersonaPack &PackGallery::focusedPack() const {
    return PersonaPack::all()[focused_];
}

void PackGallery::focus(std::size_t index) {
    // An index past the end is ignored and the focus stays where it was.
    if (index >= PersonaPack::all().size())
        return;
    const bool changed = index != focused_;
    focused_ = index;
    // Runs even when the index is the same, because the click has toggled the row's checked state
    // and setState must restore it.
    syncRows();
    // Clicking the focused row again keeps the built detail and its scroll position.
    if (changed) {
        syncDetail();
        syncFooter();
    }
}

// Doesn't ask whether the pack is already added; only the disabled button holds that back. A
// direct call still goes to the session, and a result of no timelines is recorded as 0 and
// reported as such.
void PackGallery::addFocused() {
    const PersonaPack &pack = focusedPack();
    const std::vector<Routine> added = session_.add({pack});
    lastAdded_[pack.id] = static_cast<std::int64_t>(added.size());
    // The count is stored only after add() returns, so a sync triggered by a session signal during
    // add() would still show the old message. This explicit sync brings the footer up to date.
    syncRows();
    syncFooter();
    // The callback is optional and comes last, when the rows and footer already show the new
    // state.
    if (onAdded)
        onAdded(added);
}

// No value means that this gallery hasn't added the pack yet, while 0 means that an add created
// nothing. syncFooter hides the message for the first and shows one for the second, so the two
// must not be merged.
std::optional<std::int64_t> PackGallery::lastAdded(const std::string &packId) const {
    auto it = lastAdded_.find(packId);
    if (it == lastAdded_.end())
        return std::nullopt;
    return it->second;
}

void PackGallery::syncRows() {
    const auto &packs = PersonaPack::all();
    // Each row's added state is worked out afresh from the session's routines; setState skips the
    // repaint when nothing has changed.
    for (std::size_t i = 0; i < rows_.size() && i < packs.size(); ++i)
        rows_[i]->setState(i == focused_, isAdded(packs[i], session_.routines()));
}

void PackGallery::syncFooter() {
    const PersonaPack &pack = focusedPack();
    // The button follows the library and the message below follows lastAdded_. If a routine of the
    // pack is removed after an add, the button is enabled again while the message stays.
    add_->setEnabled(!isAdded(pack, session_.routines()));
    const std::optional<std::int64_t> count = lastAdded(pack.id);
    // No add yet for this pack, so any message left from the pack shown before is cleared.
    if (!count) {
        message_->clear();
        message_->hide();
        messageMark_->hide();
        return;
    }
    message_->setText(addedMessage(*count));
    message_->show();
    messageMark_->show();
}

void PackGallery::syncDetail() {
    const PersonaPack &pack = focusedPack();
    // Used only while the column is built; the makers copy strings and numbers into the widgets,
    // so nothing in the column points into the library afterwards.
    const auto &library = session_.profiles();

    // Has no parent until setWidget below hands it to the scroll area, which then owns it.
    auto *detail = new QWidget;
    detail->setObjectName(QStringLiteral("packDetailContent"));
    detail->setAutoFillBackground(false);
    auto *col = vbox(detail, 24, 24);
    col->addLayout(makePackHeading(pack, detail));
    col->addWidget(makePackReason(pack, detail));
    addTimelines(col, pack, library, detail);
    addBlocks(col, pack, library, detail);
    col->addStretch(1);

    // setWidget would delete the previous content on the spot. Taking it out first and using
    // deleteLater keeps it alive until control is back in the event loop, in case one of its
    // widgets is still handling an event.
    if (QWidget *old = detailScroll_->takeWidget())
        old->deleteLater();
    detailScroll_->setWidget(detail);
    detail->setAutoFillBackground(false); // setWidget turned it on
    // A QPointer, so it turns null by itself once the content is destroyed.
    detail_ = detail;
}

void PackGallery::changeEvent(QEvent *event) {
    QDialog::changeEvent(event);
    // paintEvent takes the background from the palette, so the dialog has to be painted again when
    // the palette changes.
    if (event->type() == QEvent::PaletteChange)
        update();
}

void PackGallery::paintEvent(QPaintEvent *) {
    QPainter p(this);
    // Fills the whole dialog, including what lies behind the scroll areas, whose viewports and
    // contents have their own fill turned off.
    p.fillRect(rect(), Theme::fromPalette(palette()).color(OVColor::bgBase));
}

} // namespace orvane::app
