#pragma once

#include "controller/sessioncontroller.h"
#include "platform/apps/installedapps.h"
#include "theme/animatedvalue.h"

#include "orvane/model/profile.h"

#include <QWidget>

#include <memory>
#include <optional>
#include <set>
#include <vector>

class QLineEdit;
class QListWidget;
class QScrollArea;

namespace orvane::app {

class AppIconRow;
class FooterSymbol;
class OVButton;
class RollingLabel;
class SetupFlow;

// The apps step's footer moves with this spring on every change of the chosen apps.
inline constexpr Spring appsFooterSpring{0.35, 0.75};

// How an icon of the chosen apps' row is drawn at `shown` (0…1; the spring may pass 1): it
// comes in from 0.3 of its size as it fades in, and leaves the same way.
struct AppIconPose {
    double scale = 1;
    double opacity = 1;

    friend bool operator==(const AppIconPose &, const AppIconPose &) = default;
};
AppIconPose appIconPose(double shown);

// The six name chips: a localised name and its symbol.
struct NamePreset {
    QString name;
    QString symbol;
};
std::vector<NamePreset> namePresets();

// Whether an app's name passes the search: contained in it, without regard to case, both in
// the same Unicode composition. An empty search passes everything.
bool appMatchesSearch(const QString &name, const QString &search);
// The installed apps with each id once (the first of its name wins), in their order.
std::vector<InstalledApp> uniqueApps(const std::vector<InstalledApp> &apps);

// The footer line of the apps step for n chosen ids, and the apps it shows as icons (at most
// eight of the chosen, in the list's order).
struct AppsFooter {
    QString text;
    QString symbol;
    bool warning = false;
    std::vector<const InstalledApp *> icons;
};
AppsFooter appsFooter(const std::set<std::string> &chosen, const std::vector<InstalledApp> &apps);

// "Name it and pick its apps": the block's name with six preset chips, a search and a list
// of the installed apps to keep open, with a footer that counts them.
class AppsStep : public QWidget {
    Q_OBJECT

public:
    AppsStep(SetupFlow &flow, const std::vector<InstalledApp> &apps, QWidget *parent = nullptr);

    void setApps(const std::vector<InstalledApp> &apps);
    QLineEdit *nameField() const { return name_; }
    QLineEdit *searchField() const { return search_; }
    QListWidget *list() const { return list_; }
    const std::vector<OVButton *> &presetChips() const { return chips_; }
    // The sideways scroll that holds the name chips.
    QScrollArea *chipScroll() const { return chipScroll_; }
    QString footerText() const;
    RollingLabel *footerLabel() const { return footer_; }
    AppIconRow *footerIcons() const { return icons_; }
    // The rows the search leaves, by app id.
    QStringList visibleApps() const;

private:
    void refresh();
    void fillList();
    void applySearch();

    SetupFlow &flow_;
    std::vector<InstalledApp> apps_;
    QLineEdit *name_;
    QLineEdit *search_;
    QListWidget *list_;
    std::vector<OVButton *> chips_;
    QScrollArea *chipScroll_;
    RollingLabel *footer_;
    FooterSymbol *footerIcon_;
    AppIconRow *icons_;
    bool filling_ = false;
    bool shown_ = false;
};

// The chosen apps' icons, 22 points each, overlapping by 4. On a change they slide to their
// new places, the new ones growing in from 0.3 of their size as they fade in and the gone ones
// shrinking away, with the footer's spring; under reduce motion the row shows the new icons at
// once.
class AppIconRow : public QWidget {
    Q_OBJECT

public:
    explicit AppIconRow(QWidget *parent = nullptr);
    ~AppIconRow() override;

    struct Icon {
        QString id;
        QIcon icon;
    };
    void setIcons(const std::vector<Icon> &icons, bool animated);
    // The ids drawn now, leaving ones included, in order.
    QStringList shownIds() const;
    bool isMoving() const;
    // An icon's place and pose now; nullopt for an id not drawn.
    std::optional<std::pair<double, AppIconPose>> iconAt(const QString &id) const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    struct Entry;
    void settle();

    std::vector<std::unique_ptr<Entry>> entries_;
    AnimatedValue width_{0.0};
    bool arranging_ = false;
};

} // namespace orvane::app
