# One catalogue per language of the language menu; the .qm files are embedded under :/i18n.
# `ninja update_translations` merges new source texts into the .ts files (scripts/translations
# also completes the English one); a test fails while a source text is missing from English.
set(ORVANE_LANGUAGES en uz ru zh_Hans ja ko de fr es pt_BR tr)

set(ORVANE_TS_FILES)
foreach(lang IN LISTS ORVANE_LANGUAGES)
    list(APPEND ORVANE_TS_FILES ${CMAKE_CURRENT_SOURCE_DIR}/translations/orvane_${lang}.ts)
endforeach()

set(orvane_tr_sources)
foreach(src IN LISTS ORVANE_APP_SOURCES)
    if(IS_ABSOLUTE "${src}")
        list(APPEND orvane_tr_sources "${src}")
    else()
        list(APPEND orvane_tr_sources "${CMAKE_CURRENT_SOURCE_DIR}/${src}")
    endif()
endforeach()

# No source locations in the catalogues: line numbers would change with every edit.
qt_add_translations(orvane_app
    TS_FILES ${ORVANE_TS_FILES}
    SOURCES ${orvane_tr_sources}
    INCLUDE_DIRECTORIES ${CMAKE_CURRENT_SOURCE_DIR}
    RESOURCE_PREFIX /i18n
    LUPDATE_OPTIONS -locations none)

# The same source list for the test that checks the English catalogue.
list(JOIN orvane_tr_sources "\n" orvane_tr_lines)
file(CONFIGURE OUTPUT ${CMAKE_CURRENT_BINARY_DIR}/translation_sources.lst
    CONTENT "${orvane_tr_lines}\n")
