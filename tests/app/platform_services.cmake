orvane_add_app_test(orvane_platform_services_tests
    ${CMAKE_CURRENT_LIST_DIR}/idlemonitor_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/notifier_test.cpp
    ${CMAKE_CURRENT_LIST_DIR}/sounds_test.cpp
)

# Its own program: the audio system is set up once per process and must find no sound server.
orvane_add_app_test(orvane_sound_nodevice_tests
    ${CMAKE_CURRENT_LIST_DIR}/sound_nodevice_test.cpp
)

orvane_add_desktop_test(orvane_platform_services_desktop_tests
    ${PROJECT_SOURCE_DIR}/tests/desktop/idle_desktop_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/desktop/notifier_desktop_test.cpp
    ${PROJECT_SOURCE_DIR}/tests/desktop/sound_desktop_test.cpp
)
