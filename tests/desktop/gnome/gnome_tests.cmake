# The guard in a real headless GNOME Shell (tools/with-wayland.sh gnome), label `wayland`.
# Included by tests/app/CMakeLists.txt. Each session starts its own shell; a machine without
# gnome-shell or XWayland skips (77) with the reason.
set(gnome_tests ${PROJECT_SOURCE_DIR}/tests/desktop/gnome)

add_executable(orvane_wayland_probe ${gnome_tests}/waylandprobe.cpp)
target_link_libraries(orvane_wayland_probe PRIVATE Qt6::Widgets orvane_warnings)

add_executable(orvane_gnome_install_extension ${gnome_tests}/installextension.cpp)
target_link_libraries(orvane_gnome_install_extension PRIVATE orvane_platform orvane_warnings)

add_executable(orvane_gnome_guard_runner ${gnome_tests}/guardrunner.cpp)
target_link_libraries(orvane_gnome_guard_runner PRIVATE orvane_platform Qt6::DBus orvane_warnings)

add_executable(orvane_gnome_guard_tests
    ${gnome_tests}/appguard_gnome_test.cpp
    ${gnome_tests}/breakcovers_gnome_test.cpp
    ${gnome_tests}/idle_gnome_test.cpp
    ${gnome_tests}/shelleyes.cpp
    ${gnome_tests}/shelleyes.h)
target_include_directories(orvane_gnome_guard_tests PRIVATE ${PROJECT_SOURCE_DIR}/tests)
target_link_libraries(orvane_gnome_guard_tests PRIVATE orvane_setup orvane_test_main Qt6::Test
    Qt6::DBus GTest::gtest orvane_warnings)
target_compile_definitions(orvane_gnome_guard_tests PRIVATE
    ORVANE_WAYLAND_PROBE="$<TARGET_FILE:orvane_wayland_probe>"
    ORVANE_GNOME_GUARD_RUNNER="$<TARGET_FILE:orvane_gnome_guard_runner>")
add_dependencies(orvane_gnome_guard_tests orvane_wayland_probe orvane_gnome_install_extension
    orvane_gnome_guard_runner)

# With Orvane's extension installed before the shell started, as after the next login; and in
# a session without it, where the user installs it.
add_test(NAME orvane_gnome_guard_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tools/with-wayland.sh gnome
        $<TARGET_FILE:orvane_gnome_guard_tests> --gtest_filter=GnomeGuard.*:EachStrictness/GnomeCovers.*:GnomeIdle.*)
add_test(NAME orvane_gnome_install_tests
    COMMAND ${PROJECT_SOURCE_DIR}/tools/with-wayland.sh gnome
        $<TARGET_FILE:orvane_gnome_guard_tests> --gtest_filter=GnomeWithoutExtension.*)
set_tests_properties(orvane_gnome_guard_tests PROPERTIES ENVIRONMENT
    "ORVANE_GNOME_EXTENSION=${gnome_tests}/shelleyes;ORVANE_GNOME_INSTALL=$<TARGET_FILE:orvane_gnome_install_extension>;QT_QPA_PLATFORM=xcb")
set_tests_properties(orvane_gnome_install_tests PROPERTIES ENVIRONMENT
    "ORVANE_GNOME_EXTENSION=${gnome_tests}/shelleyes;QT_QPA_PLATFORM=xcb")
set_tests_properties(orvane_gnome_guard_tests orvane_gnome_install_tests PROPERTIES
    LABELS wayland SKIP_RETURN_CODE 77 TIMEOUT 300)
