orvane_add_app_test(orvane_library_content_tests
    ${CMAKE_CURRENT_LIST_DIR}/personapack_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/starterlibrary_test.cpp
)
