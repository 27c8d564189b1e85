/*
 * Builds the setup page where a block gets its name and its allowed apps, with the flow's draft as
 * the one source of truth. A typed name, a chip or a ticked row copies the draft, changes the copy
 * and hands it to setDraft; the flow's changed signal then runs refresh, which writes the draft
 * back into the controls. filling_ keeps those writes from being taken for the user's edits. Below
 * the list, a footer sums up the choice, with a mark that crosses over and a row of icons that
 * animate in and out once the first refresh is done.
 */
#include "setup/appsstep.h"

#include "content/countnumber.h"
#include "setup/gnomeextensionrow.h"
#include "setup/rollinglabel.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/steptitle.h"
#include "theme/motion.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/accessiblehidden.h"
#include "widgets/editorparts.h"
#include "widgets/ovbutton.h"
#include "widgets/overlayscrollbar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QVBoxLayout>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <unordered_set>

namespace orvane::app {
namespace {

// Item data beside the visible text: the delegate reads the running flag, and the id ties a row to
// the draft, since the row's text is only the app's name.
constexpr int runningRole = Qt::UserRole + 1;
constexpr int idRole = Qt::UserRole + 2;

// Paints "open now" at the trailing end of a running app's row.
class AppRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

    // The base class draws the whole row first, so the words lie on top of its background. The
    // painter is shared with the other rows, hence the save and restore around the font and pen.
    void paint(QPainter *painter, const QStyleOptionViewItem &option,
               const QModelIndex &index) const override {
        QStyledItemDelegate::paint(painter, option, index);
        if (!index.data(runningRole).toBool())
            return;
        painter->save();
        painter->setFont(textFont(TextStyle::caption));
        painter->setPen(secondaryStyle(Theme::current()));
        painter->drawText(option.rect.adjusted(0, 0, -10, 0), Qt::AlignRight | Qt::AlignVCenter,
                          QCoreApplication::translate("AppsStep", "open now"));
        painter->restore();
    }
};

// Name chips in a row that scrolls sideways where the window is too narrow for all of them,
// with no bar of its own; the wheel scrolls it too.
class ChipScroll final : public QScrollArea {
public:
    ChipScroll() {
        setFrameShape(QFrame::NoFrame);
        // Turning the bars off only hides them: the horizontal one keeps its range and value,
        // which wheelEvent uses to scroll.
        setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
        setWidgetResizable(true);
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
        viewport()->setAutoFillBackground(false);
    }
    QSize sizeHint() const override { return widget() ? widget()->sizeHint() : QSize(); }
    // A minimum width of 0 lets the page become narrower than the chips; without it their full
    // width would hold the window open and nothing would ever scroll.
    QSize minimumSizeHint() const override { return QSize(0, sizeHint().height()); }

protected:
    void wheelEvent(QWheelEvent *event) override {
        const QPoint d = event->angleDelta();
        QScrollBar *bar = horizontalScrollBar();
        // With all chips in view the event is passed on, so that a parent can use the wheel.
        if (bar->maximum() <= 0) {
            event->ignore();
            return;
        }
        // The stronger axis wins, so an ordinary vertical wheel scrolls sideways too. A usual
        // notch of 120 moves the row by 60 pixels, and the bar itself keeps the value within its
        // range.
        const int step = std::abs(d.x()) > std::abs(d.y()) ? d.x() : d.y();
        bar->setValue(bar->value() - step / 2);
        event->accept();
    }
};

constexpr double iconSide = 22;
constexpr double iconStep = 18; // 22 wide, overlapping by 4

} // namespace

