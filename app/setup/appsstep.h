#pragma once

#include "controller/sessioncontroller.h"
#include "platform/apps/installedapps.h"

#include "orvane/model/profile.h"

#include <QWidget>

#include <set>
#include <vector>

class QLineEdit;
class QListWidget;

namespace orvane::app {

class OVButton;
class SetupFlow;
class SetupLabel;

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
    QString footerText() const;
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
    SetupLabel *footer_;
    QWidget *footerIcon_;
    QWidget *icons_;
    bool filling_ = false;
};

} // namespace orvane::app
