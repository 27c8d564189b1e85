#pragma once

#include <QString>

#include <cstdint>

namespace orvane::app {

// A whole number of minutes as a short length: "25 min", "1 h", "1 h 30 min". No day unit;
// negative lengths carry the sign in both parts ("-1 h -30 min"). Translated.
QString durationText(std::int64_t minutes);

// A countdown clock, rounded up to the next whole second: "04:59" below an hour, "1:02:03"
// from an hour on (hours without limit). ASCII digits, never translated. Negative and
// not-a-number inputs read "00:00"; huge ones saturate.
QString clockString(double seconds);

// What a screen reader announces for a countdown: "5 minutes left", the minutes rounded up.
// Translated, with plural forms.
QString spokenMinutes(double seconds);

} // namespace orvane::app