// The footer's mark: the check or the warning triangle, crossing over with the footer's
// spring when the one gives way to the other.
class FooterSymbol final : public QWidget {
public:
    FooterSymbol() {
        setFixedSize(18, 18);
        connect(&change_, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
    }
    // Setting the same mark and colour again does nothing, so refresh can call this on every draft
    // change without restarting a crossover that is under way.
    void set(QString symbol, AppearanceColor color, bool animated = false) {
        if (symbol == symbol_ && color == color_)
            return;
        // A change in the middle of a crossover makes the incoming mark the outgoing one; the
        // older one is dropped.
        before_ = symbol_;
        beforeColor_ = color_;
        symbol_ = std::move(symbol);
        color_ = color;
        // The first mark has nothing to replace and starts at 1, fully shown, as does one that
        // isn't animated. Otherwise the value starts at 0 and the old mark gives way.
        change_.jumpTo(before_.isEmpty() || !animated ? 1.0 : 0.0);
        change_.animateTo(1.0, Motion::springSeconds<appsFooterSpring>(),
                          Motion::springCurve<appsFooterSpring>(), Motion::Change::decorative);
        update();
    }
    bool isChanging() const { return change_.isAnimating(); }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        const Theme theme = Theme::current();
        // Opacity has to stay within 0 … 1 whatever the spring's curve gives. At 0.25 the old mark
        // is drawn at 0.75 and the new one at 0.25.
        const double in = std::clamp(change_.value(), 0.0, 1.0);
        const QPointF c = QRectF(rect()).center();
        if (in < 1 && !before_.isEmpty()) {
            p.setOpacity(1 - in);
            paintSymbol(p, c, before_, 15, SymbolWeight::regular, theme.color(beforeColor_));
        }
        p.setOpacity(in);
        paintSymbol(p, c, symbol_, 15, SymbolWeight::regular, theme.color(color_));
    }

private:
    QString symbol_;
    AppearanceColor color_ = OVColor::success;
    QString before_;
    AppearanceColor beforeColor_ = OVColor::success;
    AnimatedValue change_{1.0};
};

// Half shown gives scale 0.65 and opacity 0.5. Values above 1 still enlarge the icon, so 1.1 gives
// scale 1.07, but the opacity stops at 1. Negative or non-finite values count as not shown.
AppIconPose appIconPose(double shown) {
    const double s = std::isfinite(shown) ? std::max(shown, 0.0) : 0.0;
    return {0.3 + 0.7 * s, std::min(s, 1.0)};
}

// One icon on its way in, in place or on its way out. AnimatedValue sends signals and can't be
// moved as an object, so the row holds entries by pointer and reorders only the pointers.
struct AppIconRow::Entry {
    QString id;
    QIcon icon;
    AnimatedValue shown{0.0};
    AnimatedValue x{0.0};
    bool leaving = false;
};

AppIconRow::AppIconRow(QWidget *parent) : QWidget(parent) {
    setFixedSize(0, static_cast<int>(iconSide));
    connect(&width_, &AnimatedValue::changed, this, [this] {
        // Rounding up keeps the last icon's edge inside the row, and a value below 0 is held at 0
        // because a widget can't have a negative width.
        setFixedWidth(static_cast<int>(std::ceil(std::max(width_.value(), 0.0))));
        update();
    });
}

// Defined here, where Entry is complete, because the row's unique_ptrs need its destructor.
AppIconRow::~AppIconRow() = default;

