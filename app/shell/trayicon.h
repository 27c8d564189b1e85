#pragma once

#include "shell/menubarlabel.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <functional>
#include <optional>

class QMenu;
class QSystemTrayIcon;

namespace orvane::app {

// The tray draws no text beside its icon: the label is painted into the icon itself, the
// minutes inside the ring or as a badge on a symbol.
QImage paintTrayImage(const MenuBarLabel &label, int pixels);
// The icon at every size a tray asks for (16 to 64 pixels).
QIcon trayIconFor(const MenuBarLabel &label);
// The app's own icon, for windows and the desktop entry.
QIcon appIcon();
// Tooltips may be read as markup: the line is shown as text.
QString escapedForTooltip(const QString &text);

// The tray item: its icon and tooltip follow the label and the menu's header line, replaced
// only when what they show changes. A left click toggles the popover; the context menu opens
// on a right click, or on a left click with Control held.
class TrayIcon final : public QObject {
    Q_OBJECT

public:
    // Without a menu until setMenu() gives one.
    explicit TrayIcon(QMenu *menu, QObject *parent = nullptr);
    ~TrayIcon() override;

    void setMenu(QMenu *menu);
    void show(const MenuBarLabel &label, const QString &line);
    // The icon alone: a tooltip's line is set in a font, and laying out the first text of
    // the process costs more than the rest of the icon, so the line may follow at once.
    void showIcon(const MenuBarLabel &label);
    // Where the tray put the icon, when it says.
    std::optional<QRect> anchor() const;
    bool trayAvailable() const;
    QSystemTrayIcon &item() { return *tray_; }
    // How many icons were handed to the tray so far.
    int iconChanges() const { return iconChanges_; }
    const MenuBarLabel &label() const { return label_; }

signals:
    void leftClicked();

private:
    QSystemTrayIcon *tray_;
    QPointer<QMenu> menu_;
    MenuBarLabel label_;
    QString tooltip_;
    bool shown_ = false;
    int iconChanges_ = 0;
};

} // namespace orvane::app
