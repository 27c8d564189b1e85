orvane_add_app_test(orvane_theme_tests ${CMAKE_CURRENT_SOURCE_DIR}/theme_test.cpp)
