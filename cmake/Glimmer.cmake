# Small helpers so that adding a source or a test file needs no CMake edit.

# A static library from every .cpp in DIR (not recursive) but main.cpp, a program body.
function(glimmer_library name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp" "${dir}/*.c")
  list(FILTER _src EXCLUDE REGEX "/main\\.cpp$")
  if(_src)
    add_library(${name} STATIC ${_src})
  else()
    add_library(${name} INTERFACE)
  endif()
  get_target_property(_type ${name} TYPE)
  if(_type STREQUAL "INTERFACE_LIBRARY")
    target_include_directories(${name} INTERFACE ${PROJECT_SOURCE_DIR})
  else()
    target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  endif()
endfunction()

# The helpers of a test folder, every .cpp in DIR not named *_test.cpp, as a library
# that the folder's own test program and other programs link with LIBS.
function(glimmer_test_fixtures name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*.cpp")
  list(FILTER _src EXCLUDE REGEX "_test\\.cpp$")
  add_library(${name} STATIC ${_src})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARGN})
endfunction()

# TARGET's header HEADER (in its binary folder) with every file in DIR as bytes, in a map
# kFixtures by file name: a test program under Wine has no sure path to the sources.
function(glimmer_embedded_fixtures target header dir)
  set(_header "${CMAKE_CURRENT_BINARY_DIR}/${header}")
  set(_text "#include <map>\n#include <string>\n#include <vector>\n"
            "inline const std::map<std::string, std::vector<unsigned char>> kFixtures{\n")
  file(GLOB _fixtures CONFIGURE_DEPENDS ${dir}/*)
  foreach(_file ${_fixtures})
    file(READ ${_file} _hex HEX)
    string(REGEX REPLACE "(..)" "0x\\1," _bytes "${_hex}")
    get_filename_component(_name ${_file} NAME)
    string(APPEND _text "    {\"${_name}\", {${_bytes}}},\n")
  endforeach()
  string(APPEND _text "};\n")
  file(CONFIGURE OUTPUT ${_header} CONTENT "${_text}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${_fixtures})
  target_include_directories(${target} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
endfunction()

# A GoogleTest program from every *_test.cpp in DIR; a folder's other sources are its
# fixtures (glimmer_test_fixtures). Natively each test case is its own ctest entry;
# Windows programs run as a whole under Wine (scripts/wine-run.sh).
function(glimmer_gtest name dir)
  file(GLOB _src CONFIGURE_DEPENDS "${dir}/*_test.cpp")
  if(NOT _src)
    return()
  endif()
  add_executable(${name} ${_src})
  target_link_libraries(${name} PRIVATE ${ARGN} GTest::gtest GTest::gmock GTest::gtest_main)
  target_compile_definitions(${name} PRIVATE GLIMMER_TEST_DATA="${dir}")
  if(WIN32)
    add_test(NAME ${name}
             COMMAND ${PROJECT_SOURCE_DIR}/scripts/wine-run.sh $<TARGET_FILE:${name}>)
    # One Wine program at a time: Wine's X11 driver has races under load that end a
    # test program with an X protocol error unrelated to the code under test.
    set_tests_properties(${name} PROPERTIES RUN_SERIAL TRUE)
  else()
    include(GoogleTest)
    gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60)
  endif()
endfunction()

# The application manifest of a Windows program, PROGRAM.manifest beside its build files
# for its .rc to embed: per-monitor DPI awareness, common controls 6, the supported
# systems and the execution level it asks for (asInvoker, highestAvailable).
function(glimmer_manifest program rc_file execution_level)
  set(GLIMMER_MANIFEST_PROGRAM ${program})
  set(GLIMMER_MANIFEST_EXECUTION_LEVEL ${execution_level})
  if(CMAKE_SIZEOF_VOID_P EQUAL 8)
    set(GLIMMER_MANIFEST_ARCHITECTURE amd64)
  else()
    set(GLIMMER_MANIFEST_ARCHITECTURE x86)
  endif()
  set(_manifest ${CMAKE_CURRENT_BINARY_DIR}/${program}.manifest)
  configure_file(${PROJECT_SOURCE_DIR}/resources/application.manifest.in ${_manifest} @ONLY)
  target_include_directories(${program} PRIVATE ${CMAKE_CURRENT_BINARY_DIR})
  set_source_files_properties(${rc_file} PROPERTIES OBJECT_DEPENDS ${_manifest})
endfunction()
