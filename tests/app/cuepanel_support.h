#pragma once

// The mood cue in its floating panel, as the session shows one, for pictures and timings of
// its frames.

#include "content/moodcueinfo.h"
#include "platform/panels/floatingpanel.h"
#include "screens/moodcue.h"

#include <QCoreApplication>
#include <QString>

#include <utility>

namespace orvane::app::testing {

inline MoodCueInfo cueInfo(Mood mood, QString word, QString title, QString detail, QString symbol) {
    MoodCueInfo info;
    info.id = Uuid::random();
    info.mood = mood;
    info.word = std::move(word);
    info.title = std::move(title);
    info.detail = std::move(detail);
    info.symbol = std::move(symbol);
    return info;
}

// Shown at the cue's own size, with the events of its showing handled.
struct ShownCuePanel {
    explicit ShownCuePanel(const MoodCueInfo &info) {
        auto *view = new MoodCue(info);
        panel.setContent(view);
        panel.resize(view->sizeHint());
        panel.show();
        QCoreApplication::processEvents();
    }

    FloatingPanel panel{PanelRole::cue, false};
};

} // namespace orvane::app::testing
