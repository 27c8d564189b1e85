#include "setup/staggerin.h"

#include "theme/motion.h"

#include <QEvent>
#include <QGraphicsEffect>
#include <QPainter>
#include <QPointer>
#include <QTimer>
#include <QVariantAnimation>
#include <QWidget>

#include <algorithm>

namespace orvane::app {
namespace {

// Draws the item at its opacity, moved down by what is left of the offset.
class StaggerEffect final : public QGraphicsEffect {
public:
    explicit StaggerEffect(double offset) : offset_(offset) {}

    void setProgress(double p) {
        progress_ = p;
        update();
    }

protected:
    QRectF boundingRectFor(const QRectF &rect) const override {
        return rect.adjusted(0, 0, 0, offset_);
    }
    void draw(QPainter *painter) override {
        const double opacity = std::clamp(progress_, 0.0, 1.0);
        if (opacity <= 0)
            return;
        // The item's picture, kept while only the progress moves: drawing the source straight
        // would go past this painter's opacity and offset on some of Qt's paths (a widget
        // rendered into an image draws its children on a painter of its own).
        QPoint at;
        const QPixmap picture = sourcePixmap(Qt::LogicalCoordinates, &at);
        painter->save();
        painter->setOpacity(painter->opacity() * opacity);
        painter->translate(0, offset_ * (1.0 - progress_));
        painter->drawPixmap(at, picture);
        painter->restore();
    }

private:
    double offset_;
    double progress_ = 0;
};

class StaggerHelper final : public QObject {
public:
    StaggerHelper(QWidget *item, const StaggerTiming &timing, const QEasingCurve &springCurve)
        : QObject(item), item_(item), timing_(timing), springCurve_(springCurve) {
        setObjectName(QStringLiteral("orvaneStagger"));
        item->installEventFilter(this);
        effect_ = new StaggerEffect(timing_.offset);
        item->setGraphicsEffect(effect_);
        // Already on screen (an item that comes in again): it starts now.
        if (item->isVisible())
            start();
    }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override {
        if (watched == item_ && event->type() == QEvent::Show)
            start();
        return false;
    }

private:
    void start() {
        if (started_)
            return;
        started_ = true;
        const int delay = Motion::durationMs(timing_.delay);
        QTimer::singleShot(delay, this, [this] { run(); });
    }

    void run() {
        const int ms = Motion::durationMs(timing_.seconds);
        if (ms <= 0) {
            finish();
            return;
        }
        auto *a = new QVariantAnimation(this);
        a->setStartValue(0.0);
        a->setEndValue(1.0);
        a->setDuration(ms);
        a->setEasingCurve(timing_.spring ? springCurve_ : Motion::easeOut());
        connect(a, &QVariantAnimation::valueChanged, this,
                [this](const QVariant &v) { effect_->setProgress(v.toDouble()); });
        connect(a, &QVariantAnimation::finished, this, [this] { finish(); });
        a->start(QAbstractAnimation::DeleteWhenStopped);
    }

    void finish() {
        if (item_) {
            item_->removeEventFilter(this);
            // Deletes the effect: the item draws plainly from here on.
            item_->setGraphicsEffect(nullptr);
            item_->setProperty("orvaneStaggering", false);
        }
        deleteLater();
    }

    QPointer<QWidget> item_;
    StaggerTiming timing_;
    QEasingCurve springCurve_;
    StaggerEffect *effect_ = nullptr;
    bool started_ = false;
};

} // namespace

StaggerTiming staggerTiming(int index, bool reduceMotion) {
    if (reduceMotion)
        return {0, 0, false, 0.2};
    return {std::clamp(index, 0, 10) * 0.05, 12, true, springSettleSeconds(staggerSpring)};
}

void staggerIn(QWidget *item, int index) {
    staggerIn(item, staggerTiming(index, Motion::reduceMotion()),
              Motion::springCurve<staggerSpring>());
}

void staggerIn(QWidget *item, const StaggerTiming &timing, const QEasingCurve &springCurve) {
    if (!item)
        return;
    // An item that comes in again starts afresh.
    for (QObject *before :
         item->findChildren<QObject *>(QStringLiteral("orvaneStagger"), Qt::FindDirectChildrenOnly))
        delete before;
    item->setProperty("orvaneStaggering", true);
    new StaggerHelper(item, timing, springCurve);
}

bool hasStaggeredIn(const QWidget *item) {
    return !item->property("orvaneStaggering").toBool();
}

} // namespace orvane::app