// Matches the new icons to the present entries by id. A match keeps its entry and slides from
// where it is, even when it was already leaving, so an app picked again halfway through shrinking
// grows back from that size. Unmatched entries are sent away.
void AppIconRow::setIcons(const std::vector<Icon> &icons, bool animated) {
    const auto move = [animated](AnimatedValue &v, double target) {
        if (animated)
            v.animateTo(target, Motion::springSeconds<appsFooterSpring>(),
                        Motion::springCurve<appsFooterSpring>(), Motion::Change::decorative);
        else
            v.jumpTo(target);
    };
    // While entries are being taken over, entries_ holds null pointers, and a move may signal
    // settle, which looks into each entry. The flag makes settle return until the list is whole
    // again.
    arranging_ = true;
    std::vector<std::unique_ptr<Entry>> next;
    for (std::size_t i = 0; i < icons.size(); ++i) {
        const double x = static_cast<double>(i) * iconStep;
        // Entries already taken are null here. An id that comes twice therefore gets a new entry
        // the second time.
        auto it = std::find_if(entries_.begin(), entries_.end(),
                               [&](const auto &e) { return e && e->id == icons[i].id; });
        std::unique_ptr<Entry> e;
        if (it != entries_.end()) {
            e = std::move(*it);
        } else {
            e = std::make_unique<Entry>();
            e->id = icons[i].id;
            // A new icon is put at its place at once, so it grows there instead of sliding in from
            // the left edge.
            e->x.jumpTo(x);
            connect(&e->shown, &AnimatedValue::changed, this, &AppIconRow::settle);
            connect(&e->x, &AnimatedValue::changed, this, qOverload<>(&QWidget::update));
        }
        e->icon = icons[i].icon;
        e->leaving = false;
        move(e->x, x);
        move(e->shown, 1.0);
        next.push_back(std::move(e));
    }
    // The gone ones shrink away where they stood, drawn under the others.
    std::vector<std::unique_ptr<Entry>> leaving;
    // What is left in entries_ was not asked for this time, including icons that were leaving
    // before.
    for (auto &e : entries_)
        if (e) {
            e->leaving = true;
            move(e->shown, 0.0);
            leaving.push_back(std::move(e));
        }
    // The order of entries_ is the order of painting, so the leaving ones go first.
    entries_ = std::move(leaving);
    for (auto &e : next)
        entries_.push_back(std::move(e));
    arranging_ = false;
    // Eight icons take 7 × 18 + 22 = 148. The empty case stands apart because size() - 1 would
    // wrap round to a huge number.
    const double width =
        icons.empty() ? 0.0 : static_cast<double>(icons.size() - 1) * iconStep + iconSide;
    move(width_, width);
    // Sets the width directly too, so a jump doesn't depend on width_ sending a signal.
    if (!animated)
        setFixedWidth(static_cast<int>(std::ceil(width)));
    // Makes up for the calls that were turned away while arranging_ was set.
    settle();
}

void AppIconRow::settle() {
    // setIcons moves the entries about and settles once it is done.
    if (arranging_)
        return;
    // Once a gone icon has shrunk away it is dropped; later, as this runs from its own
    // animation, which may pass 0 on the way.
    const bool gone = std::any_of(entries_.begin(), entries_.end(), [](const auto &e) {
        return e->leaving && e->shown.value() <= 0;
    });
    // Erasing here would destroy the AnimatedValue whose signal is still being handled. The queued
    // call runs after it, and is dropped if the row itself is gone by then.
    if (gone)
        QMetaObject::invokeMethod(
            this,
            [this] {
                // Tested afresh, as setIcons may have brought the icon back since the call was
                // queued, or its spring may still be moving. Several queued calls do no harm: the
                // later ones find nothing to erase.
                std::erase_if(entries_, [](const std::unique_ptr<Entry> &e) {
                    return e->leaving && e->shown.value() <= 0 && !e->shown.isAnimating();
                });
                update();
            },
            Qt::QueuedConnection);
    update();
}

bool AppIconRow::isMoving() const {
    return width_.isAnimating() ||
           std::any_of(entries_.begin(), entries_.end(), [](const std::unique_ptr<Entry> &e) {
               return e->shown.isAnimating() || e->x.isAnimating();
           });
}

// Icons that are shrinking away are still listed, ahead of the ones that stay, until settle has
// dropped them.
QStringList AppIconRow::shownIds() const {
    QStringList out;
    for (const auto &e : entries_)
        out << e->id;
    return out;
}

std::optional<std::pair<double, AppIconPose>> AppIconRow::iconAt(const QString &id) const {
    for (const auto &e : entries_)
        if (e->id == id)
            return std::pair{e->x.value(), appIconPose(e->shown.value())};
    return std::nullopt;
}

void AppIconRow::paintEvent(QPaintEvent *) {
    QPainter p(this);
    p.setRenderHint(QPainter::SmoothPixmapTransform);
    for (const auto &e : entries_) {
        const AppIconPose pose = appIconPose(e->shown.value());
        if (pose.opacity <= 0)
            continue;
        const QRectF r(e->x.value(), 0, iconSide, iconSide);
        p.save();
        p.setOpacity(pose.opacity);
        // Scales about the icon's own middle, so it shrinks and grows in place.
        if (pose.scale != 1) {
            p.translate(r.center());
            p.scale(pose.scale, pose.scale);
            p.translate(-r.center());
        }
        e->icon.paint(&p, r.toRect());
        p.restore();
    }
}

