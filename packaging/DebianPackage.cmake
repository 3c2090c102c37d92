# The Debian package "quintaro", built by CPack's DEB generator from the install rules:
#   cpack -G DEB          (in the build directory; gives quintaro_<version>_<arch>.deb)
set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME quintaro)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_VENDOR "the Quintaro developers")
set(CPACK_PACKAGE_CONTACT "the Quintaro developers")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Jacks-or-Better video poker for play money")
set(CPACK_PACKAGE_DESCRIPTION [[
Quintaro is a Jacks-or-Better video-poker game for the desktop. You start
with $100 of play money, stake $1, $2, $5 or $10 a hand, hold and draw, and
are paid by the pay table from 2 : 1 for a pair of jacks or better up to
500 : 1 for a royal flush. Every win may be gambled in a double-up against
the dealer's card.

qntaro-sim plays the game's engine on the console.]])
set(CPACK_PACKAGING_INSTALL_PREFIX /usr)
set(CPACK_STRIP_FILES ON)

set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "the Quintaro developers")
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
# The Qt libraries the programs link come from dpkg-shlibdeps. Qt loads its platform plugins,
# without which no window opens, at run time, so those packages are named here: X11's, and
# Wayland's for the Wayland sessions that GNOME and KDE start by default; and the font
# that the window's layout is measured with (a wider fallback font would cut the pay
# table's rows off); and Qt's own translations, for the standard buttons of the boxes
# in German and French.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
set(CPACK_DEBIAN_PACKAGE_DEPENDS
    "qt6-qpa-plugins, qt6-wayland, fonts-liberation2, qt6-translations-l10n")

include(CPack)
