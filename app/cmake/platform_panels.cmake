# Break overlay, blocked-app notice, cue panel, movement timer and step media.
list(APPEND ORVANE_APP_SOURCES
    platform/timers.cpp
    platform/timerverifier.cpp
    platform/panelfade.cpp
    platform/floatingpanel.cpp
    platform/overlaybreakpresenter.cpp
    platform/noticepanel.cpp
    platform/cuepanel.cpp
    platform/panelsfactory.cpp
    platform/x11/panelplatform_x11.cpp
    platform/null/panelplatform_null.cpp
    platform/null/shutdowninhibitor_null.cpp
    platform/dbus/shutdowninhibitor_dbus.cpp
    platform/media/medialibrary.cpp
    platform/media/loopingvideo.cpp
    platform/media/stepmediaview.cpp
    platform/media/restmediawindow.cpp
)
