find_package(Qt6 6.4 REQUIRED COMPONENTS LinguistTools)

orvane_add_app_test(orvane_content_tests
    ${CMAKE_CURRENT_SOURCE_DIR}/blocktext_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/builtinnames_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/mood_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/moodcueinfo_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/palette_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/steptext_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/timeformat_test.cpp
    ${CMAKE_CURRENT_SOURCE_DIR}/translations_test.cpp
)

# A small German catalogue of the tests' own, built next to the test binary.
set_source_files_properties(${ORVANE_TEST_DATA}/i18n/orvane_de.ts
    PROPERTIES OUTPUT_LOCATION ${CMAKE_CURRENT_BINARY_DIR}/test_i18n)
qt6_add_lrelease(orvane_content_tests TS_FILES ${ORVANE_TEST_DATA}/i18n/orvane_de.ts
    NO_GLOBAL_TARGET)
target_compile_definitions(orvane_content_tests PRIVATE
    ORVANE_TEST_I18N_DIR="${CMAKE_CURRENT_BINARY_DIR}/test_i18n"
    ORVANE_LUPDATE="$<TARGET_FILE:Qt6::lupdate>"
    ORVANE_APP_DIR="${PROJECT_SOURCE_DIR}/app"
    ORVANE_APP_TRANSLATION_SOURCES="${PROJECT_BINARY_DIR}/app/translation_sources.lst")
