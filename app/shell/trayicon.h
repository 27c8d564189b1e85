#pragma once

#include "shell/menubarlabel.h"

#include <QIcon>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QRect>
#include <QString>

#include <chrono>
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
// What a label's icon pictures at `pixels`: two labels with the same picture look the same
// in the tray. A running block's ring creeps on every second but moves by a quarter of a device
// pixel only every few seconds, its minutes once a minute: handing the tray a new icon costs
// the X server and the tray's host a round trip, so it is done only when the picture changes.
struct TrayPicture {
    LabelImage image = LabelImage::appIcon;
    std::optional<std::int64_t> minutes;
    bool dashed = false;
    // The ring's end in quarter device pixels along it; -1 without an arc.
    long ringSteps = -1;
    friend bool operator==(const TrayPicture &, const TrayPicture &) = default;
};
TrayPicture trayPictureOf(const MenuBarLabel &label, int pixels);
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
    // Calls `then` once, when the icon shown by showIcon() or show() has been taken into the
    // tray and painted there: the start-up's remaining work waits for that, not the icon for
    // it. When the icon has no window of its own to wait for (a D-Bus tray, no tray), `then`
    // runs on the event loop's next turn; after `longest` it runs in any case.
    void afterShown(std::function<void()> then, std::chrono::milliseconds longest);
    // Where the tray put the icon, when it says.
    std::optional<QRect> anchor() const;
    bool trayAvailable() const;
    // Whether the shown icon is drawn by Qt into a window of its own in the tray (XEmbed), the
    // window whose first paint afterShown() waits for.
    bool hasIconWindow() const;
    QSystemTrayIcon &item() { return *tray_; }
    // How many icons were handed to the tray so far.
    int iconChanges() const { return iconChanges_; }
    const MenuBarLabel &label() const { return label_; }

signals:
    void leftClicked();

private:
    // The device pixels of the icon in the tray, or the largest size the icon is made at.
    int iconPixels() const;
    // A new icon for the label, when its picture differs from the one the tray holds.
    void setPicture(const MenuBarLabel &label);

    QSystemTrayIcon *tray_;
    QPointer<QMenu> menu_;
    MenuBarLabel label_;
    TrayPicture picture_;
    QString tooltip_;
    bool shown_ = false;
    int iconChanges_ = 0;
};

} // namespace orvane::app
