/*
 * Shows the apps on the computer as clickable tiles and lets the user pick the ones a block allows
 * or hides. A click goes through BlockEditor::edit(), whose blockChanged signal brings control
 * back to sync(), which rewrites the texts and lets syncGrid() give the tiles their new states.
 * The block, the app list, the filter and the search text live in the editor, so a panel built
 * later starts from the same choices. The tiles are kept by app id, and the grid holds those that
 * the filter and search let through.
 */
#include "library/appspanel.h"

#include "library/blockeditor.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "theme/theme.h"
#include "widgets/adaptivegrid.h"
#include "widgets/chips.h"
#include "widgets/segmentbar.h"
#include "widgets/surfaces.h"
#include "widgets/switchtoggle.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QHelpEvent>
#include <QLineEdit>
#include <QPainter>
#include <QToolTip>
#include <QVBoxLayout>

namespace orvane::app {

namespace {

constexpr double tileIcon = 44;

QFont tileFont(bool selected) {
    return textFont(TextStyle::caption, selected ? FontWeight::semibold : FontWeight::regular);
}

// The position of a filter here is the index of its segment, so the order has to match the labels
// given to filter_: index 2 is running, labelled "Open now".
const SegmentValues<AppFilter> filterValues{
    {AppFilter::chosen, AppFilter::all, AppFilter::running}};

} // namespace

// Name, icon and the running mark are taken from `app` once; setState() changes nothing but the
// state.
AppTile::AppTile(const InstalledApp &app, const AppTileState &state, QWidget *parent)
    : ChoiceCard(14, parent), appId_(app.appId), name_(app.name), icon_(app.icon),
      running_(app.isRunning) {
    setText(name_);
    setAccessibleName(name_);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    state_.selected = !state.selected; // so that the first setState applies everything
    setState(state);
}

void AppTile::setState(const AppTileState &state) {
    if (state == state_)
        return;
    // The new state is stored first, since helpText() below reads state_ and not the argument.
    state_ = state;
    setChosen(state_.selected);
    const QString help = helpText();
    setToolTip(plainToolTip(help));
    setAccessibleDescription(help);
    update();
}

QString AppTile::helpText() const {
    return appHelpText(name_, state_.selected, state_.blocks);
}

QString AppTile::markSymbol() const {
    if (!state_.selected)
        return QStringLiteral("circle");
    return state_.blocks ? QStringLiteral("nosign") : QStringLiteral("checkmark.circle.fill");
}

double AppTile::iconOpacity() const {
    return state_.selected && state_.blocks ? 0.55 : 1.0;
}

// Answers the tooltip event itself only over the dot, and returning true keeps the base class from
// showing the ordinary help text there.
bool AppTile::event(QEvent *event) {
    if (event->type() == QEvent::ToolTip && running_) {
        auto *help = static_cast<QHelpEvent *>(event);
        // The dot with its 9 points of padding.
        if (QRect(0, 0, 24, 24).contains(help->pos())) {
            QToolTip::showText(help->globalPos(),
                               plainToolTip(QCoreApplication::translate("BlockEditor", "Open now")),
                               this);
            return true;
        }
    }
    return ChoiceCard::event(event);
}

QSize AppTile::sizeHint() const {
    return {104, 104};
}

// From the top down: 12 points, the icon of 44, a gap of 6 and two lines of name in 30 make 92,
// which leaves 12 at the foot of a card 104 high.
void AppTile::paintCard(QPainter &p, const QRectF &rect) {
    p.setRenderHint(QPainter::Antialiasing);
    const Theme theme = Theme::fromPalette(palette());
    const bool selected = state_.selected;
    paintOvTinted(p, rect, selected ? state_.tint : withOpacity(primaryStyle(theme), 0.25), 14,
                  selected);
    const QRectF iconRect(rect.center().x() - tileIcon / 2, rect.top() + 12, tileIcon, tileIcon);
    // The lowered opacity holds for the icon alone, and multiplying keeps an opacity the painter
    // already has: 0.5 becomes 0.275 for a dimmed icon.
    p.save();
    p.setOpacity(p.opacity() * iconOpacity());
    icon_.paint(&p, iconRect.toAlignedRect());
    p.restore();
    const QRectF nameRect(rect.left() + 6, iconRect.bottom() + 6, rect.width() - 12, 30);
    paintWrapped(p, nameRect, name_, tileFont(selected), primaryStyle(theme), 2, Qt::AlignHCenter);

    const double markSize = textStyleSize(TextStyle::body) + 3;
    const QPointF markCentre(rect.right() - 6 - markSize / 2, rect.top() + 6 + markSize / 2);
    paintSymbol(p, markCentre, markSymbol(), markSize, SymbolWeight::regular,
                selected ? state_.tint : withOpacity(secondaryStyle(theme), 0.4));
    // The dot is 6 wide and starts 9 from both edges; event() tests a square of 9 + 6 + 9 = 24, so
    // the two change together.
    if (running_) {
        p.setPen(Qt::NoPen);
        p.setBrush(theme.color(OVColor::success));
        p.drawEllipse(QRectF(rect.left() + 9, rect.top() + 9, 6, 6));
    }
    if (feedback().showsFocus())
        paintFocusRing(p, rect, 14, theme.color(OVColor::focus));
}

AppsPanel::AppsPanel(BlockEditor &editor, QWidget *parent) : QWidget(parent), editor_(editor) {
    setObjectName(QStringLiteral("appsPanel"));
    QVBoxLayout *column = nullptr;
    auto *panel = fillWithPanel(this, column, 12);

    auto *head = new QHBoxLayout;
    // Both headings are built and sync() shows the one that fits the block's rule; heading() asks
    // which one that is.
    allowHeading_ =
        new GroupLabel(QCoreApplication::translate("BlockEditor", "Apps you can use"), panel);
    hideHeading_ =
        new GroupLabel(QCoreApplication::translate("BlockEditor", "Apps that hide"), panel);
    count_ =
        new ToneLabel(QString(), TextStyle::caption, FontWeight::regular, Tone::secondary, panel);
    head->addWidget(allowHeading_);
    head->addWidget(hideHeading_);
    head->addStretch(1);
    head->addWidget(count_);
    column->addLayout(head);

    rule_ =
        new ToneLabel(QString(), TextStyle::caption, FontWeight::regular, Tone::secondary, panel);
    rule_->setWordWrap(true);
    column->addWidget(rule_);

    auto *controls = new QHBoxLayout;
    controls->setSpacing(12);
    filter_ = new SegmentBar({{QCoreApplication::translate("BlockEditor", "Chosen"), {}},
                              {QCoreApplication::translate("BlockEditor", "All apps"), {}},
                              {QCoreApplication::translate("BlockEditor", "Open now"), {}}},
                             filterValues.indexOf(editor_.appFilter()), panel);
    filter_->setFixedWidth(300);
    search_ = new QLineEdit(editor_.search(), panel);
    search_->setPlaceholderText(QCoreApplication::translate("BlockEditor", "Search apps"));
    search_->setAccessibleName(QCoreApplication::translate("BlockEditor", "Search apps"));
    search_->setClearButtonEnabled(true);
    useSecondaryPlaceholder(search_);
    controls->addWidget(filter_);
    controls->addWidget(search_, 1);
    column->addLayout(controls);

    gridHost_ = new QWidget(panel);
    grid_ = new AdaptiveGrid(104, gridHost_, 8, 8);
    grid_->setContentsMargins(0, 0, 0, 0);
    // How many rows the tiles need depends on the width, so the host passes the height-for-width
    // question on to its grid.
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    policy.setHeightForWidth(true);
    gridHost_->setSizePolicy(policy);
    column->addWidget(gridHost_);
    empty_ =
        new ToneLabel(QString(), TextStyle::callout, FontWeight::regular, Tone::secondary, panel);
    empty_->setAlignment(Qt::AlignCenter);
    empty_->setWordWrap(true);
    empty_->setMinimumHeight(80);
    column->addWidget(empty_);

    column->addWidget(new Divider(Qt::Horizontal, panel));

    auto *idleRow = new QHBoxLayout;
    auto *idleTexts = new QVBoxLayout;
    idleTexts->setSpacing(1);
    auto *idleTitle = new ToneLabel(
        QCoreApplication::translate("BlockEditor", "Pause the timer when I step away"),
        TextStyle::body, FontWeight::regular, Tone::primary, panel);
    auto *idleDetail = new ToneLabel(
        QCoreApplication::translate(
            "BlockEditor", "Stops counting when the keyboard and mouse are idle for a while."),
        TextStyle::caption, FontWeight::regular, Tone::secondary, panel);
    idleDetail->setWordWrap(true);
    idleTexts->addWidget(idleTitle);
    idleTexts->addWidget(idleDetail);
    idleRow->addLayout(idleTexts, 1);
    idle_ = new SwitchToggle(panel);
    idle_->setAccessibleName(idleTitle->text());
    idle_->setChecked(editor_.block().pausesWhenIdle);
    idleRow->addWidget(idle_, 0, Qt::AlignVCenter);
    column->addLayout(idleRow);

    // Connected after the widgets have their first values, so filling them calls none of these.
    // setAppFilter() and setSearch() only store what they are given, hence the syncGrid() after
    // each.
    connect(filter_, &SegmentBar::chosen, this, [this](int index) {
        if (auto f = filterValues.valueAt(index)) {
            editor_.setAppFilter(*f);
            syncGrid();
        }
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        editor_.setSearch(text);
        syncGrid();
    });
    // clicked comes from the user and is not raised by setChecked(), so sync() can set the switch
    // without writing to the block.
    connect(idle_, &QAbstractButton::clicked, this,
            [this](bool on) { editor_.edit([on](Profile &b) { b.pausesWhenIdle = on; }); });
    connect(&editor_, &BlockEditor::blockChanged, this, &AppsPanel::sync);
    // The apps are loaded when the editor is first shown; until then the grid is empty and this
    // signal fills it.
    connect(&editor_, &BlockEditor::appsLoaded, this, &AppsPanel::syncGrid);
    sync();
}

// isVisibleTo() tells which heading is switched on even while the panel itself is not on the
// screen.
QString AppsPanel::heading() const {
    return allowHeading_->isVisibleTo(this) ? allowHeading_->shownText()
                                            : hideHeading_->shownText();
}

// `blocks` is the reverse of `allows`: in a block that permits only its chosen apps, a chosen tile
// is not a hidden app.
AppTileState AppsPanel::tileState(const QString &appId, const QColor &tint, bool allows) const {
    return {editor_.block().macBundleIDs.contains(appId.toStdString()), tint, !allows};
}

void AppsPanel::sync() {
    const Profile &block = editor_.block();
    const bool allows = block.blockMode() == BlockMode::onlyApps;
    allowHeading_->setVisible(allows);
    hideHeading_->setVisible(!allows);
    count_->setText(QCoreApplication::translate("BlockEditor", "%1 chosen")
                        .arg(static_cast<qulonglong>(block.macBundleIDs.size())));
    rule_->setText(
        allows ? QCoreApplication::translate(
                     "BlockEditor", "Everything not chosen here hides during the block. The file "
                                    "manager and Orvane always stay.")
               : QCoreApplication::translate(
                     "BlockEditor", "Only the apps chosen here hide during the block. Everything "
                                    "else works."));
    if (idle_->isChecked() != block.pausesWhenIdle)
        idle_->setChecked(block.pausesWhenIdle);
    syncGrid();
}

void AppsPanel::syncGrid() {
    const auto &apps = editor_.apps();
    const Profile &block = editor_.block();
    // Positions in `apps`, in the order the tiles are to appear.
    const std::vector<std::size_t> shown =
        filteredApps(apps, block.macBundleIDs, editor_.appFilter(), editor_.search());
    const bool allows = block.blockMode() == BlockMode::onlyApps;
    const QColor tint = allows ? Theme::color(swatch(block).fill)
                               : Theme::fromPalette(palette()).color(OVColor::warning);
    // Tiles are made once per app and kept; a change of filter or search only changes which
    // of them the grid holds, and the grid is refilled only when that list changed.
    std::vector<AppTile *> wanted;
    wanted.reserve(shown.size());
    for (std::size_t i : shown) {
        const InstalledApp &app = apps[i];
        // The reference is the map's own slot: a new app gets a null pointer here, and the
        // assignment below stores its tile.
        AppTile *&t = tiles_[app.appId];
        if (!t) {
            t = new AppTile(app, tileState(app.appId, tint, allows), gridHost_);
            t->hide();
            // The click handler keeps its own copy of the id, as the app list belongs to the
            // editor.
            const QString id = app.appId;
            connect(t, &QAbstractButton::clicked, this,
                    [this, id] { editor_.edit([&](Profile &b) { toggleApp(b, id); }); });
        } else {
            // A tile left out by the filter keeps its old state until it is wanted again and
            // passes through here.
            t->setState(tileState(app.appId, tint, allows));
        }
        wanted.push_back(t);
    }
    const std::vector<AppTile *> before = shownTiles();
    // Order counts as well as content. Going from A, B, C to B, C, D hides just A, refills the
    // grid and shows D; B and C are not hidden in between.
    if (wanted != before) {
        const std::set<AppTile *> keep(wanted.begin(), wanted.end());
        for (AppTile *t : before)
            if (!keep.contains(t))
                t->hide();
        // Deleting the layout item leaves the tile alive; it belongs to gridHost_ and stays in
        // tiles_.
        while (grid_->count() > 0)
            delete grid_->takeAt(0);
        for (AppTile *t : wanted) {
            grid_->addWidget(t);
            t->setVisible(true);
        }
        grid_->invalidate();
    }
    const bool none = shown.empty();
    empty_->setText(appsEmptyText(editor_.appFilter()));
    empty_->setVisible(none);
    gridHost_->setVisible(!none);
}

std::vector<AppTile *> AppsPanel::shownTiles() const {
    std::vector<AppTile *> out;
    for (int i = 0; i < grid_->count(); ++i)
        if (auto *t = qobject_cast<AppTile *>(grid_->itemAt(i)->widget()))
            out.push_back(t);
    return out;
}

// Finds a tile that the filter hides too; null if none was made for this app yet.
AppTile *AppsPanel::tile(const QString &appId) const {
    const auto it = tiles_.find(appId);
    return it == tiles_.end() ? nullptr : it->second;
}

} // namespace orvane::app
