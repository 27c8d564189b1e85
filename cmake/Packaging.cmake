# `cpack -G DEB` in the build folder makes orvane_<version>_<arch>.deb. dpkg-shlibdeps finds
# the libraries the programs link; what the app loads at run time it cannot see is listed by
# hand: the GStreamer plugins that play its sounds and videos, the Qt platform plugin for X11
# and the fonts of its type styles.
set(CPACK_PACKAGE_NAME orvane)
set(CPACK_PACKAGE_VENDOR "Orvane")
set(CPACK_PACKAGE_CONTACT "Orvane developers <developers@orvane.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Keep to a plan of focused work and real breaks")
# Debian's tools show the long description as it stands: lines of at most 80 columns.
set(CPACK_PACKAGE_DESCRIPTION
    "Orvane helps one person keep to a plan of focused work and real breaks:\n\
blocks with a rule for which apps stay usable, ordered on timelines run\n\
from the tray; movement breaks cover the screen, idle time and sleep pause\n\
a block; statistics and a weekly report stay on the computer.")
set(CPACK_PACKAGE_HOMEPAGE_URL "https://orvane.org")
set(CPACK_RESOURCE_FILE_LICENSE ${PROJECT_SOURCE_DIR}/LICENSE)
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "Orvane developers <developers@orvane.org>")
set(CPACK_DEBIAN_PACKAGE_SECTION utils)
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "gstreamer1.0-plugins-base, gstreamer1.0-plugins-good, fonts-noto-core, fonts-noto-extra, fonts-noto-cjk")
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-image-formats-plugins, dbus-user-session")
set(CPACK_GENERATOR DEB)
include(CPack)
