#include "setup/appsstep.h"

#include "content/countnumber.h"
#include "library/editorparts.h"
#include "screens/accessiblehidden.h"
#include "setup/gnomeextensionrow.h"
#include "setup/setupflow.h"
#include "setup/setuplabel.h"
#include "setup/steptitle.h"
#include "theme/style.h"
#include "theme/symbols.h"
#include "widgets/ovbutton.h"
#include "widgets/overlayscrollbar.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QListWidget>
#include <QPainter>
#include <QScrollArea>
#include <QStyledItemDelegate>
#include <QVBoxLayout>

#include <unordered_set>

namespace orvane::app {
namespace {

constexpr int runningRole = Qt::UserRole + 1;
constexpr int idRole = Qt::UserRole + 2;

// Paints "open now" at the trailing end of a running app's row.
class AppRowDelegate final : public QStyledItemDelegate {
public:
    using QStyledItemDelegate::QStyledItemDelegate;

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

// The chosen apps' icons, 22 points each, overlapping by 4.
class IconRow final : public QWidget {
public:
    void setIcons(std::vector<QIcon> icons) {
        icons_ = std::move(icons);
        setFixedSize(icons_.empty() ? 0 : static_cast<int>(icons_.size()) * 18 + 4, 22);
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        for (std::size_t i = 0; i < icons_.size(); ++i)
            icons_[i].paint(&p, QRect(static_cast<int>(i) * 18, 0, 22, 22));
    }

private:
    std::vector<QIcon> icons_;
};

class FooterSymbol final : public QWidget {
public:
    FooterSymbol() { setFixedSize(18, 18); }
    void set(QString symbol, AppearanceColor color) {
        symbol_ = std::move(symbol);
        color_ = color;
        update();
    }

protected:
    void paintEvent(QPaintEvent *) override {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        paintSymbol(p, QRectF(rect()).center(), symbol_, 15, SymbolWeight::regular,
                    Theme::current().color(color_));
    }

private:
    QString symbol_;
    AppearanceColor color_ = OVColor::success;
};

} // namespace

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
    return name.normalized(QString::NormalizationForm_C)
        .contains(search.normalized(QString::NormalizationForm_C), Qt::CaseInsensitive);
}

std::vector<InstalledApp> uniqueApps(const std::vector<InstalledApp> &apps) {
    std::vector<InstalledApp> out;
    std::unordered_set<QString> seen;
    for (const InstalledApp &a : apps)
        if (seen.insert(a.appId).second)
            out.push_back(a);
    return out;
}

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
      search_(new QLineEdit), list_(new QListWidget),
      footer_(new SetupLabel(QString(), textFont(TextStyle::callout))),
      footerIcon_(new FooterSymbol), icons_(new IconRow) {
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
    name_->setText(QString::fromStdString(flow.state().draft.name));
    nameBox->addWidget(name_);
    auto *chipRow = new QHBoxLayout;
    chipRow->setSpacing(6);
    for (const NamePreset &preset : namePresets()) {
        auto *chip =
            new OVButton(preset.name, OVButtonStyle{buttonkind::Chip{false}, false, std::nullopt});
        chip->setSymbol(preset.symbol);
        chip->setCheckable(true);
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
    nameBox->addLayout(chipRow);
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
    search_->setText(flow.state().search);
    v->addWidget(search_);
    list_->setAlternatingRowColors(true);
    list_->setIconSize(QSize(20, 20));
    list_->setUniformItemSizes(true);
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

    connect(name_, &QLineEdit::textEdited, this, [this](const QString &text) {
        Profile d = flow_.state().draft;
        d.name = text.toStdString();
        flow_.setDraft(d);
    });
    connect(search_, &QLineEdit::textChanged, this, [this](const QString &text) {
        flow_.setSearch(text);
        applySearch();
    });
    connect(list_, &QListWidget::itemChanged, this, [this](QListWidgetItem *item) {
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
    fillList();
    refresh();
}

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
    applySearch();
}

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
    if (name_->text() != name)
        name_->setText(name);
    const std::vector<NamePreset> presets = namePresets();
    for (std::size_t i = 0; i < chips_.size(); ++i) {
        const bool selected = name == presets[i].name;
        chips_[i]->setButtonStyle(OVButtonStyle{buttonkind::Chip{selected}, false, std::nullopt});
        chips_[i]->setChecked(selected);
    }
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
    const AppsFooter f = appsFooter(d.macBundleIDs, apps_);
    footer_->setText(f.text);
    footer_->setColor(f.warning ? OVColor::warning : OVColor::success);
    static_cast<FooterSymbol *>(footerIcon_)
        ->set(f.symbol, f.warning ? OVColor::warning : OVColor::success);
    std::vector<QIcon> icons;
    for (const InstalledApp *a : f.icons)
        icons.push_back(a->icon);
    static_cast<IconRow *>(icons_)->setIcons(std::move(icons));
}

} // namespace orvane::app
