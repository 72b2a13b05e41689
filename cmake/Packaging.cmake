# Desktop integration (desktop entry, icons, AppStream metainfo) and the
# Debian package. The program itself and its product database are installed
# by src/ and data/.

# LNC_APP_ID (the top CMakeLists.txt) names the desktop entry, the icons and
# the metainfo.
set(LNC_PACKAGING_DIR ${PROJECT_SOURCE_DIR}/packaging)
set(LNC_ICON_SOURCE ${PROJECT_SOURCE_DIR}/resources/app_icon.svg)
# The sizes desktops ask the hicolor theme for most.
set(LNC_ICON_SIZES 16 32 48 64 128 256)

# --- Icons: the PNG sizes are drawn from the SVG at build time -------------

# lnc-render-svg is built by src/CMakeLists.txt, which also uses it.
set(LNC_ICON_DIR ${CMAKE_BINARY_DIR}/packaging/icons)
set(LNC_ICON_PNGS)
foreach(size ${LNC_ICON_SIZES})
  set(png ${LNC_ICON_DIR}/${size}.png)
  list(APPEND LNC_ICON_PNGS ${png})
  add_custom_command(
    OUTPUT ${png}
    COMMAND lnc-render-svg ${LNC_ICON_SOURCE} ${png} ${size} ${size}
    DEPENDS lnc-render-svg ${LNC_ICON_SOURCE}
    COMMENT "Drawing the application icon at ${size} x ${size}"
    VERBATIM)
endforeach()
add_custom_target(lnc_icons ALL DEPENDS ${LNC_ICON_PNGS})

set(LNC_HICOLOR_DIR ${CMAKE_INSTALL_DATADIR}/icons/hicolor)
install(FILES ${LNC_ICON_SOURCE} DESTINATION ${LNC_HICOLOR_DIR}/scalable/apps RENAME ${LNC_APP_ID}.svg)
foreach(size ${LNC_ICON_SIZES})
  install(FILES ${LNC_ICON_DIR}/${size}.png DESTINATION ${LNC_HICOLOR_DIR}/${size}x${size}/apps
          RENAME ${LNC_APP_ID}.png)
endforeach()

# --- Desktop entry and metainfo ---------------------------------------------

install(FILES ${LNC_PACKAGING_DIR}/${LNC_APP_ID}.desktop DESTINATION ${CMAKE_INSTALL_DATADIR}/applications)
# The project files' media type, so that file managers know them and open
# them with the program (the desktop entry's MimeType).
install(FILES ${LNC_PACKAGING_DIR}/${LNC_APP_ID}.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/mime/packages)
configure_file(${LNC_PACKAGING_DIR}/${LNC_APP_ID}.metainfo.xml.in
               ${CMAKE_BINARY_DIR}/packaging/${LNC_APP_ID}.metainfo.xml @ONLY)
install(FILES ${CMAKE_BINARY_DIR}/packaging/${LNC_APP_ID}.metainfo.xml DESTINATION ${CMAKE_INSTALL_DATADIR}/metainfo)

# --- Copyright, changelog and manual page ------------------------------------

# The copyright file (machine-readable) covers the program and the typeface
# it carries inside itself; it is installed with every install, not only the
# .deb. The changelog and the manual page are installed compressed, as
# Debian's tools expect them (gzip -9n: no name or time stamp inside).
set(LNC_DOC_DIR ${CMAKE_INSTALL_DATADIR}/doc/${LNC_PROGRAM_NAME})
set(LNC_PACKAGING_BUILD_DIR ${CMAKE_BINARY_DIR}/packaging)
set(LNC_GZIPPED)
foreach(file changelog ${LNC_PROGRAM_NAME}.1)
  set(gz ${LNC_PACKAGING_BUILD_DIR}/${file}.gz)
  add_custom_command(
    OUTPUT ${gz}
    COMMAND ${CMAKE_COMMAND} -E copy ${LNC_PACKAGING_DIR}/${file} ${LNC_PACKAGING_BUILD_DIR}/${file}
    COMMAND gzip -9nf ${LNC_PACKAGING_BUILD_DIR}/${file}
    DEPENDS ${LNC_PACKAGING_DIR}/${file}
    COMMENT "Compressing ${file}"
    VERBATIM)
  list(APPEND LNC_GZIPPED ${gz})
