# JPEG and GIF decoders cross-built by scripts/install-deps.sh, linked statically.
set(GLIMMER_DEPS_ROOT "/opt/glimmerbox-deps" CACHE PATH "Where install-deps.sh put the MinGW libraries")
set(_deps "${GLIMMER_DEPS_ROOT}/${GLIMMER_TRIPLET}")
foreach(_lib jpeg gif)
  if(NOT EXISTS "${_deps}/lib/lib${_lib}.a")
    message(FATAL_ERROR "lib${_lib}.a not found under ${_deps}: run scripts/install-deps.sh")
  endif()
  add_library(glimmer::${_lib} STATIC IMPORTED GLOBAL)
  set_target_properties(glimmer::${_lib} PROPERTIES
    IMPORTED_LOCATION "${_deps}/lib/lib${_lib}.a"
    INTERFACE_INCLUDE_DIRECTORIES "${_deps}/include")
endforeach()

# One file each, nothing beside it: no MinGW runtime DLLs.
add_link_options(-static -static-libgcc -static-libstdc++ $<$<CONFIG:Release>:-s>)
add_compile_definitions(WIN32_LEAN_AND_MEAN NOMINMAX _WIN32_WINNT=0x0601)
