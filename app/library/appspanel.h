#pragma once

#include "library/blockeditormodel.h"
#include "widgets/editorparts.h"

#include <QIcon>
#include <QWidget>

#include <map>

class QLineEdit;
class QLabel;

namespace orvane::app {

class AdaptiveGrid;
class BlockEditor;
class GroupLabel;
class SegmentBar;
class SwitchToggle;

// How one app tile shows: chosen or not, in which tint, and whether the block hides its apps.
struct AppTileState {
    bool selected = false;
    QColor tint;
    bool blocks = false;
    friend bool operator==(const AppTileState &, const AppTileState &) = default;
};

// One app to click: its icon (dimmed when chosen in a block that hides apps), its name, the
// mark of the choice in the top corner and a dot while it is open.
class AppTile : public ChoiceCard {
    Q_OBJECT

public:
    AppTile(const InstalledApp &app, const AppTileState &state, QWidget *parent = nullptr);

    const QString &appId() const { return appId_; }
    const AppTileState &state() const { return state_; }
    void setState(const AppTileState &state);
    QString helpText() const;
    bool isRunning() const { return running_; }
    // The symbol in the top trailing corner: "circle", "checkmark.circle.fill" or "nosign".
    QString markSymbol() const;
    double iconOpacity() const;

    QSize sizeHint() const override;

protected:
    void paintCard(QPainter &painter, const QRectF &rect) override;
    // Over the running dot the tooltip says "Open now"; elsewhere it is the help text.
    bool event(QEvent *event) override;

private:
    QString appId_;
    QString name_;
    QIcon icon_;
    bool running_ = false;
    AppTileState state_;
};

// The apps a block allows or hides, picked from the apps on the computer, and the idle pause.
class AppsPanel : public QWidget {
    Q_OBJECT

public:
    AppsPanel(BlockEditor &editor, QWidget *parent = nullptr);

    QString heading() const;
    QLabel *countLabel() const { return count_; }
    QLabel *ruleLabel() const { return rule_; }
    SegmentBar *filterBar() const { return filter_; }
    QLineEdit *searchField() const { return search_; }
    // The tiles shown, in order.
    std::vector<AppTile *> shownTiles() const;
    AppTile *tile(const QString &appId) const;
    // The text shown instead of the grid, when it shows.
    QLabel *emptyLabel() const { return empty_; }
    SwitchToggle *idleSwitch() const { return idle_; }

private:
    void sync();
    void syncGrid();
    AppTileState tileState(const QString &appId, const QColor &tint, bool allows) const;

    BlockEditor &editor_;
    GroupLabel *allowHeading_ = nullptr;
    GroupLabel *hideHeading_ = nullptr;
    ToneLabel *count_ = nullptr;
    ToneLabel *rule_ = nullptr;
    SegmentBar *filter_ = nullptr;
    QLineEdit *search_ = nullptr;
    QWidget *gridHost_ = nullptr;
    AdaptiveGrid *grid_ = nullptr;
    ToneLabel *empty_ = nullptr;
    SwitchToggle *idle_ = nullptr;
    std::map<QString, AppTile *> tiles_;
};

} // namespace orvane::app
