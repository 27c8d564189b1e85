list(APPEND ORVANE_APP_SOURCES
    theme/theme.cpp
    theme/theme.h
)
