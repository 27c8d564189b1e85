/*
 * Shows a mood's scene through one child canvas that covers the whole widget. A change of mood or
 * scene is first classified by comparing the old pair with the new one, and the result decides
 * whether the canvas is left alone, given its new look at once or faded over to it.
 */
#include "screens/moodbackdrop.h"

#include "screens/moodcanvas.h"
#include "widgets/accessiblehidden.h"

#include "orvane/util/enumnames.h"

#include <QResizeEvent>

namespace orvane::app {

QString moodSceneKey(Mood mood, std::int64_t scene) {
    const auto name = toString(mood);
    return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())) +
           QLatin1Char('.') + QString::number(scene);
}

BackdropChange backdropChange(Mood fromMood, std::int64_t fromScene, Mood toMood,
                              std::int64_t toScene) {
    // The mood is compared first, so a new mood cross-fades even when the scene number stays the
    // same.
    if (fromMood != toMood)
        return BackdropChange::crossFade;
    return fromScene == toScene ? BackdropChange::none : BackdropChange::swap;
}

MoodBackdrop::MoodBackdrop(Mood mood, std::int64_t scene, QWidget *parent)
    : QWidget(parent), mood_(mood), scene_(scene),
      canvas_(new MoodCanvas(look(mood, scene), breathes(mood), this)) {
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    hideFromAccessibility(this);
}

void MoodBackdrop::setMood(Mood mood, std::int64_t scene) {
    // Compared before the members are overwritten; afterwards both pairs would be equal and the
    // canvas would never change.
    const BackdropChange change = backdropChange(mood_, scene_, mood, scene);
    mood_ = mood;
    scene_ = scene;
    switch (change) {
    case BackdropChange::none:
        return;
    case BackdropChange::swap:
        canvas_->setLook(look(mood, scene), breathes(mood));
        return;
    case BackdropChange::crossFade:
        canvas_->setLook(look(mood, scene), breathes(mood), moodCrossFadeSeconds);
        return;
    }
}

void MoodBackdrop::setCalendar(const Calendar &calendar) {
    canvas_->setCalendar(calendar);
}

void MoodBackdrop::resizeEvent(QResizeEvent *event) {
    // No layout manages the canvas, so it is fitted by hand at each resize.
    canvas_->setGeometry(rect());
    QWidget::resizeEvent(event);
}

} // namespace orvane::app
