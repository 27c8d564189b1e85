list(APPEND ORVANE_KIT_SOURCES
    src/session/describe.cpp
    src/session/phase.cpp
    src/session/relaunch.cpp
    src/session/session_codecs.cpp
    src/session/sessionconfig.cpp
    src/session/sessionengine.cpp
    src/session/sessionstate.cpp
)
