#include "library/fadein.h"

#include "theme/librarymotion.h"
#include "widgets/cardtransition.h"

#include <QPointer>
#include <QWidget>

namespace orvane::app {

namespace {

// Lives on the widget while it comes in.
class FadeIn : public QObject {
public:
    explicit FadeIn(QWidget *widget) : QObject(widget), widget_(widget) {
        setObjectName(QStringLiteral("orvaneFadeIn"));
        // The fade form of a card's transition: at its place and full size, only its opacity
        // changes.
        effect_ = new TransitionEffect(widget);
        effect_->setLook(transitionLook({}, 0, false));
        connect(&value_, &AnimatedValue::changed, this, &FadeIn::apply);
        connect(&value_, &AnimatedValue::settled, this, &FadeIn::apply);
        value_.springTo<librarySpring>(1);
        apply();
    }

private:
    void apply() {
        if (!widget_ || !effect_)
            return;
        if (value_.value() >= 1 && !value_.isAnimating()) {
            // Whole: painted straight again, without an offscreen pass per frame.
            widget_->setGraphicsEffect(nullptr);
            deleteLater();
            return;
        }
        effect_->setLook(transitionLook({}, value_.value(), false));
    }

    QPointer<QWidget> widget_;
    QPointer<TransitionEffect> effect_;
    AnimatedValue value_{0.0};
};

FadeIn *fadeOf(const QWidget *widget) {
    for (QObject *child : widget->children())
        if (child->objectName() == QLatin1String("orvaneFadeIn"))
            return static_cast<FadeIn *>(child);
    return nullptr;
}

} // namespace

void fadeIn(QWidget *widget) {
    if (!widget)
        return;
    if (FadeIn *running = fadeOf(widget)) {
        running->setParent(nullptr);
        delete running;
        widget->setGraphicsEffect(nullptr);
    }
    if (Motion::reduceMotion())
        return;
    new FadeIn(widget);
}

bool isFadingIn(const QWidget *widget) {
    return widget && fadeOf(widget) && widget->graphicsEffect();
}

} // namespace orvane::app