// The order matters: the constructor makes the chips from this list and refresh pairs them with it
// again by index.
std::vector<NamePreset> namePresets() {
    return {{SetupFlow::workName(), QStringLiteral("laptopcomputer")},
            {QCoreApplication::translate("AppsStep", "Study"), QStringLiteral("graduationcap")},
            {QCoreApplication::translate("AppsStep", "Reading"), QStringLiteral("book")},
            {QCoreApplication::translate("AppsStep", "Writing"), QStringLiteral("pencil.line")},
            {QCoreApplication::translate("AppsStep", "Design"), QStringLiteral("paintbrush")},
            {QCoreApplication::translate("AppsStep", "Coding"),
             QStringLiteral("chevron.left.forwardslash.chevron.right")}};
}

bool appMatchesSearch(const QString &name, const QString &search) {
    if (search.isEmpty())
        return true;
    // Both sides are brought to the composed form first, so an é typed as one character also finds
    // a name that stores it as e and a combining accent.
    return name.normalized(QString::NormalizationForm_C)
        .contains(search.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive);
}

// Keeps the first app of each id and the order of the rest: ids a, b, a give a, b. Rows are ticked
// by id, so a second row with the same id would stand for the same choice.
std::vector<InstalledApp> uniqueApps(const std::vector<InstalledApp> &apps) {
    std::vector<InstalledApp> out;
    std::unordered_set<QString> seen;
    for (const InstalledApp &a : apps)
        if (seen.insert(a.appId).second)
            out.push_back(a);
    return out;
}

// The count comes from the chosen ids and the icons from the app list, so a chosen app that isn't
// in the list is counted but has no icon. The icons are pointers into `apps`, valid only as long
// as that vector stays unchanged.
AppsFooter appsFooter(const std::set<std::string> &chosen, const std::vector<InstalledApp> &apps) {
    AppsFooter f;
    if (chosen.empty()) {
        f.text = QCoreApplication::translate(
            "AppsStep", "Nothing picked: only the file manager will stay open.");
        f.symbol = QStringLiteral("exclamationmark.triangle");
        f.warning = true;
    } else {
        const int count = shownCount(clampedNarrow<std::int64_t>(chosen.size()));
        f.text = QCoreApplication::translate(
            "AppsStep", "%n apps allowed. The file manager and Settings always stay open.", nullptr,
            count);
        f.symbol = QStringLiteral("checkmark.circle");
    }
    // Icons follow the order of the app list, not of the choice, and stop at eight: with ten
    // listed apps chosen, the text counts ten beside eight icons.
    for (const InstalledApp &a : apps) {
        if (f.icons.size() == 8)
            break;
        if (chosen.contains(a.appId.toStdString()))
            f.icons.push_back(&a);
    }
    return f;
}

