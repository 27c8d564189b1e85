orvane_add_desktop_test(orvane_session_desktop_tests
    ${PROJECT_SOURCE_DIR}/tests/desktop/session_desktop_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/desktop/xdesk.cpp
)
