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

// The first and last instants the stored form can write (0000-01-01T00:00:00Z and
// 9999-12-31T23:59:59Z). Every date the kit computes stays between them, so a state or log
// entry built from a step of billions of minutes can still be saved.
inline constexpr Date firstStorableDate{
    std::chrono::sys_days{std::chrono::year{0} / std::chrono::January / 1}};
inline constexpr Date lastStorableDate{
    std::chrono::sys_days{std::chrono::year{9999} / std::chrono::December / 31} +
    std::chrono::hours{23} + std::chrono::minutes{59} + std::chrono::seconds{59}};
// The date moved into that range.
Date clampedToStorable(Date date);

// Seconds from a to b (b - a).
Seconds secondsBetween(Date a, Date b);
// date + seconds, to the nearest microsecond (1.001 s is 1001000 us, not the 1000999 that
// truncating its binary value gives). The sum, and a NaN shift's unchanged date, are clamped to
// the storable range.
Date addSeconds(Date date, Seconds seconds);
// Whole seconds since 1970 UTC, truncated toward minus infinity.
Date truncatedToSeconds(Date date);

// "2026-12-18T09:30:00Z": ISO 8601 internet date-time in UTC, whole seconds (fraction dropped).
// Only the years 0000 to 9999 have that form; other dates give an empty text.
std::string formatISO8601(Date date);
// The same 20 characters without a heap allocation, or no value outside those years.
std::optional<std::array<char, 20>> formatISO8601Chars(Date date);
// Reads exactly that form: an upper-case "T" and "Z" and whole seconds. Anything else (a
// numeric offset, a fraction of a second, lower-case letters) gives no value, so only what the
// writer writes reads back.
std::optional<Date> parseISO8601(std::string_view text);

// Convenience for tests and content: a UTC date from its fields.
Date makeUTCDate(int year, unsigned month, unsigned day, int hour = 0, int minute = 0,
                 int second = 0);

} // namespace orvane
