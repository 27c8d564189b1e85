list(APPEND ORVANE_APP_SOURCES
    content/appids.cpp
    content/personapack.cpp
    content/starterlibrary.cpp
)
