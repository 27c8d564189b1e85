# The one place that picks every adapter's backend, and the stand-in views the panels host.
list(APPEND ORVANE_APP_SOURCES
    platform/compositor.cpp
    platform/platformfactory.cpp
    screens/placeholders.cpp
)
