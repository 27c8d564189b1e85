#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace orvane {

// An absolute point in time. Nothing in the kit reads the clock: callers pass dates in.
using Date = std::chrono::sys_time<std::chrono::microseconds>;

// Durations are seconds as double, as the stored files and the engine use them.
using Seconds = double;

// Seconds from a to b (b - a).
Seconds secondsBetween(Date a, Date b);
// date + seconds; non-finite or out-of-range seconds saturate to the ends of Date's range.
Date addSeconds(Date date, Seconds seconds);
// Whole seconds since 1970 UTC, truncated toward minus infinity.
Date truncatedToSeconds(Date date);

// "2026-12-18T09:30:00Z": ISO 8601 internet date-time in UTC, whole seconds (fraction dropped).
// Only the years 0000 to 9999 have that form; other dates give an empty text.
std::string formatISO8601(Date date);
// The same 20 characters without a heap allocation, or no value outside those years.
std::optional<std::array<char, 20>> formatISO8601Chars(Date date);
// Reads that form, with "Z" or a numeric offset ("+01:00"). Anything else, a fraction of a
// second included, gives no value; so does a date that the form cannot write back (an offset
// that moves it out of the years 0000 to 9999).
std::optional<Date> parseISO8601(std::string_view text);

// Convenience for tests and content: a UTC date from its fields.
Date makeUTCDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                 int second = 0);

} // namespace orvane
