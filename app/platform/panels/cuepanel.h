#pragma once

#include "platform/panels/floatingpanel.h"
#include "platform/ports/cuepresenter.h"
#include "platform/ports/panelplatform.h"
#include "platform/ports/timers.h"

#include <QMargins>
#include <QPointer>
#include <QSize>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

namespace orvane::app {

class FloatingPanel;
class PanelFade;

// The cue as a floating panel hanging from the top of the main screen's free area, centred.
// Clicks pass through it to the window below, and it never takes the focus.
class CuePanel final : public CuePresenter {
public:
    // Makes the view of one cue (the animated mood cue); the panel takes ownership. The view
    // fills the whole panel: its island lies inside `padding`, and the padding is the room for
    // the island's glow and drop.
    using ViewFactory = std::function<QWidget *(const MoodCueInfo &info)>;

    // cornerRadius: the rounding of the island, to which the window is cut where no compositor
    // can draw its shape.
    CuePanel(ViewFactory makeView, std::shared_ptr<PanelPlatform> platform,
             std::shared_ptr<Timers> timers, qreal cornerRadius = islandRadius);
    ~CuePanel() override;

    // For the composition, which can make the views only once their content's source exists;
    // cues shown from then on use it.
    void setViewFactory(ViewFactory makeView);

    void show(const MoodCueInfo &info) override;
    void hide() override;

    QWidget *panel() const;
    std::uint64_t shows() const { return shows_; }

    // Room around the island for its own glow and motion.
    static constexpr QMargins padding{110, 10, 110, 44};
    // The island of the mood cue, fully open.
    static constexpr QSize islandSize{356, 72};
    static constexpr qreal islandRadius = 28;
    static constexpr Seconds fadeOutSeconds = 0.45;

private:
    ViewFactory makeView_;
    std::shared_ptr<PanelPlatform> platform_;
    std::shared_ptr<Timers> timers_;
    qreal cornerRadius_;
    FloatingPanelSlot slot_;
    std::unique_ptr<TimerHandle> hideTask_;
    // The number of cues shown so far: only the fade of the latest cue may take the panel down.
    std::uint64_t shows_ = 0;
};

} // namespace orvane::app
