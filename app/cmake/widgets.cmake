# Shared drawing helpers (theme/) and the design system's widgets (widgets/).

# The Material Icons font (Debian: fonts-material-design-icons-iconfont) is embedded at build
# time, so the symbols draw the same wherever the app runs.
find_file(ORVANE_MATERIAL_ICONS_FONT MaterialIcons-Regular.ttf
    PATHS /usr/share/fonts/truetype/material-design-icons-iconfont
    NO_DEFAULT_PATH REQUIRED)
configure_file(${CMAKE_CURRENT_SOURCE_DIR}/resources/iconfont.qrc.in
    ${CMAKE_CURRENT_BINARY_DIR}/iconfont.qrc @ONLY)

list(APPEND ORVANE_APP_SOURCES
    platform/desktopmotion.cpp
    platform/null/compositor_null.cpp
    platform/x11/compositor_x11.cpp
    theme/angles.cpp
    theme/animatedvalue.cpp
    theme/digitcells.cpp
    theme/digitroll.cpp
    theme/frameclock.cpp
    theme/motion.cpp
    theme/shadow.cpp
    theme/shapes.cpp
    theme/style.cpp
    theme/symbols.cpp
    theme/typography.cpp
    widgets/appearancepicker.cpp
    widgets/cardbutton.cpp
    widgets/chips.cpp
    widgets/flowrow.cpp
    widgets/icondisc.cpp
    widgets/mascotimages.cpp
    widgets/mascotmodel.cpp
    widgets/mascotviews.cpp
    widgets/mediapicker.cpp
    widgets/overlayscrollbar.cpp
    widgets/ovbutton.cpp
    widgets/pointerfeedback.cpp
    widgets/routinetimeline.cpp
    widgets/segmentbar.cpp
    widgets/siblingunderlay.cpp
    widgets/statedial.cpp
    widgets/statedialmodel.cpp
    widgets/statcard.cpp
    widgets/statuschip.cpp
    widgets/surfaces.cpp
    widgets/timelinelayout.cpp
    widgets/widgetresources.cpp
)
list(APPEND ORVANE_APP_RESOURCES
    resources/widgets.qrc
    ${CMAKE_CURRENT_BINARY_DIR}/iconfont.qrc
)
