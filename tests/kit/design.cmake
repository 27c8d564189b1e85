list(APPEND ORVANE_KIT_TEST_SOURCES
    design_test.cpp
)
