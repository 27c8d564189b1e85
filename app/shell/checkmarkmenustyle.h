#pragma once

#include <QProxyStyle>

namespace orvane::app {

// Draws a menu's checkable items that carry an icon as check mark, icon and text side by side.
// Some styles (Fusion, Qt's default here) put the icon where the check mark goes and show the
// checked state only as a plain frame round it, which reads as no choice at all.
class CheckMarkMenuStyle final : public QProxyStyle {
public:
    // Over the application's style as it is now.
    CheckMarkMenuStyle();

    void drawControl(ControlElement element, const QStyleOption *option, QPainter *painter,
                     const QWidget *widget) const override;
    QSize sizeFromContents(ContentsType type, const QStyleOption *option, const QSize &size,
                           const QWidget *widget) const override;
};

} // namespace orvane::app
