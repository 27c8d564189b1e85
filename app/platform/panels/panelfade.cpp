#include "platform/panels/panelfade.h"

#include "theme/style.h"

#include <orvane/util/numeric.h>

#include <QPropertyAnimation>
#include <QWidget>

namespace orvane::app {

PanelFade::PanelFade(QWidget &panel, Timers &timers) : panel_(panel), timers_(timers) {}

PanelFade::~PanelFade() {
    stop();
}

void PanelFade::run(double opacity, Seconds seconds, std::function<void()> done) {
    stop();
    if (!compositorActive() || !(seconds > 0.0)) {
        panel_.setWindowOpacity(opacity);
        if (done)
            done();
        return;
    }
    // The animation only draws; the completion is timed on the injected timers so that what
    // follows a fade does not depend on frames being rendered.
    animation_ = new QPropertyAnimation(&panel_, "windowOpacity");
    animation_->setDuration(saturatingRound<int>(seconds * 1000.0));
    animation_->setEndValue(opacity);
    animation_->start(QAbstractAnimation::DeleteWhenStopped);
    completion_ = timers_.once(seconds, [this, opacity, done = std::move(done)] {
        auto keep = std::move(completion_);
        if (animation_)
            animation_->stop();
        panel_.setWindowOpacity(opacity);
        if (done)
            done();
    });
}

void PanelFade::stop() {
    if (animation_)
        animation_->stop();
    completion_.reset();
}

} // namespace orvane::app
