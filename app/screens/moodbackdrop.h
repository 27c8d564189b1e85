#pragma once

#include "content/mood.h"

#include "orvane/stats/calendar.h"

#include <QString>
#include <QWidget>

#include <cstdint>

namespace orvane::app {

class MoodCanvas;

// "rest.2": the mood's name and the scene number as given, which names the canvas shown.
QString moodSceneKey(Mood mood, std::int64_t scene);

// What a backdrop does when it is given another mood or scene: nothing when the key stays,
// a swap at once when only the scene changed, a cross-fade when the mood changed.
enum class BackdropChange { none, swap, crossFade };
BackdropChange backdropChange(Mood fromMood, std::int64_t fromScene, Mood toMood,
                              std::int64_t toScene);

// Seconds of the cross-fade between moods.
inline constexpr double moodCrossFadeSeconds = 0.9;

// A mood's painted scene filling the whole widget: the break screen's background. Hidden from
// accessibility; the views over it are its siblings.
class MoodBackdrop : public QWidget {
    Q_OBJECT

public:
    MoodBackdrop(Mood mood, std::int64_t scene, QWidget *parent = nullptr);

    Mood mood() const { return mood_; }
    std::int64_t scene() const { return scene_; }
    QString key() const { return moodSceneKey(mood_, scene_); }
    void setMood(Mood mood, std::int64_t scene);

    void setCalendar(const Calendar &calendar);
    MoodCanvas *canvas() const { return canvas_; }

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    Mood mood_;
    std::int64_t scene_;
    MoodCanvas *canvas_;
};

} // namespace orvane::app
