# Idle monitor, sounds and notifications, with their desktop backends and null twins.
list(APPEND ORVANE_APP_SOURCES
    platform/idlemonitor.cpp
    platform/idletimesource.cpp
    platform/notifier.cpp
    platform/servicesfactory.cpp
    platform/dbus/idletimesource_dbus.cpp
    platform/dbus/logindwatcher_dbus.cpp
    platform/dbus/notificationsink_dbus.cpp
    platform/dbus/screensaverwatcher_dbus.cpp
    platform/sound/sound.cpp
    platform/sound/soundoutput_qt.cpp
    platform/sound/soundplayer.cpp
    platform/sound/startsound.cpp
    platform/x11/idletimesource_x11.cpp
)
list(APPEND ORVANE_APP_RESOURCES resources/sounds/sounds.qrc)
