#pragma once

#include <QVariantAnimation>

#include <QPixmap>
#include <QPointer>
#include <QWidget>

namespace orvane::app {

// Where the old and the new page stand at progress p (0…1) of a step change: their
// horizontal offsets and opacities. Forward, the new page comes in from the right and the old
// one leaves to the left; back, the other way round. Without the slide (reduce motion) both
// only fade.
struct StepSlide {
    double oldOffset = 0;
    double oldOpacity = 1;
    double newOffset = 0;
    double newOpacity = 0;

    friend bool operator==(const StepSlide &, const StepSlide &) = default;
};
StepSlide stepSlide(double p, bool forward, bool slide);

// Holds the page of the current step. A change slides pictures of both pages, then shows the
// live new page; a change during a slide starts from the page in place.
class StepHost : public QWidget {
    Q_OBJECT

public:
    explicit StepHost(QWidget *parent = nullptr);

    QWidget *page() const { return page_; }
    // Takes `page` and shows it in place of the current one, which is deleted once control
    // returns to the event loop.
    void setPage(QWidget *page, bool forward);
    bool isSliding() const { return sliding_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    void endSlide();
    void retire(QWidget *old);

    QPointer<QWidget> page_;
    QPixmap oldPicture_;
    QPixmap newPicture_;
    QVariantAnimation animation_;
    double progress_ = 1;
    bool forward_ = true;
    bool slide_ = true;
    bool sliding_ = false;
};

} // namespace orvane::app
