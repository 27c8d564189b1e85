/*
 * Lays out checkable menu rows that carry an icon as columns: check mark, icon, label, shortcut.
 * One test decides which rows qualify, and both the size calculation and the drawing use it, so a
 * row that is drawn wider has also asked for more width. Other items and controls go to the base
 * style unchanged. For a qualifying row the base style paints the bare row first, then the
 * contents are painted over it.
 */
#include "shell/checkmarkmenustyle.h"

#include <QApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QStyleOptionMenuItem>

#include <algorithm>

namespace orvane::app {
namespace {

constexpr int margin = 4; // before the check mark, and between the columns

// Returns the option as a menu item when it qualifies, else null. Exclusive (radio) items,
// separators and items without an icon fail the test.
const QStyleOptionMenuItem *checkableWithIcon(QStyle::ControlElement element,
                                              const QStyleOption *option) {
    if (element != QStyle::CE_MenuItem)
        return nullptr;
    const auto *item = qstyleoption_cast<const QStyleOptionMenuItem *>(option);
    if (!item || item->menuItemType != QStyleOptionMenuItem::Normal ||
        item->checkType != QStyleOptionMenuItem::NonExclusive || item->icon.isNull())
        return nullptr;
    return item;
}

} // namespace

// Passing the name makes the proxy create a base style of its own; passing the application's style
// object would hand the proxy ownership of it.
CheckMarkMenuStyle::CheckMarkMenuStyle() : QProxyStyle(QApplication::style()->name()) {}

QSize CheckMarkMenuStyle::sizeFromContents(ContentsType type, const QStyleOption *option,
                                           const QSize &size, const QWidget *widget) const {
    QSize out = QProxyStyle::sizeFromContents(type, option, size, widget);
    // Room for the extra column: with 16 px icons the row grows by 16 + 2 * 4 = 24 px.
    if (type == CT_MenuItem && checkableWithIcon(CE_MenuItem, option))
        out.rwidth() += proxy()->pixelMetric(PM_SmallIconSize, option, widget) + 2 * margin;
    return out;
}

void CheckMarkMenuStyle::drawControl(ControlElement element, const QStyleOption *option,
                                     QPainter *painter, const QWidget *widget) const {
    const QStyleOptionMenuItem *item = checkableWithIcon(element, option);
    if (!item) {
        QProxyStyle::drawControl(element, option, painter, widget);
        return;
    }
    // The row itself (its highlight when selected) as the style draws it, without content.
    QStyleOptionMenuItem row = *item;
    // Emptied on a copy, since the original item still supplies the icon, text and check state
    // below.
    row.icon = QIcon();
    row.text.clear();
    row.checkType = QStyleOptionMenuItem::NotCheckable;
    row.checked = false;
    QProxyStyle::drawControl(element, &row, painter, widget);

    const QRect r = item->rect;
    const int side = proxy()->pixelMetric(PM_SmallIconSize, option, widget);
    // In a row 24 px high with 16 px icons the column is max(16, 19) = 19 px; the icon then starts
    // 27 px from the row's left edge and the text 51 px.
    const int column = std::max(side, r.height() * 4 / 5);
    const int top = r.center().y() - side / 2 + 1;
    const QRect check(r.left() + margin, r.center().y() - column / 2 + 1, column, column);
    const QRect icon(check.right() + 1 + margin, top, side, side);
    const int textLeft = icon.right() + 1 + 2 * margin;
    const QRect text(textLeft, r.top(),
                     r.right() - textLeft - 2 * margin - item->reservedShortcutWidth, r.height());
    // The columns are computed left to right; this mirrors them within the row for right-to-left
    // layouts.
    const auto visual = [&](const QRect &rect) { return visualRect(item->direction, r, rect); };
    const bool enabled = item->state & State_Enabled;
    const bool selected = enabled && (item->state & State_Selected);

    if (item->checked) {
        QStyleOptionButton box;
        // Copies the base part of the option alone, so the box keeps its own type as a button
        // option.
        box.QStyleOption::operator=(*item);
        box.rect = visual(check.adjusted(3, 3, -3, -3));
        box.state = (item->state & (State_Enabled | State_Selected)) | State_On;
        proxy()->drawPrimitive(PE_IndicatorCheckBox, &box, painter, widget);
    }

    const QIcon::Mode mode = !enabled ? QIcon::Disabled : selected ? QIcon::Active : QIcon::Normal;
    item->icon.paint(painter, visual(icon), Qt::AlignCenter, mode,
                     item->checked ? QIcon::On : QIcon::Off);

    QString label = item->text;
    QString keys;
    // A tab separates the label from its shortcut: "Copy\tCtrl+C" gives "Copy" and "Ctrl+C".
    if (const qsizetype tab = label.indexOf(QLatin1Char('\t')); tab >= 0) {
        keys = label.mid(tab + 1);
        label.truncate(tab);
    }
    int flags = Qt::AlignVCenter | Qt::TextShowMnemonic | Qt::TextDontClip | Qt::TextSingleLine;
    if (!proxy()->styleHint(SH_UnderlineShortcut, item, widget))
        flags |= Qt::TextHideMnemonic;
    const QPalette::ColorRole role = selected ? QPalette::HighlightedText : QPalette::Text;
    painter->save();
    painter->setFont(item->font);
    const QFontMetrics metrics(item->font);
    const QRect place = visual(text);
    proxy()->drawItemText(
        painter, place, int(visualAlignment(item->direction, Qt::AlignLeft)) | flags, item->palette,
        enabled, metrics.elidedText(label, Qt::ElideMiddle, place.width(), flags), role);
    if (!keys.isEmpty()) {
        // Fills the width the text column left free: with 60 px reserved it is 61 px wide and ends
        // 8 px short of the row's right edge.
        const QRect keysPlace = visual(
            QRect(text.right() + 1, r.top(), r.right() - text.right() - 2 * margin, r.height()));
        proxy()->drawItemText(painter, keysPlace,
                              int(visualAlignment(item->direction, Qt::AlignLeft)) | flags,
                              item->palette, enabled, keys, role);
    }
    painter->restore();
}

} // namespace orvane::app
