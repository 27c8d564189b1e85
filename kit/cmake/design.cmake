list(APPEND ORVANE_KIT_SOURCES
    src/design/color.cpp
)
