# The app guard's rules against a fake desktop, and the installed-app catalogue on real files.
orvane_add_app_test(orvane_guard_tests
    ${CMAKE_CURRENT_LIST_DIR}/platform/appguard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/installedapps_test.cpp
)
