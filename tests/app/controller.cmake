orvane_add_app_test(orvane_controller_tests
    ${CMAKE_CURRENT_LIST_DIR}/sessioncontroller_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/loglabels_test.cpp
)
