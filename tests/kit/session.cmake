list(APPEND ORVANE_KIT_TEST_SOURCES
    sessioncodec_test.cpp
    sessionengine_test.cpp
    sessionevent_test.cpp
    sessionrun_test.cpp
    sessionstate_test.cpp
)
