orvane_add_app_test(orvane_log_tests
    ${CMAKE_CURRENT_LIST_DIR}/applog_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/launchlog_test.cpp
)