AppsStep::AppsStep(SetupFlow &flow, const std::vector<InstalledApp> &apps, QWidget *parent)
    : QWidget(parent), flow_(flow), apps_(uniqueApps(apps)), name_(new QLineEdit),
      search_(new QLineEdit), list_(new QListWidget), chipScroll_(new ChipScroll),
      footer_(new RollingLabel(textFont(TextStyle::callout), OVColor::success)),
      footerIcon_(new FooterSymbol), icons_(new AppIconRow) {
    auto *v = new QVBoxLayout(this);
    v->setContentsMargins(0, 0, 0, 0);
    v->setSpacing(16);
    v->addWidget(new StepTitle(
        QCoreApplication::translate("AppsStep", "Name it and pick its apps"),
        QCoreApplication::translate("AppsStep",
                                    "Only the apps you pick stay open during a focus block. "
                                    "Everything else hides until the break.")));
    auto *nameBox = new QVBoxLayout;
    nameBox->setSpacing(8);
    name_->setPlaceholderText(
        QCoreApplication::translate("AppsStep", "Block name, for example Study"));
    useSecondaryPlaceholder(name_);
    name_->setAccessibleName(QCoreApplication::translate("AppsStep", "Block name"));
    // The start values are set before the signals are connected below, so they don't come back as
    // edits.
    name_->setText(QString::fromStdString(flow.state().draft.name));
    nameBox->addWidget(name_);
    auto *chipBox = new QWidget;
    chipBox->setAutoFillBackground(false);
    auto *chipRow = new QHBoxLayout(chipBox);
    chipRow->setContentsMargins(2, 2, 2, 2);
    chipRow->setSpacing(6);
    for (const NamePreset &preset : namePresets()) {
        auto *chip =
            new OVButton(preset.name, OVButtonStyle{buttonkind::Chip{false}, false, std::nullopt});
        chip->setSymbol(preset.symbol);
        chip->setCheckable(true);
        // The preset is captured by value because the list it comes from lives only as long as
        // this loop. A chip sets the name and the symbol together, whereas typing a name leaves
        // the symbol alone.
        connect(chip, &QAbstractButton::clicked, this, [this, preset] {
            Profile d = flow_.state().draft;
            d.name = preset.name.toStdString();
            d.symbol = preset.symbol.toStdString();
            flow_.setDraft(d);
        });
        chipRow->addWidget(chip);
        chips_.push_back(chip);
    }
    chipRow->addStretch(1);
    chipScroll_->setWidget(chipBox);
    // Taken once the chips are in, so the fixed height covers them.
    chipScroll_->setFixedHeight(chipBox->sizeHint().height());
    nameBox->addWidget(chipScroll_);
    if (flow.state().mode == SetupMode::welcome) {
        auto *hint = new QHBoxLayout;
        hint->setSpacing(6);
        auto *plus = new FooterSymbol;
        plus->set(QStringLiteral("plus.circle"), OVColor::textSecondary);
        hideFromAccessibility(plus);
        hint->addWidget(plus, 0, Qt::AlignTop);
        hint->addWidget(
            (new SetupLabel(QCoreApplication::translate(
                                "AppsStep", "This is your first Work block: the apps that stay "
                                            "open while you work. Add more later with + in the "
                                            "menu, e.g. Study or Coding."),
                            textFont(TextStyle::caption), SetupLabel::Tone::secondary))
                ->wrapping(),
            1);
        nameBox->addLayout(hint);
    }
    v->addLayout(nameBox);
    search_->setPlaceholderText(QCoreApplication::translate("AppsStep", "Search apps"));
    search_->setAccessibleName(QCoreApplication::translate("AppsStep", "Search apps"));
    search_->setClearButtonEnabled(true);
    // The search text is kept in the flow, so a page built anew starts with the same filter;
    // fillList applies it.
    search_->setText(flow.state().search);
    v->addWidget(search_);
    list_->setAlternatingRowColors(true);
    list_->setIconSize(QSize(20, 20));
    list_->setUniformItemSizes(true);
    // The view doesn't take ownership of a delegate, so the list is made its parent.
    list_->setItemDelegate(new AppRowDelegate(list_));
    new OverlayScrollBar(list_);
    list_->setAccessibleName(QCoreApplication::translate("AppsStep", "Apps"));
    v->addWidget(list_, 1);
    auto *footer = new QHBoxLayout;
    footer->setSpacing(12);
    footer->addWidget(footerIcon_);
    footer->addWidget(footer_, 1);
    hideFromAccessibility(icons_);
    footer->addWidget(icons_);
    v->addLayout(footer);
    v->addWidget(new GnomeExtensionRow(this));

    // textEdited comes only from the user's typing, so the setText in refresh doesn't lead back
    // here.
    connect(name_, &QLineEdit::textEdited, this, [this](const QString &text) {
        Profile d = flow_.state().draft;
        d.name = text.toStdString();
        flow_.setDraft(d);
    });
    // textChanged, unlike textEdited, also reports the clear button.
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        flow_.setSearch(text);
        applySearch();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
        // itemChanged comes for changes made by code as well; only a tick by the user may reach
        // the draft.
        if (filling_)
            return;
        Profile d = flow_.state().draft;
        const std::string id = item->data(idRole).toString().toStdString();
        if (item->checkState() == Qt::Checked)
            d.macBundleIDs.insert(id);
        else
            d.macBundleIDs.erase(id);
        flow_.setDraft(d);
    });
    connect(&flow_, &SetupFlow::changed, this, &AppsStep::refresh);
    // The rows have to exist before refresh goes through them. This first refresh runs with shown_
    // still false, so the footer appears in place without moving.
    fillList();
    refresh();
}

