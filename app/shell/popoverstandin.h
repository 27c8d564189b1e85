#pragma once

#include <QRect>
#include <QWidget>

#include <optional>

namespace orvane::app {

// Stands where the popover will be: a small titled window opened by the same calls, so the
// tray, the menu and a second launch already have something to bring forward.
class PopoverStandIn final : public QWidget {
    Q_OBJECT

public:
    explicit PopoverStandIn(QWidget *parent = nullptr);

    // Opens (or raises) the window under `anchor`, the tray icon's rectangle, else at the top
    // of the screen under the cursor.
    void showNear(std::optional<QRect> anchor);
    void toggleNear(std::optional<QRect> anchor);
    bool isOpen() const { return isVisible(); }
    using QWidget::close;

signals:
    void settingsRequested();
    void quitRequested();
};

} // namespace orvane::app
