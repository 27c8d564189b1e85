orvane_add_app_test(orvane_platform_services_tests
    ${CMAKE_CURRENT_LIST_DIR}/idlemonitor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notifier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp
)
