/*
 * Pins the edge behaviour of three sets of value helpers: UUID text, UTC dates with their ISO 8601
 * form, and double-to-integer conversions and integer arithmetic that clamp instead of
 * overflowing. The tests share no state and can run in any order. Text is checked in both
 * directions, so what the writers produce must be what the parsers accept. The date arithmetic is
 * held to the same storable range that the text form can express.
 */
#include "orvane/util/date.h"
#include "orvane/util/numeric.h"
#include "orvane/util/uuid.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace orvane;

TEST(Uuid, ParsesEitherCaseAndWritesUpperCase) {
    auto lower = Uuid::parse("0a1b2c3d-4e5f-4a6b-8c7d-9e0f1a2b3c4d");
    auto upper = Uuid::parse("0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
    ASSERT_TRUE(lower && upper);
    EXPECT_EQ(*lower, *upper);
    EXPECT_EQ(lower->toString(), "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D");
}

TEST(Uuid, RejectsMalformedText) {
    // Each entry breaks one rule: empty, no hyphens, one digit short, one character too many, a
    // non-hex letter, and an underscore where a hyphen belongs.
    for (const char *bad :
         {"", "0A1B2C3D4E5F4A6B8C7D9E0F1A2B3C4D", "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4",
          "0A1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4DX", "GA1B2C3D-4E5F-4A6B-8C7D-9E0F1A2B3C4D",
          "0A1B2C3D_4E5F-4A6B-8C7D-9E0F1A2B3C4D"})
        EXPECT_FALSE(Uuid::parse(bad)) << bad;
}

TEST(Uuid, RandomIsVersion4AndDistinct) {
    auto a = Uuid::random(), b = Uuid::random();
    EXPECT_NE(a, b);
    // Index 14 is the first digit of the third group (8 digits, hyphen, 4 digits, hyphen), where a
    // UUID carries its version.
    EXPECT_EQ(a.toString()[14], '4');
    EXPECT_TRUE(Uuid::parse(a.toString()));
}

TEST(Date, FormatsWholeSecondsInUTC) {
    // One microsecond short of the next second, so rounding instead of dropping the fraction would
    // print :06.
    auto d = makeUTCDate(2026, 12, 18, 9, 30, 5) + std::chrono::microseconds(999999);
    EXPECT_EQ(formatISO8601(d), "2026-12-18T09:30:05Z");
    // Before 1970 the fraction is dropped toward the earlier second.
    auto old = makeUTCDate(1969, 12, 31, 23, 59, 59) + std::chrono::microseconds(500000);
    EXPECT_EQ(formatISO8601(old), "1969-12-31T23:59:59Z");
}

TEST(Date, ParsesInternetDateTimeOnly) {
    EXPECT_EQ(parseISO8601("2026-12-18T09:30:05Z"), makeUTCDate(2026, 12, 18, 9, 30, 5));
    EXPECT_EQ(parseISO8601("0000-01-01T00:00:00Z"), firstStorableDate);
    EXPECT_EQ(parseISO8601("9999-12-31T23:59:59Z"), lastStorableDate);
    // Only the form the writer writes reads: an offset, even +00:00, is another form.
    for (const char *bad :
         {"", "2026-12-18", "2026-12-18 09:30:05Z", "2026-12-18T09:30:05",
          "2026-12-18T09:30:05.250Z", "2026-02-30T09:30:05Z", "2026-12-18T24:00:00Z",
          "2026-12-18T10:30:05+01:00", "2026-12-18T09:30:05+00:00", "2026-12-18T09:30:05-00:00",
          "2026-12-18T09:30:05+0100", "2026-12-18t09:30:05z", "2026-12-18T09:30:05ZZ",
          "２０26-12-18T09:30:05Z"})
        EXPECT_FALSE(parseISO8601(bad)) << bad;
}

TEST(Date, AddSecondsIsExactToTheMicrosecond) {
    const Date d = makeUTCDate(2026, 1, 1);
    struct Case {
        Seconds seconds;
        std::int64_t microseconds;
    } cases[] = {{1.5, 1'500'000}, {1.001, 1'001'000}, {-1.001, -1'001'000},      {0.000001, 1},
                 {0.0000004, 0},   {0.0000006, 1},     {86400.1, 86'400'100'000}, {1e-300, 0}};
    // Values go to the nearest microsecond: 0.4 µs becomes 0 and 0.6 µs becomes 1. Since 1.001 has
    // no exact binary form, plain truncation could lose a microsecond.
    for (const Case &c : cases)
        EXPECT_EQ(addSeconds(d, c.seconds), d + std::chrono::microseconds(c.microseconds))
            << c.seconds;
    // A pause of 1.001 s taken from two dates comes back exactly.
    const Date a = d + std::chrono::microseconds(58'999'000);
    const Date b = d + std::chrono::minutes(1);
    EXPECT_EQ(addSeconds(a, secondsBetween(a, b)), b);
}

// Every computed date stays where the stored form can write it, so no save fails on it.
TEST(Date, AddSecondsStaysWithinTheStorableYears) {
    const Date d = makeUTCDate(2026, 1, 1);
    EXPECT_EQ(addSeconds(d, std::nan("")), d);
    // 4e12 * 60 is 2.4e14 seconds, which fits 64 bits as seconds but not as microseconds (2.4e20),
    // so the limit must apply before the conversion.
    for (Seconds far : {double(INFINITY), 1e300, 4e12 * 60, 9223372036854775807.0})
        EXPECT_EQ(addSeconds(d, far), lastStorableDate) << far;
    for (Seconds far : {-double(INFINITY), -1e300, -4e12 * 60})
        EXPECT_EQ(addSeconds(d, far), firstStorableDate) << far;
    // The start may itself lie outside the range; the result is still clamped, even when NaN adds
    // nothing.
    EXPECT_EQ(addSeconds(Date::max(), -1), lastStorableDate);
    EXPECT_EQ(addSeconds(Date::max(), std::nan("")), lastStorableDate);
    EXPECT_EQ(addSeconds(Date::min(), 1), firstStorableDate);
    EXPECT_EQ(addSeconds(lastStorableDate, 1), lastStorableDate);
    EXPECT_EQ(formatISO8601(addSeconds(d, 1e300)), "9999-12-31T23:59:59Z");
    EXPECT_EQ(formatISO8601(addSeconds(d, -1e300)), "0000-01-01T00:00:00Z");
}

TEST(Numeric, SaturatingConversions) {
    struct Case {
        double in;
        std::int64_t out;
    } cases[] = {{60.9, 60},
                 {-60.9, -60},
                 {std::nan(""), 0},
                 {1e300, INT64_MAX},
                 {-1e300, INT64_MIN},
                 {INFINITY, INT64_MAX},
                 {9223372036854775807.0, INT64_MAX}};
    // The plain cast cuts toward zero, hence -60 for -60.9. The last literal rounds to 2^63 as a
    // double, one past INT64_MAX, where an unchecked cast is undefined.
    for (auto c : cases)
        EXPECT_EQ(saturatingCast(c.in), c.out) << c.in;
    EXPECT_EQ(saturatingFloor(-0.5), -1);
    // A tie goes up to 3, not to the even neighbour 2.
    EXPECT_EQ(saturatingRound(2.5), 3);
    EXPECT_EQ(saturatingCeil(59.01), 60);
    EXPECT_EQ(saturatingCeil(-0.5), 0);
    EXPECT_EQ(saturatingCeil(INFINITY), INT64_MAX);
    EXPECT_EQ(clampedNarrow<int>(INT64_MAX), std::numeric_limits<int>::max());
    EXPECT_EQ(clampedNarrow<int>(std::size_t{3}), 3);
    EXPECT_EQ(saturatingCast<int>(1e12), std::numeric_limits<int>::max());
    EXPECT_EQ(saturatingAdd(INT64_MAX, 1), INT64_MAX);
    EXPECT_EQ(saturatingMul(INT64_MAX / 2, 60), INT64_MAX);
    // The sign of the true product picks the limit.
    EXPECT_EQ(saturatingMul(INT64_MIN / 2, 60), INT64_MIN);
    // NaN fails every ordered comparison, so a bare min/max clamp could let it through.
    EXPECT_EQ(clampUnit(std::nan("")), 0.0);
    EXPECT_EQ(clampUnit(1.5), 1.0);
    EXPECT_EQ(clampUnit(-0.1), 0.0);
}
