# SPDX-License-Identifier: GPL-3.0-or-later
# `make package`: a Debian package of the installed game, built by CPack.
# The changelog and the copyright name the developer as the About panel and the metainfo do.
set(doc_build_dir ${CMAKE_BINARY_DIR}/packaging)
configure_file(${CMAKE_CURRENT_LIST_DIR}/changelog.in ${doc_build_dir}/changelog @ONLY)
configure_file(${CMAKE_CURRENT_LIST_DIR}/copyright.in ${doc_build_dir}/copyright @ONLY)
add_custom_command(
  OUTPUT ${doc_build_dir}/changelog.gz
  COMMAND gzip -9 -n -c ${doc_build_dir}/changelog > ${doc_build_dir}/changelog.gz
  DEPENDS ${doc_build_dir}/changelog
  COMMENT "Compressing the changelog")
add_custom_target(package_docs ALL DEPENDS ${doc_build_dir}/changelog.gz)
install(FILES ${doc_build_dir}/copyright ${doc_build_dir}/changelog.gz
  DESTINATION ${CMAKE_INSTALL_DOCDIR})
# A system install (the package) carries the notes lintian may still make, with their reasons.
if(CMAKE_INSTALL_PREFIX STREQUAL "/usr")
  install(FILES ${CMAKE_CURRENT_LIST_DIR}/lintian-overrides
    DESTINATION ${CMAKE_INSTALL_DATADIR}/lintian/overrides RENAME rondelo)
endif()

set(CPACK_GENERATOR DEB)
set(CPACK_PACKAGE_NAME rondelo)
set(CPACK_PACKAGE_VERSION ${PROJECT_VERSION})
set(CPACK_PACKAGE_CONTACT "${RONDELO_DEVELOPER} <${RONDELO_CONTACT_MAIL}>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "game of coloured balls on a 9 x 9 board")
string(JOIN "\n" CPACK_PACKAGE_DESCRIPTION
  "Press a ball, then a free cell: the ball rolls there along a free path."
  "Five or more balls of one colour in a row, column or diagonal are removed"
  "and scored; a move that removes nothing brings three new balls. The game"
  "ends when the board is full. Plays with 5, 7 or 9 colours, keeps the ten"
  "best scores and saved games per user, in twelve languages.")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_SECTION games)
set(CPACK_DEBIAN_PACKAGE_PRIORITY optional)
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE ${RONDELO_HOMEPAGE})
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The labels are laid out with Arial's metrics, which Liberation Sans shares.
set(CPACK_DEBIAN_PACKAGE_DEPENDS fonts-liberation)
# Without the Wayland plugin Qt falls back to XWayland on a Wayland desktop.
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "xdg-utils, qt6-wayland")
include(CPack)
