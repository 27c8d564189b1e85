# The app guard's rules against a fake desktop, and the installed-app catalogue on real files.
orvane_add_app_test(orvane_guard_tests
    ${CMAKE_CURRENT_LIST_DIR}/platform/appguard_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/platform/installedapps_test.cpp
)

# On the real headless desktop: Xvfb, openbox and clients from x11-apps.
orvane_add_desktop_test(orvane_guard_desktop_tests
    ${PROJECT_SOURCE_DIR}/tests/desktop/appguard_x11_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/desktop/xdesk.cpp
)
target_include_directories(orvane_guard_desktop_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests/desktop)
