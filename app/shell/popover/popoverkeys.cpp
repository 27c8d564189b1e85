/*
 * Tells whether the keyboard focus is in a field meant for typing, and doubles ampersands in menu
 * texts.
 */
#include "shell/popover/popoverkeys.h"

#include <QAbstractSpinBox>
#include <QApplication>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>

namespace orvane::app {

bool textFieldHasFocus() {
    const QWidget *w = QApplication::focusWidget();
    if (!w)
        return false;
    if (const auto *line = qobject_cast<const QLineEdit *>(w))
        return !line->isReadOnly();
    if (const auto *text = qobject_cast<const QTextEdit *>(w))
        return !text->isReadOnly();
    if (const auto *plain = qobject_cast<const QPlainTextEdit *>(w))
        return !plain->isReadOnly();
    // A spin box takes the focus itself in place of its inner line edit, so the QLineEdit cast
    // above doesn't catch it.
    return qobject_cast<const QAbstractSpinBox *>(w) != nullptr;
}

QString menuText(const QString &text) {
    QString escaped = text;
    escaped.replace(QLatin1Char('&'), QLatin1String("&&"));
    return escaped;
}

} // namespace orvane::app
