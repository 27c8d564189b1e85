#pragma once

#include <functional>

class QWidget;

namespace orvane::app {

// Shows the small notice that names a hidden app the user just tried to reach. The caller
// decides what it says; the presenter alone decides whether too many came lately and when
// it leaves.
class BlockedNoticePresenter {
public:
    // Makes the notice's content; the presenter takes ownership of the widget.
    using ViewFactory = std::function<QWidget *()>;

    virtual ~BlockedNoticePresenter() = default;
    // Shows the view as the notice, unless three notices were already asked for within the
    // last minute.
    virtual void show(ViewFactory makeView) = 0;
    // Fades the notice out.
    virtual void hide() = 0;
};

} // namespace orvane::app