// The choice lives in the draft, not in the rows, so it outlasts the new list. A chosen app that
// is missing from it stays chosen.
void AppsStep::setApps(const std::vector<InstalledApp> &apps) {
    apps_ = uniqueApps(apps);
    fillList();
    refresh();
}

void AppsStep::fillList() {
    filling_ = true;
    list_->setUpdatesEnabled(false);
    list_->clear();
    const Profile &d = flow_.state().draft;
    for (const InstalledApp &app : apps_) {
        auto *item = new QListWidgetItem(app.icon, app.name);
        // Leaving out the selectable flag means a row can be ticked but not highlighted.
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable);
        item->setCheckState(d.macBundleIDs.contains(app.appId.toStdString()) ? Qt::Checked
                                                                             : Qt::Unchecked);
        item->setData(idRole, app.appId);
        item->setData(runningRole, app.isRunning);
        item->setToolTip(plainToolTip(app.name));
        list_->addItem(item);
    }
    list_->setUpdatesEnabled(true);
    filling_ = false;
    // New rows start out visible, so the current search has to be applied again.
    applySearch();
}

// Rows are hidden rather than removed, so refresh still keeps the ticks of those filtered out up
// to date.
void AppsStep::applySearch() {
    const QString search = search_->text();
    for (int i = 0; i < list_->count(); ++i)
        list_->setRowHidden(i, !appMatchesSearch(list_->item(i)->text(), search));
}

QStringList AppsStep::visibleApps() const {
    QStringList out;
    for (int i = 0; i < list_->count(); ++i)
        if (!list_->isRowHidden(i))
            out << list_->item(i)->data(idRole).toString();
    return out;
}

QString AppsStep::footerText() const {
    return footer_->text();
}

void AppsStep::refresh() {
    const Profile &d = flow_.state().draft;
    const QString name = QString::fromStdString(d.name);
    // setText puts the cursor at the end, so writing an equal name back would throw it there while
    // the user types in the middle.
    if (name_->text() != name)
        name_->setText(name);
    const std::vector<NamePreset> presets = namePresets();
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        // Only the exact name counts, typed or clicked: typing Study lights its chip, and one more
        // letter puts it out again.
        const bool selected = name == presets[i].name;
        chips_[i]->setButtonStyle(OVButtonStyle{buttonkind::Chip{selected}, false, std::nullopt});
        chips_[i]->setChecked(selected);
    }
    // Without this, each tick set below would reach the itemChanged handler and call setDraft from
    // within the refresh.
    filling_ = true;
    for (int i = 0; i < list_->count(); ++i) {
        QListWidgetItem *item = list_->item(i);
        const Qt::CheckState want =
            d.macBundleIDs.contains(item->data(idRole).toString().toStdString()) ? Qt::Checked
                                                                                 : Qt::Unchecked;
        if (item->checkState() != want)
            item->setCheckState(want);
    }
    filling_ = false;
    // The footer moves on every later change of the chosen apps: the count rolls, the mark
    // crosses over and the icons slide in and out.
    const AppsFooter f = appsFooter(d.macBundleIDs, apps_);
    const AppearanceColor color = f.warning ? OVColor::warning : OVColor::success;
    footer_->setColor(color);
    footer_->setText(f.text, shown_);
    footerIcon_->set(f.symbol, color, shown_);
    std::vector<AppIconRow::Icon> icons;
    // The pointers lead into apps_, so id and icon are copied out for the row, which keeps them
    // beyond the next setApps.
    for (const InstalledApp *a : f.icons)
        icons.push_back({a->appId, a->icon});
    icons_->setIcons(icons, shown_);
    // From here on footer changes are animated, including those that come from setApps.
    shown_ = true;
}

} // namespace orvane::app
