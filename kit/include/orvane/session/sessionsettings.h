#pragma once

namespace orvane {

// The two session options, as the user set them ("settings.json").
struct SessionSettings {
    // After a break, start the next focus step at once; otherwise wait in readyForNext.
    bool autoStartNextFocus = true;
    // Keep every app blocked for the rest of a movement break once its movement is done.
    bool blockDuringBreak = false;

    friend bool operator==(const SessionSettings &, const SessionSettings &) = default;
};

} // namespace orvane
