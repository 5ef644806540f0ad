# The picture libraries the authoring side converts with, as glimmer::spng, glimmer::webp
# (with its demuxer, for the first frame of an animation), glimmer::heif and
# glimmer::turbojpeg (lossless transforms). GLIMMER_HAVE_HEIF says whether HEIC can be read.
# Natively they come from Debian's packages through pkg-config.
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
endif()
