# Libraries cross-built by scripts/install-deps.sh, linked statically.
set(GLIMMER_DEPS_ROOT "/opt/glimmerbox-deps" CACHE PATH "Where install-deps.sh put the MinGW libraries")
set(GLIMMER_DEPS_PREFIX "${GLIMMER_DEPS_ROOT}/${GLIMMER_TRIPLET}")

# glimmer::NAME from lib<archive>.a files of the prefix, in link order, and what they need
# beyond them (LINK), what their headers need defined (DEFINES); CXX when the archives
# need the C++ runtime. A REQUIRED library that is missing stops the configuration; any
# other is left undefined, so that trees that do not use it yet still build.
function(glimmer_prefix_library name)
  cmake_parse_arguments(PARSE_ARGV 1 _arg "REQUIRED;CXX" "" "ARCHIVES;DEFINES;LINK")
  set(_files)
  foreach(_archive ${_arg_ARCHIVES})
    set(_file "${GLIMMER_DEPS_PREFIX}/lib/lib${_archive}.a")
    if(NOT EXISTS "${_file}")
      if(_arg_REQUIRED)
        message(FATAL_ERROR "${_file} not found: run scripts/install-deps.sh")
      endif()
      message(WARNING "${_file} not found, so no glimmer::${name}: run scripts/install-deps.sh")
      return()
    endif()
    list(APPEND _files "${_file}")
  endforeach()
  list(POP_FRONT _files _first)
  add_library(glimmer::${name} STATIC IMPORTED GLOBAL)
  set_target_properties(glimmer::${name} PROPERTIES
    IMPORTED_LOCATION "${_first}"
    INTERFACE_INCLUDE_DIRECTORIES "${GLIMMER_DEPS_PREFIX}/include"
    INTERFACE_COMPILE_DEFINITIONS "${_arg_DEFINES}"
    INTERFACE_LINK_LIBRARIES "${_files};${_arg_LINK}")
  if(_arg_CXX)
    set_target_properties(glimmer::${name} PROPERTIES IMPORTED_LINK_INTERFACE_LANGUAGES CXX)
  endif()
endfunction()

# JPEG and GIF decoders, which the saver itself needs.
glimmer_prefix_library(jpeg REQUIRED ARCHIVES jpeg)
glimmer_prefix_library(gif REQUIRED ARCHIVES gif)

# One file each, nothing beside it: no MinGW runtime DLLs.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
