# The picture libraries the authoring side converts with, as glimmer::spng, glimmer::webp
# (with its demuxer, for the first frame of an animation), glimmer::heif and
# glimmer::turbojpeg (lossless transforms). GLIMMER_HAVE_HEIF says whether HEIC can be read.
# Natively they come from Debian's packages through pkg-config; for Windows from the
# prefix that scripts/install-deps.sh cross-builds them into.
if(NOT WIN32)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(GLIMMER_SPNG REQUIRED IMPORTED_TARGET GLOBAL spng)
  pkg_check_modules(GLIMMER_WEBP REQUIRED IMPORTED_TARGET GLOBAL libwebp libwebpdemux)
  pkg_check_modules(GLIMMER_HEIF REQUIRED IMPORTED_TARGET GLOBAL libheif)
  pkg_check_modules(GLIMMER_TURBOJPEG REQUIRED IMPORTED_TARGET GLOBAL libturbojpeg)
  foreach(_lib spng webp heif turbojpeg)
    string(TOUPPER ${_lib} _upper)
    add_library(glimmer::${_lib} ALIAS PkgConfig::GLIMMER_${_upper})
  endforeach()
  set(GLIMMER_HAVE_HEIF ON)
else()
  glimmer_prefix_library(spng ARCHIVES spng z DEFINES SPNG_STATIC)
  glimmer_prefix_library(webp ARCHIVES webpdemux webp)
  # Their headers want to be told that the libraries are linked statically.
  glimmer_prefix_library(heif CXX ARCHIVES heif de265
                         DEFINES LIBHEIF_STATIC_BUILD LIBDE265_STATIC_BUILD)
  glimmer_prefix_library(turbojpeg ARCHIVES turbojpeg)
  if(TARGET glimmer::heif)
    set(GLIMMER_HAVE_HEIF ON)
  else()
    set(GLIMMER_HAVE_HEIF OFF)
  endif()
endif()
