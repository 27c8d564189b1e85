# Statistics: calendar days and weeks on the system's zone data, and the summaries.
find_package(date REQUIRED)
find_package(ICU REQUIRED COMPONENTS uc)

list(APPEND ORVANE_KIT_SOURCES
    src/stats/attempts.cpp
    src/stats/blocktotal.cpp
    src/stats/calendar.cpp
    src/stats/daysummary.cpp
)
list(APPEND ORVANE_KIT_LIBS date::date-tz ICU::uc)
