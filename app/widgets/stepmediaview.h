#pragma once

#include <orvane/model/stepmedia.h>

#include <QWidget>

namespace orvane::app {

// Shows a block's picture scaled to fit, or its video playing in a loop, clipped to a rounded
// rectangle; or a notice when the file is gone or its stored name points nowhere.
class StepMediaView final : public QWidget {
    Q_OBJECT
public:
    enum class Shows {
        unavailable, // "File not found"
        video,
        image,
        nothing, // a picture file that cannot be decoded
    };

    StepMediaView(const StepMedia &media, qreal cornerRadius, QWidget *parent = nullptr);

    const StepMedia &media() const { return media_; }
    Shows shows() const { return shows_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    StepMedia media_;
    qreal cornerRadius_;
    Shows shows_ = Shows::unavailable;
    QWidget *child_ = nullptr;
};

} // namespace orvane::app
