/*
 * Checks the three time texts: durations from whole minutes, and the clock and spoken countdowns
 * from fractional seconds. Each table mixes everyday values with the limits of the number type.
 */
#include "content/timeformat.h"
#include "contenttexts.h"

#include <cmath>
#include <cstdint>
#include <limits>

using namespace orvane::app;

using TimeFormat = EnglishTexts;

TEST_F(TimeFormat, DurationTextEdges) {
    struct Case {
        std::int64_t minutes;
        const char *text;
    };
    // Hours and minutes come from truncating division, so both parts keep the sign: -90 gives -1 h
    // and -30 min. A part that is zero is left out, unless both are.
    for (Case c :
         {Case{0, "0 min"}, Case{59, "59 min"}, Case{60, "1 h"}, Case{61, "1 h 1 min"},
          Case{90, "1 h 30 min"}, Case{119, "1 h 59 min"}, Case{120, "2 h"}, Case{-30, "-30 min"},
          Case{-90, "-1 h -30 min"}, Case{-60, "-1 h"}, Case{1500, "25 h"},
          Case{std::numeric_limits<std::int64_t>::min(), "-153722867280912930 h -8 min"},
          Case{std::numeric_limits<std::int64_t>::max(), "153722867280912930 h 7 min"}})
        EXPECT_EQ(durationText(c.minutes), QString::fromUtf8(c.text)) << c.minutes;
}

TEST_F(TimeFormat, ClockStringRoundsUp) {
    struct Case {
        double seconds;
        const char *text;
    };
    // Rounding up comes before the split into fields: 3599.4 becomes 3600 and so gains an hour
    // field. Infinity stops at the largest 64-bit count of seconds.
    for (Case c : {Case{0, "00:00"}, Case{0.2, "00:01"}, Case{59, "00:59"}, Case{59.01, "01:00"},
                   Case{754, "12:34"}, Case{3599, "59:59"}, Case{3599.4, "1:00:00"},
                   Case{3723, "1:02:03"}, Case{36000, "10:00:00"}, Case{360000, "100:00:00"},
                   // Outside what callers pass: sane texts, no undefined conversion.
                   Case{-5, "00:00"}, Case{std::nan(""), "00:00"}, Case{-INFINITY, "00:00"},
                   Case{INFINITY, "2562047788015215:30:07"}, Case{1e300, "2562047788015215:30:07"}})
        EXPECT_EQ(clockString(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}

TEST_F(TimeFormat, SpokenMinutesRoundsUpWithPluralForms) {
    struct Case {
        double seconds;
        const char *text;
    };
    // A started minute counts in full: 61 seconds read as 2 minutes. Negative and NaN input reads
    // as 0, and infinity stops at the largest int.
    for (Case c : {Case{0, "0 minutes left"}, Case{1, "1 minute left"}, Case{60, "1 minute left"},
                   Case{61, "2 minutes left"}, Case{300, "5 minutes left"},
                   Case{301, "6 minutes left"}, Case{std::nan(""), "0 minutes left"},
                   Case{-600, "0 minutes left"}, Case{INFINITY, "2147483647 minutes left"}})
        EXPECT_EQ(spokenMinutes(c.seconds), QString::fromUtf8(c.text)) << c.seconds;
}
