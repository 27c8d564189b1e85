#pragma once

#include "widgets/loopingvideo.h"

#include <orvane/model/stepmedia.h>

#include <QWidget>

namespace orvane::app {

// Shows a block's picture scaled to fit, or its video playing in a loop, clipped to a rounded
// rectangle; or a notice when the file is gone from `mediaFolder` or its stored name points
// nowhere. A video has its floating controls unless `videoControls` says none.
class StepMediaView final : public QWidget {
    Q_OBJECT
public:
    enum class Shows {
        unavailable, // "File not found"
        video,
        image,
        nothing, // a picture file that cannot be decoded
    };

    StepMediaView(const StepMedia &media, const QString &mediaFolder, qreal cornerRadius,
                  QWidget *parent = nullptr,
                  LoopingVideo::Controls videoControls = LoopingVideo::Controls::floating);

    const StepMedia &media() const { return media_; }
    Shows shows() const { return shows_; }

private:
    StepMedia media_;
    qreal cornerRadius_;
    Shows shows_ = Shows::unavailable;
    QWidget *child_ = nullptr;
};

} // namespace orvane::app