endforeach()
add_custom_target(lnc_package_docs ALL DEPENDS ${LNC_GZIPPED})
install(FILES ${LNC_PACKAGING_DIR}/copyright ${LNC_PACKAGING_BUILD_DIR}/changelog.gz DESTINATION ${LNC_DOC_DIR})
install(FILES ${LNC_PACKAGING_BUILD_DIR}/${LNC_PROGRAM_NAME}.1.gz DESTINATION ${CMAKE_INSTALL_MANDIR}/man1)

# --- Debian package (cpack -G DEB in the build folder) ----------------------

set(CPACK_GENERATOR "DEB")
set(CPACK_PACKAGE_NAME "${LNC_PROGRAM_NAME}")
set(CPACK_PACKAGE_VERSION "${PROJECT_VERSION}")
set(CPACK_PACKAGE_VENDOR "Kelvanor")
set(CPACK_PACKAGE_CONTACT "Kelvanor NV <packages@example.org>")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Liquid nitrogen calculator for freezing food")
set(CPACK_PACKAGE_DESCRIPTION
    "Sizes the freezing of food with liquid nitrogen: from the product, its\n"
    "ingredients, shape and temperatures, the production regime and the\n"
    "nitrogen installation it computes the residence time and the freezer,\n"
    "the nitrogen consumption, and the pressure drop and heat leak of the\n"
    "supply pipe, and prints them as a report. Ingredients can be picked\n"
    "from the product database that comes with the program.")
string(JOIN "" CPACK_PACKAGE_DESCRIPTION ${CPACK_PACKAGE_DESCRIPTION})
set(CPACK_PACKAGING_INSTALL_PREFIX "/usr")
set(CPACK_STRIP_FILES ON)
set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${CPACK_PACKAGE_CONTACT}")
set(CPACK_DEBIAN_PACKAGE_SECTION "science")
set(CPACK_DEBIAN_PACKAGE_HOMEPAGE "https://example.org/nitrogen-calculator")
# The Qt libraries the program links, found by dpkg-shlibdeps; the xcb
# platform plugin and the SVG plugins come with libqt6gui6 and libqt6svg6.
set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)
# The program carries its typeface inside itself (fonts-wine is needed to
# build it, not to run it); printing goes through CUPS.
set(CPACK_DEBIAN_PACKAGE_SUGGESTS "cups")
# Native windows in a Wayland session (without it, Qt falls back to XWayland).
set(CPACK_DEBIAN_PACKAGE_RECOMMENDS "qt6-wayland")
set(CPACK_SOURCE_GENERATOR "TGZ")
set(CPACK_SOURCE_IGNORE_FILES "/\\\\.git/" "/build[^/]*/")
include(CPack)

# --- Tests --------------------------------------------------------------------

if(BUILD_TESTING)
  # The installed tree: every file where it belongs, icons of the right
  # sizes, the desktop entry and the metainfo valid and consistent.
  add_test(NAME packaging_install_layout
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/install_layout.sh ${CMAKE_BINARY_DIR} ${LNC_APP_ID}
                   ${LNC_PROGRAM_NAME} ${LNC_DATA_SUBDIR})
  # The .deb, unpacked into a temporary root, run as a user would run it.
  add_test(NAME packaging_deb
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/deb_package.sh ${CMAKE_BINARY_DIR} ${LNC_APP_ID}
                   ${LNC_PROGRAM_NAME} ${LNC_DATA_SUBDIR})
  set_tests_properties(packaging_install_layout packaging_deb PROPERTIES TIMEOUT 120 LABELS packaging)
  # The README's ./run.sh in a clean clone, on a display with a window
  # manager, up to the categories of the shipped database in the add-product
  # dialog. It builds the program from nothing (minutes), so it runs only with
  # LNC_FRESH_CLONE_TEST=1 in the environment (test.sh sets it) and is
  # reported as skipped otherwise. The screen it ends on is kept.
  add_test(NAME packaging_fresh_clone_run
           COMMAND bash ${PROJECT_SOURCE_DIR}/tests/packaging/fresh_clone_run.sh ${PROJECT_SOURCE_DIR}
                   ${CMAKE_BINARY_DIR}/fresh-clone-add-product.png)
  set_tests_properties(packaging_fresh_clone_run PROPERTIES TIMEOUT 2400 SKIP_RETURN_CODE 77 LABELS packaging)
  # Both install the whole build; run them one at a time.
  set_tests_properties(packaging_deb PROPERTIES RESOURCE_LOCK lnc_packaging)
  set_tests_properties(packaging_install_layout PROPERTIES RESOURCE_LOCK lnc_packaging)
endif()
