# The app guard: hiding other apps during a focus block, and the installed-app catalogue.
list(APPEND ORVANE_APP_SOURCES
    platform/appguard.cpp
    platform/guardfactory.cpp
    platform/workspace.cpp
    platform/apps/appidentity.cpp
    platform/apps/desktopentry.cpp
    platform/apps/installedapps.cpp
    platform/null/nullworkspace.cpp
    platform/x11/x11workspace.cpp)
