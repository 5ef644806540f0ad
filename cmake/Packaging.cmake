# What a person gets without building: `cpack` in a built tree writes the tree's
# packages. A Windows tree gives glimmerbox-VERSION-win64.zip (or -win32.zip) with both
# programs, Studio, glimmerpack.exe and the texts; the native tree gives
# glimmerbox-VERSION-linux-x86_64.tar.gz and a .deb of glimmerpack with its manual page
# and the 64-bit bare images it composes from. scripts/dist.sh builds the release trees
# and runs it.
set(CPACK_PACKAGE_NAME glimmerbox)
set(CPACK_PACKAGE_VENDOR "${GLIMMER_COMPANY_NAME}")
set(CPACK_PACKAGE_DESCRIPTION_SUMMARY "Picture screen savers for Windows, and the tool that composes them")
set(CPACK_PACKAGE_HOMEPAGE_URL "${GLIMMER_WEBSITE_URL}")
set(CPACK_STRIP_FILES ON)
set(CPACK_PRE_BUILD_SCRIPTS ${CMAKE_CURRENT_LIST_DIR}/SignWindowsPrograms.cmake)
# Packing builds nothing: scripts/dist.sh builds what the packages hold, and packing a
# test tree must not build its tests.
set(CMAKE_SKIP_INSTALL_ALL_DEPENDENCY ON)

if(WIN32)
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(CPACK_PACKAGE_FILE_NAME glimmerbox-${PROJECT_VERSION}-win64)
  else()
    set(CPACK_PACKAGE_FILE_NAME glimmerbox-${PROJECT_VERSION}-win32)
  endif()
  set(CPACK_GENERATOR ZIP)
  # Explorer's "Extract all" makes the folder itself.
  set(CPACK_INCLUDE_TOPLEVEL_DIRECTORY OFF)
  install(TARGETS saver setup studio glimmerpack RUNTIME DESTINATION .)
  install(FILES docs/glimmerpack.md DESTINATION . RENAME glimmerpack-manual.txt)
  install(FILES docs/first-saver.md DESTINATION . RENAME first-saver.txt)
else()
  set(CPACK_PACKAGE_FILE_NAME glimmerbox-${PROJECT_VERSION}-linux-${CMAKE_SYSTEM_PROCESSOR})
  set(CPACK_GENERATOR "TGZ;DEB")
  set(CPACK_DEBIAN_FILE_NAME DEB-DEFAULT)
  set(CPACK_DEBIAN_PACKAGE_SECTION graphics)
  set(CPACK_DEBIAN_PACKAGE_MAINTAINER "${GLIMMER_COMPANY_NAME}")
  set(CPACK_DEBIAN_PACKAGE_SHLIBDEPS ON)

  # The bare images that glimmerpack composes from come from the 64-bit Windows tree
  # beside this one; glimmerpack finds them relative to itself (GLIMMERPACK_IMAGE_DIR).
  set(GLIMMER_WINDOWS_BIN ${CMAKE_BINARY_DIR}/../win64/bin CACHE PATH
      "Folder of the 64-bit saver.exe and setup.exe that the native packages carry")
  install(TARGETS glimmerpack RUNTIME DESTINATION bin)
  install(FILES ${GLIMMER_WINDOWS_BIN}/saver.exe ${GLIMMER_WINDOWS_BIN}/setup.exe
          DESTINATION share/glimmerbox)
  install(FILES docs/first-saver.md DESTINATION share/doc/glimmerbox)

  # The manual page, made from the manual.
  set(_man ${CMAKE_BINARY_DIR}/man/glimmerpack.1)
  add_custom_command(
    OUTPUT ${_man}.gz
    COMMAND ${CMAKE_COMMAND} -E make_directory ${CMAKE_BINARY_DIR}/man
    COMMAND ${PROJECT_SOURCE_DIR}/scripts/man-page.sh ${PROJECT_VERSION}
            ${PROJECT_SOURCE_DIR}/docs/glimmerpack.md ${_man}
    COMMAND gzip -9nf ${_man}
    DEPENDS ${PROJECT_SOURCE_DIR}/docs/glimmerpack.md ${PROJECT_SOURCE_DIR}/scripts/man-page.sh
    COMMENT "Writing the glimmerpack manual page")
  add_custom_target(man-page ALL DEPENDS ${_man}.gz)
  install(FILES ${_man}.gz DESTINATION share/man/man1)
endif()
include(CPack)
