# The project version, set once by project() in the top CMakeLists.txt, reaches the
# programs' version resources, glimmerpack --version and the release packages through
# one generated header: link `glimmer_version`.
set(GLIMMER_COMPANY_NAME "The Glimmerbox developers")
set(GLIMMER_COPYRIGHT "Copyright (C) 2026 The Glimmerbox developers")
set(GLIMMER_VERSION_HEADER ${CMAKE_BINARY_DIR}/generated/glimmer_version.h)
configure_file(${CMAKE_CURRENT_LIST_DIR}/version.h.in ${GLIMMER_VERSION_HEADER} @ONLY)
add_library(glimmer_version INTERFACE)
target_include_directories(glimmer_version INTERFACE ${CMAKE_BINARY_DIR}/generated)

# A program's resource script (icon, version resource): the resource compiler's includes
# are not tracked by the build, so the script names what it reads.
function(glimmer_program_resources target rc)
  target_link_libraries(${target} PRIVATE glimmer_version)
  set_source_files_properties(${rc} PROPERTIES OBJECT_DEPENDS
    "${PROJECT_SOURCE_DIR}/resources/version_info.rc;${GLIMMER_VERSION_HEADER};${PROJECT_SOURCE_DIR}/resources/glimmer.ico")
endfunction()
