#include "screens/blockednotice.h"

#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

namespace orvane::app {

// A plain notice until the designed one lands: the app, the block, the time left, the try
// count and the two buttons.
QWidget *makeBlockedNoticeView(const BlockedNoticeContent &c) {
    auto *w = new QWidget;
    w->setAccessibleName(QCoreApplication::translate("BlockedNotice", "Blocked app"));
    auto *layout = new QVBoxLayout(w);
    auto *title = new QLabel(c.appName, w);
    title->setTextFormat(Qt::PlainText);
    layout->addWidget(title);
    auto *detail = new QLabel(c.blockName, w);
    detail->setTextFormat(Qt::PlainText);
    layout->addWidget(detail);
    auto *buttons = new QHBoxLayout;
    auto *back = new QPushButton(QCoreApplication::translate("BlockedNotice", "Back to work"), w);
    QObject::connect(back, &QPushButton::clicked, w, [f = c.onClose] {
        if (f)
            f();
    });
    buttons->addWidget(back);
    if (c.onAllow) {
        QString label = QCoreApplication::translate("BlockedNotice", "Allow %1").arg(c.appName);
        label.replace(QLatin1Char('&'), QStringLiteral("&&"));
        auto *allow = new QPushButton(label, w);
        QObject::connect(allow, &QPushButton::clicked, w, [f = c.onAllow] { f(); });
        buttons->addWidget(allow);
    }
    layout->addLayout(buttons);
    return w;
}

} // namespace orvane::app
