#pragma once

#include <QIcon>
#include <QString>

#include <cstdint>
#include <functional>

class QWidget;

namespace orvane::app {

// What the blocked-app notice shows and what its two buttons do.
struct BlockedNoticeContent {
    QString appName;
    QIcon icon;
    QString blockName;
    std::int64_t minutesLeft = 0;
    double blockDone = 0;
    std::int64_t tryNumber = 0;
    std::function<void()> onAllow; // empty: no allow button
    std::function<void()> onClose;
};

// The notice's view; the presenter owns and places it.
QWidget *makeBlockedNoticeView(const BlockedNoticeContent &content);

} // namespace orvane::app
