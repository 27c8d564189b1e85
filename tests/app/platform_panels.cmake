# Break overlay, blocked-app notice, cue panel, movement timer and step media.


orvane_add_app_test(orvane_panels_verifier_test panels/timerverifier_test.cpp)

# Offscreen with two screens of different sizes, side by side.
function(orvane_add_two_screen_test name)
    add_executable(${name} ${ARGN})
    target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/tests ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
    target_link_libraries(${name} PRIVATE orvane_app orvane_test_main Qt6::Test GTest::gtest GTest::gmock orvane_warnings)
    gtest_discover_tests(${name} PROPERTIES LABELS app
        ENVIRONMENT "QT_QPA_PLATFORM=offscreen:configfile=${CMAKE_CURRENT_FUNCTION_LIST_DIR}/panels/two-screens.json;ORVANE_REDUCE_MOTION=1;XDG_STATE_HOME=${CMAKE_CURRENT_BINARY_DIR}/state"
        DISCOVERY_TIMEOUT 60 DISCOVERY_MODE PRE_TEST)
endfunction()

orvane_add_two_screen_test(orvane_panels_screens_test
    panels/overlay_test.cpp
    panels/notice_cue_test.cpp)

orvane_add_app_test(orvane_panels_media_test panels/media_test.cpp)
target_include_directories(orvane_panels_media_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})

orvane_add_desktop_test(orvane_panels_desktop_test panels/panels_desktop_test.cpp)
target_include_directories(orvane_panels_desktop_test PRIVATE ${CMAKE_CURRENT_LIST_DIR})
set_target_properties(orvane_panels_desktop_test PROPERTIES AUTOMOC ON)

orvane_add_desktop_test(orvane_compositor_desktop_test
    ${PROJECT_SOURCE_DIR}/tests/desktop/compositor_desktop_test.cpp)
