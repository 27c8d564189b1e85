#pragma once

#include "content/wallclock.h"
#include "platform/services/orvaneservice.h"

#include "orvane/util/date.h"

#include <functional>

namespace orvane::app {

class SessionController;

// What the command line and keyboard shortcuts may do, over the running controller: start a
// timeline, stop it, skip the break, tell this week's focus, and list the timelines. Each
// answer is the sentence the user sees; a refusal is a failure with its text. Holds no state;
// everything it changes goes through the controller as if it came from the popover.
class Intents final : public OrvaneService {
public:
    Intents(SessionController &session, WallClock clock);

    IntentReply startTimeline(std::optional<Uuid> id) override;
    IntentReply stopTimeline() override;
    IntentReply skipBreak() override;
    IntentReply weeklyReport() override;
    std::vector<TimelineItem> timelines(const QString &text) const override;
    std::vector<TimelineItem> timelinesById(const std::vector<Uuid> &ids) const override;
    void showPopover() override;

    // Set by the shell: brings the popover forward.
    std::function<void()> onShowPopover;

private:
    SessionController &session_;
    WallClock clock_;
};

} // namespace orvane::app
