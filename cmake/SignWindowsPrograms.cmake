# Run by cpack once it has staged a package's files, before it packs them (after
# stripping, which would break a signature): signs every Windows program in the package
# when GLIMMER_SIGN_CERT and GLIMMER_SIGN_KEY are set (scripts/dist.sh).
if(NOT DEFINED ENV{GLIMMER_SIGN_CERT} OR NOT DEFINED ENV{GLIMMER_SIGN_KEY})
  return()
endif()
file(GLOB_RECURSE _programs "${CPACK_TEMPORARY_INSTALL_DIRECTORY}/*.exe")
if(_programs)
  execute_process(COMMAND "${CMAKE_CURRENT_LIST_DIR}/../scripts/sign-windows-programs.sh"
                          ${_programs}
                  RESULT_VARIABLE _signed)
  if(NOT _signed EQUAL 0)
    message(FATAL_ERROR "signing the Windows programs failed")
  endif()
endif()
