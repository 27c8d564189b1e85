list(APPEND ORVANE_APP_SOURCES
    controller/loglabels.cpp
    controller/sessioncontroller.h
    controller/sessioncontroller_blocked.cpp
    controller/sessioncontroller_content.cpp
    controller/sessioncontroller_events.cpp
    controller/sessioncontroller_library.cpp
    controller/sessioncontroller_selection.cpp
    controller/sessioncontroller_startup.cpp
    controller/sessioncontroller_stores.cpp
    screens/blockednotice.cpp
)
