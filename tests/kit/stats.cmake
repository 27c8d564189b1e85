list(APPEND ORVANE_KIT_TEST_SOURCES
    calendar_test.cpp
    stats_test.cpp
)
