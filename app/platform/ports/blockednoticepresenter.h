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

// Shows the small notice that names a hidden app the user just tried to reach. The caller
// decides what it says; the presenter alone decides whether too many came lately and when
// it leaves, and makes the view only for a notice it shows.
class BlockedNoticePresenter {
public:
    // Makes the view of one notice; the presenter takes ownership of the widget.
    using ViewFactory = std::function<QWidget *(const BlockedNoticeContent &content)>;

    virtual ~BlockedNoticePresenter() = default;
    // Shows the content as the notice, unless three notices were already asked for within
    // the last minute.
    virtual void show(BlockedNoticeContent content) = 0;
    // Fades the notice out.
    virtual void hide() = 0;
};

} // namespace orvane::app
